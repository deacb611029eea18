/*
 * Moves the program's settings between an INI file and a SettingsValues struct, driven by one
 * static table that pairs each key with a member or a pair of functions. load() parses the file
 * and hands it to read(), which resolves the home and base folders first and then walks the table.
 * save() parses the file on disk again, lets write() lay the values over it and stores the result,
 * so keys outside the table survive. The remaining functions build the paths, take the number out
 * of a serial device name, and keep a small marker file in the base folder that names the summary
 * folder.
 */
#include "shell/core/settings/SettingsFile.h"

#include "platform/core/ini/IniFile.h"
#include "platform/core/io/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <type_traits>
#include <variant>
#include <vector>

namespace {

// Section names are the text stored in the file, accents included. With a changed spelling, values
// saved under the old name would no longer be found and would read as their defaults.
const QString kIdioma = QStringLiteral("Idioma");
const QString kOpcoes = QStringLiteral("Opções");
const QString kConexao = QStringLiteral("Conexão");
const QString kPreferencias = QStringLiteral("Preferências");
const QString kArquivos = QStringLiteral("Arquivos");
const QString kInspecao = QStringLiteral("Inspecao");
const QString kWord = QStringLiteral("Word");
const QString kWebcam = QStringLiteral("WEBCAM");
const QString kAgendador = QStringLiteral("Agendador");
const QString kBalanceamento = QStringLiteral("Balanceamento");

// Base name shared by iniPath() and senhaPath(); with another text here neither function would
// point at files that already exist.
const QString kTitulo = QStringLiteral("ZUNO 2017");

// Colours are stored as a 32-bit colour number; older files may hold the signed form of a
// system colour ("-16777201" for the button face), both read to the same value.
quint32 readColour(const IniFile &ini, const QString &section, const QString &key, quint32 def)
{
    // An absent key gives the default, and so does text that is not a plain decimal number or does
    // not fit in 32 bits.
    if (!ini.hasKey(section, key))
        return def;
    bool ok = false;
    const qlonglong v = ini.value(section, key).trimmed().toLongLong(&ok);
    // The range spans both stored forms: the lowest signed 32-bit number up to the highest
    // unsigned one. The text is parsed as 64 bits so that both ends fit before this test.
    if (!ok || v < -2147483648LL || v > 4294967295LL)
        return def;
    // Keeping the low 32 bits turns a negative number into its unsigned twin: -16777201 becomes
    // 4278190095 (0xFF00000F), the same colour as when that number is stored directly.
    return quint32(quint64(v) & 0xFFFFFFFFu);
}

// Written in the unsigned form, so a file that held "-16777201" holds "4278190095" after the next
// save; readColour() gives the same value for both.
void writeColour(IniFile &ini, const QString &section, const QString &key, quint32 value)
{
    ini.setValue(section, key, QString::number(value));
}

// The default stands in for an absent key only. A key that is present but empty gives an empty
// text, so a field the user cleared does not fill up again at the next start.
QString readText(const IniFile &ini, const QString &section, const QString &key, const QString &def)
{
    return ini.hasKey(section, key) ? ini.value(section, key) : def;
}

// ---- the table of keys ------------------------------------------------------------------------
//
// Every key of the file, once: its section and name, the member it holds and how its text is
// read and written. The table is in the order the keys are written, which is the order a new
// file holds them in (an existing file keeps its own order); reading does not depend on order.

// What reading needs beyond the file: the home folder and the base folder already resolved
// (the report folders start at the base folder).
struct ReadContext
{
    // Ends in "/" whenever it is not empty, as does base, because both are handed out unchanged as
    // folder defaults.
    QString home;
    QString base;
    // The folder the file names when it was not found on disk, as written there apart from outer
    // blanks; empty when the folder exists or none is named.
    QString baseMissing;
};

// Bits that can be combined. ReadOnly and WriteOnly are tested before anything else and hold for
// all keys; the others act only in the generic branches of read() and write(), so a key with its
// own function there ignores them. NotNegative counts for int members, the rest for text members.
enum Use : unsigned {
    ReadWrite = 0,
    ReadOnly = 1u << 0,      // written by others (the scheduler) or kept as the user wrote it
    WriteOnly = 1u << 1,     // a value of the running program, never read back
    Trimmed = 1u << 2,       // blanks around the text are dropped when read
    HomeDefault = 1u << 3,   // a folder that starts at the home folder
    BaseDefault = 1u << 4,   // a folder that starts at the base folder
    NotNegative = 1u << 5,   // a negative number reads as 0
    Folder = 1u << 6,        // trimmed, and given a trailing "/" when not empty
    WhenSet = 1u << 7,       // written only when it holds something or the file already has it
};

// bool: "1"/"0"; int: decimal; quint32: a colour number; QString: the text as it stands.
using Member = std::variant<std::monostate, bool SettingsValues::*, int SettingsValues::*,
                            quint32 SettingsValues::*, QString SettingsValues::*>;

// The table fills this by position, so the order of the fields matters: a new field belongs at the
// end, with a default, or the existing rows would shift.
struct Key
{
    QString section;
    QString name;
    // Left empty (monostate) for keys whose own functions do the work. The generic branches do
    // nothing for such a key, so it needs a function for each direction its flags allow.
    Member member;
    // Plain unsigned rather than Use, because combining two flags with | gives an integer that
    // does not convert back to the enum by itself.
    unsigned use = ReadWrite;
    // Keys with a form of their own (a list, an optional number, a derived value).
    void (*read)(const IniFile &, const Key &, SettingsValues &, const ReadContext &) = nullptr;
    // Null sends the key through the generic branch for its member type. The two directions are
    // independent: PortSerial has a writer alone, and its WriteOnly flag keeps read() away from
    // it.
    void (*write)(IniFile &, const Key &, const SettingsValues &) = nullptr;
};

// The serial port is stored as the number of its device ("ttyUSB3" -> 3).
void writePortSerial(IniFile &ini, const Key &k, const SettingsValues &v)
{
    // The number does not lead back to the name, since "ttyUSB3" and "ttyACM3" both give 3; this
    // key therefore cannot serve to restore the port.
    ini.setInt(k.section, k.name, SettingsFile::portSerialNumber(v.portSerial));
}

// The simulator window's place: absent until it was moved once.
template <std::optional<int> SettingsValues::*M>
void readOptionalInt(const IniFile &ini, const Key &k, SettingsValues &v, const ReadContext &)
{
    (v.*M).reset();
    bool ok = false;
    // Text that is empty or not a number fails the conversion and leaves the member unset, which
    // stays distinct from a stored 0.
    const int n = ini.value(k.section, k.name).trimmed().toInt(&ok);
    if (ok)
        v.*M = n;
}

// An unset member writes nothing: a new file gets no key, and a key already in the file keeps its
// text.
template <std::optional<int> SettingsValues::*M>
void writeOptionalInt(IniFile &ini, const Key &k, const SettingsValues &v)
{
    if (v.*M)
        ini.setInt(k.section, k.name, *(v.*M));
}

// Recent files: "Arqu0" .. "Arqu9"; empty entries are skipped when read.
void readRecent(const IniFile &ini, const Key &k, SettingsValues &v, const ReadContext &)
{
    // Emptied first because the entries are appended; otherwise reading twice into the same struct
    // would double the list.
    v.arquivosRecentes.clear();
    for (int i = 0; i < SettingsDefaults::kMaxRecentes; ++i) {
        // The key name is a pattern, "Arqu%1", filled with the index. Gaps close up on reading:
        // with "a" in Arqu0, nothing in Arqu1 and "b" in Arqu2 the list is a, b, and the next save
        // puts "b" into Arqu1 and empties Arqu2.
        const QString entry = ini.value(k.section, k.name.arg(i));
        if (!entry.isEmpty())
            v.arquivosRecentes.append(entry);
    }
}

// Keys beyond the list are emptied so a removed entry does not come back.
void writeRecent(IniFile &ini, const Key &k, const SettingsValues &v)
{
    // Entries past the limit are not written, as there is no key for them that readRecent() would
    // look at.
    const int count = qMin(int(v.arquivosRecentes.size()), SettingsDefaults::kMaxRecentes);
    for (int i = 0; i < SettingsDefaults::kMaxRecentes; ++i) {
        const QString key = k.name.arg(i);
        if (i < count)
            ini.setValue(k.section, key, v.arquivosRecentes.at(i));
        else if (ini.hasKey(k.section, key))
            ini.setValue(k.section, key, QString());
    }
}

// The base folder is resolved before the other keys are read (see read()).
void readBase(const IniFile &, const Key &, SettingsValues &v, const ReadContext &c)
{
    // Both members are set together on each read, so a missing folder remembered from an earlier
    // read does not linger once the base folder is found again.
    v.diretorioBase = c.base;
    v.diretorioBaseAusente = c.baseMissing;
}

// A base folder that was missing at start is written back as it was, unless another was chosen.
void writeBase(IniFile &ini, const Key &k, const SettingsValues &v)
{
    // Suppose the file names "/mnt/dados", which is not mounted: read() puts the home folder in
    // diretorioBase and "/mnt/dados" in diretorioBaseAusente. If diretorioBase is still the home
    // folder here, "/mnt/dados" goes back into the file and works again once mounted; if "/data/"
    // was chosen meanwhile, that is written. The comparison needs the trailing slash because
    // read() stores the folder with one.
    const bool unchangedFallback = !v.diretorioBaseAusente.isEmpty()
                                   && v.diretorioBase == SettingsFile::withTrailingSlash(QDir::homePath());
    ini.setValue(k.section, k.name, unchangedFallback ? v.diretorioBaseAusente : v.diretorioBase);
}

// Built on the first call and shared by read() and write(), so a setting added as one row is
// handled in both directions.
const std::vector<Key> &keys()
{
    using V = SettingsValues;
    static const std::vector<Key> table = {
        // language
        {kIdioma, QStringLiteral("English"), &V::idiomaEnglish},
        {kIdioma, QStringLiteral("Portugues"), &V::idiomaPortugues},
        {kIdioma, QStringLiteral("Espanhol"), &V::idiomaEspanhol},

        // main window, charts and folders
        {kOpcoes, QStringLiteral("Top"), &V::top},
        {kOpcoes, QStringLiteral("Left"), &V::left},
        {kOpcoes, QStringLiteral("Height"), &V::height},
        {kOpcoes, QStringLiteral("Width"), &V::width},
        {kOpcoes, QStringLiteral("DiretorioBaseAlarmes"), &V::diretorioBaseAlarmes, Folder},
        {kOpcoes, QStringLiteral("FiguraGrafico"), &V::figuraGrafico},
        {kOpcoes, QStringLiteral("Canais"), &V::canais, WriteOnly},
        {kOpcoes, QStringLiteral("PortSerial"), {}, WriteOnly, nullptr, writePortSerial},
        {kOpcoes, QStringLiteral("VersaoHardware"), &V::versaoHardware, WriteOnly},
        {kOpcoes, QStringLiteral("OrganizaNovaJanela"), &V::organizaNovaJanela},
        {kOpcoes, QStringLiteral("SplitterEsquerdoV"), &V::splitterEsquerdoV},
        {kOpcoes, QStringLiteral("SplitterDireitoV"), &V::splitterDireitoV},
        {kOpcoes, QStringLiteral("SplitterCentralV"), &V::splitterCentralV},
        {kOpcoes, QStringLiteral("EspessSpliter"), &V::espessSpliter},
        {kOpcoes, QStringLiteral("Grade"), &V::grade},
        {kOpcoes, QStringLiteral("EspesLinha"), &V::espesLinha},
        {kOpcoes, QStringLiteral("EspesCursor"), &V::espesCursor},
        {kOpcoes, QStringLiteral("FonteGrafSize"), &V::fonteGrafSize},
        {kOpcoes, QStringLiteral("CorLinha"), &V::corLinha},
        {kOpcoes, QStringLiteral("Cursor1"), &V::cursor1},
        {kOpcoes, QStringLiteral("Cursor2"), &V::cursor2},
        {kOpcoes, QStringLiteral("Cursor3"), &V::cursor3},
        {kOpcoes, QStringLiteral("FundoTexto"), &V::fundoTexto},
        {kOpcoes, QStringLiteral("FundoGrafico"), &V::fundoGrafico},
        {kOpcoes, QStringLiteral("InclinaTexto"), &V::inclinaTexto},
        {kOpcoes, QStringLiteral("TipoFiltroIntegral"), &V::tipoFiltroIntegral},
        {kOpcoes, QStringLiteral("FiltroIntegralPreferencial"), &V::filtroIntegralPreferencial},
        {kOpcoes, QStringLiteral("IconesLaterias"), &V::iconesLaterias},
        {kOpcoes, QStringLiteral("FreqHz"), &V::freqHz},
        {kOpcoes, QStringLiteral("AmpLin"), &V::ampLin},
        {kOpcoes, QStringLiteral("GridFontSizes"), &V::gridFontSizes},
        {kOpcoes, QStringLiteral("GridFontMames"), &V::gridFontMames},
        {kOpcoes, QStringLiteral("Rearme"), &V::rearme},
        {kOpcoes, QStringLiteral("PorCentoAlarme"), &V::porCentoAlarme},
        {kOpcoes, QStringLiteral("CasasDecimais"), &V::casasDecimais},
        {kOpcoes, QStringLiteral("AcelPadrao"), &V::acelPadrao},
        {kOpcoes, QStringLiteral("ICPPadrao"), &V::icpPadrao},
        {kOpcoes, QStringLiteral("SensiPadrao"), &V::sensiPadrao},
        {kOpcoes, QStringLiteral("UnidadePadrao"), &V::unidadePadrao},
        {kOpcoes, QStringLiteral("MostraFigura"), &V::mostraFigura},
        {kOpcoes, QStringLiteral("FiguraNoCanto"), &V::figuraNoCanto},
        {kOpcoes, QStringLiteral("Linha_Espectro"), &V::linhaEspectro},
        {kOpcoes, QStringLiteral("Freq_Principal"), &V::freqPrincipal},
        {kOpcoes, QStringLiteral("HabilitaComandoExt"), &V::habilitaComandoExt},
        {kOpcoes, QStringLiteral("DiretorioBackup"), &V::diretorioBackup},
        {kOpcoes, QStringLiteral("RotaImportaOrigem"), &V::rotaImportaOrigem},
        {kOpcoes, QStringLiteral("ImportaDadosOrigem"), &V::importaDadosOrigem},
        {kOpcoes, QStringLiteral("DirBaseRemoto"), &V::dirBaseRemoto},
        {kOpcoes, QStringLiteral("EditorRotasTop"), &V::editorRotasTop},
        {kOpcoes, QStringLiteral("EditorRotasLeft"), &V::editorRotasLeft},
        {kOpcoes, QStringLiteral("EditorRotasWidth"), &V::editorRotasWidth},
        {kOpcoes, QStringLiteral("EditorRotasHeight"), &V::editorRotasHeight},
        {kOpcoes, QStringLiteral("LimpaAposExport"), &V::limpaAposExport},
        {kOpcoes, QStringLiteral("DirColetor"), &V::dirColetor, HomeDefault},
        {kOpcoes, QStringLiteral("FrmSimulaTop"), {}, ReadWrite, readOptionalInt<&V::frmSimulaTop>,
         writeOptionalInt<&V::frmSimulaTop>},
        {kOpcoes, QStringLiteral("FrmSimulaLeft"), {}, ReadWrite, readOptionalInt<&V::frmSimulaLeft>,
         writeOptionalInt<&V::frmSimulaLeft>},
        {kInspecao, QStringLiteral("FonteSize"), &V::inspecaoFonteSize},
        {kInspecao, QStringLiteral("PosicaoMenu"), &V::posicaoMenu},

        // splitters and report choice
        {kOpcoes, QStringLiteral("SplitterEsquerdo"), &V::splitterEsquerdo},
        {kOpcoes, QStringLiteral("SplitterDireito"), &V::splitterDireito},
        {kOpcoes, QStringLiteral("SplitterCentral"), &V::splitterCentral},
        {kOpcoes, QStringLiteral("RelatorioPadrao"), &V::relatorioPadrao},

        // camera
        {kWebcam, QStringLiteral("Device"), &V::cameraDevice},
        {kWebcam, QStringLiteral("Resolucao"), &V::cameraResolucao, NotNegative},
        {kWebcam, QStringLiteral("AutoSize"), &V::cameraAutoSize},
        {kWebcam, QStringLiteral("Stretch"), &V::cameraStretch},
        {kWebcam, QStringLiteral("Ajustes"), &V::cameraAjustes, WhenSet},

        // word processor
        {kWord, QStringLiteral("DirIniFotos"), &V::dirIniFotos, HomeDefault},
        {kWord, QStringLiteral("DirIniDocs"), &V::dirIniDocs, HomeDefault},

        // recent files ("Arqu0" .. "Arqu9")
        {kArquivos, QStringLiteral("Arqu%1"), {}, ReadWrite, readRecent, writeRecent},

        // connection and preferences
        {kConexao, QStringLiteral("PortaRemota"), &V::portaRemota},
        {kConexao, QStringLiteral("Internet"), &V::internet},
        {kConexao, QStringLiteral("Intranet"), &V::intranet},
        {kConexao, QStringLiteral("URL"), &V::url},
        {kConexao, QStringLiteral("NomeIP"), &V::nomeIP},
        {kConexao, QStringLiteral("Ip"), &V::ip},
        {kConexao, QStringLiteral("ServidorFirmware"), &V::servidorFirmware, ReadOnly | Trimmed},
        {kConexao, QStringLiteral("ServidorExemplo"), &V::servidorExemplo, ReadOnly | Trimmed},
        {kPreferencias, QStringLiteral("Atualizações"), &V::atualizacoes},
        {kPreferencias, QStringLiteral("Manter_Aba"), &V::manterAba},
        {kPreferencias, QStringLiteral("Janela_Frente"), &V::janelaFrente},
        {kPreferencias, QStringLiteral("Freq_Vel"), &V::freqVel},

        // scheduler: the font here; "Ativo" and "Arquivo" are the scheduler's own
        {kAgendador, QStringLiteral("FonteSize"), &V::agendadorFonteSize},
        {kAgendador, QStringLiteral("FonteName"), &V::agendadorFonteName},
        {kAgendador, QStringLiteral("Ativo"), &V::agendadorAtivo, ReadOnly},
        {kAgendador, QStringLiteral("Arquivo"), &V::agendadorArquivo, ReadOnly},

        // balancing
        {kBalanceamento, QStringLiteral("Acel"), &V::balAcel},
        {kBalanceamento, QStringLiteral("ICP"), &V::balICP},
        {kBalanceamento, QStringLiteral("Sensi1"), &V::balSensi1},
        {kBalanceamento, QStringLiteral("Sensi2"), &V::balSensi2},
        {kBalanceamento, QStringLiteral("Unidade"), &V::balUnidade},
        {kBalanceamento, QStringLiteral("CorAbaixo"), &V::balCorAbaixo},
        {kBalanceamento, QStringLiteral("CorAcima"), &V::balCorAcima},
        {kBalanceamento, QStringLiteral("CheckBox Gost"), &V::balGost},
        {kBalanceamento, QStringLiteral("ISO"), &V::balISO},
        {kBalanceamento, QStringLiteral("Circulos"), &V::balCirculos},
        {kBalanceamento, QStringLiteral("FontSize"), &V::balFontSize},
        {kBalanceamento, QStringLiteral("EspLinha"), &V::balEspLinha},
        {kBalanceamento, QStringLiteral("CorLinha"), &V::balCorLinha},
        {kBalanceamento, QStringLiteral("CorFundo"), &V::balCorFundo},
        {kBalanceamento, QStringLiteral("CorTarget"), &V::balCorTarget},
        {kBalanceamento, QStringLiteral("EspessTarget"), &V::balEspessTarget},
        {kBalanceamento, QStringLiteral("PanelResidual Style"), &V::balResidualStyle},
        {kBalanceamento, QStringLiteral("PanelResultado Style"), &V::balResultadoStyle},
        {kBalanceamento, QStringLiteral("PanelDivisor Style"), &V::balDivisorStyle},
        {kBalanceamento, QStringLiteral("PanelResidual CorInicial"), &V::balResidualCorInicial},
        {kBalanceamento, QStringLiteral("PanelResidual CorFinal"), &V::balResidualCorFinal},
        {kBalanceamento, QStringLiteral("PanelResultado CorInicial"), &V::balResultadoCorInicial},
        {kBalanceamento, QStringLiteral("PanelResultado CorFinal"), &V::balResultadoCorFinal},
        {kBalanceamento, QStringLiteral("PanelDivisor CorInicial"), &V::balDivisorCorInicial},
        {kBalanceamento, QStringLiteral("PanelDivisor CorFinal"), &V::balDivisorCorFinal},
        {kBalanceamento, QStringLiteral("CheckBox Alterações"), &V::balAlteracoes},
        {kBalanceamento, QStringLiteral("Height"), &V::balHeight},
        {kBalanceamento, QStringLiteral("Width"), &V::balWidth},
        {kBalanceamento, QStringLiteral("Top"), &V::balTop},
        {kBalanceamento, QStringLiteral("Left"), &V::balLeft},
        {kBalanceamento, QStringLiteral("DirRel"), &V::balDirRel, BaseDefault},
        {kBalanceamento, QStringLiteral("DirDados"), &V::balDirDados, BaseDefault},

        // the base folder goes last
        {kOpcoes, QStringLiteral("DiretorioBase"), {}, ReadWrite, readBase, writeBase},
    };
    return table;
}

} // namespace

namespace SettingsFile {

// The per-user configuration folder with "zuno/" added, or an empty text when the system reports
// no such location. The folder is not created here; save() does that.
QString defaultFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return QString();
    return withTrailingSlash(QDir(base).filePath(QStringLiteral("zuno")));
}

// An empty folder gives the bare file name, which is then relative to the current directory.
QString iniPath(const QString &folder)
{
    return withTrailingSlash(folder) + kTitulo + QStringLiteral(".ini");
}

QString senhaPath(const QString &folder)
{
    return withTrailingSlash(folder) + kTitulo + QStringLiteral(".WDPASS");
}

// An empty folder stays empty, since adding the slash would turn "no folder" into the root folder
// "/". Applying it twice changes nothing, so callers need not check first.
QString withTrailingSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// Members of WriteOnly keys are left as the caller had them. The other keys in the table overwrite
// their member, with a default when the file has no entry, so nothing from an earlier read shows
// through.
void read(const IniFile &ini, SettingsValues &v, const QString &homeFolder)
{
    // Defaults come from a freshly built struct and not from v, which may already hold other
    // settings.
    const SettingsValues d;
    ReadContext c;
    c.home = withTrailingSlash(homeFolder);
    // A base folder that is missing or does not exist falls back to the home folder.
    const QString base = ini.value(kOpcoes, QStringLiteral("DiretorioBase")).trimmed();
    // A plain file of that name does not count as a base folder.
    const bool baseExists = !base.isEmpty() && QFileInfo(base).isDir();
    // Has to be settled before the loop: the BaseDefault folders take their default from it, while
    // the row of the base folder itself comes last in the table.
    c.base = baseExists ? withTrailingSlash(base) : c.home;
    c.baseMissing = baseExists ? QString() : base;

    for (const Key &k : keys()) {
        // Must come before the look at k.read: PortSerial has neither a reader nor a member and is
        // kept out by this test alone.
        if (k.use & WriteOnly)
            continue;
        if (k.read) {
            k.read(ini, k, v, c);
            continue;
        }
        // The lambda takes the member pointer by value so that decltype gives the bare pointer
        // type that the comparisons below expect; each branch is compiled only for its own type.
        std::visit([&](auto m) {
            using M = decltype(m);
            if constexpr (std::is_same_v<M, bool SettingsValues::*>) {
                v.*m = ini.valueBool(k.section, k.name, d.*m);
            } else if constexpr (std::is_same_v<M, int SettingsValues::*>) {
                const int n = ini.valueInt(k.section, k.name, d.*m);
                v.*m = (k.use & NotNegative) ? qMax(0, n) : n;
            } else if constexpr (std::is_same_v<M, quint32 SettingsValues::*>) {
                v.*m = readColour(ini, k.section, k.name, d.*m);
            } else if constexpr (std::is_same_v<M, QString SettingsValues::*>) {
                // The flag picks the default: the home folder, the base folder in effect (already
                // the home folder if the stored one is missing), or else the struct's own value.
                const QString def = (k.use & HomeDefault) ? c.home : (k.use & BaseDefault) ? c.base : d.*m;
                QString text = readText(ini, k.section, k.name, def);
                // The trimming and the slash apply to the default as well as to stored text.
                // Folder trims by itself, so it needs no Trimmed beside it.
                if (k.use & Folder)
                    text = withTrailingSlash(text.trimmed());
                else if (k.use & Trimmed)
                    text = text.trimmed();
                v.*m = text;
            }
        }, k.member);
    }
    // Tells a stored window size from default numbers, which look alike in the members. Both keys
    // are needed; Top and Left do not count.
    v.mainGeometryStored = ini.hasKey(kOpcoes, QStringLiteral("Width")) && ini.hasKey(kOpcoes, QStringLiteral("Height"));
}

// Changes only the keys in the table, so whatever else ini holds stays as it was loaded.
void write(IniFile &ini, const SettingsValues &v)
{
    for (const Key &k : keys()) {
        // Skipping these leaves the text in ini alone, so a value the scheduler put into the file
        // is not replaced by the copy this program read earlier.
        if (k.use & ReadOnly)
            continue;
        if (k.write) {
            k.write(ini, k, v);
            continue;
        }
        std::visit([&](auto m) {
            using M = decltype(m);
            if constexpr (std::is_same_v<M, bool SettingsValues::*>) {
                ini.setBool(k.section, k.name, v.*m);
            } else if constexpr (std::is_same_v<M, int SettingsValues::*>) {
                ini.setInt(k.section, k.name, v.*m);
            } else if constexpr (std::is_same_v<M, quint32 SettingsValues::*>) {
                writeColour(ini, k.section, k.name, v.*m);
            } else if constexpr (std::is_same_v<M, QString SettingsValues::*>) {
                // An empty WhenSet text creates no key, but it does overwrite one that exists;
                // otherwise a value the user cleared would return at the next start.
                if (!(k.use & WhenSet) || !(v.*m).isEmpty() || ini.hasKey(k.section, k.name))
                    ini.setValue(k.section, k.name, v.*m);
            }
        }, k.member);
    }
}

// The values are filled in either way: after a failure they hold the defaults, with the home
// folder as base, and false tells the caller so. *error is touched only on failure, and error may
// be null.
bool load(const QString &path, SettingsValues &values, QString *error)
{
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    QString why;
    const bool ok = ini.load(path, &why);
    // Drops whatever was taken in before the failure, so the values are all defaults and not a mix
    // of defaults and half a file.
    if (!ok)
        ini.clear();
    read(ini, values, QDir::homePath());
    if (!ok && error)
        *error = why;
    return ok;
}

// Works on the file as it is now, not as it was at load(), so keys changed by others in between
// are kept unless write() sets them. Each failure returns false before the file is replaced.
bool save(const QString &path, const SettingsValues &values, QString *error)
{
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    QString why;
    if (!ini.load(path, &why)) {
        // Never replace a file we could not read: its other keys would be lost.
        if (error)
            *error = why;
        return false;
    }
    write(ini, values);
    const QFileInfo info(path);
    // Covers the first save into a folder that does not exist yet; mkpath also succeeds when the
    // folder is already there.
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("Não foi possível criar a pasta %1").arg(info.absolutePath());
        return false;
    }
    return ini.save(path, error);
}

int portSerialNumber(const QString &deviceName)
{
    // Only digits at the very end count: "ttyUSB12" gives 12, while "tty2USB" has none there and
    // gives 0.
    static const QRegularExpression digits(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch m = digits.match(deviceName.trimmed());
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    // A run of digits too long for an int also gives 0, the same result as a name without a number
    // or a device numbered 0.
    return ok ? n : 0;
}

// Records the summary folder as a single line in a marker file inside the base folder, where
// leDirResumo() finds it. The file is left read-only between calls.
bool salvaDirResumo(const QString &diretorioBase, const QString &diretorioBaseAlarmes, QString *error)
{
    const QString path = withTrailingSlash(diretorioBase) + QLatin1String(kMarcadorResumo);
    QFile::Permissions normal = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // The previous call took the write permission away, so it is given back to the owner before
    // the file is written again.
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, normal);
    // A failed write ends here with the reason in *error; the results of the permission changes
    // are not looked at.
    if (!AtomicWrite::writeFile(path, diretorioBaseAlarmes.toUtf8() + "\r\n", error))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

// An empty result covers both a marker that cannot be opened and one whose first line is blank.
// The folder comes back as stored, with no trailing slash added.
QString leDirResumo(const QString &diretorioBase)
{
    QFile file(withTrailingSlash(diretorioBase) + QLatin1String(kMarcadorResumo));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Only the first line counts; trimming removes the line end that salvaDirResumo() writes along
    // with any outer blanks.
    const QByteArray line = file.readLine().trimmed();
    QString text = QString::fromUtf8(line);
    // Bytes that are not valid UTF-8 decode to the replacement character, which marks the line as
    // Latin-1 text. In "Peças" stored as Latin-1 the ç is the single byte E7, which UTF-8 does not
    // allow before a plain "a", so the line is decoded again from the same bytes.
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(line);
    return text;
}

} // namespace SettingsFile
