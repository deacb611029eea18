/*
 * Turns the lines of a CSV file into signal files, history rows and point configurations. After a
 * successful open, importNext takes one line at a time, and run repeats it until the end or a
 * stop; a parsed line goes through importRecord to saveTab and, for a new point or unit, to
 * saveConfig. The current point, location, unit and tabs are carried from line to line, so the
 * order of the lines matters. A faulty line is logged and entered in the error list, and the
 * import goes on with the next.
 */
#include "files/core/csv/CsvImport.h"

#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "files/core/csv/CsvLine.h"
#include "platform/core/ini/Windows1252.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/TabSignals.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/core/files/EngineReading.h"
#include "signal/core/files/SignalSave.h"
#include "signal/core/files/TabSettings.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/TabHistory.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// An empty folder would become "/"; importRecord passes only a folder already resolved below the
// base.
QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

CsvImport::Tab::Tab() : engine(std::make_unique<TabSignals>()), history(std::make_unique<TabHistory>())
{
    // The three bands get their default names, and the first two start active.
    for (int b = 0; b < 3; ++b)
        alarme.Nome[std::size_t(b)] = Bands::defaultName(b);
    alarme.Ativo[0] = alarme.Ativo[1] = true;
}

// Defined here, where TabSignals and TabHistory are complete types, which unique_ptr needs in
// order to delete them.
CsvImport::Tab::~Tab() = default;

CsvImport::CsvImport(const CsvImportSettings &settings, Prompter &quiet) : m_settings(settings), m_quiet(quiet) {}

CsvImport::~CsvImport() = default;

QString CsvImport::errorListName(const QString &csvPath)
{
    const QFileInfo fi(csvPath);
    const QString suffix = fi.suffix();
    QString stem = csvPath;
    // The extra one is the dot: "leituras.csv" loses 4 characters and gives "leiturasErro.TXT". A
    // name without suffix is kept whole.
    if (!suffix.isEmpty())
        stem.chop(suffix.size() + 1);
    return stem + QStringLiteral("Erro.TXT");
}

bool CsvImport::open(const QString &csvPath, QString *error)
{
    m_errorPath = errorListName(csvPath);
    // Only the list in memory is emptied; the error file is first written when a line proves
    // faulty.
    m_errors.clear();
    m_errorFileProblem.clear();
    m_imported = 0;
    m_file.setFileName(csvPath);
    if (!m_file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("Não foi possível abrir o arquivo %1: %2").arg(QDir::toNativeSeparators(csvPath),
                                                                     m_file.errorString());
        return false;
    }
    m_reader = std::make_unique<Csv::LineReader>(m_file);
    QByteArray header;
    m_reader->next(header);   // the header names the columns; it is not imported
    return true;
}

// Makes the text by which a faulty line is found again: its location from the first field, or the
// line number when that yields nothing.
QString CsvImport::entryOf(const QByteArray &line, qint64 lineNumber) const
{
    // Only the first field is wanted, so splitting is limited to the first 4096 bytes of what may
    // be a very long record.
    const std::vector<QByteArray> first = Csv::splitFields(line.left(4096));
    QString path;
    if (!first.empty()) {
        const QByteArray &f = first.front();
        // Text that is not valid UTF-8 is read as Windows-1252; a lone byte 0xE9, for instance, is
        // no UTF-8 and becomes "é".
        const QString field0 = QByteArrayView(f).isValidUtf8() ? QString::fromUtf8(f) : Windows1252::decode(f);
        path = Csv::errorEntry(field0, m_settings.diretorioBase);
        // the entry is one line of the error file
        for (QChar &c : path)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                c = QLatin1Char(' ');
        path = path.trimmed();
    }
    if (path.isEmpty())
        path = tr("Linha %1").arg(lineNumber);
    return path;
}

// Rewrites the whole list at each new entry, so the file is complete up to that line even if the
// import ends early. Several faulty lines with the same entry appear once. A failed write is only
// remembered in m_errorFileProblem and does not stop the import.
void CsvImport::RegistraErroCSV(const QString &entry)
{
    if (m_errors.contains(entry))
        return;
    m_errors << entry;
    QByteArray bytes;
    for (const QString &e : std::as_const(m_errors))
        bytes += e.toUtf8() + "\r\n";
    QString why;
    if (!AtomicWrite::writeFile(m_errorPath, bytes, &why))
        m_errorFileProblem = why;
}

CsvImport::LineStatus CsvImport::importNext()
{
    if (!m_reader)
        return LineStatus::End;
    QByteArray line;
    bool tooLong = false;
    for (;;) {
        if (!m_reader->next(line, &tooLong)) {
            // The reader works on m_file and is therefore dropped before the file is closed. With
            // it gone, further calls return End at once.
            m_reader.reset();
            m_file.close();
            m_configPath.clear();
            return LineStatus::End;
        }
        // An over-long line leaves the loop even when what was read of it is blank, so it is
        // reported and not skipped.
        if (tooLong || !line.trimmed().isEmpty())
            break;   // blank lines are no signals and no errors
    }
    const qint64 number = m_reader->lineNumber();
    if (tooLong) {
        RegistraErroCSV(tr("Linha %1").arg(number));
        return LineStatus::Faulty;
    }
    QString why;
    const TValCSV r = Csv::LeLinhaCSV(line, &why);
    // importRecord runs only for a line that parsed; either step leaves its reason in why. That
    // reason goes to the log, while the error file receives the entry alone.
    if (r.Erro || !importRecord(r, &why)) {
        const QString entry = entryOf(line, number);
        qInfo().noquote() << QStringLiteral("CSV %1: %2").arg(entry, why);
        RegistraErroCSV(entry);
        return LineStatus::Faulty;
    }
    ++m_imported;
    return LineStatus::Imported;
}

// Asks stopped only after a line is finished, so a stop does not cut a record in half and at least
// one line is taken. afterLine also receives the final End, but a stop returns without one.
void CsvImport::run(const std::function<bool()> &stopped, const std::function<void(LineStatus)> &afterLine)
{
    for (;;) {
        const LineStatus s = importNext();
        if (afterLine)
            afterLine(s);
        if (s == LineStatus::End)
            return;
        if (stopped && stopped()) {
            m_reader.reset();
            m_file.close();
            m_configPath.clear();
            return;
        }
    }
}

bool CsvImport::importRecord(const TValCSV &r, QString *why)
{
    const Csv::Choices ch = Csv::choices(r.Amostras, r.Tempo_Max, r.Unidade);
    if (!ch.ok()) {
        *why = tr("Número de amostras ou frequência máxima não suportados");
        return false;
    }
    // The empty tab list covers the first record, when there is no earlier point to compare with.
    const bool newPoint = r.Ponto != m_point || r.Caminho != m_caminho || m_tabs.empty();
    if (newPoint) {
        // the location lies below the base folder: the reader accepts no "..", and links are
        // resolved here before anything is written
        const QString base = QDir::cleanPath(m_settings.diretorioBase);
        if (base.isEmpty() || !QFileInfo(base).isDir()) {
            *why = tr("Diretório Base não encontrado");
            return false;
        }
        const StoredPath::Inside inside = StoredPath::resolveInside(base, r.Caminho);
        if (!inside.ok()) {
            *why = inside.refusal;
            return false;
        }
        const QString folder = inside.path;
        // Tested again after mkpath, because only now does the whole path exist on disk for links
        // in it to be followed.
        if (!QDir().mkpath(folder) || !StoredPath::isInside(base, folder)) {
            *why = tr("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(folder));
            return false;
        }
        // The state changes only once all checks on the location have passed, so a refused
        // location leaves the previous point and its tabs in use for the lines that follow.
        m_tabs.clear();
        m_tabs.push_back(std::make_unique<Tab>());
        m_tabIndex = 0;
        m_unit = r.Unidade;
        m_caminho = r.Caminho;
        m_point = r.Ponto;
        m_folder = withSlash(folder);
        m_configPath = m_folder + QStringLiteral("Ponto ") + r.Ponto + QStringLiteral(".CFG9");
        m_rpm = r.RPM;
    }
    // A new point has just set m_unit, so its first record stays on tab 0. Units 0, 0, 1 within
    // one point use tabs 0, 0 and 1.
    const bool unitChanged = r.Unidade != m_unit;
    if (unitChanged) {
        ++m_tabIndex;
        while (int(m_tabs.size()) <= m_tabIndex)
            m_tabs.push_back(std::make_unique<Tab>());
        m_unit = r.Unidade;
    }
    Tab &tab = *m_tabs[std::size_t(m_tabIndex)];
    tab.setup.modeIndex = r.Unidade;
    tab.setup.indexPontos = ch.indexPontos;
    tab.setup.indexFreq = ch.indexFreq;
    m_rpm = r.RPM;

    // Has to come before saveConfig, which updates the headers of the histories and passes over
    // tabs whose data folder is not yet set.
    if (!saveTab(tab, r, why))
        return false;
    if (newPoint || unitChanged) {
        if (!saveConfig(why))
            return false;
    }
    return true;
}

// Stores one record in the order history, calculation, signal file, history row, so a row is added
// only for a signal file that was saved.
bool CsvImport::saveTab(Tab &tab, const TValCSV &r, QString *why)
{
    const std::optional<QString> folder = tab.setup.dataFolder(m_folder, m_point);
    if (!folder) {
        *why = tr("Nome de ponto inválido");
        return false;
    }
    const QString stored = ConfigFile::storedName(m_settings.diretorioBase, m_configPath);
    // The history is opened once per data folder and reused by the following records of the tab.
    // Its folders, configuration name and bands are set before AbreHistorico opens it.
    if (*folder != tab.dataFolder) {
        tab.dataFolder = *folder;
        tab.history->setTab(tab.dataFolder, tab.setup.nome());
        tab.history->setFolders(m_settings.diretorioBase, m_settings.backupFolder);
        tab.history->setNomeConfig(stored);
        tab.history->setBands(History::bandsFrom(tab.alarme));
        tab.history->AbreHistorico(m_quiet);
    }

    // the record in the tab's unit (acceleration in g becomes m/s2), on the tab's grid
    std::vector<float> raw = r.Dados;
    if (r.Unidade == TabSetup::Acceleration)
        for (float &v : raw)
            v *= Csv::GravityToMs2;
    const int np = tab.setup.np();
    const std::vector<float> signal =
        Csv::resample(raw, double(r.Tempo_Max), np, double(tab.setup.taqu()) / 1000.0, tab.setup.maxFrequencyHz());

    TabSignals &e = *tab.engine;
    // Fresh inputs keep values of the previous record out of this one. The sensitivity of 100 is
    // written a second time as the text "100" in the save below; the two must stay equal.
    e.inputs = ReadingInputs{};
    e.inputs.sensi = 100.0f;
    e.Sensi = e.inputs.sensi;
    e.setup = tab.setup;
    e.loadReading(tab.setup, signal, {});
    e.Dados.DataHora = r.DTS;
    e.Dados.RPM = r.RPM;
    e.Dados.Temperatura = 0.0f;
    e.computeStoredValues();
    // Samples that fit one by one may still give values beyond what the files hold.
    const TabHistory::Reading values = TabHistory::Reading::from(e.Dados);
    // Tested before the signal file and the row are written, so a refused record leaves neither
    // behind.
    if (!std::all_of(values.bandas.cbegin(), values.bandas.cend(), NumberFormat::fitsSingle)) {
        *why = tr("Valores calculados fora do intervalo");
        return false;
    }

    const QString path = TabSetup::signalFile(tab.dataFolder, e.Dados.DataHora);
    // Noted before the save, since afterwards a new file and an overwritten one look alike.
    const bool existed = QFileInfo::exists(path);
    const SignalFile::SaveResult s = SignalFile::saveReading(
        path, SignalFile::readingFromEngine(e, tab.setup, stored, QStringLiteral("100"), {}),
        SignalFile::SavePolicy::Unattended, m_quiet);
    if (!s.saved()) {
        *why = s.message;
        return false;
    }
    if (!tab.history->SalvaLinhaHistorico(TabHistory::Reading::from(e.Dados), m_quiet)) {
        // Only a file this call created is removed; one that was there before may belong to an
        // existing row and stays.
        if (!existed)
            QFile::remove(path);
        *why = tr("A linha de histórico não foi gravada: %1").arg(QDir::toNativeSeparators(tab.history->nomeHistorico()));
        return false;
    }
    ++tab.readings;
    return true;
}

ChannelConfig CsvImport::channelConfig() const
{
    ChannelConfig c;
    c.nrCanal = 1;
    c.nome = m_point;
    // Seven significant digits suit a single-precision value: 1780.5 is written as "1780.5".
    c.rpm = QString::number(double(m_rpm), 'g', 7);
    if (m_settings.windowGeometry.isValid()) {
        c.left = m_settings.windowGeometry.left();
        c.top = m_settings.windowGeometry.top();
        c.width = m_settings.windowGeometry.width();
        c.height = m_settings.windowGeometry.height();
    }
    // Tabs a default ChannelConfig may bring are dropped, so the list matches m_tabs in number and
    // order.
    c.abas.clear();
    for (const auto &t : m_tabs) {
        TabSettings::Settings s;
        s.norma = t->setup.modeIndex;
        s.unidade = TabSetup::unit(t->setup.modeIndex, c.unidade);
        s.filtro = QString::number(double(t->setup.highPassHz), 'g', 7);
        s.freqMax = t->setup.indexFreq;
        s.nroPontos = t->setup.indexPontos;
        s.medias = t->setup.averages;
        s.alarme = t->alarme;
        c.abas.push_back(s);
    }
    return c;
}

// Writes the configuration from the current tabs as a document with a single channel, replacing an
// existing file as a whole instead of merging into it.
bool CsvImport::saveConfig(QString *why)
{
    ConfigDocument doc;
    doc.link = m_settings.link;
    doc.versao = m_settings.versao;
    doc.nomeConfig = ConfigFile::storedName(m_settings.diretorioBase, m_configPath);
    const ChannelConfig c = channelConfig();
    doc.canais.push_back(ChannelConfigIO::toJson(c));
    // A file without the owner's write permission is refused before the save is tried; one that
    // does not exist yet passes.
    if (const QFileInfo old(m_configPath); old.exists() && !(old.permissions() & QFileDevice::WriteOwner)) {
        *why = tr("O arquivo está protegido contra gravação: %1").arg(QDir::toNativeSeparators(m_configPath));
        return false;
    }
    if (!JsonFile::save(m_configPath, ConfigFile::toJson(doc), why))
        return false;
    // The headers follow once the configuration is saved, so they name a file that exists. Tabs
    // that never got a data folder have no history to update.
    for (const auto &t : m_tabs) {
        if (t->dataFolder.isEmpty())
            continue;
        const TabSettings::HeaderResult hr =
            TabSettings::updateHistoryHeader(t->setup.historyFile(t->dataFolder), doc.nomeConfig, t->alarme);
        // Just these two outcomes count as errors; any other status lets the loop go on to the
        // next tab.
        if (hr.status == TabSettings::HeaderStatus::Damaged || hr.status == TabSettings::HeaderStatus::Failed) {
            *why = hr.error;
            return false;
        }
    }
    return true;
}
