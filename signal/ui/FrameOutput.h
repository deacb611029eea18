#pragma once
// What the spectrum and waveform charts of a signal frame show, and what leaves them: the
// arrays drawn (integrated, filtered or without the excluded bands, as chosen), the ordinate's
// unit, printing, pictures copied or saved, and the data the copy commands put on the
// clipboard.

#include <QObject>
#include <QString>

#include <vector>

class FrameHost;
class RChart;
class TFrameSinal;
namespace Ui { class TFrameSinal; }

class FrameOutput : public QObject
{
    Q_OBJECT
public:
    FrameOutput(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host);

    // The spectrum and waveform the charts show.
    const std::vector<float> &shownSpectrum() const;
    const std::vector<float> &shownWaveform() const;
    // Unit of the spectrum's and waveform's ordinate (the integrated unit while integrating).
    QString ordinateTitle() const;
    // The texts the copy commands put on the clipboard.
    QString spectrumDataText(bool withAbscissa) const;
    QString waveformDataText(bool withAbscissa) const;
    // Proposed file name of "Salvar como Figura" for the spectrum.
    QString proposedSpectrumPictureName() const;

    // The commands of the charts' menus.
    void ImprimirFreqClick();
    void ImprimirTempoClick();
    void CopiarcomoFiguraFreqClick();
    void CopiarcomoFiguraTempoClick();
    void AmplitudeeEixoXFreqClick();
    void AmplitudeFreqClick();
    void AmplitudeeEixoXTempoClick();
    void AmplitudeTempoClick();
    void MenuNomedaJanelaClick();
    void MenuSalvaFiguraEspectroClick();

private:
    QString modeName() const;
    void copyText(const QString &text);
    void printChart(RChart *chart);

    TFrameSinal *m_frame;
    Ui::TFrameSinal *ui;
    FrameHost *m_host;
};
