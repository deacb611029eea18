#pragma once
// The tab object of a measurement configuration (.CFG9, one element of a channel's "Abas"
// array) and the update of the tab's history header that a configuration save makes.
//
// Key order as written: Norma, Unidade, Filtro, FreqMax, NroPontos, Medias, Pilha,
// FazerPilha, ApagaEspectro, EliminaEspectro, ApagaEspectroMesDia, EliminaLinhas,
// ApagaLinha, ApagaLinhaMesDia, CPB {NrBandas_CPB, Freq, Val, Ala1, Ala2},
// Bandas {Nome, Ativo, Rele, FreqInf, FreqSup, Nivel1, Nivel2, ExclInf, ExclSup, ExclAtivo},
// Marcas {Coment, Posicao, Check}. Levels and automatic-band numbers are texts with the
// user's decimal separator and as many decimals as keep their value (Bands::levelText).
// Reading looks every key up by name in its own guarded step: a missing or damaged key
// leaves the field as the caller had it.

#include "common/core/Geral.h"
#include "platform/core/json/JsonFwd.h"
#include "signal/core/bands/AutoBands.h"

#include <QString>
#include <vector>

namespace TabSettings {

struct Settings
{
    int norma = 0;                 // mode 0..3
    QString unidade;
    QString filtro;                // text of the high-pass frequency edit
    int freqMax = 0;               // maximum-frequency item
    int nroPontos = 0;             // line-count item
    int medias = 1;
    // History housekeeping
    int pilha = 8;
    bool fazerPilha = false;
    int apagaEspectro = 3;
    bool eliminaEspectro = false;
    int apagaEspectroMesDia = 0;   // 0 "Meses", 1 "Dias"
    bool eliminaLinhas = false;
    int apagaLinha = 3;
    int apagaLinhaMesDia = 0;

    AutoBands::Set cpb;
    TAlarme alarme;
    // MarcasLblFreq: the marks, always ending with one empty element.
    std::vector<TMarca> marcas = std::vector<TMarca>(1);
};

// Which groups a read found (a missing group leaves its fields as they were).
struct Found
{
    bool cpb = false;
    bool bandas = false;
    bool marcas = false;
};

// The tab object, keys in the order above.
Json toJson(const Settings &settings);

// Applies the keys present in obj to settings. Automatic bands are repaired (count cut to
// the arrays); band arrays give at most 15 entries, names at most 25 characters; marks keep
// those with a comment (at most 50 characters) and end with one empty element.
Found apply(const Json &obj, Settings &settings);

// The tab's history header as a configuration save brings it up to date: "NomeConfig" and
// the band arrays Nome, Ativo, FreqInf, FreqSup, Nivel1 and Nivel2 (older readers find no
// "Rele" written here and accept that). The reading rows and every other key stay as they
// are. A history that exists but cannot be parsed is left untouched and reported.
enum class HeaderStatus { Written, Unchanged, Damaged, Failed };
struct HeaderResult
{
    HeaderStatus status = HeaderStatus::Failed;
    QString error;
};
// Sets the header keys in doc (an object; anything else is replaced by an empty object).
void setHistoryHeader(Json &doc, const QString &nomeConfig, const TAlarme &alarme);
// Reads the history file (folder created when missing), sets the header and saves it
// atomically, unless nothing changed.
HeaderResult updateHistoryHeader(const QString &historyPath, const QString &nomeConfig, const TAlarme &alarme);

} // namespace TabSettings
