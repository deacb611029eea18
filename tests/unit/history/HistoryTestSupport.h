#pragma once
// Small signal files and history files written here from their formats, in temporary folders.

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "platform/core/json/JsonFile.h"
#include "signal/core/history/HistoryFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace HistoryTest {

inline double at(int y, int mo, int d, int h = 12, int mi = 0, int s = 0)
{
    return DayTime::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A signal file as the frame writes it: section "Geral" with the reading's values, then a
// short "Tempo" section. dataText is written as it stands (a number text, "0", a date text).
inline void writeSignal(const QString &folder, const QString &fileName, const QString &dataText, const QString &rpm,
                        const QString &pico, const QString &rms, const QString &temperatura)
{
    QByteArray b;
    auto line = [&](const QString &k, const QString &v) { b += (k + u'=' + v).toLatin1() + "\r\n"; };
    b += "[Geral]\r\n";
    line(QStringLiteral("NomeConfig"), QStringLiteral("Planta\\Bomba.CFG9"));
    line(QStringLiteral("Nome"), fileName);
    line(QStringLiteral("Data"), dataText);
    line(QStringLiteral("Sensi"), QStringLiteral("100"));
    line(QStringLiteral("Ganho"), QStringLiteral("0"));
    line(QStringLiteral("Pico"), pico);
    line(QStringLiteral("RMS"), rms);
    line(QStringLiteral("RPM"), rpm);
    line(QStringLiteral("Temperatura"), temperatura);
    line(QStringLiteral("Norma"), QStringLiteral("2"));
    line(QStringLiteral("NP"), QStringLiteral("0"));
    line(QStringLiteral("FQ"), QStringLiteral("5"));
    line(QStringLiteral("Acel"), QStringLiteral("1"));
    b += "[Tempo]\r\n";
    b += "Sinal1=" + QByteArray(1028, 'x') + "\r\n";
    writeBytes(QDir(folder).filePath(fileName), b);
}

// A signal file named after its date.
inline QString writeSignalAt(const QString &folder, double date, const QString &rms = QStringLiteral("0,50"))
{
    const QString name = History::signalFileName(date);
    writeSignal(folder, name, DayTime::toText(date), QStringLiteral("1780,00"), QStringLiteral("1,50"), rms,
                QStringLiteral("35,00"));
    return QDir(folder).filePath(name);
}

inline Json readJson(const QString &path)
{
    auto r = JsonFile::read(path);
    EXPECT_TRUE(r.ok()) << path.toStdString() << " " << r.error.toStdString();
    return r.value;
}

// Decimal comma, two decimals: the program's usual set-up.
class Env : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Dates are shown and read in the Brazilian form whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(u',');
        folder = tmp.path() + QStringLiteral("/Planta/Bomba/Canal 1/V 2kHz 8k/");
        QDir().mkpath(folder);
        hst = History::historyPath(folder, QStringLiteral("V 2kHz 8k"));
    }
    QTemporaryDir tmp;
    QString folder;
    QString hst;
};

} // namespace HistoryTest
