#pragma once
// Fixtures of the exchange tests: a base folder with configurations, a route and a card
// folder, all in one temporary folder.

#include "common/core/NumberFormat.h"
#include "../routes/RouteSupport.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace exchangetest {

using routetest::read;
using routetest::write;

// One tab of a channel: mode, maximum-frequency item, line item and the levels of bands 0
// (RMS) and 1 (peak); an empty level text leaves the band inactive.
struct Tab
{
    int norma;
    int freqMax;
    int nroPontos;
    const char *rms1 = "";
    const char *rms2 = "";
    const char *pk1 = "";
    const char *pk2 = "";
};

struct Channel
{
    const char *nomeJson;      // JSON text of the name (escapes allowed)
    bool termometro;
    std::vector<Tab> tabs;
};

inline QByteArray configBytes(const std::vector<Channel> &channels)
{
    QByteArray out = "{\"Versao\": \"9\", \"Canais\": [";
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const Channel &ch = channels[c];
        out += c ? ", {" : "{";
        out += QByteArray("\"Nome\": \"") + ch.nomeJson + "\", \"Termometro\": " + (ch.termometro ? "true" : "false");
        out += ", \"Abas\": [";
        for (std::size_t t = 0; t < ch.tabs.size(); ++t) {
            const Tab &tab = ch.tabs[t];
            const bool r = *tab.rms1, p = *tab.pk1;
            out += t ? ", " : "";
            out += "{\"Norma\": " + QByteArray::number(tab.norma) + ", \"FreqMax\": " + QByteArray::number(tab.freqMax)
                   + ", \"NroPontos\": " + QByteArray::number(tab.nroPontos) + ", \"Bandas\": {\"Ativo\": ["
                   + (r ? "true" : "false") + ", " + (p ? "true" : "false") + "], \"Nivel1\": [\""
                   + (r ? tab.rms1 : "0") + "\", \"" + (p ? tab.pk1 : "0") + "\"], \"Nivel2\": [\""
                   + (r ? tab.rms2 : "0") + "\", \"" + (p ? tab.pk2 : "0") + "\"]}}";
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

// The program's number form for the test: "," decimals, Brazilian dates.
class ExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        NumberFormat::setDecimalSeparator(u',');
        NumberFormat::setDecimals(2);
        base = tmp.filePath(QStringLiteral("base"));
        card = tmp.filePath(QStringLiteral("card"));
        summary = tmp.filePath(QStringLiteral("resumo"));
        QDir().mkpath(base);
        QDir().mkpath(card);
    }
    QString at(const QString &rel) const { return base + u'/' + rel; }

    QTemporaryDir tmp;
    QString base, card, summary;
};

} // namespace exchangetest
