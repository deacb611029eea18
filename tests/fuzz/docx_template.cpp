// Report templates: any bytes either load or are refused; a loaded one takes a block and the
// written package loads again with the block's text in its main part.
#include "files/core/word/DocxPackage.h"
#include "files/core/word/ReportBlock.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Docx::Package doc;
    if (!doc.loadBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), QStringLiteral("fuzz.docx")))
        return 0;
    Docx::ReportBlock b;
    b.config = QStringLiteral("<&Máquina\">");
    b.charts.push_back({{QByteArray("png"), QStringLiteral("png"), QSize(10, 10)}, QStringLiteral("x")});
    Docx::appendBlock(doc, b);
    const QByteArray bytes = doc.bytes();
    Docx::Package again;
    if (bytes.isEmpty() || !again.loadBytes(bytes, QStringLiteral("again.docx")))
        abort();
    if (!again.documentXml().contains("&lt;&amp;Máquina&quot;&gt;"))
        abort();
    return 0;
}
