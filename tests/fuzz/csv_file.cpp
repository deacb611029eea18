// A whole CSV import into a base folder: any file is read to its end, every line imported or
// listed as an error, and nothing is written outside the base folder but the error list.
#include "FuzzFolder.h"
#include "files/core/csv/CsvImport.h"
#include "platform/core/prompt/Prompter.h"

#include <QDirIterator>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The import notes every faulty line in the log; printing millions of them is not the test.
    static const auto quietLog = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    (void)quietLog;
    static const QString root = fuzzFolder() + QStringLiteral("/csv");
    const QString base = root + QStringLiteral("/Base");
    QDir(root).removeRecursively();
    QDir().mkpath(base);
    const QString csv = root + QStringLiteral("/dados.csv");
    fuzzWrite(csv, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    CsvImportSettings settings;
    settings.diretorioBase = base;
    settings.versao = QStringLiteral("1.0");
    settings.link.virtualMachine = true;
    ScriptedPrompter quiet;
    CsvImport import(settings, quiet);
    if (!import.open(csv))
        return 0;
    int lines = 0;
    import.run({}, [&](CsvImport::LineStatus) { ++lines; });
    if (import.importedLines() > lines || import.ListaErroCSV().size() > lines)
        abort();
    const QStringList expected{QStringLiteral("Base"), QStringLiteral("dados.csv"), QStringLiteral("dadosErro.TXT")};
    for (const QString &entry : QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!expected.contains(entry))
            abort();
    return 0;
}
