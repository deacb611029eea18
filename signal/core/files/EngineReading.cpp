/*
 * Copies the engine's converted data and inputs, together with the tab's setup indices, into a
 * Reading, settling only the sensitivity text and the file name on the way.
 */
#include "signal/core/files/EngineReading.h"

#include "common/core/NumberFormat.h"
#include "signal/core/TabSetup.h"
#include "signal/core/TabSignals.h"

namespace SignalFile {

Reading readingFromEngine(const TabSignals &e, const TabSetup &setup, const QString &storedConfig,
                          const QString &sensiText, std::vector<Note> notes)
{
    Reading r;
    r.nomeConfig = storedConfig;
    r.dataHora = e.Dados.DataHora;
    r.nome = fileName(e.Dados.DataHora);
    const QString typed = sensiText.trimmed();
    // The parsed value is narrowed to float for the comparison: as a double, 0.1 differs from a
    // float 0.1, and the user's own text would be dropped.
    const std::optional<double> typedValue = NumberFormat::parse(typed);
    if (!typed.isEmpty() && typedValue && float(*typedValue) == e.inputs.sensi)
        r.sensi = typed;
    else {
        // No text from the channel window: the value as the edit would show it, with the
        // user's decimal separator.
        r.sensi = QString::number(double(e.inputs.sensi), 'g', 7);
        r.sensi.replace(QLatin1Char('.'), NumberFormat::decimalSeparator());
    }
    r.ganho = e.inputs.gainIndex;
    // Bandas holds the RMS at 0 and the peak at 1. The peak matters most, as encode scales the
    // samples by it.
    r.pico = e.Dados.Bandas[1];
    r.rms = e.Dados.Bandas[0];
    r.rpm = e.Dados.RPM;
    r.temperatura = e.Dados.Temperatura;
    r.norma = setup.modeIndex;
    r.np = setup.indexPontos;
    r.fq = setup.indexFreq;
    r.acel = e.inputs.accelerometer;
    r.marks = e.Tabela_K0;
    r.notes = std::move(notes);
    r.samples = e.Dados.Sinal;
    return r;
}

} // namespace SignalFile
