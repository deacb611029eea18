/*
 * Turns the stored settings into preferences a frame can use without checking them again: colours
 * are converted, numbers limited to their ranges, switches copied, and the background picture
 * loaded once here.
 */
#include "signal/ui/FrameHost.h"

#include "common/core/NumberFormat.h"
#include "common/ui/WinColor.h"

#include <QFileInfo>

#include <algorithm>

FramePreferences::FramePreferences(const SettingsValues &v, const QString &picture)
{
    // A settings file is edited by hand at times: every number is kept to what the
    // preferences window offers.
    linha = WinColor::toColor(v.corLinha);
    // A stored 0 becomes 1 and a 9 becomes 5.
    linhaWidth = std::clamp(v.espesLinha, 1, 5);
    cursor1 = WinColor::toColor(v.cursor1);
    cursor2 = WinColor::toColor(v.cursor2);
    cursor3 = WinColor::toColor(v.cursor3);
    cursorWidth = std::clamp(v.espesCursor, 1, 5);
    fundoGrafico = WinColor::toColor(v.fundoGrafico);
    fundoTexto = WinColor::toColor(v.fundoTexto);
    fonteSize = std::clamp(v.fonteGrafSize, 1, 5);
    inclinaTexto = std::clamp(v.inclinaTexto, 0, 90);
    grade = v.grade;
    iconesLaterais = std::clamp(v.iconesLaterias, 0, 2);
    mostraFigura = v.mostraFigura;
    figuraCanto = v.figuraNoCanto;
    // The flag follows the loaded image, so a file that exists but cannot be decoded as a picture
    // still counts as absent.
    if (!picture.isEmpty() && QFileInfo(picture).isFile()) {
        figura = QImage(picture);
        figuraExiste = !figura.isNull();
    }
    espectroLinear = v.ampLin;
    espessSplit = std::clamp(v.espessSpliter, 10, 50);
    splitEsquerdo = std::clamp(v.splitterEsquerdo, 1, 99);
    splitDireito = std::clamp(v.splitterDireito, 1, 99);
    splitCentral = std::clamp(v.splitterCentral, 1, 99);
    splitEsquerdoV = v.splitterEsquerdoV;
    splitCentralV = v.splitterDireitoV;
    splitDireitoV = v.splitterCentralV;
    freqPrinc = std::clamp(v.freqPrincipal, 1, 100);
    // Any value other than 0 selects 1.
    freqVelIni = v.freqVel != 0 ? 1 : 0;
    prefLinhas = std::clamp(v.linhaEspectro, 0, 5);
    // The default comes from a fresh SettingsValues, with 5.0 if that text does not parse. Zero or
    // a negative frequency, such as -3, also falls back to it.
    const double fallback = NumberFormat::parse(SettingsValues().filtroIntegralPreferencial).value_or(5.0);
    const double hz = NumberFormat::parse(v.filtroIntegralPreferencial).value_or(fallback);
    freqIntegral = hz > 0 ? hz : fallback;
    alarPadrao = std::clamp(v.porCentoAlarme, 10, 200);
}
