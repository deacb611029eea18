#pragma once
// Report templates (.fr3) on disk: our XML form, read and written here only.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Report version="1" ...>
//    <Variables>
//     <Variable name=" Balanceamento"/>                      a category heading (leading blank)
//     <Variable name="Peso Rotor" value="' '"/>              value: an expression text
//    </Variables>
//    <Styles>                                                named styles, when there are any
//     <Style name="Título" fontName=".." fontSize=".." fontStyle=".." fontColor=".." frame=".."
//            frameWidth=".." frameColor=".." fill=".."/>
//    </Styles>
//    <DataPage name="Data"/>
//    <Page name="Page1" paperWidth="210" paperHeight="297" orientation="portrait|landscape"
//          leftMargin="10" topMargin="10" rightMargin="10" bottomMargin="10">       (mm)
//     <Memo name=".." left=".." top=".." width=".." height=".."                      (report units)
//           text="[Peso Rotor] Kg" fontName="Arial" fontSize="10" fontStyle="bold italic underline"
//           fontColor="#000000" hAlign="left|center|right|justify" vAlign="top|center|bottom"
//           wordWrap="true|false" visible="true|false" frame="left top right bottom" frameWidth="1"
//           frameColor="#000000" fill="#rrggbb"/>
//     <Picture ... center="" stretch="" keepAspect="" autoSize="">base64 of the picture</Picture>
//     <Line .../>  (from left,top to left+width,top+height)
//     <Rect ... shape="roundRectangle|ellipse|triangle|diamond"/>   (no shape: a rectangle)
//     <CheckBox ... checked="true" checkStyle="cross|check"/>
//     <Gradient ... fill="#.." endColor="#.." direction="horizontal"/>
//     <RichText ...>RTF body</RichText>
//     <BarCode ... barType="code128|code39|ean13|qr" text="[OS]" showText="false"/>
//     any object may name the style last applied to it: style="Título"
//    </Page>
//   </Report>
//
// An object's attributes are read and written as ObjectAttributes.h lists them (the object
// inspector shows the same table). Attributes left out take the defaults of ReportModel.h. Any other element or attribute (a
// <Script>, dialog pages, OLE objects, attributes of later versions) is kept
// in the model in order and written back; an unknown element inside a page that has a name and
// geometry is an object of kind Other. Written files read back to the same model, and a file this
// writer wrote is written again byte for byte.

#include "platform/core/report/ReportModel.h"

#include <QByteArray>
#include <QString>

namespace Report {

// False with a translated reason in *error; out is then left empty.
bool readTemplate(const QByteArray &xml, Template &out, QString *error = nullptr);
QByteArray writeTemplate(const Template &t);

bool loadTemplate(const QString &path, Template &out, QString *error = nullptr);
[[nodiscard]] bool saveTemplate(const QString &path, const Template &t, QString *error = nullptr);   // atomic

} // namespace Report
