#pragma once
// A report template: pages with named objects, and the report's variable list.
//
// Geometry is in report units, 96 to the inch (unitsPerMm() to the millimetre); an object's left
// and top are measured from the page's top-left margin corner. Paper size and margins are in
// millimetres. Everything a template holds that this model does not know (attributes, child
// elements, object kinds, scripts, dialog pages) is kept in `extra`/`kept` so a template read and
// written again loses nothing; nothing of it is ever run.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Report {

inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double unitsPerMm() { return kUnitsPerInch / 25.4; }
inline constexpr double mmToUnits(double mm) { return mm * unitsPerMm(); }

// An element the model does not interpret, kept with its attributes and content in order.
// A node with an empty name is a piece of text.
struct XmlNode
{
    QString name;
    QList<QPair<QString, QString>> attributes;
    QString text;
    QList<XmlNode> children;
    bool operator==(const XmlNode &) const;
};
using Attributes = QList<QPair<QString, QString>>;

enum class ObjectKind {
    Memo,       // text
    Picture,
    Line,
    Rect,       // a rectangle or another shape (see Object::shape)
    CheckBox,
    Gradient,
    RichText,   // its RTF body is the element's text (kept pieces of text, see richText())
    BarCode,
    Other       // any other kind (OLE, ...): kept and drawn as its frame
};

// The shapes a Rect draws; the empty name is the plain rectangle.
inline const char *const kShapes[] = {"rectangle", "roundRectangle", "ellipse", "triangle", "diamond"};

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

struct Font
{
    QString family = QStringLiteral("Arial");
    double size = 10.0;             // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString color = QStringLiteral("#000000");
    bool operator==(const Font &) const = default;
};

// Frame sides of an object.
enum FrameSide { FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct Object
{
    ObjectKind kind = ObjectKind::Memo;
    QString element;                // kind Other: the element name it was read from
    QString name;
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    int frame = 0;                  // FrameSide bits
    double frameWidth = 1.0;
    QString frameColor = QStringLiteral("#000000");
    QString fill;                   // background colour, empty = none

    // Memo
    QString text;
    Font font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;

    // Picture: the picture's bytes as stored in the template
    QByteArray picture;
    bool center = false;
    bool stretch = true;
    bool keepAspect = true;
    bool autoSize = false;          // the picture's own size (at 96 dpi) instead of width/height

    // CheckBox; the mark is "cross" (also when empty) or "check"
    bool checked = false;
    QString checkStyle;
    // Gradient: fill runs from fill to endColor, top to bottom, or left to right when horizontal
    QString endColor;
    QString direction;              // empty = "vertical", or "horizontal"
    // Rect: the shape drawn, empty = rectangle (kShapes)
    QString shape;
    // BarCode: its kind (BarCode.h; empty = "code128") and its text (in `text`; it may hold "[Variable]")
    QString barType;
    bool showText = true;
    // The named style last applied (its values were copied into the object)
    QString style;

    Attributes extra;               // attributes not known to the model, in order
    QList<XmlNode> kept;            // child elements not known to the model, in order
    bool operator==(const Object &) const;
};

// The RTF body of a rich text: its pieces of text, in order. Setting it replaces them by one
// piece, ahead of any kept element.
QString richText(const Object &o);
void setRichText(Object &o, const QString &rtf);

// A named style: applied to objects, its values are copied into them.
struct Style
{
    QString name;
    Font font;
    int frame = 0;
    double frameWidth = 1.0;
    QString frameColor = QStringLiteral("#000000");
    QString fill;
    bool operator==(const Style &) const = default;
};

enum class Orientation { Portrait, Landscape };

struct Page
{
    bool dataPage = false;          // the data page: kept as it is, never drawn
    QString name;
    double paperWidth = 210.0;      // mm, as in portrait
    double paperHeight = 297.0;
    Orientation orientation = Orientation::Portrait;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    QList<Object> objects;
    Attributes extra;
    QList<XmlNode> kept;
    bool operator==(const Page &) const;

    // Paper width and height as laid out (landscape swaps them), in mm.
    double pageWidthMm() const { return orientation == Orientation::Landscape ? paperHeight : paperWidth; }
    double pageHeightMm() const { return orientation == Orientation::Landscape ? paperWidth : paperHeight; }
    const Object *find(const QString &objectName) const;
    Object *find(const QString &objectName);
};

// One entry of the variable list. A name beginning with a blank heads a category; the variables
// after it belong to that category. Values are expression texts (a quoted literal like 'text').
struct Variable
{
    QString name;
    QString value;
    bool isCategory() const { return name.startsWith(QLatin1Char(' ')); }
    bool operator==(const Variable &) const = default;
};

struct Template
{
    QList<Page> pages;              // the data page and the report pages, in file order
    QList<Variable> variables;
    QList<Style> styles;
    Attributes extra;
    QList<XmlNode> kept;            // script, dialog pages and other unknown elements
    bool operator==(const Template &) const;

    // Edits
    void clear();
    Page &addDataPage(const QString &name);
    Page &addPage(const QString &name);          // A4 portrait, margins 10 mm
    QString uniqueName(const QString &base) const;   // base + the first number not used by a page or object
    Object &addObject(Page &page, const Object &object);
    Object &addPicture(Page &page, const QString &name, const QByteArray &data, double left, double top);

    // Variables. Categories are looked up by their name without the leading blank and
    // written with it.
    void clearVariables() { variables.clear(); }
    void addCategory(const QString &category);
    // Adds at the end of the category (created at the end of the list when missing).
    void addVariable(const QString &category, const QString &name, const QString &value);
    QStringList categories() const;                          // without the blank
    QStringList variableNames(const QString &category) const;    // in order
    const Variable *variable(const QString &name) const;    // not a category heading

    const Style *findStyle(const QString &name) const;

    QList<Page *> reportPages();                 // pages that are drawn
    QList<const Page *> reportPages() const;
};

} // namespace Report
