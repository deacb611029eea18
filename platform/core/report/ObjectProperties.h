#pragma once
// The properties of a template object as the designer's object inspector and tool bars edit them.
// Keys are the template's own attribute names ("left", "fontSize", "frame", ...) and values their
// written form, so what the inspector shows is what a saved template holds. Numbers are read with a
// point or a comma; colours are "#rrggbb" ("#rgb" is widened), the fill may be empty (none).

#include "platform/core/report/ObjectAttributes.h"
#include "platform/core/report/ReportModel.h"

#include <QList>
#include <QString>

namespace Report {

struct Property
{
    QString key;
    QString value;
    bool readOnly = false;
    bool operator==(const Property &) const = default;
};

// The rows of an object, in inspector order: name, geometry, then frame and fill, then the rows of
// its kind (a text's text, font and alignment; a picture's options; a check box's state and mark; a
// gradient's end colour and direction; a shape; a rich text's body; a bar code's kind, text and
// caption). Kept objects of unknown kinds show only name, geometry and frame. A name must be a
// word (letters, digits, "_", not a digit first); that it is unique is the document's to check.
QList<Property> properties(const Object &o);

// Sets one property from its text. False with a translated reason (and the object untouched) when
// the key is not one of the object's editable rows or the text is not a valid value.
bool setProperty(Object &o, const QString &key, const QString &value, QString *error = nullptr);

// frameWords, parseFrameWords and pictureSummary: ObjectAttributes.h.

// Aligning a selection; the first object is the reference (its edge, centre or size is copied).
enum class AlignMode { Left, HCenter, Right, Top, VCenter, Bottom, SameWidth, SameHeight };
// Returns false when fewer than two objects are given or nothing moved.
bool alignObjects(const QList<Object *> &objects, AlignMode mode);

} // namespace Report
