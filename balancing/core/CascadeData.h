#pragma once
// Rows of the cascade (waterfall) view: the amplitude spectrum of every stored waveform of a
// measurement tab, in the order of the tab's history rows, and the 3-D projection that draws
// them. Loading reads files only and can run off the GUI thread; a cancel flag ends it early.

#include <QPointF>
#include <vector>
#include <QRectF>
#include <QString>
#include <atomic>
#include <optional>
#include <vector>

namespace Cascade {

struct Row
{
    std::vector<float> amp;   // one value for each spectral line
    double deltaF = 0.0;      // line spacing in Hz of this row
    double maxFrequency() const { return amp.empty() ? 0.0 : double(amp.size() - 1) * deltaF; }
};

struct Data
{
    std::vector<Row> rows;
    float ampMax = 0.0f;      // largest line value over all rows
    double maxFrequency() const;
};

// The history file of a tab folder: the one named after the folder, else the last ".HST9"
// by name; empty when the folder holds none.
QString historyFileOf(const QString &folder);

// Hann-windowed amplitude spectrum of one signal file: N = 2^(NP + 10) lines spaced
// 1000 / Taqu / 2.5 / N Hz, amplitudes x 1.4142 / (N - 1). None for a file that is missing,
// unreadable, has no waveform, or whose "NP" or "FQ" is absent or outside its table.
std::optional<Row> spectrumOfFile(const QString &signalPath);

// The rows of a tab folder. A history row counts when its date item is a number other than 0
// and its signal file exists and gives a spectrum. cancel (may be null) ends the load early.
Data loadFolder(const QString &folder, const std::atomic<bool> *cancel = nullptr);

// ---- view -------------------------------------------------------------------------------------

struct ViewSettings
{
    int orientation = 35;   // degrees, 0..90
    int tilt = 20;          // degrees, 0..90
    int zoom = 100;         // per cent, 50..250
    int ampFactor = 20;     // 1..1000: amplitude axis length = ampFactor / 50 of the row axis
    int freqFactor = 10;    // 1..100: frequency axis length = freqFactor / 10 of the row axis
};

// Projects (row, frequency, amplitude) into a paint area. The box spanned by the three ranges
// is turned by the orientation about the amplitude axis, tilted towards the viewer and fitted
// into the area less a margin of 20; zoom scales the fitted box from half (50 %) to the whole
// area (250 %), so the frame never leaves the area.
class Projection
{
public:
    Projection(const QRectF &area, const ViewSettings &view, double rows, double maxFrequency, double maxAmplitude);

    bool valid() const { return m_valid; }
    QPointF map(double row, double frequency, double amplitude) const;
    // The twelve edges of the box as line pairs; the three axes from the origin come first.
    std::vector<std::pair<QPointF, QPointF>> frame() const;
    std::vector<QPointF> rowLine(int rowNumber, const Row &row) const;   // rowNumber from 1

private:
    QPointF raw(double x, double y, double z) const;
    double m_rangeX = 0, m_rangeY = 0, m_rangeZ = 0;
    double m_lenX = 1, m_lenY = 1, m_lenZ = 1;
    double m_cosO = 1, m_sinO = 0, m_cosT = 1, m_sinT = 0;
    double m_scale = 1;
    QPointF m_offset;
    bool m_valid = false;
};

} // namespace Cascade
