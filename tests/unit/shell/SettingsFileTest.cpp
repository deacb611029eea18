/*
 * Checks how settings travel between a SettingsValues in memory and an INI file on disk, in both
 * directions. Most tests write a file, load it and look at single fields, or save values and read
 * the file again with IniFile, so that the reader and the writer are also judged apart from each
 * other. Saving works on top of the file already there: foreign keys, comments and an unavailable
 * base folder must outlive it. Each test has its own temporary folder, so no state passes from one
 * to the next. Further tests cover the serial port number and the marker file that names the
 * summary folder.
 */
#include "platform/core/ini/IniFile.h"
#include "shell/core/settings/SettingsFile.h"

#include <QDir>
#include <QList>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives empty bytes both for an empty file and for one that cannot be opened, so a caller that
// needs the difference has to check for it.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so a path used again holds just the latest text. A failed ASSERT leaves
// this helper but not the calling test.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every value changed away from its default, so a key that is not written or read back shows.
SettingsValues changedValues(const QString &base)
{
    // canais, portSerial, versaoHardware and cameraAjustes keep their defaults here; the
    // byte-for-byte test sets them itself.
    SettingsValues v;
    v.idiomaEnglish = true; v.idiomaPortugues = false; v.idiomaEspanhol = false;
    v.top = 11; v.left = 12; v.height = 613; v.width = 814;
    v.mainGeometryStored = true;   // a file that holds the size reads back as holding it
    // base must end in "/", because "Resumo/" and "BKP/" are joined to it without a separator.
    v.diretorioBase = base; v.diretorioBaseAlarmes = base + QStringLiteral("Resumo/");
    v.figuraGrafico = QStringLiteral("/tmp/logo.bmp");
    v.portaRemota = QStringLiteral("4040"); v.internet = false; v.intranet = true;
    v.url = QStringLiteral("coletor.local"); v.nomeIP = QStringLiteral("QD510"); v.ip = QStringLiteral("127.0.0.1");
    v.atualizacoes = true; v.manterAba = true; v.janelaFrente = true; v.freqVel = 1;
    v.arquivosRecentes = {QStringLiteral("Planta\\Bomba 1\\Config"), QStringLiteral("Planta\\Motor Ç\\Cfg")};
    v.organizaNovaJanela = 1; v.splitterEsquerdo = 31; v.splitterDireito = 32; v.splitterCentral = 33;
    v.splitterEsquerdoV = false; v.splitterDireitoV = true; v.splitterCentralV = false;
    v.espessSpliter = 12; v.grade = true; v.espesLinha = 3; v.espesCursor = 4; v.fonteGrafSize = 5;
    v.corLinha = 65280; v.cursor1 = 1; v.cursor2 = 2; v.cursor3 = 3; v.fundoTexto = 4; v.fundoGrafico = 16777215;
    // The filter value is text and not a number, so the comma in "2,5" must come back as a comma,
    // just as "10.2" below keeps its point.
    v.inclinaTexto = 45; v.tipoFiltroIntegral = 2; v.filtroIntegralPreferencial = QStringLiteral("2,5");
    v.iconesLaterias = 2; v.freqHz = false; v.ampLin = false; v.gridFontSizes = 12;
    v.gridFontMames = QStringLiteral("DejaVu Sans"); v.rearme = 20; v.porCentoAlarme = 80; v.casasDecimais = 4;
    v.acelPadrao = false; v.icpPadrao = false; v.sensiPadrao = QStringLiteral("10.2"); v.unidadePadrao = QStringLiteral("mm/s");
    v.mostraFigura = false; v.figuraNoCanto = false; v.linhaEspectro = 5; v.freqPrincipal = 9;
    v.habilitaComandoExt = true; v.diretorioBackup = base + QStringLiteral("BKP/"); v.relatorioPadrao = 3;
    // These two positions are optional and empty by default. They need a value here, or the check
    // for the keys FrmSimulaTop and FrmSimulaLeft would have nothing to find.
    v.frmSimulaTop = 123; v.frmSimulaLeft = 456;
    v.inspecaoFonteSize = 14; v.posicaoMenu = 0;
    v.rotaImportaOrigem = QStringLiteral("/r/a.RotaQD1"); v.importaDadosOrigem = QStringLiteral("/r/b");
    v.dirBaseRemoto = QStringLiteral("/remoto/"); v.editorRotasTop = 5; v.editorRotasLeft = 6;
    v.editorRotasWidth = 700; v.editorRotasHeight = 500; v.limpaAposExport = false; v.dirColetor = QStringLiteral("/col/");
    v.dirIniFotos = QStringLiteral("/fotos/"); v.dirIniDocs = QStringLiteral("/docs/");
    v.cameraDevice = 1; v.cameraResolucao = 2; v.cameraAutoSize = false; v.cameraStretch = false;
    v.agendadorFonteSize = 11; v.agendadorFonteName = QStringLiteral("Mono");
    v.balAcel = false; v.balICP = false; v.balSensi1 = QStringLiteral("50"); v.balSensi2 = QStringLiteral("51");
    v.balUnidade = QStringLiteral("mm/s"); v.balCorAbaixo = 7; v.balCorAcima = 8; v.balGost = true; v.balISO = 6;
    v.balCirculos = 3; v.balFontSize = 9; v.balEspLinha = 4; v.balCorLinha = 9; v.balCorFundo = 10; v.balCorTarget = 11;
    v.balEspessTarget = 5; v.balResidualStyle = 1; v.balResultadoStyle = 2; v.balDivisorStyle = 3;
    v.balResidualCorInicial = 12; v.balResidualCorFinal = 13; v.balResultadoCorInicial = 14;
    v.balResultadoCorFinal = 15; v.balDivisorCorInicial = 16; v.balDivisorCorFinal = 17; v.balAlteracoes = true;
    v.balHeight = 700; v.balWidth = 1000; v.balTop = 20; v.balLeft = 30;
    v.balDirRel = QStringLiteral("/modelos/"); v.balDirDados = QStringLiteral("/dados/");
    return v;
}

} // namespace

// Every key the program writes, by section, with the names exactly as stored.
TEST(SettingsFile, WritesEveryKeyAndReadsBackEqual)
{
    QTemporaryDir dir;
    const QString base = QDir(dir.path()).filePath(QStringLiteral("base/"));
    // The folder must exist before the load: a base folder that is not there is replaced by the
    // home folder, and the comparison of the two structs would fail.
    QDir().mkpath(base);
    const QString path = dir.filePath(QStringLiteral("zuno.ini"));
    const SettingsValues written = changedValues(base);
    QString error;
    ASSERT_TRUE(SettingsFile::save(path, written, &error)) << error.toStdString();

    SettingsValues back;
    ASSERT_TRUE(SettingsFile::load(path, back, &error));
    // Compares whole structs, so a field that is saved but not read back, or read from the wrong
    // key, shows here as long as its value differs from the default.
    EXPECT_TRUE(back == written);

    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    ASSERT_TRUE(ini.load(path));
    // The round trip alone cannot notice a key misspelt in the same way by reader and writer. This
    // list fixes the names as they stand in files already on users' disks, odd spellings such as
    // "IconesLaterias" and "GridFontMames" included; correcting one would lose the stored value.
    const QList<std::pair<QString, QStringList>> keys = {
        {"Idioma", {"English", "Portugues", "Espanhol"}},
        {"Opções", {"Top", "Left", "Height", "Width", "DiretorioBase", "DiretorioBaseAlarmes", "FiguraGrafico",
                    "Canais", "PortSerial", "VersaoHardware", "OrganizaNovaJanela", "SplitterEsquerdo",
                    "SplitterDireito", "SplitterCentral", "SplitterEsquerdoV", "SplitterDireitoV", "SplitterCentralV",
                    "EspessSpliter", "Grade", "EspesLinha", "EspesCursor", "FonteGrafSize", "CorLinha", "Cursor1",
                    "Cursor2", "Cursor3", "FundoTexto", "FundoGrafico", "InclinaTexto", "TipoFiltroIntegral",
                    "FiltroIntegralPreferencial", "IconesLaterias", "FreqHz", "AmpLin", "GridFontSizes",
                    "GridFontMames", "Rearme", "PorCentoAlarme", "CasasDecimais", "AcelPadrao", "ICPPadrao",
                    "SensiPadrao", "UnidadePadrao", "MostraFigura", "FiguraNoCanto", "Linha_Espectro",
                    "Freq_Principal", "HabilitaComandoExt", "DiretorioBackup", "RelatorioPadrao", "FrmSimulaTop",
                    "FrmSimulaLeft", "RotaImportaOrigem", "ImportaDadosOrigem", "DirBaseRemoto", "EditorRotasTop",
                    "EditorRotasLeft", "EditorRotasWidth", "EditorRotasHeight", "LimpaAposExport", "DirColetor"}},
        {"Conexão", {"PortaRemota", "Internet", "Intranet", "URL", "NomeIP", "Ip"}},
        {"Preferências", {"Atualizações", "Manter_Aba", "Janela_Frente", "Freq_Vel"}},
        {"Arquivos", {"Arqu0", "Arqu1"}},
        {"Inspecao", {"FonteSize", "PosicaoMenu"}},
        {"Word", {"DirIniFotos", "DirIniDocs"}},
        {"WEBCAM", {"Device", "Resolucao", "AutoSize", "Stretch"}},
        {"Agendador", {"FonteSize", "FonteName"}},
        {"Balanceamento", {"Acel", "ICP", "Sensi1", "Sensi2", "Unidade", "CorAbaixo", "CorAcima", "CheckBox Gost",
                           "ISO", "Circulos", "FontSize", "EspLinha", "CorLinha", "CorFundo", "CorTarget",
                           "EspessTarget", "PanelResidual Style", "PanelResultado Style", "PanelDivisor Style",
                           "PanelResidual CorInicial", "PanelResidual CorFinal", "PanelResultado CorInicial",
                           "PanelResultado CorFinal", "PanelDivisor CorInicial", "PanelDivisor CorFinal",
                           "CheckBox Alterações", "Height", "Width", "Top", "Left", "DirRel", "DirDados"}},
    };
    for (const auto &[section, names] : keys)
        for (const QString &key : names)
            EXPECT_TRUE(ini.hasKey(section, key)) << section.toStdString() << " / " << key.toStdString();

    // The crossed splitter keys, the written-only keys and the stored forms.
    EXPECT_EQ(ini.value("Opções", "SplitterDireitoV"), "1");    // central split: vertical
    EXPECT_EQ(ini.value("Opções", "SplitterCentralV"), "0");    // right split: horizontal
    // changedValues() does not touch the channel count, so this is the default, written although
    // nobody set it.
    EXPECT_EQ(ini.value("Opções", "Canais"), "8");
    EXPECT_EQ(ini.value("Conexão", "Intranet"), "1");
    EXPECT_EQ(ini.value("Arquivos", "Arqu1"), "Planta\\Motor Ç\\Cfg");
    // The base folder is the last key written.
    EXPECT_EQ(ini.keys("Opções").constLast(), "DiretorioBase");
    // The scheduler's own keys are not written by the preferences writer.
    EXPECT_FALSE(ini.hasKey("Agendador", "Ativo"));
    EXPECT_FALSE(ini.hasKey("Agendador", "Arquivo"));
}

// A missing file is no error: load returns true and fills in the defaults. The folders that start
// at the home folder are set by hand below, since a default SettingsValues does not hold them.
TEST(SettingsFile, MissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    SettingsValues v;
    // A leftover value from before the load. It must be gone afterwards, which shows that load
    // starts from the defaults and does not merge into the struct it is given.
    v.top = 99;
    ASSERT_TRUE(SettingsFile::load(dir.filePath("none.ini"), v));
    SettingsValues expected;
    const QString home = SettingsFile::withTrailingSlash(QDir::homePath());
    expected.diretorioBase = home;
    expected.dirColetor = home;
    expected.dirIniFotos = home;
    expected.dirIniDocs = home;
    expected.balDirRel = home;
    expected.balDirDados = home;
    EXPECT_TRUE(v == expected);
    // The comparison above takes its defaults from the same struct, so it would not notice a
    // changed default. These literal values do.
    EXPECT_EQ(v.top, 0);
    EXPECT_EQ(v.fundoGrafico, 4278190095u);
    EXPECT_EQ(v.splitterDireitoV, false);
    EXPECT_EQ(v.splitterCentralV, true);
    // An empty optional means that no position was ever stored, which differs from a stored 0.
    EXPECT_FALSE(v.frmSimulaTop.has_value());
}

TEST(SettingsFile, ReadsOddValuesSafely)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("dados");
    QDir().mkpath(base);
    // Each case pairs the text of a small file with a check of the fields it concerns. The lambdas
    // with [&] refer to home, so home has to outlive the list.
    struct Case { const char *line; std::function<void(const SettingsValues &)> check; };
    const QString home = SettingsFile::withTrailingSlash(QDir::homePath());
    // A base folder that is missing or empty gives the home folder, and text that is no number
    // gives the default. A negative resolution becomes 0, and a flag of 7 counts as true. Colours
    // are unsigned 32-bit values but may be stored as signed ones: -16777201 + 4294967296 =
    // 4278190095, so both spellings give the same colour. The summary folder gets its closing "/".
    const QList<Case> cases = {
        {"[Opções]\r\nDiretorioBase=/nao/existe\r\n", [&](auto &v) { EXPECT_EQ(v.diretorioBase, home); }},
        {"[Opções]\r\nDiretorioBase=", [&](auto &v) { EXPECT_EQ(v.diretorioBase, home); }},
        {"[Opções]\r\nFundoGrafico=-16777201\r\n", [](auto &v) { EXPECT_EQ(v.fundoGrafico, 4278190095u); }},
        {"[Opções]\r\nFundoGrafico=4278190095\r\n", [](auto &v) { EXPECT_EQ(v.fundoGrafico, 4278190095u); }},
        {"[Opções]\r\nCorLinha=azul\r\n", [](auto &v) { EXPECT_EQ(v.corLinha, 0u); }},
        {"[Opções]\r\nCasasDecimais=x\r\n", [](auto &v) { EXPECT_EQ(v.casasDecimais, 2); }},
        {"[WEBCAM]\r\nResolucao=-3\r\n", [](auto &v) { EXPECT_EQ(v.cameraResolucao, 0); }},
        {"[Idioma]\r\nEnglish=7\r\n", [](auto &v) { EXPECT_TRUE(v.idiomaEnglish); }},
        {"[Opções]\r\nDiretorioBaseAlarmes=/resumo\r\n", [](auto &v) { EXPECT_EQ(v.diretorioBaseAlarmes, "/resumo/"); }},
        {"[Agendador]\r\nAtivo=1\r\nArquivo=Agenda.zunosch\r\n", [](auto &v) {
             EXPECT_TRUE(v.agendadorAtivo);
             EXPECT_EQ(v.agendadorArquivo, "Agenda.zunosch");
         }},
        {"[Arquivos]\r\nArqu0=A\r\nArqu1=\r\nArqu2=C\r\nArqu9=J\r\n", [](auto &v) {
             // Gaps do not end the list. Arqu1 is empty and Arqu3 to Arqu8 are missing, yet Arqu9
             // is still read, and the order of the numbers is kept.
             EXPECT_EQ(v.arquivosRecentes, QStringList({"A", "C", "J"}));
         }},
    };
    const QString path = dir.filePath("z.ini");
    for (const Case &c : cases) {
        writeAll(path, QByteArray(c.line));
        SettingsValues v;
        ASSERT_TRUE(SettingsFile::load(path, v));
        // Adds the file text to the message of a failed check; the checks are lambdas, and their
        // own line would not tell which input was loaded.
        SCOPED_TRACE(c.line);
        c.check(v);
    }
    writeAll(path, "[Opções]\r\nDiretorioBase=" + base.toUtf8() + "\r\n");
    SettingsValues v;
    ASSERT_TRUE(SettingsFile::load(path, v));
    // An existing folder is accepted as stored and gets the closing "/" that other paths are
    // joined to.
    EXPECT_EQ(v.diretorioBase, base + "/");
    EXPECT_EQ(v.balDirRel, base + "/");   // the report folders start at the base folder

    // A settings file stored in Windows-1252.
    writeAll(path, QByteArray("[Op\xE7\xF5" "es]\r\nGridFontMames=Fonte \xC7\r\n[Prefer\xEAncias]\r\nAtualiza\xE7\xF5" "es=1\r\n"));
    // The bytes E7 F5 are not valid UTF-8, so the reader has to take the file as Windows-1252, for
    // section and key names as well as for values. The literal is split after \xF5 because "e" is
    // a hex digit and would be read as part of the escape.
    ASSERT_TRUE(SettingsFile::load(path, v));
    EXPECT_EQ(v.gridFontMames, QStringLiteral("Fonte Ç"));
    EXPECT_TRUE(v.atualizacoes);
}

// Saving changes an existing file in place. Comments, foreign sections and the scheduler's keys
// stay, while recent entries that are no longer in the list are emptied.
TEST(SettingsFile, WriterKeepsWhatOthersWroteAndEmptiesDroppedRecentEntries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("z.ini");
    writeAll(path, "; comentario\r\n[Agendador]\r\nAtivo=1\r\nArquivo=Agenda.zunosch\r\n"
                   "[Arquivos]\r\nArqu0=a\r\nArqu1=b\r\nArqu2=c\r\nArqu3=d\r\nArqu4=e\r\nArqu5=f\r\nArqu6=g\r\nArqu7=h\r\n"
                   "[Outro]\r\nChave=valor\r\n");
    SettingsValues v;
    ASSERT_TRUE(SettingsFile::load(path, v));
    ASSERT_EQ(v.arquivosRecentes.size(), 8);
    // The list shrinks from eight to five, so Arqu5 to Arqu7 are left in the file without an entry
    // to hold.
    v.arquivosRecentes = {"1", "2", "3", "4", "5"};
    ASSERT_TRUE(SettingsFile::save(path, v));

    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("; comentario\r\n"));
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.value("Agendador", "Ativo"), "1");
    EXPECT_EQ(ini.value("Agendador", "Arquivo"), "Agenda.zunosch");
    EXPECT_EQ(ini.value("Outro", "Chave"), "valor");
    EXPECT_EQ(ini.value("Arquivos", "Arqu4"), "5");
    // The old keys stay but lose their value; otherwise the dropped files would return at the next
    // load. The fallback "?" tells a key that is present and empty from one that is missing.
    for (const char *k : {"Arqu5", "Arqu6", "Arqu7"})
        EXPECT_EQ(ini.value("Arquivos", k, "?"), "") << k;
    EXPECT_FALSE(ini.hasKey("Arquivos", "Arqu8"));

    SettingsValues back;
    ASSERT_TRUE(SettingsFile::load(path, back));
    // The reader skips the emptied keys, so five entries come back and not eight with three
    // blanks.
    EXPECT_EQ(back.arquivosRecentes, QStringList({"1", "2", "3", "4", "5"}));
}

// A network folder may be absent for a while. The session then works in the home folder, but
// saving the settings must not make that substitute permanent.
TEST(SettingsFile, UnavailableBaseFolderIsKeptUnlessAnotherIsChosen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("z.ini");
    writeAll(path, "[Opções]\r\nDiretorioBase=/mnt/rede/Dados/\r\n");
    SettingsValues v;
    ASSERT_TRUE(SettingsFile::load(path, v));
    EXPECT_EQ(v.diretorioBase, SettingsFile::withTrailingSlash(QDir::homePath()));
    // v holds the home folder at this point, and the user did not choose it; the file must keep
    // the stored path.
    ASSERT_TRUE(SettingsFile::save(path, v));
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.value("Opções", "DiretorioBase"), "/mnt/rede/Dados/");

    // This folder exists and is not the substitute that load put in, so it counts as a choice and
    // replaces the stored path.
    v.diretorioBase = SettingsFile::withTrailingSlash(dir.path());   // the user picked another folder
    ASSERT_TRUE(SettingsFile::save(path, v));
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.value("Opções", "DiretorioBase"), v.diretorioBase);
}

// A file that exists but cannot be read must not be overwritten with defaults, since the user's
// settings would be lost.
TEST(SettingsFile, UnreadableFileIsNeverReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("z.ini");
    // A folder at this path cannot be opened as a file by any user, whereas a file without read
    // permission would still open for an administrator.
    ASSERT_TRUE(QDir().mkpath(path));   // a folder where the file should be
    SettingsValues v;
    QString error;
    // Unlike a missing file, this makes load return false and give a reason; the caller still gets
    // usable defaults.
    EXPECT_FALSE(SettingsFile::load(path, v, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(v.casasDecimais, 2);      // defaults in place
    // Cleared so that the next check proves that save sets a message of its own.
    error.clear();
    EXPECT_FALSE(SettingsFile::save(path, v, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// The number is made of the digits at the end of the device name: "/dev/ttyS12" gives 12. A name
// without any gives 0, so 0 stands for "ttyACM0" as well as for no device.
TEST(SettingsFile, PortSerialIsTheNumberOfTheDevice)
{
    const QList<std::pair<QString, int>> cases = {
        {"ttyUSB3", 3}, {"/dev/ttyS12", 12}, {"COM7", 7}, {"ttyACM0", 0}, {"", 0}, {"pty", 0}, {"/dev/pts/15", 15},
    };
    for (const auto &[device, number] : cases)
        EXPECT_EQ(SettingsFile::portSerialNumber(device), number) << device.toStdString();

    QTemporaryDir dir;
    SettingsValues v;
    v.portSerial = QStringLiteral("/dev/ttyUSB3");
    ASSERT_TRUE(SettingsFile::save(dir.filePath("z.ini"), v));
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    ASSERT_TRUE(ini.load(dir.filePath("z.ini")));
    // Just the number reaches the file. The device name cannot be rebuilt from it.
    EXPECT_EQ(ini.value("Opções", "PortSerial"), "3");
}

TEST(SettingsFile, SummaryMarkerHoldsTheFolderAndIsReadOnly)
{
    QTemporaryDir dir;
    const QString base = SettingsFile::withTrailingSlash(dir.path());
    const QString marker = base + "ENDZUNO.END";
    // The second round meets the read-only marker of the first one and must still replace it. Its
    // path has a "Ç", which shows that the marker is stored as UTF-8.
    for (const QString &summary : {QStringLiteral("/dados/resumo/"), QStringLiteral("/outro/Resumo Ç/")}) {
        QString error;
        ASSERT_TRUE(SettingsFile::salvaDirResumo(base, summary, &error)) << error.toStdString();
        EXPECT_EQ(readAll(marker), summary.toUtf8() + "\r\n");
        // The reader gives the folder without the CRLF that ends the line in the file.
        EXPECT_EQ(SettingsFile::leDirResumo(base), summary);
        // No write bit may be left for owner, group or others.
        EXPECT_FALSE(QFileInfo(marker).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    }
    QString error;
    // The marker's folder is not created on the way: if it is missing, the call fails and gives a
    // reason.
    EXPECT_FALSE(SettingsFile::salvaDirResumo(base + "nao/existe/", "/x/", &error));
    EXPECT_FALSE(error.isEmpty());
}

// This key is read but never written, so it can be changed only by editing the file.
TEST(SettingsFile, FirmwareServerIsReadAndLeftAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("z.ini");
    SettingsValues none;
    writeAll(path, "[Conex\xc3\xa3o]\r\nIp=127.0.0.1\r\n");
    ASSERT_TRUE(SettingsFile::load(path, none));
    EXPECT_EQ(none.servidorFirmware, "");   // none set by default

    writeAll(path, "[Conex\xc3\xa3o]\r\nServidorFirmware= https://127.0.0.1:8443/fw \r\nIp=127.0.0.1\r\n");
    SettingsValues v;
    ASSERT_TRUE(SettingsFile::load(path, v));
    // The spaces around the stored value are dropped in memory, while the check below expects them
    // still in the file.
    EXPECT_EQ(v.servidorFirmware, "https://127.0.0.1:8443/fw");
    // A change in memory must not reach the file, neither as a new value nor as a trimmed copy of
    // the old one.
    v.servidorFirmware = "changed in memory";
    ASSERT_TRUE(SettingsFile::save(path, v));
    EXPECT_TRUE(readAll(path).contains("ServidorFirmware= https://127.0.0.1:8443/fw \r\n"));
}

// The whole file as the program writes it, byte for byte: every key in its section and order,
// with every codec's stored form (numbers, flags, colours, texts, the port number, the optional
// keys). Reading that file and saving it again gives the same bytes.
TEST(SettingsFile, WritesTheKnownFileByteForByte)
{
    const QString fixture = QStringLiteral(ZUNO_FIXTURES "/ini/settings-every-key.ini");
    // A fixed base folder and not the temporary one, since its text is part of the expected bytes.
    // Saving does not need the folder to exist.
    SettingsValues v = changedValues(QStringLiteral("/dados/Zuno/"));
    v.canais = 4;
    v.portSerial = QStringLiteral("/dev/ttyUSB2");
    v.versaoHardware = 3;
    v.cameraAjustes = QStringLiteral("Brilho=10;Contraste=4");
    v.arquivosRecentes.append(QStringLiteral("Planta\\Ventilador\\Cfg"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("z.ini"));
    ASSERT_TRUE(SettingsFile::save(path, v));
    const QByteArray expected = readAll(fixture);
    // readAll() also gives empty bytes for a file it cannot open, so this separates a missing
    // fixture from a wrong result.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(readAll(path), expected);

    // Read back and written again: nothing moves.
    const QString copy = dir.filePath(QStringLiteral("copia.ini"));
    // Works on a copy, so that the fixture itself is never saved over.
    writeAll(copy, expected);
    SettingsValues back;
    // Where /dados/Zuno/ does not exist, back holds the home folder after this load. The bytes
    // still match, because save keeps the stored path of an unavailable base folder.
    ASSERT_TRUE(SettingsFile::load(copy, back));
    // The instrument's keys are written only; their values come from the link, not the file.
    back.canais = v.canais;
    // The file holds only the port number, so the device name has to be set again before saving;
    // otherwise the stored 2 would not come out.
    back.portSerial = v.portSerial;
    back.versaoHardware = v.versaoHardware;
    ASSERT_TRUE(SettingsFile::save(copy, back));
    EXPECT_EQ(readAll(copy), expected);
}
