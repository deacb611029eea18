/*
 * Describes object properties in one constant table, each row carrying the functions that turn a
 * property into text, test it for its default and take it back from text. A caller picks a row by
 * kind, name and use, then calls its read function for template text or its edit function for
 * typed text. Both mostly go through the small parsers above the table, a strict set for templates
 * and a lenient set for the inspector. Those parsers store a result only on success, so a refused
 * text leaves the target as it was.
 */
#include "platform/core/report/ObjectAttributes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace Report {

namespace {

// Compared with the absolute value of a typed position or extent, so -100000 and 100000 are still
// accepted. Numbers read from a template are not held to it.
constexpr double kMaxUnits = 100000;    // far beyond any paper
// Applies to template text and typed text alike; a font size must also be above zero.
constexpr double kMaxFontPt = 1000;
constexpr double kMaxFrameWidth = 100;

constexpr unsigned kMemo = kindBit(ObjectKind::Memo);
constexpr unsigned kPicture = kindBit(ObjectKind::Picture);
constexpr unsigned kRect = kindBit(ObjectKind::Rect);
constexpr unsigned kCheckBox = kindBit(ObjectKind::CheckBox);
constexpr unsigned kGradient = kindBit(ObjectKind::Gradient);
constexpr unsigned kRichText = kindBit(ObjectKind::RichText);
constexpr unsigned kBarCode = kindBit(ObjectKind::BarCode);
// Doubling the bit of Other and subtracting one sets that bit and every lower one, as 8 * 2 - 1 =
// 15 sets bits 0 to 3. A kind numbered above Other would therefore miss all rows marked kAll.
constexpr unsigned kAll = kindBit(ObjectKind::Other) * 2 - 1;

using A = ObjectAttribute;
constexpr unsigned kBoth = A::InFile | A::InInspector;

// The position of a word is the numeric value of its enumerator: hAlignWord indexes the array and
// alignWord turns the index back. Reordering the words or the enum alone would change the meaning
// of existing templates.
const char *const kHAlign[] = {"left", "center", "right", "justify"};
const char *const kVAlign[] = {"top", "center", "bottom"};

// Gives the shortest text that reads back as the same double, so values do not drift when a
// template is loaded and written again: 0.1 stays "0.1".
QString num(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// These words are part of the template format and must not be translated; boolValue compares them
// letter for letter.
QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// ---- a template's text: the written form only ----

bool boolValue(const QString &v, bool &out)
{
    // There is no trimming or case folding for template text: "True" and " true" are both refused.
    if (v == QLatin1String("true") || v == QLatin1String("1")) {
        out = true;
        return true;
    }
    if (v == QLatin1String("false") || v == QLatin1String("0")) {
        out = false;
        return true;
    }
    return false;
}

bool numberValue(const QString &v, double &out)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    out = d;
    return true;
}

// Compares exactly, unlike oneOf, so "Cross" is refused here although the inspector takes it.
bool wordOf(const QString &v, std::initializer_list<const char *> words, QString &out)
{
    for (const char *w : words)
        if (v == QLatin1String(w)) {
            out = v;
            return true;
        }
    return false;
}

// ---- the inspector's text: a point or a comma, words in any case, blanks around ----

bool parseNumber(QString text, double *out)
{
    text = text.trimmed();
    // A comma becomes a point before the conversion, which expects a point: "12,5" gives 12.5.
    // Thousands separators are not supported, as "1.234,5" becomes "1.234.5" and is refused.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    *out = d;
    return true;
}

bool parseBool(const QString &text, bool *out)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1")) { *out = true; return true; }
    if (t == QLatin1String("false") || t == QLatin1String("0")) { *out = false; return true; }
    return false;
}

// "#rrggbb" in lower case; "#rgb" is widened.
bool parseColour(const QString &text, QString *out)
{
    // Static, so the pattern is built once. It demands exactly three or six hex digits after the
    // "#", which lets the widening below tell the two forms apart by length.
    static const QRegularExpression re(QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return false;
    QString c = t.toLower();
    // Four characters mean the short form, where each digit is doubled: "#0Af" is already lowered
    // to "#0af" here and becomes "#00aaff".
    if (c.size() == 4)
        c = QStringLiteral("#") + c[1] + c[1] + c[2] + c[2] + c[3] + c[3];
    *out = c;
    return true;
}

// An empty text clears a colour that may be unset (no fill, no end colour).
bool parseOptionalColour(const QString &text, QString *out)
{
    // Blanks alone count as empty too. Clearing is a success, so the caller can tell "no colour"
    // from a colour it could not read.
    if (text.trimmed().isEmpty()) {
        out->clear();
        return true;
    }
    return parseColour(text, out);
}

// One of the words in any case, given back as spelled here.
bool oneOf(const QString &value, std::initializer_list<const char *> words, QString *out)
{
    // The stored spelling comes from the list and not from the typed text: " Cross " gives
    // "cross", a form that wordOf accepts when the template is read again.
    const QString v = value.trimmed();
    for (const char *w : words)
        if (v.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) {
            *out = QString::fromLatin1(w);
            return true;
        }
    return false;
}

// Frame sides: "left top right bottom", "all" for the four; `exact` for a template's text.
bool frameSides(const QString &text, bool exact, int *sides)
{
    // Bits are gathered in a local, so one unknown word refuses the whole text without a partial
    // result. An empty text succeeds with 0, no frame, and repeated words do no harm since the
    // bits are combined with OR.
    int f = 0;
    for (const QString &s : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString w = exact ? s : s.toLower();
        if (w == QLatin1String("left")) f |= FrameLeft;
        else if (w == QLatin1String("top")) f |= FrameTop;
        else if (w == QLatin1String("right")) f |= FrameRight;
        else if (w == QLatin1String("bottom")) f |= FrameBottom;
        else if (w == QLatin1String("all")) f |= FrameAll;
        else return false;
    }
    *sides = f;
    return true;
}

bool fontStyle(const QString &text, bool anyCase, Font *font)
{
    // Works on a copy with the three style flags cleared, so the words replace the old style
    // instead of adding to it, while family, size and colour are kept. "italic" on a bold font
    // gives italic only, and an empty text gives a plain font.
    Font f = *font;
    f.bold = f.italic = f.underline = false;
    for (const QString &s : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString w = anyCase ? s.toLower() : s;
        if (w == QLatin1String("bold")) f.bold = true;
        else if (w == QLatin1String("italic")) f.italic = true;
        else if (w == QLatin1String("underline")) f.underline = true;
        else return false;
    }
    *font = f;
    return true;
}

// Turns a word into the enumerator with the same index: "center" in kHAlign is found at 1 and
// stored as E(1). N comes from the array, so a longer word list needs no change here.
template <typename E, std::size_t N>
bool alignWord(const QString &text, const char *const (&words)[N], bool anyCase, E *out)
{
    // Trimming goes with the lenient mode only; a template's text has to match as it stands.
    const QString t = anyCase ? text.trimmed().toLower() : text;
    for (std::size_t i = 0; i < N; ++i)
        if (t == QLatin1String(words[i])) {
            *out = E(i);
            return true;
        }
    return false;
}

// ---- members of one type ----

template <QString Object::*M> QString textOf(const Object &o) { return o.*M; }
// A member pointer as template argument gives each property its own plain function, which the
// table can hold as a function pointer with no captured state.
template <QString Object::*M> bool emptyText(const Object &o) { return (o.*M).isEmpty(); }
// Takes any text unchecked. A colour read this way is kept even if parseColour would refuse it, so
// colour syntax is enforced only on typed values.
template <QString Object::*M> bool readText(Object &o, const QString &v) { o.*M = v; return true; }
template <QString Object::*M> bool editText(Object &c, const Object &, const QString &v, QString *) { c.*M = v; return true; }
template <QString Object::*M> bool editColour(Object &c, const Object &, const QString &v, QString *) { return parseColour(v, &(c.*M)); }
template <QString Object::*M> bool editOptionalColour(Object &c, const Object &, const QString &v, QString *)
{
    return parseOptionalColour(v, &(c.*M));
}

template <bool Object::*M> QString boolOf(const Object &o) { return boolText(o.*M); }
// D is the value at which the writer leaves the attribute out, such as true for stretch and false
// for center. It has to agree with the value a new Object starts with, or leaving the attribute
// out would change the property on the next load.
template <bool Object::*M, bool D> bool isBool(const Object &o) { return o.*M == D; }
template <bool Object::*M> bool readBool(Object &o, const QString &v) { return boolValue(v, o.*M); }
template <bool Object::*M> bool editBool(Object &c, const Object &, const QString &v, QString *) { return parseBool(v, &(c.*M)); }

template <double Object::*M> QString numOf(const Object &o) { return num(o.*M); }
// Accepts every finite number; signs and limits are tested only by the edit functions.
template <double Object::*M> bool readNumber(Object &o, const QString &v) { return numberValue(v, o.*M); }

// A position: any sign, within the paper's reach.
template <double Object::*M> bool editPosition(Object &c, const Object &, const QString &v, QString *)
{
    double d = 0;
    if (!parseNumber(v, &d) || std::abs(d) > kMaxUnits)
        return false;
    c.*M = d;
    return true;
}

// A line's extent may run either way; a box has a size of zero or more.
template <double Object::*M> bool editExtent(Object &c, const Object &before, const QString &v, QString *)
{
    double d = 0;
    // The sign rule depends on the kind: -20 is accepted for a line, which then runs the other
    // way, and refused for a memo. Zero is allowed for both.
    if (!parseNumber(v, &d) || std::abs(d) > kMaxUnits || (d < 0 && before.kind != ObjectKind::Line))
        return false;
    c.*M = d;
    return true;
}

// The columns follow the fields of ObjectAttribute: name, kinds, flags, text, emptyShownAs,
// isDefault, read, edit. Rows without InFile have no read function, rows without InInspector or
// with ReadOnly have no edit function, and rows with Always have no isDefault. A caller must
// therefore go by the flags, or test for null, before it calls one of them.
const ObjectAttribute kAttributes[] = {
    // every kind: name and geometry (always written), visibility, frame, fill and style
    {"name", kAll, kBoth | A::Always, textOf<&Object::name>, nullptr, nullptr, readText<&Object::name>,
     [](Object &c, const Object &, const QString &v, QString *reason) {
         // The first character is a letter or an underscore, the rest may include digits: "Memo1"
         // and "_x" pass, "1x" and "a b" do not. The Unicode option lets accented letters count as
         // letters. The caller must supply a string for reason, as it is written without a null
         // test.
         static const QRegularExpression re(QStringLiteral("^[^\\W\\d]\\w*$"), QRegularExpression::UseUnicodePropertiesOption);
         if (!re.match(v.trimmed()).hasMatch()) {
             *reason = QCoreApplication::translate("ReportProperties", "Nome inválido: %1 (letras, algarismos e _, sem começar por algarismo)").arg(v);
             return false;
         }
         // Only the form of the name is checked here, not whether another object already uses it.
         c.name = v.trimmed();
         return true;
     }},
    {"left", kAll, kBoth | A::Always, numOf<&Object::left>, nullptr, nullptr, readNumber<&Object::left>, editPosition<&Object::left>},
    {"top", kAll, kBoth | A::Always, numOf<&Object::top>, nullptr, nullptr, readNumber<&Object::top>, editPosition<&Object::top>},
    {"width", kAll, kBoth | A::Always, numOf<&Object::width>, nullptr, nullptr, readNumber<&Object::width>, editExtent<&Object::width>},
    {"height", kAll, kBoth | A::Always, numOf<&Object::height>, nullptr, nullptr, readNumber<&Object::height>, editExtent<&Object::height>},
    {"visible", kAll, A::InFile, boolOf<&Object::visible>, nullptr, isBool<&Object::visible, true>, readBool<&Object::visible>, nullptr},
    {"frame", kAll, kBoth, [](const Object &o) { return frameWords(o.frame); }, nullptr,
     [](const Object &o) { return o.frame == 0; },
     [](Object &o, const QString &v) {
         // "left top" gives two bits that are written back as the same text, so it is accepted.
         // "top left" gives the same bits but would be written as "left top", so it is refused.
         int f = 0;
         // A text that is not the writer's own form ("all", another order) is kept as written.
         if (!frameSides(v, true, &f) || frameWords(f) != v)
             return false;
         o.frame = f;
         return true;
     },
     [](Object &c, const Object &, const QString &v, QString *) { return frameSides(v, false, &c.frame); }},
    {"frameWidth", kAll, kBoth, numOf<&Object::frameWidth>, nullptr,
     [](const Object &o) { return o.frameWidth == Object().frameWidth; }, readNumber<&Object::frameWidth>,
     [](Object &c, const Object &, const QString &v, QString *) {
         // Zero is refused; a frame is removed by clearing its sides, not by a width of 0. The
         // default is taken from a new Object in the row above, so it is not repeated as a number
         // here.
         double d = 0;
         if (!parseNumber(v, &d) || d <= 0 || d > kMaxFrameWidth)
             return false;
         c.frameWidth = d;
         return true;
     }},
    {"frameColor", kAll, kBoth, textOf<&Object::frameColor>, nullptr,
     [](const Object &o) { return o.frameColor == Object().frameColor; }, readText<&Object::frameColor>,
     editColour<&Object::frameColor>},
    {"fill", kAll, kBoth | A::NotForOther, textOf<&Object::fill>, nullptr, emptyText<&Object::fill>,
     readText<&Object::fill>, editOptionalColour<&Object::fill>},
    {"style", kAll, A::InFile, textOf<&Object::style>, nullptr, emptyText<&Object::style>,
     [](Object &o, const QString &v) {
         // An empty style is never written, so an empty attribute does not count as the written
         // form and returns false. The property has no inspector row, hence no edit function.
         o.style = v;
         return !v.isEmpty();
     },
     nullptr},

    // a picture's summary leads its rows
    {"picture", kPicture, A::InInspector | A::ReadOnly, [](const Object &o) { return pictureSummary(o.picture); },
     nullptr, nullptr, nullptr, nullptr},

    // Memo: text and font always written
    {"text", kMemo, kBoth | A::Always, textOf<&Object::text>, nullptr, nullptr, readText<&Object::text>, editText<&Object::text>},
    {"fontName", kMemo, kBoth | A::Always, [](const Object &o) { return o.font.family; }, nullptr, nullptr,
     [](Object &o, const QString &v) {
         o.font.family = v;
         return true;
     },
     [](Object &c, const Object &, const QString &v, QString *) {
         // A blank family name is refused rather than stored; otherwise the blanks around the name
         // are dropped.
         if (v.trimmed().isEmpty())
             return false;
         c.font.family = v.trimmed();
         return true;
     }},
    {"fontSize", kMemo, kBoth | A::Always, [](const Object &o) { return num(o.font.size); }, nullptr, nullptr,
     [](Object &o, const QString &v) {
         // Unlike the geometry, the font size is range checked when read too: "0" or "1001" in a
         // template returns false and the size stays as it was.
         double d = 0;
         if (!numberValue(v, d) || d <= 0 || d > kMaxFontPt)
             return false;
         o.font.size = d;
         return true;
     },
     [](Object &c, const Object &, const QString &v, QString *) {
         // The same range as for template text, but "10,5" is accepted and stored as 10.5.
         double d = 0;
         if (!parseNumber(v, &d) || d <= 0 || d > kMaxFontPt)
             return false;
         c.font.size = d;
         return true;
     }},
    {"fontStyle", kMemo, kBoth, [](const Object &o) { return fontStyleWords(o.font); }, nullptr,
     [](const Object &o) { return fontStyleWords(o.font).isEmpty(); },
     [](Object &o, const QString &v) { return fontStyle(v, false, &o.font); },
     [](Object &c, const Object &, const QString &v, QString *) { return fontStyle(v, true, &c.font); }},
    {"fontColor", kMemo, kBoth, [](const Object &o) { return o.font.color; }, nullptr,
     [](const Object &o) { return o.font.color == Font().color; },
     [](Object &o, const QString &v) {
         // Stored as it stands, even if it is not in the "#rrggbb" form that the inspector asks
         // for.
         o.font.color = v;
         return true;
     },
     [](Object &c, const Object &, const QString &v, QString *) { return parseColour(v, &c.font.color); }},
    {"hAlign", kMemo, kBoth, [](const Object &o) { return QString::fromLatin1(hAlignWord(o.hAlign)); }, nullptr,
     [](const Object &o) { return o.hAlign == Object().hAlign; },
     [](Object &o, const QString &v) { return alignWord(v, kHAlign, false, &o.hAlign); },
     [](Object &c, const Object &, const QString &v, QString *) { return alignWord(v, kHAlign, true, &c.hAlign); }},
    {"vAlign", kMemo, kBoth, [](const Object &o) { return QString::fromLatin1(vAlignWord(o.vAlign)); }, nullptr,
     [](const Object &o) { return o.vAlign == Object().vAlign; },
     [](Object &o, const QString &v) { return alignWord(v, kVAlign, false, &o.vAlign); },
     [](Object &c, const Object &, const QString &v, QString *) { return alignWord(v, kVAlign, true, &c.vAlign); }},
    {"wordWrap", kMemo, kBoth, boolOf<&Object::wordWrap>, nullptr, isBool<&Object::wordWrap, true>,
     readBool<&Object::wordWrap>, editBool<&Object::wordWrap>},

    // Picture
    {"center", kPicture, kBoth, boolOf<&Object::center>, nullptr, isBool<&Object::center, false>,
     readBool<&Object::center>, editBool<&Object::center>},
    {"stretch", kPicture, kBoth, boolOf<&Object::stretch>, nullptr, isBool<&Object::stretch, true>,
     readBool<&Object::stretch>, editBool<&Object::stretch>},
    {"keepAspect", kPicture, kBoth, boolOf<&Object::keepAspect>, nullptr, isBool<&Object::keepAspect, true>,
     readBool<&Object::keepAspect>, editBool<&Object::keepAspect>},
    {"autoSize", kPicture, kBoth, boolOf<&Object::autoSize>, nullptr, isBool<&Object::autoSize, false>,
     readBool<&Object::autoSize>, editBool<&Object::autoSize>},

    // CheckBox
    {"checked", kCheckBox, kBoth, boolOf<&Object::checked>, nullptr, isBool<&Object::checked, false>,
     readBool<&Object::checked>, editBool<&Object::checked>},
    {"checkStyle", kCheckBox, kBoth, textOf<&Object::checkStyle>, "cross", emptyText<&Object::checkStyle>,
     [](Object &o, const QString &v) { return wordOf(v, {"cross", "check"}, o.checkStyle); },
     [](Object &c, const Object &before, const QString &v, QString *) {
         // On success the copy holds the listed spelling, so the comparison below needs no case
         // handling.
         if (!oneOf(v, {"cross", "check"}, &c.checkStyle))
             return false;
         // Depends on the value before the edit. From empty, typing "cross" goes back to empty, so
         // nothing changes; from "check", it is stored as "cross" and will be written.
         if (before.checkStyle.isEmpty() && c.checkStyle == QLatin1String("cross"))
             c.checkStyle.clear();       // the default stays unwritten
         return true;
     }},

    // Gradient
    {"endColor", kGradient, kBoth, textOf<&Object::endColor>, nullptr, emptyText<&Object::endColor>,
     readText<&Object::endColor>, editOptionalColour<&Object::endColor>},
    {"direction", kGradient, kBoth, textOf<&Object::direction>, "vertical", emptyText<&Object::direction>,
     [](Object &o, const QString &v) { return wordOf(v, {"vertical", "horizontal"}, o.direction); },
     [](Object &c, const Object &, const QString &v, QString *) {
         if (!oneOf(v, {"vertical", "horizontal"}, &c.direction))
             return false;
         if (c.direction == QLatin1String("vertical"))
             c.direction.clear();
         return true;
     }},

    // Rect
    {"shape", kRect, kBoth, textOf<&Object::shape>, "rectangle", emptyText<&Object::shape>,
     [](Object &o, const QString &v) {
         // Matches the exact spelling against kShapes, while the inspector's function below has a
         // word list of its own; a new shape has to be added to both.
         for (const char *sh : kShapes)
             if (v == QLatin1String(sh)) {
                 o.shape = v;
                 return true;
             }
         return false;
     },
     [](Object &c, const Object &, const QString &v, QString *) {
         if (!oneOf(v, {"rectangle", "roundRectangle", "ellipse", "triangle", "diamond"}, &c.shape))
             return false;
         // An empty shape means a rectangle, and emptyShownAs keeps the word visible in the
         // inspector. Choosing it again removes the attribute from the written template.
         if (c.shape == QLatin1String("rectangle"))
             c.shape.clear();
         return true;
     }},

    // RichText: the body is the element's text, not an attribute
    {"text", kRichText, A::InInspector, [](const Object &o) { return richText(o); }, nullptr, nullptr, nullptr,
     [](Object &c, const Object &, const QString &v, QString *) {
         // The body goes through setRichText rather than into a member directly, as the
         // counterpart of richText, which supplies the shown text. Without InFile, a lookup for
         // template attributes does not find this row.
         setRichText(c, v);
         return true;
     }},

    // BarCode
    {"barType", kBarCode, kBoth, textOf<&Object::barType>, "code128", emptyText<&Object::barType>,
     [](Object &o, const QString &v) { return wordOf(v, {"code128", "code39", "ean13", "qr"}, o.barType); },
     [](Object &c, const Object &before, const QString &v, QString *) {
         if (!oneOf(v, {"code128", "code39", "ean13", "qr"}, &c.barType))
             return false;
         if (before.barType.isEmpty() && c.barType == QLatin1String("code128"))
             c.barType.clear();
         return true;
     }},
    {"text", kBarCode, kBoth, textOf<&Object::text>, nullptr, emptyText<&Object::text>, readText<&Object::text>,
     editText<&Object::text>},
    {"showText", kBarCode, kBoth, boolOf<&Object::showText>, nullptr, isBool<&Object::showText, true>,
     readBool<&Object::showText>, editBool<&Object::showText>},
};

} // namespace

// The order is fixed, whatever order the sides were typed in, and the frame row compares template
// text with this result. All four sides give "left top right bottom", never "all"; no sides give
// an empty text.
QString frameWords(int sides)
{
    QStringList parts;
    if (sides & FrameLeft) parts << QStringLiteral("left");
    if (sides & FrameTop) parts << QStringLiteral("top");
    if (sides & FrameRight) parts << QStringLiteral("right");
    if (sides & FrameBottom) parts << QStringLiteral("bottom");
    return parts.join(QLatin1Char(' '));
}

// Uses the lenient mode, so "Left ALL" is understood; the table's read function calls frameSides
// in its exact mode instead.
bool parseFrameWords(const QString &text, int *sides)
{
    return frameSides(text, false, sides);
}

QString pictureSummary(const QByteArray &data)
{
    if (data.isEmpty())
        return QString();
    // Stays "?" when none of the signatures below match, so unknown data still shows its size, for
    // example "?, 120 bytes". Only the first bytes are compared; the picture is not decoded, and a
    // damaged one can still be named PNG.
    QString format = QStringLiteral("?");
    if (data.startsWith("\x89PNG")) format = QStringLiteral("PNG");
    else if (data.startsWith("\xff\xd8")) format = QStringLiteral("JPEG");
    else if (data.startsWith("BM")) format = QStringLiteral("BMP");
    else if (data.startsWith("GIF8")) format = QStringLiteral("GIF");
    return QStringLiteral("%1, %2 bytes").arg(format).arg(data.size());
}

// The span refers to the static table without copying it, so it and pointers to its rows stay
// valid for the whole run.
std::span<const ObjectAttribute> objectAttributes()
{
    return kAttributes;
}

// The kind has to be part of the lookup because "text" has separate rows for Memo, RichText and
// BarCode. Names are case sensitive. If where holds several flags, one of them is enough to match.
// NotForOther is not considered here, so "fill" is found for Other although shownFor turns it
// down.
const ObjectAttribute *findAttribute(ObjectKind kind, const QString &name, unsigned where)
{
    for (const ObjectAttribute &a : kAttributes)
        if ((a.kinds & kindBit(kind)) && (a.flags & where) && name == QLatin1String(a.name))
            return &a;
    return nullptr;
}

// Read-only rows count as shown. The last test is needed because kAll includes Other, so the kinds
// mask alone would give kept objects a fill row.
bool shownFor(const ObjectAttribute &a, ObjectKind kind)
{
    return (a.flags & ObjectAttribute::InInspector) && (a.kinds & kindBit(kind))
        && !(kind == ObjectKind::Other && (a.flags & ObjectAttribute::NotForOther));
}

// A value outside the array falls back to "left" instead of reading past its end; a negative one
// becomes a huge index and takes the same path.
const char *hAlignWord(HAlign a)
{
    const auto i = std::size_t(a);
    return i < std::size(kHAlign) ? kHAlign[i] : kHAlign[0];
}

// An out of range value gives "top", by the same bounds test as in hAlignWord.
const char *vAlignWord(VAlign a)
{
    const auto i = std::size_t(a);
    return i < std::size(kVAlign) ? kVAlign[i] : kVAlign[0];
}

// The words come in a fixed order, so bold and underline give "bold underline". A plain font gives
// an empty text, which the fontStyle row uses as its test for the default.
QString fontStyleWords(const Font &f)
{
    QStringList s;
    if (f.bold) s << QStringLiteral("bold");
    if (f.italic) s << QStringLiteral("italic");
    if (f.underline) s << QStringLiteral("underline");
    return s.join(QLatin1Char(' '));
}

} // namespace Report
