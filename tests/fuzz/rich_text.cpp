// Rich-text bodies: any text reads into paragraphs whose runs are never empty, never two
// neighbours of one format, and sized within a memo's cap; what is written from them reads back
// to the same paragraphs and is written again to the same body.
#include "platform/core/report/RichText.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(const Report::RichDocument &d)
{
    if (d.paragraphs.isEmpty())
        abort();
    for (const Report::RichParagraph &p : d.paragraphs) {
        for (qsizetype i = 0; i < p.runs.size(); ++i) {
            const Report::RichRun &r = p.runs[i];
            if (r.text.isEmpty() || (i > 0 && p.runs[i - 1].format == r.format))
                abort();
            if (!(r.format.size >= Report::kMinRichFontPt && r.format.size <= Report::kMaxRichFontPt))
                abort();
            if (r.text.contains(QLatin1Char('\n')) || r.text.contains(QLatin1Char('\r')))
                abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // Most inputs are read as RTF; the plain-text reading is checked on the rest.
    if (!body.startsWith(QLatin1String("{\\rtf"))) {
        check(Report::readRichText(body));
        body.prepend(QLatin1String("{\\rtf1 "));
    }
    const Report::RichDocument d = Report::readRichText(body);
    check(d);
    const QString written = Report::writeRichText(d);
    const Report::RichDocument again = Report::readRichText(written);
    if (!(again == d) || Report::writeRichText(again) != written)
        abort();
    return 0;
}
