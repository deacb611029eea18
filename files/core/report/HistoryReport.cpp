/*
 * Fills the report table from a folder tree or from single files. A run goes through begin(), then
 * walk() or evaluateFile() as often as needed, then finish(). The walk finds configurations,
 * derives the history paths from their channels and tabs, and hands each history to
 * evaluateHistory, which loads it into m_data, finds its machine and calls the row writer of the
 * report kind; recordings take a shorter path of their own. The row writers share m_data, m_config
 * and m_reportedDate, so these must be set before they are called. Each machine remembers its row
 * numbers in the table, which have to be kept in step when a row is inserted.
 */
#include "files/core/report/HistoryReport.h"

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "platform/core/json/JsonFile.h"
#include "signal/core/TabSetup.h"
#include "signal/core/history/HistoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace HistReport {

namespace {

using Colour = ReportTableModel::Colour;

// Grid columns of the units in "Relatório Padrão 2", and the pictures of their headers.
constexpr int ColVelocity = 1, ColEnvelope = 2, ColAcceleration = 3;
constexpr int ImageG = 4, ImageMs2 = 5, ImageMms = 6;
constexpr int ImageOk = 20, ImageAlarm1 = 21, ImageAlarm2 = 22;
constexpr int MaxDepth = 64;   // folder depth; deeper trees are not data folders

bool isSuffix(const QString &name, QLatin1String suffix)
{
    return name.endsWith(suffix, Qt::CaseInsensitive);
}

// A date-time that cannot be converted gives an empty cell text.
QString shortDate(double dayTime)
{
    const QDateTime dt = DayTime::toDateTime(dayTime);
    return dt.isValid() ? QLocale().toString(dt.date(), QLocale::ShortFormat) : QString();
}

} // namespace

QString kindCaption(Kind kind)
{
    switch (kind) {
    case Kind::Padrao1: return QCoreApplication::translate("HistReport", "Relatório Padrão 1");
    case Kind::Padrao2: return QCoreApplication::translate("HistReport", "Relatório Padrão 2");
    case Kind::Padrao3: return QCoreApplication::translate("HistReport", "Relatório Padrão 3");
    case Kind::Crescimento: return QCoreApplication::translate("HistReport", "Relatório de crescimento");
    case Kind::ErrosAlarmes: return QCoreApplication::translate("HistReport", "Verificar Erros de Alarmes");
    case Kind::ForaDaMedia: return QCoreApplication::translate("HistReport", "Pontos Fora da Média");
    case Kind::Audio: return QCoreApplication::translate("HistReport", "Arquivos de Áudio");
    }
    return {};
}

int columnCount(Kind kind)
{
    // Indexed by the value of the enumerator, so the order must follow Kind. A value outside the
    // range gets the count at the nearer end instead of reading past the array.
    static constexpr int counts[KindCount] = {18, 5, 6, 4, 5, 4, 3};
    return counts[std::clamp(int(kind), 0, KindCount - 1)];
}

QString reportTitle(const Options &o)
{
    const QLocale loc;
    return kindCaption(o.kind) + u' ' + loc.toString(o.inicio, QLocale::ShortFormat) + QCoreApplication::translate("HistReport", " a ")
           + loc.toString(o.fim, QLocale::ShortFormat);
}

// The window becomes whole day numbers once, here; later date tests compare days with both ends
// included, so the time of a reading does not matter.
Run::Run(ReportTableModel &model, const Options &options, const QString &diretorioBase)
    : m_model(model), m_options(options), m_base(diretorioBase), m_window(Window::of(options.inicio, options.fim))
{
}

void Run::begin()
{
    m_model.reset(columnCount(m_options.kind), reportTitle(m_options));
    // The index holds positions in m_machines, so the two are cleared together.
    m_machines.clear();
    m_machineIndex.clear();
    m_counters = {};
    m_config.clear();
    // Clearing the flag lets a run that was stopped be started again; until then walk() does
    // nothing.
    m_stopped = false;
}

Statistics Run::statistics() const
{
    Statistics s;
    s.machines = int(m_machines.size());
    // Each machine counts once, under the worst grade of its histories: one with grades 1 and 3
    // adds only to perGrade[3]. The clamp keeps the index inside the four slots.
    for (const Machine &m : m_machines)
        ++s.perGrade[std::size_t(std::clamp(m.grade, 0, 3))];
    return s;
}

// Without the list, the result is the selected folder or nothing. With it, the folders keep the
// order of the lines, and a folder named twice appears twice.
QStringList Run::sourceFolders(const QString &base, bool useList, const QString &selected, const QStringList &lines,
                               QStringList *refused)
{
    QStringList out;
    if (!useList) {
        if (!selected.isEmpty() && QFileInfo(selected).isDir())
            out << selected;
        return out;
    }
    StoredPath::Resolver resolver(base);
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (t.isEmpty())
            continue;
        const StoredPath::Inside at = resolver.resolve(t);
        // A refused line is reported when the caller passed a list for it; a line that resolves
        // but is not an existing folder is left out without a message.
        if (!at.ok()) {
            if (refused)
                *refused << at.refusal;
            continue;
        }
        if (QFileInfo(at.path).isDir())
            out << at.path;
    }
    return out;
}

bool Run::tick()
{
    // Once the callback has answered false it is not asked again, and the flag ends the loops up
    // the call chain. Without a callback the run goes on.
    if (!m_stopped && m_tick && !m_tick())
        m_stopped = true;
    return !m_stopped;
}

bool Run::walk(const QString &folder)
{
    if (!m_stopped)
        walkFolder(folder, 0);
    return !m_stopped;
}

// Files come before subfolders, so a configuration is already in m_config when recordings further
// down are reached. Both lists are sorted by name without regard to case, which keeps the row
// order the same from run to run.
void Run::walkFolder(const QString &folder, int depth)
{
    if (m_stopped || depth > MaxDepth)
        return;
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : files) {
        if (m_stopped)
            return;
        const QString name = fi.fileName();
        if (isSuffix(name, QLatin1String(".CFG9"))) {
            readConfiguration(fi.filePath());
            // The result is not needed here because the loop tests m_stopped before the next file.
            tick();
        } else if (isSuffix(name, QLatin1String(".MP3")) && m_options.kind == Kind::Audio) {
            evaluateRecording(fi.filePath());
            tick();
        }
    }
    // Links are left out, so the recursion cannot run in a circle through a link to a parent
    // folder.
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : folders) {
        // Asking once per folder too lets a stop take effect in branches that hold no matching
        // files.
        if (m_stopped || !tick())
            return;
        walkFolder(fi.filePath(), depth + 1);
    }
}

// The result serves both as the configuration path stored with the rows and as the key that joins
// histories to one machine, so a folder must come out the same way each time.
QString Run::relative(const QString &path) const
{
    const QString r = StoredPath::relativeTo(m_base, path);
    // When no relative form exists, the cleaned full path stands in, so the name is not lost.
    return r.isEmpty() ? StoredPath::toStored(QDir::cleanPath(path)) : r;
}

void Run::readConfiguration(const QString &path)
{
    const QString folder = QFileInfo(path).path();
    // Set before anything can fail or return, because the recordings found later take their
    // configuration from it.
    m_config = relative(path);
    if (m_onFolder)
        m_onFolder(folder);
    if (m_options.kind == Kind::Audio)
        return;   // recordings are found by the walk itself
    const JsonFile::ReadResult r = JsonFile::read(path);
    if (!r.ok() || !r.value.is_object())
        return;   // an unreadable configuration is passed over
    const Json *canais = JsonFile::member(r.value, "Canais");
    if (!canais || !canais->is_array())
        return;
    for (const Json &canal : *canais) {
        if (m_stopped)
            return;
        if (!canal.is_object())
            continue;
        const QString nome = JsonFile::str(canal, "Nome");
        // The channel name is used as one folder name, so names that would climb up or add levels
        // to the path are passed over.
        if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") || nome.contains(u'/')
            || nome.contains(u'\\'))
            continue;
        const Json *abas = JsonFile::member(canal, "Abas");
        if (!abas || !abas->is_array())
            continue;
        for (const Json &aba : *abas) {
            if (m_stopped)
                return;
            if (!aba.is_object())
                continue;
            TabSetup s;
            // A missing index reads as -1, and the range test below then skips the tab. Modes 0 to
            // 3 and frequency indexes 0 to 8 are accepted.
            s.modeIndex = JsonFile::integer(aba, "Norma", -1);
            s.indexFreq = JsonFile::integer(aba, "FreqMax", -1);
            s.indexPontos = JsonFile::integer(aba, "NroPontos", -1);
            if (s.modeIndex < 0 || s.modeIndex > 3 || s.indexFreq < 0 || s.indexFreq > 8)
                continue;
            // The tab's name is both the folder and the file stem: channel "P1" with tab "T" leads
            // to P1/T/T.HST9 beside the configuration.
            const QString tab = s.nome();
            if (tab.isEmpty())
                continue;
            // Below the configuration's own folder: a channel folder that is a link out of it
            // is never read.
            const StoredPath::Inside hst =
                StoredPath::resolveInside(folder, nome + u'/' + tab + u'/' + tab + QStringLiteral(".HST9"));
            // A tab without a history file is normal and adds nothing to the counters.
            if (!hst.ok() || !QFileInfo(hst.path).isFile())
                continue;
            evaluateHistory(hst.path);
            tick();
        }
    }
}

// Recordings are taken only by the audio report and other files only by the other kinds; a
// mismatch is ignored. m_config is not changed here, so the rows carry the last configuration
// read, or none right after begin().
void Run::evaluateFile(const QString &path)
{
    if (isSuffix(path, QLatin1String(".MP3"))) {
        if (m_options.kind == Kind::Audio)
            evaluateRecording(path);
    } else if (m_options.kind != Kind::Audio) {
        evaluateHistory(path);
    }
}

bool Run::typeWanted(MeasureType type) const
{
    switch (type) {
    case MeasureType::Acceleration: return m_options.acel;
    case MeasureType::Velocity: return m_options.vel;
    case MeasureType::Envelope: return m_options.env;
    }
    return false;
}

// Finds the machine by its name or adds it at the end, so machines stand in the order they were
// first met. The index stores positions and not pointers, which stay right while m_machines grows.
Run::Machine &Run::machine(const QString &name, bool *isNew)
{
    const auto it = m_machineIndex.find(name);
    *isNew = it == m_machineIndex.end();
    if (!*isNew)
        return m_machines[it->second];
    m_machineIndex.emplace(name, m_machines.size());
    m_machines.push_back({});
    m_machines.back().name = name;
    return m_machines.back();
}

int Run::addRow()
{
    return m_model.addRow();
}

QString Run::valueText(double v) const
{
    // A missing value leaves the cell empty instead of showing NaN.
    return std::isnan(v) ? QString() : NumberFormat::format(v);
}

// Writes one row per folder of the machine's name, once per machine: "Planta/Linha/Bomba" gives
// three rows, and lastRow ends on "Bomba". Later calls return at once, so the row writers can call
// it without a check.
void Run::writePathRows(Machine &m)
{
    if (m.pathWritten)
        return;
    m.pathWritten = true;
    const QStringList parts = m.name.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    for (const QString &p : parts) {
        const int row = addRow();
        m_model.setCell(row, 0, p, Colour::Blue);
        m.lastRow = row;
    }
}

void Run::evaluateHistory(const QString &path)
{
    const QFileInfo fi(path);
    const QString fileName = fi.fileName();
    const TypeInfo type = typeOf(fileName);
    // The type comes from the file name alone, so unwanted types are dropped before the file is
    // opened.
    if (!typeWanted(type.type))
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !readHistory(f.readAll(), m_data)) {
        ++m_counters.lidos;   // a history that cannot be parsed counts as read, with no rows
        return;
    }
    const Evaluation e = evaluate(m_data, fileName, m_window);
    // Without a reading in the window there is no valid reported index, and the code below uses it
    // on m_data.readings.
    if (e.status != Evaluation::Status::Ok)
        return;
    ++m_counters.lidos;
    const Kind kind = m_options.kind;
    const bool filtered = kind == Kind::Padrao1 || kind == Kind::Padrao2 || kind == Kind::Padrao3;
    // The history has already been counted as read, but it adds no machine, so the statistics
    // cover only machines in alarm.
    if (filtered && m_options.soMaqAla && e.grade.grade < 2)
        return;

    // For Bomba/P1/T/T.HST9 the tab folder is Bomba/P1/T, the channel folder Bomba/P1 and the
    // point "P1". The machine is Bomba, except in the first kind, where each tab folder is a block
    // of its own.
    const QString tabFolder = fi.path();
    const QString channelFolder = QFileInfo(tabFolder).path();
    const QString point = QFileInfo(tabFolder).dir().dirName();
    const QString machineFolder = kind == Kind::Padrao1 ? tabFolder : QFileInfo(channelFolder).path();
    bool isNew = false;
    // The machine is registered before its rows are known, so it also counts in the statistics
    // when a finding report has nothing to list for it.
    Machine &m = machine(relative(machineFolder), &isNew);
    m.grade = std::max(m.grade, e.grade.grade);
    // Kept for rowsFindings, which gets only the findings and not the evaluation.
    m_reportedDate = m_data.readings[std::size_t(e.reported)].date;

    switch (kind) {
    case Kind::Padrao1: rowsPadrao1(m, e); break;
    case Kind::Padrao2: rowsPadrao2(m, e, point); break;
    case Kind::Padrao3: rowsPadrao3(m, e, point); break;
    case Kind::Crescimento: rowsFindings(m, growthFindings(m_data, m_window), point); break;
    case Kind::ErrosAlarmes: rowsFindings(m, levelFindings(m_data), point); break;
    case Kind::ForaDaMedia: rowsFindings(m, outlierFindings(m_data), point); break;
    case Kind::Audio: break;
    }
    m_model.flush();
}

// One row per reading in the window, with the date in column 0 and band b in column b + 1, so
// bands 0 to 14 fill columns 1 to 15. The names and levels above them are written once, from the
// first history of the block.
void Run::rowsPadrao1(Machine &m, const Evaluation &e)
{
    const HistoryData &d = m_data;
    if (!m.pathWritten) {
        writePathRows(m);
        if (m_options.incluiNiveis) {
            // The declarators are evaluated from left to right, which fixes the order of the four
            // rows.
            const int alarmes = addRow(), n1 = addRow(), n2 = addRow(), medidas = addRow();
            m_model.setCell(alarmes, 0, QCoreApplication::translate("HistReport", "Alarmes"), Colour::Blue);
            m_model.setCell(n1, 0, QCoreApplication::translate("HistReport", "Nível") + QStringLiteral(" 1"), Colour::Maroon);
            m_model.setCell(n2, 0, QCoreApplication::translate("HistReport", "Nível") + QStringLiteral(" 2"), Colour::Red);
            m_model.setCell(medidas, 0, QCoreApplication::translate("HistReport", "Medidas"), Colour::Blue);
            for (int b = 0; b < BandCount; ++b) {
                const std::size_t k = std::size_t(b);
                m_model.setCell(alarmes, b + 1, d.nome[k], Colour::Blue);
                // The stored text is shown only for a level above 0; text that gave no number is
                // left out.
                if (d.nivel1[k] > 0)
                    m_model.setCell(n1, b + 1, d.nivel1Text[k], Colour::Maroon);
                if (d.nivel2[k] > 0)
                    m_model.setCell(n2, b + 1, d.nivel2Text[k], Colour::Red);
                if (d.reportedBand(b))
                    m_model.setCell(medidas, b + 1, d.nome[k], Colour::Blue);
            }
        }
    }
    for (std::size_t i = 0; i < d.readings.size(); ++i) {
        const Reading &r = d.readings[i];
        if (!m_window.contains(r))
            continue;
        // e.reported is an index into the same readings, so this keeps just the latest one in the
        // window.
        if (m_options.ultimaMedida && int(i) != e.reported)
            continue;
        // The cells are gathered first, so that a reading with nothing to show does not leave a
        // row behind.
        std::vector<std::pair<int, Colour>> cells;
        const Grade g = m_options.apenasAla ? gradeOf(d, r) : Grade{};
        for (int b = 0; b < BandCount; ++b) {
            const std::size_t k = std::size_t(b);
            if (!d.reportedBand(b) || !r.has(b))
                continue;
            const double v = r.values[k];
            // Level 2 is tested first because a value above it is usually above level 1 too. With
            // levels 5 and 10, 12 is red, 7 is maroon and exactly 5 keeps the default colour. One
            // set level is enough for a colour.
            const Colour c = d.nivel2[k] > 0 && v > d.nivel2[k] ? Colour::Red
                           : d.nivel1[k] > 0 && v > d.nivel1[k] ? Colour::Maroon
                                                                : Colour::Default;
            if (m_options.apenasAla && g.bands[k] < 2)
                continue;   // only the bands judged above a level
            cells.emplace_back(b, c);
        }
        // Only the alarm filter drops a row without cells; otherwise a reading without values
        // still shows its date.
        if (m_options.apenasAla && cells.empty())
            continue;
        const int row = addRow();
        m_model.setDateCell(row, 0, History::displayDate(r.date), r.date, true);
        for (const auto &[b, c] : cells)
            m_model.setCell(row, b + 1, valueText(r.values[std::size_t(b)]), c);
        m_model.setRowInfo(row, m_config, r.date);
    }
}

// The date shown is that of the first history evaluated for the machine; those that follow do not
// change it. A headerRow of 0 or more tells the callers that the header exists.
void Run::writeMachineHeader(Machine &m, const Evaluation &e)
{
    writePathRows(m);
    const double date = m_data.readings[std::size_t(e.reported)].date;
    const int dateRow = addRow();
    m_model.setDateCell(dateRow, 0, shortDate(date), date, false);
    m.headerRow = dateRow;
    const int h = addRow();
    m_model.setCell(h, 0, QCoreApplication::translate("HistReport", "Ponto"), Colour::Blue);
    if (m_options.kind == Kind::Padrao2) {
        m_model.setCell(h, ColVelocity, QCoreApplication::translate("HistReport", "mm/s (RMS)"), Colour::Blue, ImageMms);
        m_model.setCell(h, ColEnvelope, QCoreApplication::translate("HistReport", "g (PP)"), Colour::Blue, ImageG);
        m_model.setCell(h, ColAcceleration, QCoreApplication::translate("HistReport", "m/s2 (Pk)"), Colour::Blue, ImageMs2);
    } else {
        m_model.setCell(h, 1, QCoreApplication::translate("HistReport", "Valor"), Colour::Blue);
        m_model.setCell(h, 2, QCoreApplication::translate("HistReport", "Unidade"), Colour::Blue);
        if (m_options.incluiNiveis) {
            m_model.setCell(h, 3, QCoreApplication::translate("HistReport", "Alarme") + QStringLiteral(" 1"), Colour::Maroon);
            m_model.setCell(h, 4, QCoreApplication::translate("HistReport", "Alarme") + QStringLiteral(" 2"), Colour::Red);
        }
    }
    // The first point row goes below the column titles.
    m.lastRow = h;
}

// One row per point, with a column for each unit: the velocity, envelope and acceleration
// histories of a point meet in the same row. Two histories of one type for the same point write to
// the same cell, the later one last.
void Run::rowsPadrao2(Machine &m, const Evaluation &e, const QString &point)
{
    if (m.headerRow < 0)
        writeMachineHeader(m, e);
    int row = -1;
    if (const auto it = m.pointRows.find(point); it != m.pointRows.end()) {
        row = it->second;
    } else if (m.lastRow == m_model.rows() - 1) {
        row = addRow();
    } else {
        // The machine's block lies above others: the new point row goes right below it.
        row = m.lastRow + 1;
        // Rows from this one on move down by one, and the row numbers of the other machines must
        // follow. If this block ends at row 6 and the next spans 7 to 10, the new row is 7 and the
        // next block becomes 8 to 11. This machine is skipped because its rows all lie above.
        m_model.insertRowAt(row);
        for (Machine &other : m_machines) {
            if (&other == &m)
                continue;
            if (other.headerRow >= row)
                ++other.headerRow;
            if (other.lastRow >= row)
                ++other.lastRow;
            for (auto &[name, r] : other.pointRows)
                if (r >= row)
                    ++r;
        }
    }
    // Registered after the shift, so the new row number is not moved itself.
    if (!m.pointRows.count(point)) {
        m.pointRows.emplace(point, row);
        m_model.setCell(row, 0, point);
        m.lastRow = std::max(m.lastRow, row);
    }
    const int col = e.type.type == MeasureType::Velocity ? ColVelocity
                  : e.type.type == MeasureType::Acceleration ? ColAcceleration
                                                              : ColEnvelope;
    const int g = e.grade.grade;
    // Grade 0, no band judged, gets no picture; a value below level 1 gets the OK picture.
    const int image = g == 3 ? ImageAlarm2 : g == 2 ? ImageAlarm1 : g == 1 ? ImageOk : -1;
    m_model.setCell(row, col, valueText(e.mainValue), Colour::Default, image);
    m_model.setRowInfo(row, m_config, m_data.readings[std::size_t(e.reported)].date);
}

// One row per history, added at the end of the table, so a machine's block stays together only
// while its histories arrive one after another.
void Run::rowsPadrao3(Machine &m, const Evaluation &e, const QString &point)
{
    if (m.headerRow < 0)
        writeMachineHeader(m, e);
    const int row = addRow();
    m_model.setCell(row, 0, point);
    m_model.setCell(row, 1, valueText(e.mainValue));
    m_model.setCell(row, 2, e.type.unit);
    if (m_options.incluiNiveis) {
        m_model.setCell(row, 3, e.grade.alarm1, Colour::Maroon);
        m_model.setCell(row, 4, e.grade.alarm2, Colour::Red);
    }
    m_model.setRowInfo(row, m_config, m_data.readings[std::size_t(e.reported)].date);
    m.lastRow = row;
}

void Run::rowsFindings(Machine &m, const std::vector<Finding> &findings, const QString &point)
{
    // Returning before the path rows keeps machines without findings out of the table.
    if (findings.empty())
        return;
    writePathRows(m);
    for (const Finding &f : findings) {
        const int row = addRow();
        m_model.setCell(row, 0, point);
        m_model.setCell(row, 1, m_data.nome[std::size_t(f.band)]);
        // A finding whose text is a date also passes the number behind it; growth and level
        // findings leave it at 0 and get a plain cell.
        if (f.date > 0)
            m_model.setDateCell(row, 2, f.text, f.date, true);
        else
            m_model.setCell(row, 2, f.text);
        if (!f.text2.isEmpty())
            m_model.setCell(row, 3, f.text2);
        // The row carries the date of the reported reading, even where the finding shows another
        // date.
        m_model.setRowInfo(row, m_config, m_reportedDate);
        m_model.setRowGrowth(row, f.growth);
        m.lastRow = row;
        // Counts findings, not histories: one history with three growing bands adds three.
        ++m_counters.erros;
    }
}

void Run::evaluateRecording(const QString &path)
{
    const QFileInfo fi(path);
    // The name must be exactly YYMMDD_HHMMSS: "240131_081500" is 31 January 2024, 08:15:00.
    // Two-digit years fall in 2000 to 2099, and other names are passed over.
    static const QRegularExpression stem(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2})_(\\d{2})(\\d{2})(\\d{2})$"));
    const auto match = stem.match(fi.completeBaseName());
    if (!match.hasMatch())
        return;
    const QDate date(2000 + match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    // The pattern checks only digits; a month 13 or an hour 25 is caught here.
    if (!date.isValid() || !time.isValid())
        return;
    const double when = DayTime::fromDateTime(QDateTime(date, time));
    const qint64 day = dayNumber(date);
    if (day < m_window.firstDay || day > m_window.lastDay)
        return;
    // Only recordings inside the window count as read.
    ++m_counters.lidos;
    const QString pointFolder = fi.path();
    bool isNew = false;
    // Recordings lie directly in the point's folder, one level less than histories, so the machine
    // is just one folder up: Bomba/P1/240131_081500.mp3 belongs to Bomba.
    Machine &m = machine(relative(QFileInfo(pointFolder).path()), &isNew);
    writePathRows(m);
    const int row = addRow();
    m_model.setDateCell(row, 0, History::displayDate(when), when, true);
    m_model.setCell(row, 1, QFileInfo(pointFolder).fileName());
    m_model.setRowInfo(row, m_config, when);
    m.lastRow = row;
    m_model.flush();
}

// Belongs after the last evaluation: the row numbers kept in m_machines are not adjusted here, so
// further files need a new begin().
void Run::finish()
{
    m_model.removeEmptyRuns();
    m_model.flush();
}

} // namespace HistReport
