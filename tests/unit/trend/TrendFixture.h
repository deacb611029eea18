#pragma once
// A twelve-reading trend table: monthly readings of 2025 (the 15th, noon), RMS rising by 0,1
// from 1,00, speeds that go up and down, temperatures from 30.

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "signal/core/history/TrendTableModel.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace TrendTest {

inline double at(int y, int mo, int d, int h = 12)
{
    return DayTime::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, 0)));
}

inline QString num(double v)
{
    return QString::number(v, 'f', 2).replace(u'.', u',');
}

// Row k (0 = oldest) of the twelve.
inline History::Row monthly(int k)
{
    History::Row r;
    r.data = at(2025, k + 1, 15);
    r.rpm = QString::number(k % 2 == 0 ? 1800 + 10 * k : 1700 - 10 * k);
    r.temperatura = num(30 + k);
    r.bandas[0] = num(1.0 + 0.1 * k);
    r.bandas[1] = num(3.0 + 0.2 * k);
    return r;
}

inline std::vector<History::Row> twelve()
{
    std::vector<History::Row> rows;
    for (int k = 0; k < 12; ++k)
        rows.push_back(monthly(k));
    return rows;
}

class Env : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(u',');
        bands.nome[0] = QStringLiteral("RMS");
        bands.ativo[0] = true;
        bands.nivel1[0] = 2.0;
        bands.nivel2[0] = 4.0;
    }
    // Model row of the oldest-first index k.
    int rowOf(int k) const { return model.rowCount() - 1 - k; }

    TrendTableModel model;
    History::Bands bands;
};

} // namespace TrendTest
