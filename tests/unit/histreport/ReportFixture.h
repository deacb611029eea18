#pragma once
// Small data folders for the history reports, written here from the file formats: histories
// (.HST9) with chosen rows and levels, configurations (.CFG9) naming their channels and tabs.

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "files/core/report/HistoryReport.h"
#include "platform/core/json/JsonFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ReportTest {

inline double at(int y, int mo, int d, int h = 12, int mi = 0)
{
    return DayTime::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi)));
}

// A history row: date item as given (a JSON value), then band values as texts (missing: "").
inline Json row(const Json &date, const std::vector<QString> &bands, bool active = true)
{
    Json r = Json::array({date, active, "1780", "35"});
    for (int b = 0; b < 15; ++b)
        r.push_back(b < int(bands.size()) ? JsonFile::fromQString(bands[std::size_t(b)]) : Json(""));
    return r;
}

inline Json dateText(double dayTime)
{
    return JsonFile::fromQString(DayTime::toText(dayTime));
}

struct BandDef
{
    QString nome;
    bool ativo = true;
    QString nivel1 = QStringLiteral("0");
    QString nivel2 = QStringLiteral("0");
};

// Bands 0 "RMS", 1 "Pico", 2 "FC" by default, the others unnamed and inactive.
inline std::vector<BandDef> defaultBands()
{
    std::vector<BandDef> b(15);
    b[0] = {QStringLiteral("RMS"), true, QStringLiteral("3"), QStringLiteral("5")};
    b[1] = {QStringLiteral("Pico"), true, QStringLiteral("8"), QStringLiteral("12")};
    b[2] = {QStringLiteral("FC"), false, QStringLiteral("0"), QStringLiteral("0")};
    return b;
}

inline QByteArray historyBytes(const std::vector<Json> &rows, const std::vector<BandDef> &bands = defaultBands())
{
    Json nome = Json::array(), ativo = Json::array(), n1 = Json::array(), n2 = Json::array();
    for (const BandDef &b : bands) {
        nome.push_back(JsonFile::fromQString(b.nome));
        ativo.push_back(b.ativo);
        n1.push_back(JsonFile::fromQString(b.nivel1));
        n2.push_back(JsonFile::fromQString(b.nivel2));
    }
    Json doc = Json::object();
    doc["NomeConfig"] = "x.CFG9";
    doc["Bandas"] = Json::object({{"Nome", nome}, {"Ativo", ativo}, {"Nivel1", n1}, {"Nivel2", n2}});
    doc["Data"] = Json::array();
    for (const Json &r : rows)
        doc["Data"].push_back(r);
    return QByteArray::fromStdString(JsonFile::dump(doc));
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// A configuration with channels, each with tabs given as (Norma, FreqMax, NroPontos).
struct Tab { int norma, freq, pontos; };
inline void writeConfig(const QString &path, const std::vector<std::pair<QString, std::vector<Tab>>> &channels)
{
    Json canais = Json::array();
    for (const auto &[nome, tabs] : channels) {
        Json abas = Json::array();
        for (const Tab &t : tabs)
            abas.push_back(Json::object({{"Norma", t.norma}, {"FreqMax", t.freq}, {"NroPontos", t.pontos}}));
        canais.push_back(Json::object({{"Nome", JsonFile::fromQString(nome)}, {"Abas", abas}}));
    }
    Json doc = Json::object({{"NomeConfig", "x"}, {"Canais", canais}});
    writeBytes(path, QByteArray::fromStdString(JsonFile::dump(doc)));
}

// Every file below a folder with its bytes and modification time.
inline std::map<QString, std::pair<QByteArray, QDateTime>> snapshot(const QString &folder)
{
    std::map<QString, std::pair<QByteArray, QDateTime>> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        out[p] = {f.readAll(), QFileInfo(p).lastModified()};
    }
    return out;
}

// The model as lines "cell|cell|...|config" (trailing empty cells dropped).
inline QStringList dump(const ReportTableModel &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m.columnCount(); ++c)
            cells << m.index(r, c).data().toString();
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        out << cells.join(u'|');
    }
    return out;
}

class Env : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(u',');
        base = tmp.path() + u'/';
    }
    QTemporaryDir tmp;
    QString base;
};

} // namespace ReportTest
