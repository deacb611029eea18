// The signal frame's output: what its spectrum and waveform charts show, and their printing,
// copying and saving of pictures and data.
#include "signal/ui/FrameOutput.h"

#include "signal/ui/TFrameSinal.h"

#include "common/core/Codecs.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"

#include "ui_TFrameSinal.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace {
const QString kTitulo = QStringLiteral("Sistema Zuno - VALDRENA");
} // namespace

// Parented to the frame, so Qt deletes this object along with it. The form and host are kept as
// bare pointers and used without null checks, so both have to stay valid for as long as a command
// can be called. No signal data is stored here: each command reads the frame's engine, buttons and
// caption at the moment it runs.
FrameOutput::FrameOutput(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host)
    : QObject(frame), m_frame(frame), ui(form), m_host(host)
{
}

// The result refers to an array held by the engine, so a caller should not keep it across a change
// of the signal data. The order of the tests is the priority: integration wins over band
// exclusion, and the plain spectrum is the fallback.
const std::vector<float> &FrameOutput::shownSpectrum() const
{
    const TabSignals &engine = m_frame->engine();
    // A button left checked but disabled counts as off, so both states are tested.
    const bool integral = ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled();
    // A chosen result that has not been computed yet is empty and is passed over, so the next
    // candidate is returned instead of nothing.
    if (integral && !engine.SinalIntegrado.AmpF.empty())
        return engine.SinalIntegrado.AmpF;
    if (engine.exclusionEnabled() && !engine.SinalExclBandas.AmpF.empty())
        return engine.SinalExclBandas.AmpF;
    return engine.Dados.AmpF;
}

// The priority differs from the spectrum's: band exclusion comes first, then the band filter, then
// integration. With exclusion and integration both on and both arrays filled, this returns the
// excluded-band signal while shownSpectrum returns the integrated one.
const std::vector<float> &FrameOutput::shownWaveform() const
{
    const TabSignals &engine = m_frame->engine();
    const bool integral = ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled();
    if (engine.exclusionEnabled() && !engine.SinalExclBandas.Sinal.empty())
        return engine.SinalExclBandas.Sinal;
    if (ui->BtnFiltraFaixa->isChecked() && !engine.SinalFiltro.Sinal.empty())
        return engine.SinalFiltro.Sinal;
    if (integral && !engine.SinalIntegrado.Sinal.empty())
        return engine.SinalIntegrado.Sinal;
    return engine.Dados.Sinal;
}

QString FrameOutput::ordinateTitle() const
{
    // Only modes 1 and 2 have an integrated unit; in any other mode the unit stays Norma.Unidade
    // even with the button checked.
    const bool integral = ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled();
    if (integral && m_frame->Norma.Index == 1)
        return QStringLiteral("mm/s");
    if (integral && m_frame->Norma.Index == 2)
        return QStringLiteral("µm");
    return m_frame->Norma.Unidade;
}

void FrameOutput::printChart(RChart *chart)
{
    QPrinter printer(QPrinter::HighResolution);
    // A false answer ends the command quietly; only a failed print shows an error.
    if (!m_host->choosePrinter(printer))
        return;
    chart->setLogo(m_host->logo());
    if (!chart->output().printChart(&printer, kTitulo))
        Prompter::instance().error(TFrameSinal::tr("Imprimir"),
                                   TFrameSinal::tr("Não foi possível imprimir o gráfico."));
}

void FrameOutput::ImprimirFreqClick() { printChart(ui->RChartFreq); }
void FrameOutput::ImprimirTempoClick() { printChart(ui->RChartTempo); }

void FrameOutput::CopiarcomoFiguraFreqClick()
{
    ui->RChartFreq->setLogo(m_host->logo());
    ui->RChartFreq->output().copyPicture();
}

void FrameOutput::CopiarcomoFiguraTempoClick()
{
    ui->RChartTempo->setLogo(m_host->logo());
    ui->RChartTempo->output().copyPicture();
}

void FrameOutput::copyText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

QString FrameOutput::spectrumDataText(bool withAbscissa) const
{
    const TabSignals &engine = m_frame->engine();
    const bool integral = ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled();
    const auto &amps = engine.Dados.AmpF;
    const auto &integ = engine.SinalIntegrado.AmpF;
    std::vector<double> x, y;
    x.reserve(amps.size());
    y.reserve(amps.size());
    for (size_t i = 0; i < amps.size(); ++i) {
        x.push_back(m_frame->Get_EixoX(m_frame->isCPM, int(i)));
        // Past the end of the integrated array the plain amplitude is used, which keeps y as long
        // as x.
        y.push_back(integral && i < integ.size() ? integ[i] : amps[i]);
    }
    const auto fmt = [](double v) { return FormataValor(float(v)); };
    const QString head = m_frame->readingCaption() + QStringLiteral(" (") + ordinateTitle() + QLatin1Char(')');
    if (withAbscissa)
        return RChartOutput::columnsText(ui->RChartFreq->xTitle() + QLatin1Char('\t') + head, x, y, fmt);
    return RChartOutput::columnsText(head, y, fmt);
}

QString FrameOutput::waveformDataText(bool withAbscissa) const
{
    const TabSignals &engine = m_frame->engine();
    const auto &sig = engine.Dados.Sinal;
    const float taqu = engine.Adquirido.Taqu;
    std::vector<double> x, y;
    for (size_t k = 0; k < sig.size(); ++k) {
        // Time of sample k, counted from zero: with Taqu at 0.5 the column reads 0, 0.5, 1.
        x.push_back(double(float(k) * taqu));
        y.push_back(sig[k]);
    }
    const auto fmt = [](double v) { return FormataValor(float(v)); };
    // The samples here are the unintegrated ones, so the heading takes Norma.Unidade and not
    // ordinateTitle, which may give the integrated unit.
    const QString head = m_frame->readingCaption() + QStringLiteral(" (") + m_frame->Norma.Unidade + QLatin1Char(')');
    if (withAbscissa)
        return RChartOutput::columnsText(ui->RChartTempo->xTitle() + QLatin1Char('\t') + head, x, y, fmt);
    return RChartOutput::columnsText(head, y, fmt);
}

void FrameOutput::AmplitudeeEixoXFreqClick() { copyText(spectrumDataText(true)); }
void FrameOutput::AmplitudeFreqClick() { copyText(spectrumDataText(false)); }
void FrameOutput::AmplitudeeEixoXTempoClick() { copyText(waveformDataText(true)); }
void FrameOutput::AmplitudeTempoClick() { copyText(waveformDataText(false)); }

void FrameOutput::MenuNomedaJanelaClick()
{
    // The folder part of the caption: the data folder's name, without a collector prefix.
    QString cap = m_frame->readingCaption();
    // The prefix is translated, so it matches a caption written in the current language.
    const QString prefix = TFrameSinal::tr("Coletado por") + QLatin1Char(' ');
    if (cap.startsWith(prefix)) {
        const int at = cap.indexOf(QStringLiteral(" - "));
        // Skips the three characters of the separator. "Coletado por X - Pasta - Y" becomes "Pasta
        // - Y" here and "Pasta" below; with no separator after the prefix, the copied text is
        // empty.
        cap = at >= 0 ? cap.mid(at + 3) : QString();
    }
    const int at = cap.indexOf(QStringLiteral(" - "));
    copyText(at >= 0 ? cap.left(at) : cap);
}

QString FrameOutput::modeName() const
{
    switch (m_frame->Norma.Index) {
    case 0: return TFrameSinal::tr("Envelope");
    case 1: return TFrameSinal::tr("Aceleração");
    case 2: return TFrameSinal::tr("Velocidade");
    default: return ui->RChartFreq->yTitle();
    }
}

QString FrameOutput::proposedSpectrumPictureName() const
{
    QString place;
    if (!m_frame->NomeHistorico.isEmpty()) {
        // Each path() drops one level, first the file name and then its folder:
        // "/d/plant/pump/c1/h" gives "/d/plant/pump".
        const QString channel = QFileInfo(QFileInfo(m_frame->NomeHistorico).path()).path().trimmed();
        const QString base = m_host->mainState().diretorioBase;
        place = (base.isEmpty() ? channel : QDir(base).relativeFilePath(channel)).trimmed();
        // Separators become spaces only after the relative path is worked out. Left in, they would
        // be read as subfolders when the name is joined to a folder: with base "/d", "plant/pump"
        // turns into "plant pump".
        place.replace(QLatin1Char('\\'), QLatin1Char(' '));
        place.replace(QLatin1Char('/'), QLatin1Char(' '));
    }
    return TFrameSinal::tr("Espectro") + QLatin1Char(' ') + modeName() + QStringLiteral(" - ") + place
           + QStringLiteral(".jpg");
}

void FrameOutput::MenuSalvaFiguraEspectroClick()
{
    // The home folder stands in when the frame has no data folder.
    const QString proposed = QDir(m_frame->DiretorioDeDados.isEmpty() ? QDir::homePath() : m_frame->DiretorioDeDados)
                                 .filePath(proposedSpectrumPictureName());
    QString path = Prompter::instance().saveFileName(TFrameSinal::tr("Salvar como Figura"), proposed,
                                                     TFrameSinal::tr("Figura JPEG (*.jpg)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets one, so "fig" is saved as "fig.jpg"; an existing suffix
    // is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".jpg");
    RChart *c = ui->RChartFreq;
    c->setLogo(m_host->logo());
    QString error;
    if (!c->output().saveJpeg(path, &error))
        Prompter::instance().error(TFrameSinal::tr("Salvar como Figura"),
                                   TFrameSinal::tr("Não foi possível salvar a figura em %1: %2").arg(path, error));
}
