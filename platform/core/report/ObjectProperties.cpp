#include "platform/core/report/ObjectProperties.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace Report {

namespace {

constexpr double kMaxUnits = 100000;    // far beyond any paper
constexpr double kMaxFontPt = 1000;
constexpr double kMaxFrameWidth = 100;

QString num(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

bool parseNumber(QString text, double *out)
{
    text = text.trimmed();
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
    static const QRegularExpression re(QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return false;
    QString c = t.toLower();
    if (c.size() == 4)
        c = QStringLiteral("#") + c[1] + c[1] + c[2] + c[2] + c[3] + c[3];
    *out = c;
    return true;
}

const char *const kHAlign[] = {"left", "center", "right", "justify"};
const char *const kVAlign[] = {"top", "center", "bottom"};

QString fontStyleWords(const Font &f)
{
    QStringList s;
    if (f.bold) s << QStringLiteral("bold");
    if (f.italic) s << QStringLiteral("italic");
    if (f.underline) s << QStringLiteral("underline");
    return s.join(QLatin1Char(' '));
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

QString frameWords(int sides)
{
    QStringList parts;
    if (sides & FrameLeft) parts << QStringLiteral("left");
    if (sides & FrameTop) parts << QStringLiteral("top");
    if (sides & FrameRight) parts << QStringLiteral("right");
    if (sides & FrameBottom) parts << QStringLiteral("bottom");
    return parts.join(QLatin1Char(' '));
}

bool parseFrameWords(const QString &text, int *sides)
{
    int f = 0;
    for (const QString &s : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString w = s.toLower();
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

QString pictureSummary(const QByteArray &data)
{
    if (data.isEmpty())
        return QString();
    QString format = QStringLiteral("?");
    if (data.startsWith("\x89PNG")) format = QStringLiteral("PNG");
    else if (data.startsWith("\xff\xd8")) format = QStringLiteral("JPEG");
    else if (data.startsWith("BM")) format = QStringLiteral("BMP");
    else if (data.startsWith("GIF8")) format = QStringLiteral("GIF");
    return QStringLiteral("%1, %2 bytes").arg(format).arg(data.size());
}

QList<Property> properties(const Object &o)
{
    QList<Property> rows = {{QStringLiteral("name"), o.name},
                            {QStringLiteral("left"), num(o.left)},
                            {QStringLiteral("top"), num(o.top)},
                            {QStringLiteral("width"), num(o.width)},
                            {QStringLiteral("height"), num(o.height)},
                            {QStringLiteral("frame"), frameWords(o.frame)},
                            {QStringLiteral("frameWidth"), num(o.frameWidth)},
                            {QStringLiteral("frameColor"), o.frameColor}};
    if (o.kind == ObjectKind::Other)
        return rows;
    rows.append({QStringLiteral("fill"), o.fill});
    if (o.kind == ObjectKind::Memo) {
        rows.append({{QStringLiteral("text"), o.text},
                     {QStringLiteral("fontName"), o.font.family},
                     {QStringLiteral("fontSize"), num(o.font.size)},
                     {QStringLiteral("fontStyle"), fontStyleWords(o.font)},
                     {QStringLiteral("fontColor"), o.font.color},
                     {QStringLiteral("hAlign"), QString::fromLatin1(kHAlign[int(o.hAlign)])},
                     {QStringLiteral("vAlign"), QString::fromLatin1(kVAlign[int(o.vAlign)])},
                     {QStringLiteral("wordWrap"), boolText(o.wordWrap)}});
    } else if (o.kind == ObjectKind::Picture) {
        rows.append({{QStringLiteral("picture"), pictureSummary(o.picture), true},
                     {QStringLiteral("center"), boolText(o.center)},
                     {QStringLiteral("stretch"), boolText(o.stretch)},
                     {QStringLiteral("keepAspect"), boolText(o.keepAspect)},
                     {QStringLiteral("autoSize"), boolText(o.autoSize)}});
    } else if (o.kind == ObjectKind::CheckBox) {
        rows.append({{QStringLiteral("checked"), boolText(o.checked)},
                     {QStringLiteral("checkStyle"), o.checkStyle.isEmpty() ? QStringLiteral("cross") : o.checkStyle}});
    } else if (o.kind == ObjectKind::Gradient) {
        rows.append({{QStringLiteral("endColor"), o.endColor},
                     {QStringLiteral("direction"), o.direction.isEmpty() ? QStringLiteral("vertical") : o.direction}});
    } else if (o.kind == ObjectKind::Rect) {
        rows.append({QStringLiteral("shape"), o.shape.isEmpty() ? QStringLiteral("rectangle") : o.shape});
    } else if (o.kind == ObjectKind::RichText) {
        rows.append({QStringLiteral("text"), richText(o)});
    } else if (o.kind == ObjectKind::BarCode) {
        rows.append({{QStringLiteral("barType"), o.barType.isEmpty() ? QStringLiteral("code128") : o.barType},
                     {QStringLiteral("text"), o.text},
                     {QStringLiteral("showText"), boolText(o.showText)}});
    }
    return rows;
}

bool setProperty(Object &o, const QString &key, const QString &value, QString *error)
{
    bool known = false;
    for (const Property &p : properties(o))
        if (p.key == key && !p.readOnly)
            known = true;
    if (!known)
        return fail(error, QCoreApplication::translate("ReportProperties", "A propriedade \"%1\" não pode ser alterada neste objeto.").arg(key));

    Object c = o;
    const QString bad = QCoreApplication::translate("ReportProperties", "Valor inválido para \"%1\": %2").arg(key, value);
    double d = 0;
    bool flag = false;
    auto oneOf = [&value](std::initializer_list<const char *> words, QString *out) {
        const QString v = value.trimmed();
        for (const char *w : words)
            if (v.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) {
                *out = QString::fromLatin1(w);
                return true;
            }
        return false;
    };
    if (key == QLatin1String("name")) {
        static const QRegularExpression re(QStringLiteral("^[^\\W\\d]\\w*$"), QRegularExpression::UseUnicodePropertiesOption);
        if (!re.match(value.trimmed()).hasMatch())
            return fail(error, QCoreApplication::translate("ReportProperties", "Nome inválido: %1 (letras, algarismos e _, sem começar por algarismo)").arg(value));
        c.name = value.trimmed();
    } else if (key == QLatin1String("center") || key == QLatin1String("stretch") || key == QLatin1String("keepAspect")
               || key == QLatin1String("autoSize") || key == QLatin1String("checked") || key == QLatin1String("showText")) {
        if (!parseBool(value, &flag))
            return fail(error, bad);
        if (key == QLatin1String("center")) c.center = flag;
        else if (key == QLatin1String("stretch")) c.stretch = flag;
        else if (key == QLatin1String("keepAspect")) c.keepAspect = flag;
        else if (key == QLatin1String("autoSize")) c.autoSize = flag;
        else if (key == QLatin1String("checked")) c.checked = flag;
        else c.showText = flag;
    } else if (key == QLatin1String("checkStyle")) {
        if (!oneOf({"cross", "check"}, &c.checkStyle))
            return fail(error, bad);
        if (o.checkStyle.isEmpty() && c.checkStyle == QLatin1String("cross"))
            c.checkStyle.clear();       // the default stays unwritten
    } else if (key == QLatin1String("direction")) {
        if (!oneOf({"vertical", "horizontal"}, &c.direction))
            return fail(error, bad);
        if (c.direction == QLatin1String("vertical"))
            c.direction.clear();
    } else if (key == QLatin1String("endColor")) {
        if (value.trimmed().isEmpty())
            c.endColor.clear();
        else if (!parseColour(value, &c.endColor))
            return fail(error, bad);
    } else if (key == QLatin1String("shape")) {
        if (!oneOf({"rectangle", "roundRectangle", "ellipse", "triangle", "diamond"}, &c.shape))
            return fail(error, bad);
        if (c.shape == QLatin1String("rectangle"))
            c.shape.clear();
    } else if (key == QLatin1String("barType")) {
        if (!oneOf({"code128", "code39", "ean13", "qr"}, &c.barType))
            return fail(error, bad);
        if (o.barType.isEmpty() && c.barType == QLatin1String("code128"))
            c.barType.clear();
    } else if (key == QLatin1String("text") && o.kind == ObjectKind::RichText) {
        setRichText(c, value);
    } else if (key == QLatin1String("left") || key == QLatin1String("top")) {
        if (!parseNumber(value, &d) || std::abs(d) > kMaxUnits)
            return fail(error, bad);
        (key == QLatin1String("left") ? c.left : c.top) = d;
    } else if (key == QLatin1String("width") || key == QLatin1String("height")) {
        // A line's extent may run either way; a box has a size of zero or more.
        if (!parseNumber(value, &d) || std::abs(d) > kMaxUnits || (d < 0 && o.kind != ObjectKind::Line))
            return fail(error, bad);
        (key == QLatin1String("width") ? c.width : c.height) = d;
    } else if (key == QLatin1String("frame")) {
        if (!parseFrameWords(value, &c.frame))
            return fail(error, bad);
    } else if (key == QLatin1String("frameWidth")) {
        if (!parseNumber(value, &d) || d <= 0 || d > kMaxFrameWidth)
            return fail(error, bad);
        c.frameWidth = d;
    } else if (key == QLatin1String("frameColor") || key == QLatin1String("fontColor")) {
        if (!parseColour(value, key == QLatin1String("frameColor") ? &c.frameColor : &c.font.color))
            return fail(error, bad);
    } else if (key == QLatin1String("fill")) {
        if (value.trimmed().isEmpty())
            c.fill.clear();
        else if (!parseColour(value, &c.fill))
            return fail(error, bad);
    } else if (key == QLatin1String("text")) {
        c.text = value;
    } else if (key == QLatin1String("fontName")) {
        if (value.trimmed().isEmpty())
            return fail(error, bad);
        c.font.family = value.trimmed();
    } else if (key == QLatin1String("fontSize")) {
        if (!parseNumber(value, &d) || d <= 0 || d > kMaxFontPt)
            return fail(error, bad);
        c.font.size = d;
    } else if (key == QLatin1String("fontStyle")) {
        Font f = c.font;
        f.bold = f.italic = f.underline = false;
        for (const QString &s : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString w = s.toLower();
            if (w == QLatin1String("bold")) f.bold = true;
            else if (w == QLatin1String("italic")) f.italic = true;
            else if (w == QLatin1String("underline")) f.underline = true;
            else return fail(error, bad);
        }
        c.font = f;
    } else if (key == QLatin1String("hAlign")) {
        int at = -1;
        for (int i = 0; i < 4; ++i)
            if (value.trimmed().toLower() == QLatin1String(kHAlign[i]))
                at = i;
        if (at < 0)
            return fail(error, bad);
        c.hAlign = HAlign(at);
    } else if (key == QLatin1String("vAlign")) {
        int at = -1;
        for (int i = 0; i < 3; ++i)
            if (value.trimmed().toLower() == QLatin1String(kVAlign[i]))
                at = i;
        if (at < 0)
            return fail(error, bad);
        c.vAlign = VAlign(at);
    } else if (key == QLatin1String("wordWrap")) {
        if (!parseBool(value, &c.wordWrap))
            return fail(error, bad);
    }
    o = c;
    return true;
}

bool alignObjects(const QList<Object *> &objects, AlignMode mode)
{
    if (objects.size() < 2)
        return false;
    const Object &ref = *objects.first();
    bool moved = false;
    for (int i = 1; i < objects.size(); ++i) {
        Object &o = *objects[i];
        const Object before = o;
        switch (mode) {
        case AlignMode::Left: o.left = ref.left; break;
        case AlignMode::HCenter: o.left = ref.left + (ref.width - o.width) / 2; break;
        case AlignMode::Right: o.left = ref.left + ref.width - o.width; break;
        case AlignMode::Top: o.top = ref.top; break;
        case AlignMode::VCenter: o.top = ref.top + (ref.height - o.height) / 2; break;
        case AlignMode::Bottom: o.top = ref.top + ref.height - o.height; break;
        case AlignMode::SameWidth: o.width = ref.width; break;
        case AlignMode::SameHeight: o.height = ref.height; break;
        }
        moved = moved || !(before == o);
    }
    return moved;
}

} // namespace Report
