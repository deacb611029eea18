/*
 * Loads the stored waveforms of a folder as amplitude spectra and projects them as a stack of
 * lines in a 3-D box. loadFolder finds the history file, walks its items in order and calls
 * spectrumOfFile for each signal file, tracking the largest amplitude as it goes. The row count,
 * highest frequency and largest amplitude are the ranges a Projection takes. Its constructor fixes
 * angles, scale and offset once; map, frame and rowLine then only read them.
 */
#include "balancing/core/CascadeData.h"

#include "common/core/Geral.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/uFFT.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace Cascade {

// Rows may differ in line spacing and length, so the widest one sets the frequency range; without
// rows it is 0, which a Projection rejects.
double Data::maxFrequency() const
{
    double m = 0.0;
    for (const Row &r : rows)
        m = std::max(m, r.maxFrequency());
    return m;
}

QString historyFileOf(const QString &folder)
{
    const QDir dir(folder);
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The suffix is compared without regard to case, so ".hst9" counts too.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &n) { return !n.endsWith(QLatin1String(".HST9"), Qt::CaseInsensitive); }),
                names.end());
    if (names.isEmpty())
        return {};
    const QString own = dir.dirName() + QStringLiteral(".HST9");
    for (const QString &n : names)
        if (n.compare(own, Qt::CaseInsensitive) == 0)
            return dir.filePath(n);
    // entryList sorted the names, so the last one is the highest by name.
    return dir.filePath(names.last());
}

std::optional<Row> spectrumOfFile(const QString &signalPath)
{
    const SignalFile::ReadResult r = SignalFile::read(signalPath);
    if (!r.ok() || !r.blockKnown || r.reading.samples.empty())
        return std::nullopt;
    const int n = blockLength(r.reading.np);
    const double taqu = SamplingIntervals[std::size_t(r.reading.fq)];
    if (n < 2 || !(taqu > 0.0))
        return std::nullopt;
    // The block always has n samples: a shorter waveform is padded with zeros and a longer one is
    // cut.
    std::vector<float> x(std::size_t(n), 0.0f);
    std::copy_n(r.reading.samples.begin(), std::min<std::size_t>(r.reading.samples.size(), std::size_t(n)), x.begin());
    std::array<float, 2> gains{};
    uFFT::CosineWindow(x, uFFT::HannWindow, gains);
    // Dividing by the window's gain makes up for the amplitude the window takes away; a gain of 0
    // is skipped to avoid the division.
    if (gains[0] != 0.0f)
        uFFT::ScaleArray(x, 1.0f / gains[0]);
    Row row;
    // With an interval of 1 ms and n = 1024 this is 1000 / 1 / 2.5 / 1024 = 0.390625 Hz. The last
    // line then lies just under 400 Hz, below half the 1000 Hz sampling rate.
    row.deltaF = 1000.0 / taqu / 2.5 / n;
    std::vector<TFFTComplex> spec(static_cast<std::size_t>(n));
    uFFT::ZoomDFT(x, spec, row.deltaF, 0.0, taqu / 1000.0, 0.0);
    row.amp.assign(std::size_t(n), 0.0f);
    uFFT::SpectrumAmp(spec, row.amp);
    uFFT::ScaleArray(row.amp, float(1.4142 / double(n - 1)));
    // An infinity left here would reach ampMax and make the projection reject its amplitude range.
    for (float &v : row.amp)
        if (!std::isfinite(v))
            v = 0.0f;
    return row;
}

Data loadFolder(const QString &folder, const std::atomic<bool> *cancel)
{
    Data data;
    const QString historyPath = historyFileOf(folder);
    if (historyPath.isEmpty())
        return data;
    const History::ReadResult h = History::read(historyPath);
    if (!h.doc.is_object() || !h.doc.contains("Data") || !h.doc["Data"].is_array())
        return data;
    const QString dir = QFileInfo(historyPath).absolutePath();
    for (const Json &item : h.doc["Data"]) {
        // The flag is tested once per item, so a spectrum under way is finished first. The rows
        // loaded so far are returned, and the result does not show that it was cut short.
        if (cancel && cancel->load())
            break;
        if (!item.is_array() || item.empty())
            continue;
        // Dates count only as numbers here; a date-time text or 0 adds no row.
        const std::optional<double> date = History::numberOf(History::itemText(item[0]).trimmed());
        if (!date || *date == 0.0)
            continue;
        const QString path = History::signalFilePath(dir, *date);
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        std::optional<Row> row = spectrumOfFile(path);
        if (!row)
            continue;
        // The maximum has to be taken before the row is moved away below.
        for (float v : row->amp)
            data.ampMax = std::max(data.ampMax, v);
        data.rows.push_back(std::move(*row));
    }
    return data;
}

// ---- projection ----------------------------------------------------------------------------------

Projection::Projection(const QRectF &area, const ViewSettings &view, double rows, double maxFrequency,
                       double maxAmplitude)
{
    m_rangeX = rows;
    m_rangeY = maxFrequency;
    // The extra tenth leaves headroom: the highest peak reaches 1 / 1.1, about 91 %, of the
    // amplitude axis.
    m_rangeZ = 1.1 * maxAmplitude;
    // map divides by these ranges, so an unusable one ends the setup with m_valid still false. The
    // negated comparisons also catch NaN.
    if (!(m_rangeX > 0.0) || !(m_rangeY > 0.0) || !(m_rangeZ > 0.0) || !std::isfinite(m_rangeY)
        || !std::isfinite(m_rangeZ))
        return;
    m_lenX = 1.0;
    m_lenY = std::clamp(view.freqFactor, 1, 100) / 10.0;
    m_lenZ = std::clamp(view.ampFactor, 1, 1000) / 50.0;
    const double o = std::clamp(view.orientation, 0, 90) * std::numbers::pi / 180.0;
    const double t = std::clamp(view.tilt, 0, 90) * std::numbers::pi / 180.0;
    m_cosO = std::cos(o);
    m_sinO = std::sin(o);
    m_cosT = std::cos(t);
    m_sinT = std::sin(t);

    const QRectF inner = area.adjusted(20, 20, -20, -20);
    if (inner.width() <= 1.0 || inner.height() <= 1.0)
        return;
    // The projected bounds come from the eight corners; bits 0, 1 and 2 of c select the far end of
    // the row, frequency and amplitude axes.
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (int c = 0; c < 8; ++c) {
        const QPointF p = raw(c & 1 ? m_lenX : 0.0, c & 2 ? m_lenY : 0.0, c & 4 ? m_lenZ : 0.0);
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    const double w = std::max(x1 - x0, 1e-9);
    const double h = std::max(y1 - y0, 1e-9);
    // The smaller ratio is taken so that both width and height fit.
    const double fit = std::min(inner.width() / w, inner.height() / h);
    // Zoom 50 gives 0.5, 100 gives 0.625 and 250 gives 1.0 of the fitted size.
    const double zoom = 0.5 + 0.5 * (std::clamp(view.zoom, 50, 250) - 50) / 200.0;
    m_scale = fit * zoom;
    const QPointF centre = inner.center();
    // raw has y pointing up and the screen has it pointing down, hence the opposite signs; map
    // subtracts y to match. The middle of the projected box lands on the centre of the area.
    m_offset = QPointF(centre.x() - m_scale * (x0 + x1) / 2.0, centre.y() + m_scale * (y0 + y1) / 2.0);
    m_valid = true;
}

// Screen coordinates (y up) of a point of the box in axis-length units.
QPointF Projection::raw(double x, double y, double z) const
{
    // Frequency runs to the right, rows into the depth; the orientation turns both about the
    // vertical amplitude axis, the tilt lifts the depth towards the top.
    const double u = y * m_cosO + x * m_sinO;
    const double depth = x * m_cosO - y * m_sinO;
    const double v = z * m_cosT + depth * m_sinT;
    return QPointF(u, v);
}

// Meaningful only while valid() is true; frame and rowLine test that themselves. Amplitude is held
// within its axis, whereas row and frequency are not limited.
QPointF Projection::map(double row, double frequency, double amplitude) const
{
    const QPointF p = raw(row / m_rangeX * m_lenX, frequency / m_rangeY * m_lenY,
                          std::clamp(amplitude / m_rangeZ, 0.0, 1.0) * m_lenZ);
    return QPointF(m_offset.x() + m_scale * p.x(), m_offset.y() - m_scale * p.y());
}

std::vector<std::pair<QPointF, QPointF>> Projection::frame() const
{
    std::vector<std::pair<QPointF, QPointF>> edges;
    if (!m_valid)
        return edges;
    const double X = m_rangeX, Y = m_rangeY, Z = m_rangeZ;
    auto P = [&](int c) { return map(c & 1 ? X : 0.0, c & 2 ? Y : 0.0, c & 4 ? Z : 0.0); };
    // Axes first: row, frequency, amplitude.
    edges.push_back({P(0), P(1)});
    edges.push_back({P(0), P(2)});
    edges.push_back({P(0), P(4)});
    // Corner numbers use the same bits as in the constructor, so each pair differs in exactly one
    // bit, which makes it an edge.
    const int rest[][2] = {{1, 3}, {2, 3}, {1, 5}, {2, 6}, {3, 7}, {4, 5}, {4, 6}, {5, 7}, {6, 7}};
    for (const auto &e : rest)
        edges.push_back({P(e[0]), P(e[1])});
    return edges;
}

std::vector<QPointF> Projection::rowLine(int rowNumber, const Row &row) const
{
    std::vector<QPointF> line;
    if (!m_valid)
        return line;
    line.reserve(row.amp.size());
    for (std::size_t j = 0; j < row.amp.size(); ++j) {
        const float v = row.amp[j];
        // The row's own spacing places each line, so rows with different spacings still share one
        // frequency axis.
        line.push_back(map(rowNumber, double(j) * row.deltaF, std::isfinite(v) ? v : 0.0));
    }
    return line;
}

} // namespace Cascade
