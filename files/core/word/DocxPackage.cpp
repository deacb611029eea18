#include "DocxPackage.h"

#include "platform/core/grid/ZipPackage.h"
#include "platform/core/io/AtomicWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace Docx {

namespace {

constexpr const char *kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char *kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr qint64 kMaxPackage = 512ll * 1024 * 1024;   // unpacked bytes accepted from a template
constexpr int kTextWidthEmu = 5760000;                 // 16 cm
constexpr int kEmuPerPixel = 9525;                     // at 96 pixels per inch

QString notADocument(const QString &name)
{
    return QCoreApplication::translate("DocxPackage", "O arquivo %1 não é um documento do processador de texto (.docx).")
        .arg(QDir::toNativeSeparators(name));
}

// Checks that xml is well-formed; gives the prefix and namespace of the root element.
bool wellFormed(const QByteArray &xml, QString *rootNs = nullptr)
{
    QXmlStreamReader r(xml);
    bool root = true;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && root) {
            if (rootNs) *rootNs = r.namespaceUri().toString();
            root = false;
        }
    }
    return !r.hasError() && !root;
}

// Where the start tag (or the end tag) that the reader has just passed begins in text. The
// reader's offset after a token is the end of that token's markup; the offset after a run of
// text may already count the "<" of the tag that follows, so the tags are found from their end.
qsizetype startTagBegin(const QString &text, const QXmlStreamReader &r)
{
    const qsizetype end = r.characterOffset();
    return end > 0 ? text.lastIndexOf(QLatin1Char('<'), end - 1) : -1;
}
qsizetype endTagBegin(const QString &text, const QXmlStreamReader &r)
{
    const qsizetype end = r.characterOffset();
    return end > 1 ? text.lastIndexOf(QLatin1String("</"), end - 1) : -1;
}

// Adds child as the last child of the root element of a well-formed part (a self-closing root
// is opened). False when the part cannot be read.
bool appendToRoot(QByteArray &xml, const QByteArray &child)
{
    const QString text = QString::fromUtf8(xml);
    if (text.toUtf8() != xml) return false;
    QXmlStreamReader r(text);
    int depth = 0;
    qsizetype rootStartEnd = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (++depth == 1) rootStartEnd = r.characterOffset();
        } else if (r.isEndElement() && --depth == 0) {
            if (r.characterOffset() == rootStartEnd) {   // <Root .../>: the start tag ends the element
                const qsizetype close = text.lastIndexOf(QLatin1String("/>"), rootStartEnd - 1);
                if (close < 0) return false;
                const qsizetype at = QStringView(text).left(close).toUtf8().size();
                xml.replace(at, 2, ">" + child + "</" + r.qualifiedName().toUtf8() + ">");
            } else {
                const qsizetype lt = endTagBegin(text, r);
                if (lt < 0) return false;
                xml.insert(QStringView(text).left(lt).toUtf8().size(), child);
            }
            return true;
        }
    }
    return false;
}

// Part names of a package are compared without regard to letter case: a template may name its
// parts "Word/Document.xml" and the report must find them, not add a second part of that name.
bool samePart(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString relsFor(const QString &part)
{
    const int slash = int(part.lastIndexOf(QLatin1Char('/')));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

} // namespace

QByteArray xmlText(const QString &text)
{
    QByteArray out;
    const QByteArray u = text.toUtf8();
    out.reserve(u.size());
    for (char c : u) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters other than tab and line feed are not allowed in XML 1.0.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') out += ' ';
            else out += c;
        }
    }
    return out;
}

Package::Entry *Package::find(const QString &name)
{
    for (auto &e : m_entries)
        if (samePart(e.name, name)) return &e;
    return nullptr;
}

QByteArray Package::entry(const QString &name) const
{
    for (const auto &e : m_entries)
        if (samePart(e.name, name)) return e.data;
    return {};
}

bool Package::load(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("DocxPackage", "Não foi possível abrir %1: %2")
                         .arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    if (f.size() > kMaxPackage) {
        if (error) *error = notADocument(path);
        return false;
    }
    return loadBytes(f.readAll(), path, error);
}

bool Package::loadBytes(const QByteArray &bytes, const QString &name, QString *error)
{
    std::vector<Entry> entries;
    {
        grid::ZipPackage zip;
        bool ok = zip.parse(bytes, nullptr, grid::ZipPackage::Trailing::Skip);
        qint64 total = 0;
        for (int i = 0; ok && i < int(zip.entries().size()); ++i) {
            const QByteArray &stored = zip.entries()[size_t(i)].name;
            // Every part is written again into the report: a name that would land outside the
            // folder the report were unpacked into makes the template unusable.
            if (grid::ZipPackage::leavesFolder(stored)) {
                ok = false;
                break;
            }
            if (grid::ZipPackage::isFolder(stored))
                continue;
            Entry en{QString::fromUtf8(stored), {}};
            ok = zip.content(i, kMaxPackage - total, en.data, nullptr);
            total += en.data.size();
            entries.push_back(std::move(en));
        }
        if (!ok || entries.empty()) {
            if (error) *error = notADocument(name);
            return false;
        }
    }

    auto get = [&](const QString &n) -> const QByteArray * {
        for (const auto &e : entries)
            if (samePart(e.name, n)) return &e.data;
        return nullptr;
    };

    // The main part: named by the package relationships, else the usual place.
    QString main = QStringLiteral("word/document.xml");
    if (const QByteArray *rels = get(QStringLiteral("_rels/.rels"))) {
        QXmlStreamReader r(*rels);
        while (r.readNextStartElement() || !r.atEnd()) {
            if (r.isStartElement() && r.name() == QLatin1String("Relationship")
                && r.attributes().value(QLatin1String("Type")).endsWith(QLatin1String("/officeDocument"))) {
                QString t = r.attributes().value(QLatin1String("Target")).toString();
                while (t.startsWith(QLatin1Char('/'))) t.remove(0, 1);
                if (!t.isEmpty()) main = t;
                break;
            }
            if (!r.isStartElement()) r.readNext();
        }
    }
    const QByteArray *doc = get(main);
    const QByteArray *types = get(QStringLiteral("[Content_Types].xml"));
    QString ns;
    if (!doc || !types || !wellFormed(*types) || !wellFormed(*doc, &ns) || ns != QLatin1String(kWordNs)) {
        if (error) *error = notADocument(name);
        return false;
    }
    const QString mainRels = relsFor(main);
    if (const QByteArray *mr = get(mainRels); mr && !wellFormed(*mr)) {
        if (error) *error = notADocument(name);
        return false;
    }

    // Where blocks go: before the body's own section properties (its last child), else before
    // the body's end. Found by reading the part, so text that merely looks like markup is skipped.
    const QString text = QString::fromUtf8(*doc);
    if (text.toUtf8() != *doc) {   // the main part is written in UTF-8
        if (error) *error = notADocument(name);
        return false;
    }
    QXmlStreamReader r(text);
    int depth = 0;
    bool inBody = false;
    qsizetype bodyStartEnd = -1, sectAt = -1, endAt = -1;
    QByteArray openBody;   // a self-closing body is opened: its "/>" becomes this
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            if (depth == 2 && r.name() == QLatin1String("body") && r.namespaceUri() == QLatin1String(kWordNs)) {
                inBody = true;
                bodyStartEnd = r.characterOffset();
            } else if (depth == 3 && inBody) {
                sectAt = (r.name() == QLatin1String("sectPr") && r.namespaceUri() == QLatin1String(kWordNs))
                             ? startTagBegin(text, r)
                             : -1;
            }
        } else if (r.isEndElement()) {
            if (depth == 2 && inBody) {
                if (r.characterOffset() == bodyStartEnd) {
                    endAt = text.lastIndexOf(QLatin1String("/>"), bodyStartEnd - 1);
                    openBody = "></" + r.qualifiedName().toUtf8() + ">";
                } else {
                    endAt = endTagBegin(text, r);
                }
                inBody = false;
            }
            --depth;
        }
    }
    if (r.hasError() || endAt < 0) {
        if (error) *error = notADocument(name);
        return false;
    }
    qsizetype at = QStringView(text).left(sectAt >= 0 ? sectAt : endAt).toUtf8().size();
    if (!openBody.isEmpty()) {
        for (Entry &e : entries)
            if (samePart(e.name, main)) e.data.replace(at, 2, openBody);
        at += 1;   // after the ">" that now ends the start tag
    }
    int nextId = 1;
    static const QRegularExpression ids(QStringLiteral("(?:docPr id|Id)=\"(?:rIdZ|rId)?(\\d+)\""));
    for (const QByteArray *part : {doc, get(mainRels)}) {
        if (!part) continue;
        auto it = ids.globalMatch(QString::fromUtf8(*part));
        while (it.hasNext()) nextId = std::max(nextId, std::min(it.next().captured(1).toInt(), 1 << 30) + 1);
    }
    // Our XML uses the prefix w; a template that binds another prefix gets it declared on each block.
    static const QRegularExpression bindsW(QStringLiteral("xmlns:w=\"([^\"]*)\""));
    const auto wb = bindsW.match(QString::fromUtf8(doc->left(4096)));
    m_wDeclared = wb.hasMatch() && wb.captured(1) == QLatin1String(kWordNs);
    m_entries = std::move(entries);
    m_main = main;
    m_mainRels = mainRels;
    m_insertAt = at;
    m_nextId = nextId;
    return true;
}

void Package::insertBody(const QByteArray &xml)
{
    Entry *doc = find(m_main);
    if (!doc) return;
    QByteArray x = xml;
    if (!m_wDeclared) {   // declare w on the block's top element
        x.insert(x.indexOf('>'), QByteArray(" xmlns:w=\"") + kWordNs + '"');
    }
    doc->data.insert(m_insertAt, x);
    m_insertAt += x.size();
}

QByteArray Package::addPicture(const QByteArray &bytes, const QString &extension, QSize pixels)
{
    const QString ext = extension.toLower() == QLatin1String("jpg") ? QStringLiteral("jpeg") : extension.toLower();
    const int id = m_nextId++;
    QString media;
    for (int n = id;; ++n) {
        media = QStringLiteral("media/image_z%1.%2").arg(n).arg(ext);
        const QString dir = m_main.left(m_main.lastIndexOf(QLatin1Char('/')) + 1);
        if (!find(dir + media)) {
            m_entries.push_back({dir + media, bytes});
            break;
        }
    }
    const QByteArray rid = "rIdZ" + QByteArray::number(id);
    // Relationship of the main part.
    const QByteArray rel = "<Relationship Id=\"" + rid
                           + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\""
                           + xmlText(media) + "\"/>";
    Entry *rels = find(m_mainRels);
    if (!rels) {
        m_entries.push_back({m_mainRels, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"></Relationships>")});
        rels = &m_entries.back();
    }
    appendToRoot(rels->data, rel);
    // Content type of the extension.
    Entry *types = find(QStringLiteral("[Content_Types].xml"));
    static const QRegularExpression hasExt(QStringLiteral("Extension=\"([^\"]*)\""));
    bool known = false;
    auto it = hasExt.globalMatch(QString::fromUtf8(types->data));
    while (it.hasNext()) known |= it.next().captured(1).compare(ext, Qt::CaseInsensitive) == 0;
    if (!known) {
        appendToRoot(types->data, "<Default Extension=\"" + ext.toUtf8() + "\" ContentType=\"image/" + ext.toUtf8() + "\"/>");
    }

    qint64 cx = qint64(std::max(1, pixels.width())) * kEmuPerPixel;
    qint64 cy = qint64(std::max(1, pixels.height())) * kEmuPerPixel;
    if (cx > kTextWidthEmu) {
        cy = cy * kTextWidthEmu / cx;
        cx = kTextWidthEmu;
    }
    const QByteArray n = QByteArray::number(id), sx = QByteArray::number(cx), sy = QByteArray::number(cy);
    return "<w:drawing><wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
           "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + sx + "\" cy=\"" + sy + "\"/>"
           "<wp:docPr id=\"" + n + "\" name=\"Imagem " + n + "\"/>"
           "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
           "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:nvPicPr><pic:cNvPr id=\"" + n + "\" name=\"" + xmlText(media.section(QLatin1Char('/'), -1)) + "\"/><pic:cNvPicPr/></pic:nvPicPr>"
           "<pic:blipFill><a:blip xmlns:r=\"" + QByteArray(kRelNs) + "\" r:embed=\"" + rid + "\"/>"
           "<a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + sx + "\" cy=\"" + sy + "\"/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
           "</wp:inline></w:drawing>";
}

namespace {

QByteArray runsXml(const std::vector<Run> &runs)
{
    QByteArray x;
    for (const Run &r : runs) {
        x += "<w:r>";
        if (r.bold) x += "<w:rPr><w:b/></w:rPr>";
        x += "<w:t xml:space=\"preserve\">" + xmlText(r.text) + "</w:t></w:r>";
    }
    return x;
}

} // namespace

void Package::appendTable(const std::vector<std::vector<Cell>> &rows)
{
    std::size_t cols = 1;
    for (const auto &row : rows) cols = std::max(cols, row.size());
    const QByteArray width = QByteArray::number(9000 / int(cols));
    QByteArray x = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>";
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        x += QByteArray("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>";
    x += "</w:tblBorders><w:tblLook w:val=\"04A0\"/></w:tblPr><w:tblGrid>";
    for (std::size_t c = 0; c < cols; ++c) x += "<w:gridCol w:w=\"" + width + "\"/>";
    x += "</w:tblGrid>";
    for (const auto &row : rows) {
        x += "<w:tr>";
        for (std::size_t c = 0; c < cols; ++c) {
            x += "<w:tc><w:tcPr><w:tcW w:w=\"" + width + "\" w:type=\"dxa\"/></w:tcPr><w:p>";
            if (c < row.size()) {
                x += runsXml(row[c].runs);
                if (!row[c].drawing.isEmpty()) x += "<w:r>" + row[c].drawing + "</w:r>";
            }
            x += "</w:p></w:tc>";
        }
        x += "</w:tr>";
    }
    x += "</w:tbl>";
    insertBody(x);
    appendParagraph();   // a table is always followed by a paragraph
}

void Package::appendParagraph(const std::vector<Run> &runs)
{
    insertBody("<w:p>" + runsXml(runs) + "</w:p>");
}

void Package::appendDrawingParagraph(const QByteArray &drawing)
{
    insertBody("<w:p><w:r>" + drawing + "</w:r></w:p>");
}

void Package::appendPageBreak()
{
    insertBody("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>");
}

QByteArray Package::bytes(QString *error) const
{
    // The content types part first, as readers expect.
    std::vector<grid::ZipPackage::Part> parts;
    parts.reserve(m_entries.size());
    for (const auto &e : m_entries) {
        // Pictures are compressed already: stored as they are, which keeps a long report fast to write.
        const bool packed = e.name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                            || e.name.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive)
                            || e.name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
        grid::ZipPackage::Part part{e.name, e.data, packed};
        if (samePart(e.name, QStringLiteral("[Content_Types].xml")))
            parts.insert(parts.begin(), std::move(part));
        else
            parts.push_back(std::move(part));
    }
    QByteArray out;
    QString why;
    if (!grid::ZipPackage::write(parts, out, &why)) {
        if (error)
            *error = QCoreApplication::translate("DocxPackage", "Falha ao montar o documento: %1").arg(why);
        return {};
    }
    return out;
}

bool Package::save(const QString &path, QString *error) const
{
    const QByteArray b = bytes(error);
    if (b.isEmpty()) return false;
    return AtomicWrite::writeFile(path, b, error);
}

} // namespace Docx
