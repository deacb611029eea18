#pragma once
// The measurement set-up of one signal tab without its widgets: mode, maximum frequency,
// line count, averages and high-pass frequency, with everything that follows from them
// (samples per block, sampling interval, line spacing, the excluded ends of a block, the
// names of the tab's folder and files) and the rescaling of band limits when the line
// spacing changes. The signal frame's strip shows and edits one of these.

#include "common/core/Geral.h"

#include <QString>
#include <QStringList>
#include <optional>

class TabSetup
{
public:
    enum Mode { Envelope = 0, Acceleration = 1, Velocity = 2, OwnUnit = 3 };

    // Stored set-up.
    int modeIndex = Velocity;     // Norma.Index 0..3 (BtnNorma image 37 + mode)
    int indexFreq = 4;            // ComboBoxFiltro item ("1kHz"); 0..9, item 9 has no list text
    int indexPontos = 2;          // ComboBoxLinhas item ("8k"); 0..5
    int averages = 3;             // SpinEditMedia, 1..100
    float highPassHz = 2.0f;      // NumFreqIntegral, 0.1..10000
    bool active = true;           // BtnAtivo

    // The list texts: "50Hz" .. "20kHz" and "2k" .. "64k". Texts of names, never translated.
    static QStringList frequencyItems();
    static QStringList lineItems();

    // Mode table.
    static QString caption(int mode);        // "E", "A", "V", "X"
    static QString unit(int mode, const QString &channelUnit);   // "g", "m/s2", "mm/s", the channel's
    static QString peakName(int mode);       // "Pico-Pico" or "Pico Max."
    // Hint of BtnNorma; in mode X it names the channel (the text of its channel-number button).
    static QString modeHint(int mode, const QString &channelButtonText = {});
    // The mode after a click of BtnNorma: an accelerometer cycles E -> A -> V -> E, any other
    // sensor is X.
    static int nextMode(int mode, bool accelerometer);

    // Envelope measures at most 1 kHz: a higher maximum frequency is brought down to item 4.
    // True when the set-up changed.
    bool applyEnvelopeLimit();

    // Derived values (single precision, as the tab computes them).
    int np() const;                  // samples per block, 2^(indexPontos + 10)
    float taqu() const;              // ms per sample
    double maxFrequencyHz() const;   // 1000 / (2.5 Taqu)
    float stepHz() const;            // Hz per line of a block spectrum: 1000 / Taqu / 2.5 / NP
    float finalStepHz() const;       // Hz per line of the final spectrum of 2 NP lines
    int limiteSinal() const;         // Round(0.15 NP): samples excluded at each end of a block
    float blockMs() const;           // NP x Taqu
    int lineCount() const { return 2 * np(); }   // lines of the final spectrum
    // Frequency cursors address the final spectrum: their minimum is the high-pass line there.
    int frequencyCursorMinimum() const;

    // TNorma filled from the set-up (mode X takes the channel window's unit).
    TNorma norma(const QString &channelUnit = {}) const;
    // "V 2kHz 8k": caption, maximum-frequency text and line-count text; names the tab's data
    // folder and history file. An index outside the tables gives no text (never another
    // item's), so a damaged set-up never takes the name of a valid one.
    QString nome() const;
    // Both indices address the interval and line tables (interval entry 9 included).
    bool inTables() const;

    // Whether the connected collector can measure a list item; items it cannot are shown
    // greyed, never removed, so a stored set-up keeps its selection and its names.
    static bool frequencyItemAvailable(int item, bool mede20kHz);
    static bool lineItemAvailable(int item, bool mede64kLinhas);
    // A message refusing acquisition when the set-up asks for what the collector cannot
    // measure (or lies outside the lists); std::nullopt when it can be acquired.
    std::optional<QString> acquisitionRefusal(bool mede20kHz, bool mede64kLinhas) const;

    // Acquisition times for StatusPaneTaqui / StatusPaneTTotal: "Aqu.= 1.64 s", "Total= 4.92 s"
    // (milliseconds up to 1000 ms), numbers in the user's decimals.
    QString acquisitionTimeText() const;
    QString totalTimeText() const;

    // Band limits (FreqInf, FreqSup, ExclInf, ExclSup, spectral line indices) follow a
    // change of line spacing from (pontosAnt, freqAnt) to (pontos, freq): every limit is
    // multiplied by old spacing / new spacing, truncated toward zero when that factor is
    // below 1 and rounded (exact for whole factors) otherwise. The "Ant" indices then take
    // the new ones; when they held no valid set-up the limits are left as they are.
    static void AjustaBandas(TAlarme &alarme, int &indexPontosAnt, int &indexFreqAnt, int indexPontos,
                             int indexFreq);

    // A channel name made fit to name a folder: trimmed, and / \ : * ? " < > | and control
    // characters (NUL among them) replaced by "_". std::nullopt for a name that cannot name a folder ("", ".", "..").
    static std::optional<QString> folderNameOf(const QString &channelName);

    // <selected data folder>/<channel>/<Nome>/ ; std::nullopt when no data folder is selected,
    // the channel name cannot name a folder or the set-up lies outside the tables (the save
    // is then refused).
    std::optional<QString> dataFolder(const QString &selectedFolder, const QString &channelName) const;
    // Files of the tab inside its data folder.
    QString historyFile(const QString &dataFolder) const;       // <Nome>.HST9
    QString historyFileCPB(const QString &dataFolder) const;    // <Nome>.HSTABA
    static QString signalFile(const QString &dataFolder, double dataHora);   // YYMMDD_hhmmss.ZUNO8
};
