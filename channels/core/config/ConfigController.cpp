/*
 * Opens, saves and lists recent measurement configurations, moving data between the configuration
 * file, the windows reached through the host, and the shared state. The opening entry points all
 * end in AbreConfig, which checks and reads the whole file before it touches a window; the saving
 * ones end in SalvaConfig, which takes a snapshot of each window and writes it out. Both return a
 * success flag, and their callers then update the recent list and the change mark as needed. The
 * recent list is built from the configuration name in the state, so that name has to be set first.
 * User messages pass through one function, which can store them instead of showing them.
 */
#include "channels/core/config/ConfigController.h"

#include "common/core/StoredPath.h"
#include "signal/core/TabSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Free functions have no class translation context, so the context is given by name here.
QString tr(const char *text) { return QCoreApplication::translate("ConfigController", text); }

QString withSlash(QString s)
{
    // An empty folder stays empty: adding the slash would turn "no folder" into the file system
    // root. "C:/Dados" becomes "C:/Dados/", and a text that already ends in a slash is unchanged.
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

// Resets AbrindoConfig whatever way opening ends.
class OpeningFlag
{
public:
    explicit OpeningFlag(MainStateView &s) : m_s(s) { m_s.setAbrindoConfig(true); }
    ~OpeningFlag() { m_s.setAbrindoConfig(false); }

private:
    MainStateView &m_s;
};

QString stripExtension(QString rel)
{
    // The 5 is the length of ".CFG9", matched in any letter case: "Bomba/P1.cfg9" gives
    // "Bomba/P1". MenuRecentesClick puts the extension back before opening an entry.
    if (rel.endsWith(QLatin1String(".CFG9"), Qt::CaseInsensitive))
        rel.chop(5);
    return rel;
}

} // namespace

ConfigController::ConfigController(ConfigHost &host, MainStateView &state, Prompter &prompter)
    : m_host(host), m_state(state), m_prompter(prompter)
{
}

QString ConfigController::hint()
{
    return tr("Verifique o diretório base em Preferências") + QLatin1Char('\n')
         + tr("Os Arquivos de configurações devem estar localizados") + QLatin1Char('\n')
         + tr("na mesma pasta onde os sinais serão salvos");
}

QString ConfigController::filter()
{
    return tr("Arquivos Configuração") + QStringLiteral(" ZUNO (*.CFG9)");
}

// Read from the state on each call, so a changed base folder counts from the next check on.
QString ConfigController::base() const { return withSlash(m_state.diretorioBase()); }

void ConfigController::message(const QString &text)
{
    // While a collector is set no dialog appears, and only the first message is kept; later ones
    // are dropped.
    if (m_collect) {
        if (m_collect->isEmpty())
            *m_collect = text;
        return;
    }
    m_prompter.warning(tr("ATENÇÃO"), text);
}

// ---- opening ------------------------------------------------------------------------------

bool ConfigController::AbreConfig(const QString &path)
{
    // Must stay a named local: its destructor clears the flag on each early return below as well
    // as at the normal end.
    OpeningFlag opening(m_state);
    m_unread.clear();
    m_host.openingStarted();

    if (!QFileInfo(path).isFile()) {
        // With the base folder in place the configuration itself is missing: the user looks
        // for a folder renamed, moved or deleted, not at the preferences.
        if (!m_state.diretorioBase().isEmpty() && QFileInfo(base()).isDir())
            message(tr("Configuração não encontrada:") + QLatin1Char('\n') + QDir::toNativeSeparators(path)
                    + QLatin1Char('\n') + tr("Verifique se a pasta foi Apagada, Renomeada ou Movida."));
        else
            message(tr("Diretório não encontrado.") + QLatin1Char('\n') + hint());
        return false;
    }
    // Checked before reading, so a file outside the base folder is refused whatever it contains.
    if (!ConfigFile::insideBase(base(), path)) {
        message(tr("Esse arquivo não está no Diretório Base") + QLatin1Char('\n') + hint());
        return false;
    }
    // Everything is read before anything changes: a damaged file leaves the open
    // configuration, the data folder and the windows as they were.
    const ConfigFile::Parsed parsed = ConfigFile::read(path);
    if (!parsed.doc) {
        message(tr("Arquivo Corrompido") + QLatin1Char('\n') + parsed.error);
        return false;
    }
    const ConfigDocument &doc = *parsed.doc;

    // From here on the open configuration is being replaced, and no later step returns false.
    // Checks that can refuse a file belong above this line.
    m_host.selectDataFolder(QFileInfo(path).absolutePath());
    NomeArquivoAlarmes = ConfigFile::alarmFile(m_state.diretorioBaseAlarmes(), base(), path);
    // AtualizaRecentes takes the name from the state, so callers can update the list as soon as
    // this function returns true.
    m_state.setNomeConfig(path);

    m_host.applyLink(doc.link, doc.hidPresent);

    const int n = int(doc.canais.size());
    // Windows that stay are read onto their state; new ones start from their defaults.
    m_host.setChannelCount(n);
    const QString audio = ConfigFile::audioFolder(path);
    // Bounded by both counts, because the host may end up with fewer windows than the file has
    // channels.
    for (int i = 0; i < n && i < m_host.channelCount(); ++i) {
        // Starts from the window's current settings, since apply leaves a field as it was when its
        // key is missing or damaged.
        ChannelConfig c = m_host.channelConfig(i);
        if (!ChannelConfigIO::apply(doc.canais[std::size_t(i)], c)) {
            // A window must not keep the settings of the previous configuration: the next
            // save would write them into this one.
            m_unread << i;
            c = ChannelConfig();
        }
        m_host.applyChannel(i, c, audio);
    }
    // Holds the document as the program would write it, not the raw text of the file.
    Config_Obj = ConfigFile::toJson(doc);
    m_host.configurationOpened();
    // Cleared after the windows are filled, so a change mark set while the settings are applied
    // does not survive the opening.
    m_state.setMudouConfig(false);

    // Unreadable channels do not make the opening fail: the user is warned and the result is still
    // true. The stored indexes start at 0 and the message counts from 1, so index 2 is shown as
    // channel 3.
    if (!m_unread.isEmpty()) {
        QStringList which;
        for (int i : m_unread)
            which << QString::number(i + 1);
        message(tr("Os dados dos canais %1 não puderam ser lidos; essas janelas voltaram ao padrão.")
                    .arg(which.join(QStringLiteral(", "))));
    }
    return true;
}

bool ConfigController::actAbreConfigExecute()
{
    // The dialog starts in the selected data folder, or in the base folder when none is selected.
    const QString folder = m_host.selectedDataFolder().isEmpty() ? base() : m_host.selectedDataFolder();
    const QString path = m_prompter.openFileName(tr("Abre Configuração"), folder, filter());
    // A cancelled dialog leaves the open configuration untouched and shows no message.
    if (path.isEmpty())
        return false;
    const bool ok = AbreConfig(path);
    if (ok)
        AtualizaRecentes();
    return ok;
}

bool ConfigController::openFromPicker(const QString &path)
{
    const bool ok = AbreConfig(path);
    if (ok)
        AtualizaRecentes();
    return ok;
}

// Opens without showing message boxes from this class: the collector always points at a local
// text, even when the caller passes no problem pointer. The recent list is left alone. The problem
// text can be filled although the result is true, for instance when some channels went back to
// their defaults.
bool ConfigController::openUnattended(const QString &path, QString *problem)
{
    QString collected;
    struct Collect
    {
        // A reference to the member pointer itself, so the destructor can switch collecting off on
        // whatever path the function ends.
        QString *&slot;
        Collect(QString *&s, QString *target) : slot(s) { slot = target; }
        ~Collect() { slot = nullptr; }
    } collect(m_collect, &collected);
    const bool ok = AbreConfig(path);
    if (problem)
        *problem = collected;
    return ok;
}

// Finds the configuration behind a given file and opens it. A CFG9 is used directly; an HST9 names
// its configuration in "NomeConfig"; a ZUNO8 goes through an HST9 in its own folder. When problem
// is null the collector stays null too, so messages are shown as dialogs.
bool ConfigController::openForFile(const QString &path, QString *problem)
{
    struct Collect
    {
        QString *&slot;
        Collect(QString *&s, QString *target) : slot(s) { slot = target; }
        ~Collect() { slot = nullptr; }
    } collect(m_collect, problem);

    const QFileInfo fi(path);
    if (!fi.isFile()) {
        message(tr("Arquivo não encontrado"));
        return false;
    }
    // Upper case makes the comparisons below independent of how the extension is written.
    const QString ext = fi.suffix().toUpper();
    QString config;
    if (ext == QLatin1String("CFG9")) {
        config = path;
    } else if (ext == QLatin1String("HST9") || ext == QLatin1String("ZUNO8")) {
        QString history = path;
        if (ext == QLatin1String("ZUNO8")) {
            QStringList found = QDir(fi.absolutePath()).entryList(QDir::Files, QDir::Name);
            // The anchored pattern keeps "a.hst9" but drops "a.HST9.bak".
            found = found.filter(QRegularExpression(QStringLiteral("\\.HST9$"), QRegularExpression::CaseInsensitiveOption));
            if (found.isEmpty()) {
                message(tr("Nenhum arquivo de histórico (.HST9) na pasta do sinal"));
                return false;
            }
            // With several histories in the folder, the first in name order decides which
            // configuration is opened.
            history = fi.absolutePath() + QLatin1Char('/') + found.first();
        }
        const JsonFile::ReadResult r = JsonFile::read(history);
        // An unreadable history and one without the key both end up empty here; r.ok() then picks
        // the message that fits.
        const QString stored = r.ok() ? JsonFile::str(r.value, "NomeConfig") : QString();
        if (stored.isEmpty()) {
            message(r.ok() ? tr("O histórico não indica a configuração: %1").arg(QDir::toNativeSeparators(history))
                           : r.error);
            return false;
        }
        // The history stores a name, not a path to trust as it stands: it is resolved against the
        // current base folder, and a refusal carries its own text.
        const StoredPath::Inside at = StoredPath::resolveInside(base(), stored);
        if (!at.ok()) {
            message(at.refusal);
            return false;
        }
        config = at.path;
    } else {
        message(tr("Tipo de arquivo não suportado"));
        return false;
    }
    const bool ok = AbreConfig(config);
    if (ok)
        AtualizaRecentes();
    return ok;
}

void ConfigController::ControlDropDownDirBaseBeforeDropUp()
{
    // Only a notice: the selected folder stays selected even when it already holds a
    // configuration.
    const QString folder = m_host.selectedDataFolder();
    if (folder.isEmpty())
        return;
    // Name filters match without regard to letter case.
    if (!QDir(folder).entryList({QStringLiteral("*.CFG9")}, QDir::Files, QDir::NoSort).isEmpty())
        message(tr("Já existe uma configuração nesse diretório"));
}

// ---- recent list --------------------------------------------------------------------------

void ConfigController::setRecentList(const QStringList &list)
{
    // A list shorter than MaxRecent is taken whole.
    ListaMenuArquivos = list.mid(0, MaxRecent);
    m_host.recentListChanged(ListaMenuArquivos);
}

// Moves the open configuration to the front of the list. Any entry equal to it apart from letter
// case is removed first: with "A", "B", "C" and "b" now open, the result is "b", "A", "C".
void ConfigController::AtualizaRecentes()
{
    const QString rel = stripExtension(ConfigFile::storedName(base(), m_state.nomeConfig()));
    // Runs backwards so that removing an entry does not shift those still to be visited.
    for (qsizetype i = ListaMenuArquivos.size() - 1; i >= 0; --i)
        if (ListaMenuArquivos[i].compare(rel, Qt::CaseInsensitive) == 0)
            ListaMenuArquivos.removeAt(i);
    if (!m_state.nomeConfig().isEmpty() && !rel.isEmpty())
        ListaMenuArquivos.prepend(rel);
    while (ListaMenuArquivos.size() > MaxRecent)
        ListaMenuArquivos.removeLast();
    m_host.recentListChanged(ListaMenuArquivos);
}

bool ConfigController::MenuRecentesClick(int index)
{
    // An index outside the list is ignored without a message.
    if (index < 0 || index >= ListaMenuArquivos.size())
        return false;
    // The entry becomes the open configuration only once it has been read.
    const StoredPath::Inside at = StoredPath::resolveInside(base(), ListaMenuArquivos[index] + QStringLiteral(".CFG9"));
    if (!at.ok()) {
        message(at.refusal);
        return false;
    }
    const bool ok = AbreConfig(at.path);
    if (ok)
        AtualizaRecentes();
    return ok;
}

// ---- saving -------------------------------------------------------------------------------

QString ConfigController::channelNameProblem() const
{
    // Returns the first problem found, or an empty text when the names can be used. Each name is
    // checked by itself first; duplicates are looked for once all are collected.
    QStringList names;
    for (int i = 0; i < m_host.channelCount(); ++i) {
        const ChannelConfig c = m_host.channelConfig(i);
        // Tested before the general rules because a blank name cannot identify the window, so the
        // message gives the channel number instead.
        if (c.nome.trimmed().isEmpty())
            return tr("Defina um Nome para o Canal") + QLatin1Char(' ') + QString::number(c.nrCanal);
        if (const std::optional<QString> p = PointName::problem(c.nome))
            return *p;
        names << c.nome;
    }
    const QStringList dup = PointName::duplicates(names);
    if (!dup.isEmpty())
        return tr("Nome já existe") + QStringLiteral(": ") + dup.join(QStringLiteral(", ")) + QLatin1Char('\n')
             + tr("Duas janelas com o mesmo nome gravariam na mesma pasta de dados.");
    return {};
}

// Writes the configuration, then refreshes the history headers of its tabs. With overWriteHst
// false the trend tables are saved as well, before the configuration. The configuration name and
// the change mark in the state are left to the callers.
bool ConfigController::SalvaConfig(const QString &path, bool overWriteHst, QString *error)
{
    auto fail = [error](const QString &e) {
        if (error)
            *error = e;
        return false;
    };
    if (path.isEmpty())
        return fail(tr("Nenhuma configuração aberta"));
    const int n = m_host.channelCount();
    if (n <= 0)
        return fail(tr("Crie pelo menos uma janela de Leitura"));
    const QString names = channelNameProblem();
    if (!names.isEmpty())
        return fail(names);

    ConfigDocument doc;
    doc.link = m_host.link();
    doc.versao = m_host.versionText();
    doc.nomeConfig = ConfigFile::storedName(base(), path);
    // The snapshot is kept so that the history headers further down use the same settings that
    // went into the file.
    std::vector<ChannelConfig> channels;
    for (int i = 0; i < n; ++i) {
        channels.push_back(m_host.channelConfig(i));
        doc.canais.push_back(ChannelConfigIO::toJson(channels.back()));
    }
    // A failure here stops the save while the configuration file is still as it was; tables of
    // earlier channels may already have been written.
    if (!overWriteHst) {
        for (int i = 0; i < n; ++i) {
            QString e;
            if (!m_host.saveTrendTables(i, &e))
                return fail(e);
        }
    }
    // A file marked read-only is not replaced behind the user's back (an atomic save would).
    if (const QFileInfo old(path); old.exists() && !(old.permissions() & QFileDevice::WriteOwner))
        return fail(tr("O arquivo está protegido contra gravação: %1").arg(QDir::toNativeSeparators(path)));
    const Json json = ConfigFile::toJson(doc);
    QString e;
    if (!JsonFile::save(path, json, &e))
        return fail(e);

    // Updated only after the file is written, so a failed save leaves the configuration in memory
    // and its alarm file name as they were.
    Config_Obj = json;
    NomeArquivoAlarmes = ConfigFile::alarmFile(m_state.diretorioBaseAlarmes(), base(), path);

    // Each tab's history header carries the configuration's name and the band definitions.
    QStringList problems;
    const QString folder = QFileInfo(path).absolutePath();
    for (const ChannelConfig &c : channels) {
        for (const TabSettings::Settings &tab : c.abas) {
            TabSetup s;
            s.modeIndex = tab.norma;
            s.indexFreq = tab.freqMax;
            s.indexPontos = tab.nroPontos;
            // No folder can be formed for some tabs; these have no history to update and are
            // skipped.
            const std::optional<QString> dataFolder = s.dataFolder(folder, c.nome);
            if (!dataFolder)
                continue;
            const TabSettings::HeaderResult hr =
                TabSettings::updateHistoryHeader(s.historyFile(*dataFolder), doc.nomeConfig, tab.alarme);
            // Only a damaged or failed header is reported; other results pass silently.
            if (hr.status == TabSettings::HeaderStatus::Damaged || hr.status == TabSettings::HeaderStatus::Failed)
                problems << hr.error;
        }
    }
    if (!problems.isEmpty() && error)
        *error = problems.join(QLatin1Char('\n'));
    // The configuration is already on disk at this point, so header problems are a warning and the
    // result is still true.
    if (!problems.isEmpty())
        message(problems.join(QLatin1Char('\n')));
    return true;
}

// Saves under a name the user picks. The checks run in order (data folder, windows, link, names)
// and each refusal shows its own message, before the file dialog appears.
bool ConfigController::MenuSalvaConfigClick()
{
    const QString selected = m_host.selectedDataFolder();
    // The base folder itself is refused as data folder. Both sides are cleaned first, so
    // "C:/Dados/" and "c:/dados" count as the same place.
    if (selected.isEmpty() || QDir::cleanPath(selected).compare(QDir::cleanPath(base()), Qt::CaseInsensitive) == 0) {
        message(tr("Defina um Diretório de Dados") + QLatin1Char('\n') + tr("ou um Diretório Base"));
        m_host.showDataTree();
        return false;
    }
    const int n = m_host.channelCount();
    if (n <= 0) {
        message(tr("Crie pelo menos uma janela de Leitura"));
        return false;
    }
    const ConfigLink l = m_host.link();
    bool linkOk = l.virtualMachine || l.usb;
    if (!linkOk) {
        linkOk = !l.porta.trimmed().isEmpty();
        if (l.internet && l.url.trimmed().isEmpty())
            linkOk = false;
        if (l.intranet && (l.ip.isEmpty() || l.ip == QLatin1String("0.0.0.0")))
            linkOk = false;
        if (!l.internet && !l.intranet)
            linkOk = false;
    }
    if (!linkOk) {
        message(tr("Defina uma Porta de Comunicação"));
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const ChannelConfig c = m_host.channelConfig(i);
        if (c.nome.trimmed().isEmpty()) {
            message(tr("Defina um Nome para o Canal") + QLatin1Char(' ') + QString::number(c.nrCanal));
            m_host.focusChannelName(i);
            return false;
        }
        // The trimmed name goes back into the window, because SalvaConfig reads the windows again
        // and does no trimming itself.
        if (c.nome != c.nome.trimmed())
            m_host.setChannelName(i, c.nome.trimmed());
    }
    // Has to follow the trimming: "P1" and "P1 " become equal only then and are reported as
    // duplicates.
    const QString names = channelNameProblem();
    if (!names.isEmpty()) {
        message(names);
        return false;
    }

    QString proposed;
    // Several windows get just the pattern, so the user has to choose a name. A single window
    // proposes the current file name or, with none open, one made from the channel, such as "Ponto
    // P1.CFG9".
    if (n > 1)
        proposed = QStringLiteral("*.CFG9");
    else if (!m_state.nomeConfig().isEmpty())
        proposed = QFileInfo(m_state.nomeConfig()).fileName();
    else
        proposed = tr("Ponto") + QLatin1Char(' ') + m_host.channelConfig(0).nome + QStringLiteral(".CFG9");
    QString path = m_prompter.saveFileName(tr("Salva Configuração"), withSlash(selected) + proposed, filter());
    if (path.isEmpty())
        return false;
    // "Bomba" becomes "Bomba.CFG9". This comes before the base folder check so that the final path
    // is the one tested.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".CFG9");
    // A configuration outside the base folder could never be opened again.
    if (!ConfigFile::insideBase(base(), path)) {
        message(tr("Esse arquivo não está no Diretório Base") + QLatin1Char('\n') + hint());
        return false;
    }

    QString error;
    if (!SalvaConfig(path, false, &error)) {
        message(tr("A configuração não foi salva:") + QLatin1Char('\n') + error);
        return false;
    }
    // Set only after a successful save, and before AtualizaRecentes, which reads it.
    m_state.setNomeConfig(path);
    m_host.configurationSaved();
    AtualizaRecentes();
    m_state.setMudouConfig(false);
    return true;
}

// Saves to the open file, trend tables included, and shows no confirmation. With no configuration
// open the user is asked for a name instead.
bool ConfigController::salvaConfigMarcas()
{
    if (m_state.nomeConfig().isEmpty())
        return MenuSalvaConfigClick();
    QString error;
    if (!SalvaConfig(m_state.nomeConfig(), false, &error)) {
        message(tr("A configuração não foi salva:") + QLatin1Char('\n') + error);
        return false;
    }
    m_state.setMudouConfig(false);
    return true;
}

// Unlike salvaConfigMarcas it passes true, so the trend tables are not written, and it confirms a
// successful save to the user.
bool ConfigController::actSalvaConfigExecute()
{
    if (m_state.nomeConfig().isEmpty())
        return MenuSalvaConfigClick();
    QString error;
    if (!SalvaConfig(m_state.nomeConfig(), true, &error)) {
        message(tr("A configuração não foi salva:") + QLatin1Char('\n') + error);
        return false;
    }
    // Reached only when the file was written; after a failure the change mark stays as it was.
    m_state.setMudouConfig(false);
    m_prompter.information(tr("ATENÇÃO"), tr("Configuração Salva"));
    return true;
}
