#include "routes/core/CollectorImportFiles.h"

#include "platform/core/ini/IniFile.h"

#include <QFile>

#include <cmath>

namespace CollectorExchange::ImportFiles {

namespace {

// The rows' dates and the check of "Data", made where the file is read (on its own thread).
LoadedHistory withRowSeconds(LoadedHistory h)
{
    h.dataIsNotArray = History::Layout::dataIsNotArray(h.bytes, *h.layout);
    if (!h.dataIsNotArray)
        for (const std::optional<double> &date : History::Layout::rowDates(h.bytes, *h.layout))
            if (date)
                h.rowSeconds.push_back(toSecond(*date));
    return h;
}

} // namespace

LoadedHistory loadHistory(const QString &path, std::optional<double> notBefore)
{
    LoadedHistory h;
    // Two seconds below the oldest reading: every row of the same second as a reading, and the
    // row a reading goes after, lie among the rows read.
    if (notBefore) {
        if (std::optional<History::Layout::Ends> ends = History::Layout::readEnds(path, *notBefore - 2.0 / 86400.0)) {
            h.bytes = ends->bytes;
            h.layout = ends->layout;
            h.ends = std::move(ends);
            h.general.status = JsonFile::Status::Ok;
            return withRowSeconds(std::move(h));
        }
    }
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray bytes = f.readAll();
        if (f.error() == QFileDevice::NoError) {
            h.layout = History::Layout::scanForAppend(bytes);
            if (h.layout) {
                h.bytes = std::move(bytes);
                h.general.status = JsonFile::Status::Ok;
                return withRowSeconds(std::move(h));
            }
        }
    }
    h.general = JsonFile::read(path);
    return h;
}

QByteArray Summary::bytes() const
{
    const QString geral = QStringLiteral("Geral");
    IniFile sig;
    sig.setValue(geral, QStringLiteral("Nome"), nome);
    sig.setValue(geral, QStringLiteral("Coletor"), coletor);
    sig.setValue(geral, QStringLiteral("Data"), data);
    sig.setValue(geral, QStringLiteral("Sensi"), QStringLiteral("100"));
    sig.setValue(geral, QStringLiteral("Ganho"), QStringLiteral("1"));
    sig.setValue(geral, QStringLiteral("Pico"), peak);
    sig.setValue(geral, QStringLiteral("RMS"), rms);
    sig.setValue(geral, QStringLiteral("RPM"), QStringLiteral("0"));
    sig.setValue(geral, QStringLiteral("Temperatura"), QStringLiteral("0"));
    sig.setInt(geral, QStringLiteral("Norma"), norma);
    sig.setBool(geral, QStringLiteral("Acel"), true);
    return sig.toBytes();
}

} // namespace CollectorExchange::ImportFiles
