/*
 * Builds small .docx packages in memory, loads them into Package, appends report blocks or
 * pictures and checks what comes out. The DocxReport tests work on files: each starts from a fresh
 * template in its own temporary folder, and finished reports are read back with python-docx, an
 * independent reader, so python3 with that module has to be installed. The DocxPackage tests stay
 * in memory and compare XML fragments, because they are about where text is inserted and which
 * parts are registered. Loading comes before appending, and written packages are loaded again to
 * show that they are still readable.
 */
#include "files/core/word/DocxPackage.h"
#include "files/core/word/ReportBlock.h"
#include "platform/core/grid/ZipPackage.h"
#include "platform/core/io/AtomicWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>

using namespace Docx;

namespace {

// Writes the entries, in the given order, to a ZIP archive held in memory. Names and contents are
// not checked, so tests can also build packages with missing parts, broken XML or folder names.
QByteArray zip(const std::vector<std::pair<const char *, QByteArray>> &entries)
{
    QByteArray out;
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    // libarchive hands over the output in pieces through this callback, and &out comes back as c.
    // Returning n reports the whole piece as taken; a smaller number would count as a partial
    // write.
    archive_write_open(a, &out, nullptr,
                       [](archive *, void *c, const void *b, size_t n) -> la_ssize_t {
                           static_cast<QByteArray *>(c)->append(static_cast<const char *>(b), qsizetype(n));
                           return la_ssize_t(n);
                       },
                       nullptr);
    for (const auto &[name, data] : entries) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, name);
        // Type and size go into the entry before archive_write_header(), and the data follows it.
        // Every entry is set as a regular file, so for "word/" the trailing slash alone makes it a
        // folder.
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_size(e, data.size());
        archive_write_header(a, e);
        archive_write_data(a, data.constData(), size_t(data.size()));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

// A small template of our own: one paragraph of text, a relationship of its own, section properties.
QByteArray templateDocx()
{
    // rId7 lets a test see that existing relationships survive and that new numbers go on after
    // them. The section properties stand last in the body, so an appended block has to go in
    // before them, not at the end.
    return zip({
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "</Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
         "</Relationships>"},
        {"word/document.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
         "<w:body><w:p><w:r><w:t>Relatório de vibração da planta</w:t></w:r></w:p>"
         "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>"},
        {"word/_rels/document.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" Target=\"http://example.invalid/\" TargetMode=\"External\"/>"
         "</Relationships>"},
    });
}

// 1×1 PNG.
QByteArray tinyPng()
{
    return QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
}

// Reads a .docx back with python-docx: paragraphs, tables (cell texts and bold), pictures, page breaks.
QJsonObject readBack(const QString &path)
{
    // Prints one JSON object. boldLeft looks at tables of two columns, which leaves the one-column
    // chart tables out, and wants a bold run in the left cell of each row. Page breaks are counted
    // from the w:br elements in the XML.
    static const char *script = R"(
import docx, json, sys
d = docx.Document(sys.argv[1])
ns = {'w': 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'}
out = {
  'first': d.paragraphs[0].text if d.paragraphs else '',
  'tables': [[[c.text for c in r.cells] for r in t.rows] for t in d.tables],
  'boldLeft': [all(any(run.bold for run in r.cells[0].paragraphs[0].runs) for r in t.rows) for t in d.tables if len(t.columns) == 2],
  'pictures': len(d.inline_shapes),
  'pageBreaks': len(d.element.body.findall('.//w:br[@w:type="page"]', ns)),
  'imageParts': sorted(p.partname for p in d.part.package.parts if p.partname.startswith('/word/media/')),
}
print(json.dumps(out))
)";
    QProcess p;
    p.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    p.waitForFinished(60000);
    // A missing interpreter, a script error or a timeout leaves no JSON, so the check fails with
    // the script's error output and the caller gets an empty object, in which counts read as 0.
    const auto doc = QJsonDocument::fromJson(p.readAllStandardOutput());
    EXPECT_TRUE(doc.isObject()) << p.readAllStandardError().toStdString();
    return doc.object();
}

QJsonArray row(std::initializer_list<const char *> cells)
{
    QJsonArray a;
    for (const char *c : cells) a.append(QString::fromUtf8(c));
    return a;
}

// The quotation marks in the recommendation and the comma in the diagnosis must come back
// unchanged from the written report. Tests vary the alarm level and the charts; the texts are
// fixed so that expected rows can be spelled out.
ReportBlock block(int alarm, std::vector<ChartPicture> charts = {})
{
    ReportBlock b;
    b.config = QStringLiteral("Bomba 3");
    b.point = QStringLiteral("MLA-H");
    b.measurement = QStringLiteral("Velocidade RMS");
    b.alarm = alarm;
    b.alarmWord = QStringLiteral("Alarme");
    b.diagnosis = QStringLiteral("Desbalanceamento, leve");
    b.recommendation = QStringLiteral("Balancear \"no campo\"");
    b.charts = std::move(charts);
    return b;
}

class DocxReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        templ = dir.filePath(QStringLiteral("modelo.docx"));
        QFile f(templ);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(templateDocx());
        f.close();
        // Taken after close(), once the buffered bytes are in the file, so that a later comparison
        // shows whether the template was touched.
        templHash = hash(templ);
        out = dir.filePath(QStringLiteral("relatorio.docx"));
    }
    static QByteArray hash(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    QTemporaryDir dir;
    QString templ, out;
    QByteArray templHash;
};

} // namespace

TEST_F(DocxReport, BlocksAreAppendedAfterTheTemplateTextAndReadBack)
{
    Package doc;
    QString err;
    ASSERT_TRUE(doc.load(templ, &err)) << err.toStdString();
    const Picture pic{tinyPng(), QStringLiteral("png"), QSize(600, 300)};
    appendBlock(doc, block(1, {{pic, QStringLiteral("Espectro de Velocidade")}, {pic, QStringLiteral("Sinal no Tempo")}}));
    ASSERT_TRUE(doc.save(out, &err)) << err.toStdString();
    // A second block, appended to the report read back from disk, with a mode-3 spectrum (no caption).
    Package again;
    ASSERT_TRUE(again.load(out, &err)) << err.toStdString();
    appendBlock(again, block(3, {{pic, QString()}}));
    ASSERT_TRUE(again.save(out, &err)) << err.toStdString();

    const QJsonObject r = readBack(out);
    EXPECT_EQ(r[QStringLiteral("first")].toString(), QStringLiteral("Relatório de vibração da planta"));
    const QJsonArray tables = r[QStringLiteral("tables")].toArray();
    // The first block gives four tables (identification, one for each of two charts, status), the
    // second, with one chart, gives three; the indexes below count across both.
    ASSERT_EQ(tables.size(), 4 + 3);
    const QJsonArray ident{row({"Máquina:", "Bomba 3"}), row({"Nome do Ponto", "MLA-H"}), row({"Tipo de Medida", "Velocidade RMS"})};
    EXPECT_EQ(tables[0].toArray(), ident);
    // The caption is in the second row of a chart table; a chart without one still has that row,
    // with an empty text.
    EXPECT_EQ(tables[1].toArray()[1].toArray(), row({"Espectro de Velocidade"}));
    EXPECT_EQ(tables[2].toArray()[1].toArray(), row({"Sinal no Tempo"}));
    EXPECT_EQ(tables[3].toArray(), (QJsonArray{row({"STATUS", "OK"}), row({"Diagnóstico", "Desbalanceamento, leve"}),
                                               row({"Recomendação", "Balancear \"no campo\""})}));
    EXPECT_EQ(tables[4].toArray(), ident);
    EXPECT_EQ(tables[5].toArray()[1].toArray(), row({""}));
    EXPECT_EQ(tables[6].toArray()[0].toArray(), row({"STATUS", "Alarme2"}));
    for (const auto &b : r[QStringLiteral("boldLeft")].toArray()) EXPECT_TRUE(b.toBool());
    EXPECT_EQ(r[QStringLiteral("pictures")].toInt(), 3);
    // The same picture bytes are added three times and stored as three parts, one for each chart,
    // whereas the png content type is declared once for the whole package.
    EXPECT_EQ(r[QStringLiteral("imageParts")].toArray().size(), 3);
    EXPECT_EQ(r[QStringLiteral("pageBreaks")].toInt(), 2);

    // Relationships and content types: the template's own relationship kept, one image type.
    const QString rels = QString::fromUtf8(again.entry(QStringLiteral("word/_rels/document.xml.rels")));
    EXPECT_TRUE(rels.contains(QStringLiteral("Id=\"rId7\"")));
    EXPECT_EQ(rels.count(QStringLiteral("relationships/image\"")), 3);
    EXPECT_EQ(QString::fromUtf8(again.entry(QStringLiteral("[Content_Types].xml"))).count(QStringLiteral("Extension=\"png\"")), 1);
    EXPECT_EQ(hash(templ), templHash);
}

TEST_F(DocxReport, StatusTextAndCancelledPhoto)
{
    // From 2 on the text is the alarm word followed by the level less one: 2 gives Alarme1 and 3
    // gives Alarme2.
    const struct { int alarm; const char *text; } cases[] = {{0, "OK"}, {1, "OK"}, {2, "Alarme1"}, {3, "Alarme2"}};
    for (const auto &c : cases) EXPECT_EQ(statusText(c.alarm, QStringLiteral("Alarme")), QString::fromUtf8(c.text));

    Package doc;
    ASSERT_TRUE(doc.load(templ));
    // A wanted photo that was cancelled cuts the block short: a chart is given, but no picture, no
    // status table and no page break is written, and just one table remains.
    ReportBlock b = block(0, {{{tinyPng(), QStringLiteral("png"), QSize(10, 10)}, QStringLiteral("Espectro de Envelope")}});
    b.photoWanted = true;
    b.photoCancelled = true;
    appendBlock(doc, b);
    ASSERT_TRUE(doc.save(out));
    const QJsonObject r = readBack(out);
    EXPECT_EQ(r[QStringLiteral("tables")].toArray().size(), 1);
    EXPECT_EQ(r[QStringLiteral("pictures")].toInt(), 0);
    EXPECT_EQ(r[QStringLiteral("pageBreaks")].toInt(), 0);

    // A photo that was chosen lands as a JPEG picture after the identification table.
    Package withPhoto;
    ASSERT_TRUE(withPhoto.load(templ));
    b.photoCancelled = false;
    b.photo = {QByteArray("\xFF\xD8\xFF\xD9", 4), QStringLiteral("jpg"), QSize(640, 480)};
    appendBlock(withPhoto, b);
    EXPECT_TRUE(QString::fromUtf8(withPhoto.entry(QStringLiteral("[Content_Types].xml"))).contains(QStringLiteral("image/jpeg")));
    // The extension jpg is stored as jpeg. The number is one above the highest relationship number
    // of the template: rId7 gives image_z8 here, as rId3 gives image_z4 and no relationship gives
    // image_z1 in the tests further down.
    EXPECT_FALSE(withPhoto.entry(QStringLiteral("word/media/image_z8.jpeg")).isEmpty()) << withPhoto.documentXml().toStdString();
}

TEST_F(DocxReport, NotADocumentIsNamedAndAFailedWriteKeepsThePreviousReport)
{
    // The rows go from no archive at all, over an archive without a main document and XML that
    // breaks off, to XML that is well formed but has another root element. For each, the message
    // must name the file and the package must stay unloaded.
    const struct { const char *name; QByteArray bytes; } bad[] = {
        {"texto.docx", "apenas texto"},
        {"vazio.docx", ""},
        {"semdoc.docx", zip({{"[Content_Types].xml", "<Types/>"}})},
        {"quebrado.docx", zip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<w:document><w:body>"}})},
        {"outro.docx", zip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<doc><body/></doc>"}})},
        // Every part is written again into the report: one named outside the package is refused.
        {"fora.docx", [] {
             // Replaces the name in the raw archive bytes. Both names have 28 characters, so sizes
             // and offsets in the archive stay right, and the ZIP checksum covers contents, not
             // names; the part name is then the one thing wrong.
             QByteArray b = templateDocx();
             return b.replace("word/_rels/document.xml.rels", "../d/_rels/document.xml.rels");
         }()},
    };
    for (const auto &c : bad) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        Package doc;
        QString err;
        EXPECT_FALSE(doc.load(path, &err)) << c.name;
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.name))) << err.toStdString();
        EXPECT_FALSE(doc.isLoaded());
    }

    Package doc;
    ASSERT_TRUE(doc.load(templ));
    appendBlock(doc, block(0));
    ASSERT_TRUE(doc.save(out));
    const QByteArray before = hash(out);
    appendBlock(doc, block(2));
    // Simulates a full disk: the write step reports ENOSPC, the other steps return 0 and go on.
    AtomicWrite::setFaultHook([](AtomicWrite::Step s, int, const QString &) { return s == AtomicWrite::Step::Write ? ENOSPC : 0; });
    QString err;
    EXPECT_FALSE(doc.save(out, &err));
    // The hook is set without an object and would outlast this test, so it is cleared before the
    // checks; otherwise later saves would fail as well.
    AtomicWrite::setFaultHook({});
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(hash(out), before);
}

TEST(DocxPackage, PicturesAreRegisteredInPartsWrittenInAnyLayout)
{
    // Content types closed with a blank before ">", an empty self-closing relationships part.
    const QByteArray bytes = zip({
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types >"},
        {"word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                              "<w:body><!-- <w:sectPr> --><w:p/></w:body></w:document>"},
        {"word/_rels/document.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>"},
    });
    Package doc;
    ASSERT_TRUE(doc.loadBytes(bytes, QStringLiteral("t.docx")));
    // addPicture() runs first and registers the part, its relationship and its content type; the
    // value it returns is then placed in the body by appendDrawingParagraph().
    doc.appendDrawingParagraph(doc.addPicture(tinyPng(), QStringLiteral("png"), QSize(1, 1)));
    Package again;
    ASSERT_TRUE(again.loadBytes(doc.bytes(), QStringLiteral("again.docx")));
    // The closing tag keeps its blank, so the existing text was inserted into, not written anew.
    // The empty relationships tag, in contrast, has to be opened into a pair before something fits
    // inside.
    EXPECT_TRUE(again.entry(QStringLiteral("[Content_Types].xml")).contains("Extension=\"png\" ContentType=\"image/png\"/></Types >"));
    EXPECT_TRUE(again.entry(QStringLiteral("word/_rels/document.xml.rels")).contains("Target=\"media/image_z1.png\"/></Relationships>"));
    // The block went after the body's content, not into the comment.
    EXPECT_TRUE(again.documentXml().contains("<!-- <w:sectPr> --><w:p/><w:p><w:r><w:drawing>"));
}

// Parts written with line breaks and indentation between their tags (as many tools write
// them), and an empty body written as one tag: pictures are registered and blocks go in
// between whole tags, and the package reads again.
TEST(DocxPackage, BlocksAndPicturesLandBetweenTagsWhateverTheSpacing)
{
    struct Case
    {
        const char *body;
        std::vector<const char *> expected;
    };
    // With section properties the block goes directly before their tag, after its indentation;
    // without them, directly before the closing body tag. The body written as a single tag is
    // first split into an opening and a closing one. In each case the existing line breaks and
    // blanks stay as they are.
    const Case cases[] = {
        {"<w:body>\n  <w:p/>\n  <w:sectPr/>\n</w:body>", {"<w:p/>\n  <w:p><w:r><w:drawing>", "</w:r></w:p><w:sectPr/>\n</w:body>"}},
        {"<w:body>\n  <w:p/>\n</w:body>", {"<w:p/>\n<w:p><w:r><w:drawing>", "</w:r></w:p></w:body>"}},
        {"<w:body/>", {"<w:body><w:p><w:r><w:drawing>", "</w:r></w:p></w:body>\n</w:document>"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        const QByteArray bytes = zip({
            {"[Content_Types].xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">\n"
                                    "  <Default Extension=\"xml\" ContentType=\"application/xml\"/>\n</Types>\n"},
            {"word/document.xml", QByteArray("<?xml version=\"1.0\"?>\n<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\n")
                                      + c.body + "\n</w:document>\n"},
            {"word/_rels/document.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n</Relationships>\n"},
        });
        Package doc;
        ASSERT_TRUE(doc.loadBytes(bytes, QStringLiteral("t.docx")));
        doc.appendDrawingParagraph(doc.addPicture(tinyPng(), QStringLiteral("png"), QSize(1, 1)));
        Package again;
        QString error;
        ASSERT_TRUE(again.loadBytes(doc.bytes(), QStringLiteral("again.docx"), &error)) << error.toStdString();
        EXPECT_TRUE(again.entry(QStringLiteral("[Content_Types].xml")).contains("\n  <Default Extension=\"xml\" ContentType=\"application/xml\"/>\n<Default Extension=\"png\" ContentType=\"image/png\"/></Types>"));
        EXPECT_TRUE(again.entry(QStringLiteral("word/_rels/document.xml.rels")).contains("\n<Relationship "));
        for (const char *e : c.expected)
            EXPECT_TRUE(again.documentXml().contains(e)) << e << "\n" << again.documentXml().toStdString();
    }
}

// Part names are compared without regard to case: a template whose parts are named in another
// case than the relationships name them gets its picture relationships in its own part, and the
// report holds no two parts of one name (which no reader accepts; before, a second relationships
// part was added and the report could not be opened again).
TEST(DocxPackage, PartsNamedInAnotherCaseAreFoundNotAddedAgain)
{
    // The relationships name word/document.xml, the archive stores Word/Document.xml, and the name
    // of the relationships part differs in a further letter, so an exact comparison would find
    // neither.
    const QByteArray bytes = zip({
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                        "Target=\"word/document.xml\"/></Relationships>"},
        {"Word/Document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p/></w:body></w:document>"},
        {"word/_rels/doCument.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                         "<Relationship Id=\"rId3\" Type=\"t\" Target=\"x\"/></Relationships>"},
    });
    Package doc;
    QString error;
    ASSERT_TRUE(doc.loadBytes(bytes, QStringLiteral("t.docx"), &error)) << error.toStdString();
    doc.appendDrawingParagraph(doc.addPicture(tinyPng(), QStringLiteral("png"), QSize(1, 1)));
    const QByteArray written = doc.bytes(&error);
    ASSERT_FALSE(written.isEmpty()) << error.toStdString();
    Package again;
    ASSERT_TRUE(again.loadBytes(written, QStringLiteral("again.docx"), &error)) << error.toStdString();
    // Counts the parts in the raw archive. Package looks names up without regard to case, so a
    // second part differing just in case could stay hidden behind again.entry().
    grid::ZipPackage parts;
    ASSERT_TRUE(parts.parse(written, nullptr));
    ASSERT_EQ(parts.entries().size(), 5u);   // the four of the template and the picture
    const QByteArray rels = again.entry(QStringLiteral("word/_rels/document.xml.rels"));
    EXPECT_TRUE(rels.contains("Id=\"rId3\"") && rels.contains("Target=\"media/image_z4.png\"")) << rels.toStdString();
    EXPECT_TRUE(again.documentXml().contains("<w:p/><w:p><w:r><w:drawing>"));
}

// A template from a tool that stores folder entries ("word/") loads; the report holds the parts
// only.
TEST(DocxPackage, FolderEntriesOfATemplateAreLeftOut)
{
    // Types and body are written as single tags and there is no relationships part, so appending
    // plain text must work without one.
    const QByteArray bytes = zip({
        {"word/", {}},
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body/></w:document>"},
    });
    Package doc;
    QString error;
    ASSERT_TRUE(doc.loadBytes(bytes, QStringLiteral("t.docx"), &error)) << error.toStdString();
    doc.appendParagraph({{QStringLiteral("texto"), false}});
    const QByteArray written = doc.bytes(&error);
    ASSERT_FALSE(written.isEmpty()) << error.toStdString();
    Package again;
    ASSERT_TRUE(again.loadBytes(written, QStringLiteral("again.docx"), &error)) << error.toStdString();
    EXPECT_TRUE(again.documentXml().contains("<w:t xml:space=\"preserve\">texto</w:t>"));
    grid::ZipPackage parts;
    ASSERT_TRUE(parts.parse(written, nullptr));
    // Three entries went in; the folder is gone and no part was added for a text paragraph. find()
    // gives a negative index for a name it doesn't have.
    EXPECT_EQ(parts.entries().size(), 2u);
    EXPECT_LT(parts.find(QStringLiteral("word/")), 0);
}
