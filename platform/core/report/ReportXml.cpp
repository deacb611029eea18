/*
 * Converts templates to and from XML, in memory or in a file. Reading pulls tokens one at a time:
 * the report element hands its children to functions for variables, styles and pages, and pages do
 * the same for objects. Attributes and elements that are not understood go into the extra and kept
 * lists, which writing puts back. Object attributes are read and written through one shared table,
 * so both directions use the same names and rules. A read that fails leaves the caller with an
 * empty template and a reason.
 */
#include "platform/core/report/ReportXml.h"

#include "platform/core/io/AtomicWrite.h"
#include "platform/core/report/ObjectAttributes.h"

#include <QCoreApplication>
#include <cmath>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report {

namespace {

constexpr int kMaxDepth = 64;       // nesting of kept elements
constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;
constexpr double kMaxPaperMm = 5000;    // larger paper is no paper

// Writes the shortest digits that read back as the same double, so saving again does not shift a
// margin of 12.7.
QString num(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Returns null for Other, whose element name is held in the object itself.
const char *kindElement(ObjectKind k)
{
    switch (k) {
    case ObjectKind::Memo: return "Memo";
    case ObjectKind::Picture: return "Picture";
    case ObjectKind::Line: return "Line";
    case ObjectKind::Rect: return "Rect";
    case ObjectKind::CheckBox: return "CheckBox";
    case ObjectKind::Gradient: return "Gradient";
    case ObjectKind::RichText: return "RichText";
    case ObjectKind::BarCode: return "BarCode";
    case ObjectKind::Other: break;
    }
    return nullptr;
}

// Searches the names kindElement gives, so reading and writing cannot disagree on them. k is
// untouched when nothing matches.
bool kindFromElement(const QString &name, ObjectKind &k)
{
    // A kind missing from this list would be written under its own name but not recognised when
    // read back.
    for (ObjectKind c : {ObjectKind::Memo, ObjectKind::Picture, ObjectKind::Line, ObjectKind::Rect,
                         ObjectKind::CheckBox, ObjectKind::Gradient, ObjectKind::RichText, ObjectKind::BarCode}) {
        if (name == QLatin1String(kindElement(c))) {
            k = c;
            return true;
        }
    }
    return false;
}

// Reads one document from a token stream. A read function is entered with its start element
// current and, on success, leaves with the matching end element current; the loops depend on this
// to find the next sibling. Failures found here set message, while malformed XML shows as the
// stream's own error.
class Reader
{
public:
    // Without namespace processing a prefix needs no declaration, and names are kept as they are
    // written.
    explicit Reader(const QByteArray &xml) : r(xml) { r.setNamespaceProcessing(false); }

    bool run(Template &t, QString *error)
    {
        // A failure can leave t partly filled; readTemplate discards it. With no message of our
        // own, the reason is the parser's text with its line number.
        if (!readDocument(t)) {
            if (error)
                *error = message.isEmpty()
                    ? QCoreApplication::translate("ReportTemplate", "Modelo de relatório inválido (linha %1): %2")
                          .arg(r.lineNumber()).arg(r.errorString())
                    : message;
            return false;
        }
        return true;
    }

private:
    QXmlStreamReader r;
    QString message;

    bool fail(const QString &text)
    {
        message = text;
        return false;
    }

    bool readDocument(Template &t)
    {
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                if (r.name() != QLatin1String("Report"))
                    return fail(QCoreApplication::translate("ReportTemplate", "O arquivo não é um modelo de relatório."));
                if (!readReport(t))
                    return false;
                // Nothing but whitespace and comments may follow.
                while (!r.atEnd()) {
                    r.readNext();
                    if (r.isStartElement())
                        return fail(QCoreApplication::translate("ReportTemplate", "O arquivo não é um modelo de relatório."));
                }
                // Reading on to the end also brings out malformed content after the closing tag.
                return !r.hasError();
            }
        }
        if (!r.hasError())
            return fail(QCoreApplication::translate("ReportTemplate", "O arquivo não é um modelo de relatório."));
        return false;
    }

    static bool numberValue(const QString &v, double &out)
    {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return false;
        out = d;
        return true;
    }

    bool readReport(Template &t)
    {
        for (const QXmlStreamAttribute &a : r.attributes())
            if (a.qualifiedName() != QLatin1String("version"))   // the form's own version, written anew
                t.extra.append({a.qualifiedName().toString(), a.value().toString()});
        // Pages keep their order among themselves, and so do kept elements, but the two go into
        // separate lists.
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("Variables")) {
                if (!readVariables(t))
                    return false;
            } else if (r.name() == QLatin1String("Styles")) {
                readStyles(t);
            } else if (r.name() == QLatin1String("Page") || r.name() == QLatin1String("DataPage")) {
                Page p;
                p.dataPage = r.name() == QLatin1String("DataPage");
                if (!readPage(p))
                    return false;
                // Appended after a complete read, so a page that failed halfway does not enter the
                // list.
                t.pages.append(p);
            } else {
                XmlNode n;
                if (!readKept(n, 1))
                    return false;
                t.kept.append(n);
            }
        }
        return !r.hasError();
    }

    bool readVariables(Template &t)
    {
        // Unknown content of the list is not kept: the list is ours and rewritten whole.
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("Variable")) {
                const QXmlStreamAttributes a = r.attributes();
                t.variables.append({a.value(QLatin1String("name")).toString(), a.value(QLatin1String("value")).toString()});
            }
            // Moves to the end of this element; without it the loop would take the variable's end
            // tag for the end of the list.
            r.skipCurrentElement();
        }
        return !r.hasError();
    }

    // Returns nothing: a stream error ends the loop here, and readReport sees it in its closing
    // check.
    void readStyles(Template &t)
    {
        // Like the variables, the list is ours and rewritten whole.
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("Style")) {
                Style st;
                // A style is read as if it were a memo, the default kind, so it follows the same
                // rules for fonts, frames and colours. The values a style has are copied out
                // below; anything else the probe picked up is dropped.
                Object probe;
                for (const QXmlStreamAttribute &a : r.attributes()) {
                    const QString n = a.qualifiedName().toString();
                    if (n == QLatin1String("name"))
                        st.name = a.value().toString();
                    else
                        objectAttribute(probe, n, a.value().toString());
                }
                st.font = probe.font;
                st.frame = probe.frame;
                st.frameWidth = probe.frameWidth;
                st.frameColor = probe.frameColor;
                st.fill = probe.fill;
                // A style without a name could not be looked up, and of several with the same name
                // the first stays.
                if (!st.name.isEmpty() && !t.findStyle(st.name))
                    t.styles.append(st);
            }
            r.skipCurrentElement();
        }
    }

    // The names writePage puts out for a report page besides "name"; the two lists have to agree.
    static bool isPageLayout(const QString &n)
    {
        for (const char *a : {"paperWidth", "paperHeight", "orientation", "leftMargin", "topMargin", "rightMargin",
                              "bottomMargin"})
            if (n == QLatin1String(a))
                return true;
        return false;
    }

    bool readPage(Page &p)
    {
        for (const QXmlStreamAttribute &a : r.attributes()) {
            const QString n = a.qualifiedName().toString();
            const QString v = a.value().toString();
            double d = 0;
            bool known = true;
            // True for attributes that writePage writes from the model's own fields. If such a
            // value cannot be read, the default stays and the text is not kept: paperWidth="6000"
            // exceeds the limit of 5000, so the page remains 210 mm wide. On a data page the same
            // attribute goes to extra unchanged.
            const bool written = n == QLatin1String("name") || (!p.dataPage && isPageLayout(n));
            if (n == QLatin1String("name"))
                p.name = v;
            else if (p.dataPage)
                known = false;      // a data page keeps everything else as it is
            else if (n == QLatin1String("orientation") && (v == QLatin1String("portrait") || v == QLatin1String("landscape")))
                p.orientation = v == QLatin1String("landscape") ? Orientation::Landscape : Orientation::Portrait;
            else if (n == QLatin1String("paperWidth") && numberValue(v, d) && d > 0 && d <= kMaxPaperMm)
                p.paperWidth = d;
            else if (n == QLatin1String("paperHeight") && numberValue(v, d) && d > 0 && d <= kMaxPaperMm)
                p.paperHeight = d;
            else if (n == QLatin1String("leftMargin") && numberValue(v, d))
                p.marginLeft = d;
            else if (n == QLatin1String("topMargin") && numberValue(v, d))
                p.marginTop = d;
            else if (n == QLatin1String("rightMargin") && numberValue(v, d))
                p.marginRight = d;
            else if (n == QLatin1String("bottomMargin") && numberValue(v, d))
                p.marginBottom = d;
            else
                known = false;
            // Keeps unknown names in order, along with the attributes of a data page other than
            // its name.
            if (!known && !written)
                p.extra.append({n, v});
        }
        while (r.readNextStartElement()) {
            ObjectKind k = ObjectKind::Other;
            const bool isKnown = kindFromElement(r.name().toString(), k);
            // An unknown element with a name and a position is treated as an object, so it can be
            // found by name and drawn as a frame. One lacking any of the three attributes is kept
            // as a plain node.
            const bool hasGeometry = r.attributes().hasAttribute(QLatin1String("name"))
                && r.attributes().hasAttribute(QLatin1String("left")) && r.attributes().hasAttribute(QLatin1String("top"));
            if (isKnown || hasGeometry) {
                Object o;
                o.kind = isKnown ? k : ObjectKind::Other;
                if (!isKnown)
                    o.element = r.name().toString();
                if (!readObject(o))
                    return false;
                p.objects.append(o);
            } else {
                XmlNode n;
                if (!readKept(n, 1))
                    return false;
                p.kept.append(n);
            }
        }
        return !r.hasError();
    }

    // The kind has to be set before the call, since it decides which attributes are known and
    // whether text is picture data.
    bool readObject(Object &o)
    {
        for (const QXmlStreamAttribute &a : r.attributes()) {
            const QString n = a.qualifiedName().toString();
            const QString v = a.value().toString();
            // An unreadable value of an attribute the writer always writes takes the default.
            if (!objectAttribute(o, n, v) && !alwaysWritten(o.kind, n))
                o.extra.append({n, v});
        }
        // A picture's text is its data; any other text is kept in order with the kept elements.
        QString data;
        // Steps token by token because readNextStartElement would pass over the text between
        // elements. Child elements are consumed whole below, so the first end tag seen here is the
        // object's own.
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement())
                break;
            // Skips tokens that are pure white space, such as the indentation writeTemplate adds,
            // which would otherwise pile up as text.
            if (r.isCharacters() && !r.isWhitespace()) {
                // The parser can deliver one text in several tokens, for instance around a CDATA
                // section. They are joined while the last kept node is text, so "a" followed by
                // "b" gives one piece "ab".
                if (o.kind == ObjectKind::Picture)
                    data += r.text();
                else if (!o.kept.isEmpty() && o.kept.last().name.isEmpty())
                    o.kept.last().text += r.text();
                else
                    o.kept.append({QString(), {}, r.text().toString(), {}});
            } else if (r.isStartElement()) {
                XmlNode n;
                if (!readKept(n, 1))
                    return false;
                o.kept.append(n);
            }
        }
        if (r.hasError())
            return false;
        // Decoded after the loop because the data may have come in parts. The decoder skips
        // characters outside the Base64 alphabet, so line breaks within the data do no harm.
        if (o.kind == ObjectKind::Picture)
            o.picture = QByteArray::fromBase64(data.trimmed().toLatin1());
        return true;
    }

    static bool alwaysWritten(ObjectKind k, const QString &n)
    {
        // The flag marks attributes that a saved object has in any case; keeping their unreadable
        // text as well would name them twice.
        const ObjectAttribute *a = findAttribute(k, n, ObjectAttribute::InFile);
        return a && (a->flags & ObjectAttribute::Always);
    }

    // False means either that the kind has no such file attribute or that its value could not be
    // read; readObject tells the two apart with alwaysWritten.
    static bool objectAttribute(Object &o, const QString &n, const QString &v)
    {
        const ObjectAttribute *a = findAttribute(o.kind, n, ObjectAttribute::InFile);
        return a && a->read(o, v);
    }

    // Calls itself for child elements. Text becomes nameless child nodes, placed among the
    // elements so that mixed content keeps its order.
    bool readKept(XmlNode &n, int depth)
    {
        // Callers start at 1, so 64 levels are accepted and the 65th is refused. The limit bounds
        // the recursion here and in later writing.
        if (depth > kMaxDepth)
            return fail(QCoreApplication::translate("ReportTemplate", "Modelo de relatório com elementos aninhados demais."));
        n.name = r.qualifiedName().toString();
        for (const QXmlStreamAttribute &a : r.attributes())
            n.attributes.append({a.qualifiedName().toString(), a.value().toString()});
        while (!r.atEnd()) {
            r.readNext();
            // Nested calls consume their own end tags, so this one closes n.
            if (r.isEndElement())
                return true;
            if (r.isCharacters() && !r.isWhitespace()) {
                if (!n.children.isEmpty() && n.children.last().name.isEmpty())
                    n.children.last().text += r.text();
                else
                    n.children.append({QString(), {}, r.text().toString(), {}});
            } else if (r.isStartElement()) {
                XmlNode child;
                if (!readKept(child, depth + 1))
                    return false;
                n.children.append(child);
            }
        }
        return !r.hasError();
    }
};

// Writes one element's attributes; a kept attribute whose name the model already wrote is dropped
// (it held a value the model could not read, and the model's value stands).
class AttrWriter
{
public:
    // Create one for each element, after its start tag is written and before any content, because
    // the stream accepts attributes only while the tag is open.
    explicit AttrWriter(QXmlStreamWriter &w) : w(w) {}
    void put(const QString &n, const QString &v)
    {
        // The first value put under a name stands. XML forbids the same attribute twice in one
        // element, so the model's values have to go in before the kept ones.
        if (written.contains(n))
            return;
        written.insert(n);
        w.writeAttribute(n, v);
    }
    void put(const Attributes &attrs)
    {
        for (const auto &[n, v] : attrs)
            put(n, v);
    }

private:
    QXmlStreamWriter &w;
    QSet<QString> written;
};

void writeAttributes(QXmlStreamWriter &w, const Attributes &attrs)
{
    AttrWriter(w).put(attrs);
}

// The reverse of readKept: a nameless node is written as text, any other as an element with its
// children in order.
void writeKept(QXmlStreamWriter &w, const XmlNode &n)
{
    if (n.name.isEmpty()) {
        w.writeCharacters(n.text);
        return;
    }
    w.writeStartElement(n.name);
    writeAttributes(w, n.attributes);
    for (const XmlNode &c : n.children)
        writeKept(w, c);
    w.writeEndElement();
}

void writeObject(QXmlStreamWriter &w, const Object &o)
{
    const char *el = kindElement(o.kind);
    // An object of kind Other goes back under the element name it was read from.
    w.writeStartElement(el ? QString::fromLatin1(el) : o.element);
    AttrWriter a(w);
    // Leaves out attributes that do not belong in a file or to this kind, and those still at their
    // default. An entry without a default test is written regardless.
    for (const ObjectAttribute &at : objectAttributes())
        if ((at.flags & ObjectAttribute::InFile) && (at.kinds & kindBit(o.kind)) && !(at.isDefault && at.isDefault(o)))
            a.put(QString::fromLatin1(at.name), at.text(o));
    a.put(o.extra);
    // A picture without bytes gets no text. Its kept list holds elements only, since the reader
    // takes a picture's text as data.
    if (o.kind == ObjectKind::Picture && !o.picture.isEmpty())
        w.writeCharacters(QString::fromLatin1(o.picture.toBase64()));
    for (const XmlNode &n : o.kept)
        writeKept(w, n);
    w.writeEndElement();
}

// A style holds these properties of a text object, written in this order by the object's rules.
void writeStyleValues(QXmlStreamWriter &w, const Style &st)
{
    // Borrows a default object, a memo, so that the table's functions can write a style's values.
    // The fields copied here match those readStyles takes back.
    Object probe;
    probe.font = st.font;
    probe.frame = st.frame;
    probe.frameWidth = st.frameWidth;
    probe.frameColor = st.frameColor;
    probe.fill = st.fill;
    for (const char *name : {"fontName", "fontSize", "fontStyle", "fontColor", "frame", "frameWidth", "frameColor", "fill"}) {
        // Each name above has to be a file attribute of a memo in the table, as the entry found is
        // used directly.
        const ObjectAttribute *a = findAttribute(probe.kind, QString::fromLatin1(name), ObjectAttribute::InFile);
        if (!(a->isDefault && a->isDefault(probe)))
            w.writeAttribute(QString::fromLatin1(name), a->text(probe));
    }
}

void writePage(QXmlStreamWriter &w, const Page &p)
{
    w.writeStartElement(p.dataPage ? QStringLiteral("DataPage") : QStringLiteral("Page"));
    AttrWriter a(w);
    a.put(QStringLiteral("name"), p.name);
    // A data page's paper and margins were not interpreted when read, so they are written from
    // extra instead of from the fields, which hold mere defaults.
    if (!p.dataPage) {
        a.put(QStringLiteral("paperWidth"), num(p.paperWidth));
        a.put(QStringLiteral("paperHeight"), num(p.paperHeight));
        a.put(QStringLiteral("orientation"),
                         p.orientation == Orientation::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        a.put(QStringLiteral("leftMargin"), num(p.marginLeft));
        a.put(QStringLiteral("topMargin"), num(p.marginTop));
        a.put(QStringLiteral("rightMargin"), num(p.marginRight));
        a.put(QStringLiteral("bottomMargin"), num(p.marginBottom));
    }
    // Comes after the model's own attributes, so a kept one of the same name is dropped.
    a.put(p.extra);
    for (const Object &o : p.objects)
        writeObject(w, o);
    for (const XmlNode &n : p.kept)
        writeKept(w, n);
    w.writeEndElement();
}

} // namespace

// Reads into a local template and hands it over once complete, so out holds either the whole
// template or an empty one, never a part.
bool readTemplate(const QByteArray &xml, Template &out, QString *error)
{
    Template t;
    Reader reader(xml);
    if (!reader.run(t, error)) {
        out = Template();
        return false;
    }
    out = std::move(t);
    return true;
}

// Puts the variables first, then styles, kept elements and pages. Kept elements that stood between
// or after pages therefore end up ahead of them.
QByteArray writeTemplate(const Template &t)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    // The indentation is white space that the reader skips, so it does not come back as content.
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Report"));
    {
        AttrWriter a(w);
        a.put(QStringLiteral("version"), QStringLiteral("1"));
        a.put(t.extra);
    }
    w.writeStartElement(QStringLiteral("Variables"));
    for (const Variable &v : t.variables) {
        w.writeEmptyElement(QStringLiteral("Variable"));
        w.writeAttribute(QStringLiteral("name"), v.name);
        // A heading normally has no value, so the attribute is left out; an ordinary variable gets
        // it even when empty.
        if (!v.isCategory() || !v.value.isEmpty())
            w.writeAttribute(QStringLiteral("value"), v.value);
    }
    w.writeEndElement();
    // Without styles the element is left out altogether, unlike the variable list, which is
    // written even when empty.
    if (!t.styles.isEmpty()) {
        w.writeStartElement(QStringLiteral("Styles"));
        for (const Style &st : t.styles) {
            w.writeEmptyElement(QStringLiteral("Style"));
            w.writeAttribute(QStringLiteral("name"), st.name);
            writeStyleValues(w, st);
        }
        w.writeEndElement();
    }
    for (const XmlNode &n : t.kept)
        writeKept(w, n);
    for (const Page &p : t.pages)
        writePage(w, p);
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

// Whichever step fails, out is left empty; the last case relies on readTemplate to do that.
bool loadTemplate(const QString &path, Template &out, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("ReportTemplate", "Não foi possível abrir o modelo de relatório %1: %2")
                         .arg(path, f.errorString());
        out = Template();
        return false;
    }
    // Tested before reading, so that an oversized file is not first loaded into memory. A file of
    // exactly 256 MiB still passes.
    if (f.size() > kMaxFileSize) {
        if (error)
            *error = QCoreApplication::translate("ReportTemplate", "O modelo de relatório %1 é grande demais.").arg(path);
        out = Template();
        return false;
    }
    QString reason;
    // The reason is collected separately so that the path can be put in front of it.
    if (!readTemplate(f.readAll(), out, &reason)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, reason);
        return false;
    }
    return true;
}

bool saveTemplate(const QString &path, const Template &t, QString *error)
{
    // The document is built completely in memory before the file is touched; success and any error
    // text come from the file writer.
    return AtomicWrite::writeFile(path, writeTemplate(t), error);
}

} // namespace Report
