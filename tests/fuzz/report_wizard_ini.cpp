// The report wizard's answers file: any bytes give answers within their ranges, and what the
// program writes from them reads back to the same answers.
#include "files/core/report/ReportWizard.h"
#include "platform/core/ini/IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    ini.loadFromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const ReportWizard::Answers a = ReportWizard::read(ini);
    if (a.fieldCount < 1 || a.fieldCount > ReportWizard::kMaxFields || a.fields.size() != ReportWizard::kMaxFields
        || (a.qualMancal != 1 && a.qualMancal != 2))
        abort();
    if (ReportWizard::usedFields(a).size() > a.fieldCount)
        abort();
    (void)ReportWizard::checkFields(a);

    IniFile out(IniFile::Encoding::Utf8OrWindows1252);
    ReportWizard::write(out, a);
    IniFile again(IniFile::Encoding::Utf8OrWindows1252);
    again.loadFromBytes(out.toBytes());
    if (!(ReportWizard::read(again) == a))
        abort();
    // Written into the document it came from, the answers read back the same too.
    IniFile updated = ini;
    ReportWizard::write(updated, a);
    if (!(ReportWizard::read(updated) == a))
        abort();
    return 0;
}
