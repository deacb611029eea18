// Opening, saving and save-as of measurement configurations against real files.
#include "tests/unit/config/ConfigHostFake.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

namespace {

// Tests that write work on a copy of this fixture, so the stored file is not altered.
constexpr char kFixture[] = "ponto_redutor.CFG9";

Json readJson(const QString &path)
{
    const JsonFile::ReadResult r = JsonFile::read(path);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return r.value;
}

} // namespace

TEST(ConfigController, FixtureOpensIntoItsChannelsTabsSensorsAndCalculatorData)
{
    ConfigBench b;
    b.host.windows.resize(5);   // five windows open: the last three close
    const QString path = b.place(kFixture);
    ASSERT_TRUE(b.controller.AbreConfig(path)) << b.prompter.calls.value(0).text.toStdString();

    EXPECT_EQ(b.state.NomeConfig, path);
    EXPECT_FALSE(b.state.AbrindoConfig);
    EXPECT_FALSE(b.state.MudouConfig);
    // The alarm file mirrors the path below the base folder: "Máquina 1/Ponto Redutor.CFG9"
    // becomes "Máquina 1/Ponto Redutor.json" under the summary folder.
    EXPECT_EQ(b.controller.NomeArquivoAlarmes, b.state.DiretorioBaseAlarmes + "Máquina 1/Ponto Redutor.json");
    EXPECT_EQ(b.host.selected, QFileInfo(path).absolutePath());
    EXPECT_TRUE(b.host.currentLink.intranet);
    EXPECT_EQ(b.host.currentLink.ip, "127.0.0.1");
    EXPECT_EQ(b.host.currentLink.nomeIp, "Sala de Máquinas");
    EXPECT_EQ(b.host.currentLink.porta, "5000");
    EXPECT_TRUE(b.host.currentLink.termometro);

    // Must hold before the windows are indexed below. The count comes from the file's two
    // channels, not from the five windows that were open.
    ASSERT_EQ(b.host.windows.size(), 2u);
    EXPECT_EQ(b.host.audio[0], b.machine() + "/Ponto Redutor/");
    const ChannelConfig &a = b.host.windows[0];
    EXPECT_EQ(a.nrCanal, 1);
    EXPECT_EQ(a.nome, "Motor Elétrico LA");
    EXPECT_EQ(a.rpm, "1780.00");
    EXPECT_TRUE(a.acel && a.icp && a.k0 && a.ganhoAuto);
    EXPECT_FALSE(a.verificaCabo);
    EXPECT_EQ(a.correiaMassa, "210");
    EXPECT_EQ(a.nrBarras, "28");
    ASSERT_EQ(a.fsinc.size(), 2u);
    EXPECT_EQ(a.fsinc[1].desc, "Correia – passagem");
    ASSERT_EQ(a.abas.size(), 2u);
    EXPECT_EQ(a.abas[0].norma, 2);
    EXPECT_EQ(a.abas[0].alarme.Nome[3].text(), "1x Rotação");
    EXPECT_FLOAT_EQ(a.abas[0].alarme.Nivel1[0], 2.5f);
    EXPECT_EQ(a.abas[0].alarme.FreqSup[4], 420);
    EXPECT_EQ(a.abas[0].cpb.count, 2);
    EXPECT_EQ(a.abas[0].marcas.size(), 3u);   // two marks and the empty last element
    EXPECT_EQ(a.abas[1].norma, 0);
    ASSERT_EQ(a.rolamento.size(), 2u);
    EXPECT_EQ(a.rolamento[1].Tipo.text(), "NU 310");
    EXPECT_EQ(a.rolamento[1].BPFI, 7628);
    ASSERT_EQ(a.redutor.size(), 3u);          // two stages and the empty one
    EXPECT_EQ(a.redutor[0].ND1, 20);
    EXPECT_EQ(a.redutor[1].ND2, 47);
    EXPECT_EQ(a.redutor[0].RolRed.at(0).Marca.text(), "NSK");
    EXPECT_EQ(a.planetarioEntradaRPM, 1);
    EXPECT_EQ(a.planetario[0].ndCircular, 87);
    EXPECT_EQ(a.planetario[0].rol[PlanetaryStage::Satelite].at(0).Tipo.text(), "NA 4906");

    const ChannelConfig &c = b.host.windows[1];
    // The channel number is read from the file and is independent of the window index, here 1.
    EXPECT_EQ(c.nrCanal, 3);
    EXPECT_EQ(c.nome, "Redutor Saída Ç");
    // acel, icp, verificaCabo and ganhoAuto are the reverse of the first channel's, so a value
    // carried over from one window to the next would show.
    EXPECT_TRUE(c.outro && !c.acel && !c.icp && c.verificaCabo && !c.ganhoAuto);
    EXPECT_EQ(c.unidade, "µm/s");
    EXPECT_EQ(c.abas.size(), 1u);
    // A channel without bearings gets an empty list, but its reducer still holds the one blank
    // stage.
    EXPECT_TRUE(c.rolamento.empty());
    EXPECT_EQ(c.redutor.size(), 1u);
}

TEST(ConfigController, SavedBackKeyByKeyAndRewriteIsIdempotent)
{
    ConfigBench b;
    const QString path = b.place(kFixture);
    ASSERT_TRUE(b.controller.AbreConfig(path));
    const Json original = readJson(path);

    const QString copy = b.machine() + "/Copia.CFG9";
    ASSERT_TRUE(b.controller.SalvaConfig(copy, true));
    Json saved = readJson(copy);
    // Only the file's own name differs.
    EXPECT_EQ(JsonFile::str(saved, "NomeConfig"), "Máquina 1\\Copia.CFG9");
    saved["NomeConfig"] = original["NomeConfig"];
    EXPECT_EQ(saved, original);   // ordered: key order counts
    // The text is compared as well, because two equal values can still be written differently.
    EXPECT_EQ(JsonFile::dump(saved), JsonFile::dump(original));
    EXPECT_TRUE(fileBytes(copy).contains("Motor El\\u00e9trico LA"));

    // write -> read -> write through a fresh program state gives the same bytes.
    ConfigBench second;
    // The second bench has its own temporary base folder. The bytes can still match because the
    // file names itself by its path below the base.
    const QString again = second.machine() + "/Copia.CFG9";
    QFile::copy(copy, again);
    ASSERT_TRUE(second.controller.AbreConfig(again));
    const QByteArray first = fileBytes(again);
    ASSERT_TRUE(second.controller.SalvaConfig(again, true));
    EXPECT_EQ(fileBytes(again), first);
}

TEST(ConfigController, DamagedConfigurationIsRefusedAndChangesNothing)
{
    const QByteArray good = fileBytes(QStringLiteral(ZUNO_FIXTURES "/cfg9/") + kFixture);
    // The last three rows are valid JSON of the wrong shape: parsing accepts them, so the refusal
    // has to come from a check for an object with a channel array.
    const struct { const char *name; QByteArray bytes; } rows[] = {
        {"half written", good.left(good.size() / 2)},
        {"empty file", QByteArray()},
        {"not JSON", QByteArray("HID=1\r\nCanais=2\r\n")},
        {"array at the top", QByteArray("[1, 2]")},
        {"no channel list", QByteArray("{\"HID\": true, \"USB\": true}")},
        {"channel list not an array", QByteArray("{\"Canais\": {\"Nome\": \"x\"}}")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ConfigBench b;
        const QString open = b.place(kFixture);
        ASSERT_TRUE(b.controller.AbreConfig(open));
        // An opening that succeeds leaves the flag false. Set here, it shows that a refused one
        // does not drop the mark of unsaved changes.
        b.state.MudouConfig = true;
        const auto windowsBefore = b.host.windows.size();
        const QString alarmsBefore = b.controller.NomeArquivoAlarmes;

        // A folder other than the open configuration's, so that a switch of the selected folder or
        // of the alarm file would be noticed.
        const QString bad = b.base() + "Outra/Ponto.CFG9";
        QDir().mkpath(QFileInfo(bad).absolutePath());
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(row.bytes);
        f.close();

        b.prompter.calls.clear();
        EXPECT_FALSE(b.controller.AbreConfig(bad));
        ASSERT_EQ(b.prompter.calls.size(), 1);
        EXPECT_TRUE(b.prompter.calls[0].text.startsWith("Arquivo Corrompido"));
        EXPECT_EQ(b.state.NomeConfig, open);
        EXPECT_EQ(b.controller.NomeArquivoAlarmes, alarmsBefore);
        EXPECT_EQ(b.host.selected, QFileInfo(open).absolutePath());
        EXPECT_EQ(b.host.windows.size(), windowsBefore);
        EXPECT_EQ(b.host.windows[0].nome, "Motor Elétrico LA");
        EXPECT_FALSE(b.state.AbrindoConfig);
        EXPECT_TRUE(b.state.MudouConfig);
        EXPECT_EQ(fileBytes(bad), row.bytes);   // the damaged file is left as it was
    }
}

TEST(ConfigController, FilesOutsideTheBaseFolderOrMissingAreRefused)
{
    ConfigBench b;
    QDir(b.dir.path()).mkpath("fora");
    const QString outside = b.dir.filePath("fora/Ponto.CFG9");
    QFile::copy(QStringLiteral(ZUNO_FIXTURES "/cfg9/") + kFixture, outside);
    // By its text a path through this link lies inside the base folder; only when resolved does it
    // lead out.
    QFile::link(b.dir.filePath("fora"), b.base() + "atalho");
    const QString missing = b.machine() + "/Nenhum.CFG9";
    // A configuration missing from a base folder that is there: its folder was renamed, moved
    // or deleted, which the message says (the preferences are not the place to look).
    const QStringList gone = {QStringLiteral("Configuração não encontrada:"), QDir::toNativeSeparators(missing),
                              QStringLiteral("Verifique se a pasta foi Apagada, Renomeada ou Movida.")};
    // The first three rows reach the same existing, valid file directly, through ".." and through
    // the link, so the location alone is the reason for refusing it.
    const struct { QString path; QStringList lines; } rows[] = {
        {outside, QStringList{"Esse arquivo não está no Diretório Base"} + ConfigController::hint().split('\n')},
        {b.base() + "../fora/Ponto.CFG9", QStringList{"Esse arquivo não está no Diretório Base"} + ConfigController::hint().split('\n')},
        {b.base() + "atalho/Ponto.CFG9", QStringList{"Esse arquivo não está no Diretório Base"} + ConfigController::hint().split('\n')},
        {missing, gone},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        b.prompter.calls.clear();
        EXPECT_FALSE(b.controller.AbreConfig(row.path));
        ASSERT_EQ(b.prompter.calls.size(), 1);
        EXPECT_EQ(b.prompter.calls[0].text.split('\n'), row.lines);
        EXPECT_TRUE(b.state.NomeConfig.isEmpty());
    }
    // Without the base folder itself the preferences are where to look.
    b.state.DiretorioBase = b.dir.filePath("sem base") + "/";
    b.prompter.calls.clear();
    // The same path as in the last row, now with the base folder gone: the message changes from
    // the file to the folder.
    EXPECT_FALSE(b.controller.AbreConfig(missing));
    ASSERT_EQ(b.prompter.calls.size(), 1);
    EXPECT_EQ(b.prompter.calls[0].text.split('\n'), QStringList{"Diretório não encontrado."} + ConfigController::hint().split('\n'));
}

TEST(ConfigController, ChannelEntryThatIsNotAnObjectIsReportedAndResetNotLeftStale)
{
    ConfigBench b;
    ChannelConfig stale;
    stale.nome = "Antigo";
    stale.rolamento.push_back(TRol{"SKF", "6310", 8, 1, 2, 3, 4});
    // Two windows for two channels: the count does not change, so the second window is not created
    // anew and its old content is still there when the file is read.
    b.host.windows = {ChannelConfig(), stale};
    Json doc = readJson(QStringLiteral(ZUNO_FIXTURES "/cfg9/") + kFixture);
    // The document stays valid with its channel array, so opening goes on and only this entry is
    // unreadable.
    doc["Canais"][1] = "quebrado";
    const QString path = b.machine() + "/Ponto.CFG9";
    ASSERT_TRUE(JsonFile::save(path, doc));

    ASSERT_TRUE(b.controller.AbreConfig(path));
    // Zero-based position in the file's list, not a channel number: the entry replaced above is 1.
    EXPECT_EQ(b.controller.lastUnreadChannels(), QList<int>{1});
    EXPECT_EQ(b.prompter.texts(Prompter::Kind::Warning).size(), 1);
    // Blank rather than "Antigo": old content left here would pass for this configuration's and
    // could be saved into it.
    EXPECT_TRUE(b.host.windows[1].nome.isEmpty());
    EXPECT_TRUE(b.host.windows[1].rolamento.empty());
    EXPECT_EQ(b.host.windows[0].nome, "Motor Elétrico LA");
}

TEST(ConfigController, FailedSaveSaysSoKeepsTheOldFileAndTheChangedFlag)
{
    ConfigBench b;
    const QString path = b.place(kFixture);
    ASSERT_TRUE(b.controller.AbreConfig(path));
    const QByteArray before = fileBytes(path);
    b.host.windows[0].nome = "Outro nome";
    b.state.MudouConfig = true;

    // A file-size limit makes every write past 4 KiB fail, for root as for anyone.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit goes down. The hard one stays, so the process may raise the soft limit
    // again without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = b.controller.actSalvaConfigExecute();
    // The limit holds for the whole process, so it is lifted before anything else is written,
    // including the test's own report.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(saved);
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(b.state.MudouConfig);
    EXPECT_TRUE(b.prompter.texts(Prompter::Kind::Information).isEmpty());   // no "Configuração Salva"
    ASSERT_EQ(b.prompter.texts(Prompter::Kind::Warning).size(), 1);
    EXPECT_TRUE(b.prompter.texts(Prompter::Kind::Warning)[0].startsWith("A configuração não foi salva"));

    // A file marked read-only is reported, not replaced.
    // Opening leaves its permissions alone; saving then says so.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
    // Opening again reads window 0 from the file, so the edit is kept aside and put back
    // afterwards.
    const ChannelConfig changed = b.host.windows[0];
    ASSERT_TRUE(b.controller.AbreConfig(path));
    EXPECT_FALSE(QFileInfo(path).permissions() & QFile::WriteOwner);
    b.host.windows[0] = changed;
    b.state.MudouConfig = true;
    b.prompter.calls.clear();
    // On POSIX a file's own mode does not stop another file from being renamed over it, so a
    // read-only mark is respected only if the save looks at it.
    EXPECT_FALSE(b.controller.actSalvaConfigExecute());
    EXPECT_TRUE(b.state.MudouConfig);
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(b.prompter.texts(Prompter::Kind::Warning).value(0).contains("protegido contra gravação"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));

    // Without the limit the same save goes through.
    b.prompter.calls.clear();
    // The last failure left the edited window and the flag in place, so no new edit is needed
    // here.
    EXPECT_TRUE(b.controller.actSalvaConfigExecute());
    EXPECT_EQ(b.prompter.texts(Prompter::Kind::Information), QStringList{"Configuração Salva"});
    EXPECT_FALSE(b.state.MudouConfig);
    EXPECT_EQ(JsonFile::str(readJson(path)["Canais"][0], "Nome"), "Outro nome");
}

TEST(ConfigController, SaveAsChecksBeforeTheDialogAndNamesTheFile)
{
    ChannelConfig named;
    named.nome = "Motor";
    // Together with freqMax 4 and nroPontos 2 this gives the tab folder "V 1kHz 8k" that the last
    // row looks for.
    named.abas[0].norma = 2;
    named.abas[0].freqMax = 4;
    named.abas[0].nroPontos = 2;
    ChannelConfig other = named;
    other.nrCanal = 2;
    other.nome = "Bomba";
    struct Row {
        const char *name;
        // Spoils one thing in a bench that could otherwise be saved; the last row instead supplies
        // the answer to the file dialog.
        std::function<void(ConfigBench &)> setup;
        const char *message;   // empty: saved
    };
    const Row rows[] = {
        {"base folder selected", [](ConfigBench &b) { b.host.selected = b.base(); }, "Defina um Diretório de Dados\nou um Diretório Base"},
        {"no window", [](ConfigBench &b) { b.host.windows.clear(); }, "Crie pelo menos uma janela de Leitura"},
        {"intranet without address", [](ConfigBench &b) { b.host.currentLink = {}; b.host.currentLink.intranet = true; b.host.currentLink.porta = "5000"; }, "Defina uma Porta de Comunicação"},
        {"internet without port", [](ConfigBench &b) { b.host.currentLink = {}; b.host.currentLink.internet = true; b.host.currentLink.url = "x.example"; }, "Defina uma Porta de Comunicação"},
        {"name missing", [](ConfigBench &b) { b.host.windows[1].nome = "  "; }, "Defina um Nome para o Canal 2"},
        {"name with a slash", [](ConfigBench &b) { b.host.windows[1].nome = "../fora"; }, "O nome do ponto \"../fora\" não pode conter \"/\", \"\\\" nem \"..\""},
        {"same name other case", [](ConfigBench &b) { b.host.windows[1].nome = "MOTOR"; }, "Nome já existe: MOTOR\nDuas janelas com o mesmo nome gravariam na mesma pasta de dados."},
        {"saved", [](ConfigBench &b) { b.prompter.push(QString(b.machine() + "/Ponto 1")); }, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ConfigBench b;
        b.host.windows = {named, other};
        // A link that needs neither address nor port. The two link rows replace the whole record,
        // so this choice cannot hide the missing part.
        b.host.currentLink.usb = true;
        b.state.MudouConfig = true;
        // Runs last, so a row can override the windows and the link set above.
        row.setup(b);
        const bool ok = b.controller.MenuSalvaConfigClick();
        if (*row.message) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(b.prompter.texts(Prompter::Kind::Warning), QStringList{QString::fromUtf8(row.message)});
            // The checks run before the file dialog: nobody picks a name for a configuration that
            // cannot be saved.
            EXPECT_TRUE(b.prompter.texts(Prompter::Kind::SaveFile).isEmpty());
            EXPECT_TRUE(b.state.NomeConfig.isEmpty());
            EXPECT_TRUE(b.state.MudouConfig);
        } else {
            EXPECT_TRUE(ok);
            const QString path = b.machine() + "/Ponto 1.CFG9";
            EXPECT_EQ(b.state.NomeConfig, path);
            EXPECT_FALSE(b.state.MudouConfig);
            EXPECT_EQ(b.controller.ListaMenuArquivos, QStringList{"Máquina 1\\Ponto 1"});
            EXPECT_EQ(b.controller.NomeArquivoAlarmes, b.state.DiretorioBaseAlarmes + "Máquina 1/Ponto 1.json");
            EXPECT_EQ(JsonFile::str(readJson(path), "NomeConfig"), "Máquina 1\\Ponto 1.CFG9");
            // Each tab's history header carries the configuration's name.
            const Json hst = readJson(b.machine() + "/Motor/V 1kHz 8k/V 1kHz 8k.HST9");
            EXPECT_EQ(JsonFile::str(hst, "NomeConfig"), "Máquina 1\\Ponto 1.CFG9");
        }
    }
}

TEST(ConfigController, RecentListKeepsTenNewestFirstAndOpensOnlyWhatReads)
{
    ConfigBench b;
    QStringList names;
    for (int i = 1; i <= 11; ++i) {
        const QString name = QStringLiteral("P%1.CFG9").arg(i);
        // Each copy has another name, so eleven different entries reach a list of ten and P1 falls
        // out.
        ASSERT_TRUE(b.controller.AbreConfig(b.place(kFixture, name)));
        b.controller.AtualizaRecentes();
    }
    ASSERT_EQ(b.controller.ListaMenuArquivos.size(), 10);
    EXPECT_EQ(b.controller.ListaMenuArquivos.first(), "Máquina 1\\P11");
    EXPECT_EQ(b.controller.ListaMenuArquivos.last(), "Máquina 1\\P2");
    EXPECT_EQ(b.host.recent, b.controller.ListaMenuArquivos);

    // Reopening an entry moves it to the top without a duplicate.
    ASSERT_TRUE(b.controller.MenuRecentesClick(4));
    EXPECT_EQ(b.controller.ListaMenuArquivos.first(), "Máquina 1\\P7");
    EXPECT_EQ(b.controller.ListaMenuArquivos.count("Máquina 1\\P7"), 1);
    EXPECT_EQ(b.controller.ListaMenuArquivos.size(), 10);

    // An entry whose file was damaged since does not become the open configuration.
    QFile f(b.machine() + "/P3.CFG9");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{\"Canais\": [");
    f.close();
    const QString open = b.state.NomeConfig;
    // Looked up by text, because the move of P7 has shifted other entries: P3 now stands at index
    // 8.
    EXPECT_FALSE(b.controller.MenuRecentesClick(int(b.controller.ListaMenuArquivos.indexOf("Máquina 1\\P3"))));
    EXPECT_EQ(b.state.NomeConfig, open);
    EXPECT_EQ(b.controller.ListaMenuArquivos.first(), "Máquina 1\\P7");
}

TEST(ConfigController, MissingHidKeepsTheItemAndMissingThermometerReleasesIt)
{
    ConfigBench b;
    Json doc = readJson(QStringLiteral(ZUNO_FIXTURES "/cfg9/") + kFixture);
    doc.erase("HID");
    doc.erase("Termometro");
    doc["Porta"] = 5001;   // a number where a text is written
    const QString path = b.machine() + "/Ponto.CFG9";
    ASSERT_TRUE(JsonFile::save(path, doc));
    // Both items are switched on beforehand, so keeping and releasing give different results.
    // applyLink can keep hid because it is told separately whether the key was there; a missing
    // thermometer key simply reads as off.
    b.host.currentLink.hid = true;
    b.host.currentLink.termometro = true;
    ASSERT_TRUE(b.controller.AbreConfig(path));
    EXPECT_TRUE(b.host.currentLink.hid);
    EXPECT_FALSE(b.host.currentLink.termometro);
    EXPECT_EQ(b.host.currentLink.porta, "5001");
}

TEST(ConfigController, FilesNamedOnTheCommandLineOpenTheirConfiguration)
{
    ConfigBench b;
    const QString cfg = b.place(kFixture);
    const QString tabFolder = b.machine() + "/Motor/V 1kHz 8k";
    QDir().mkpath(tabFolder);
    // The history names its configuration by the path below the base folder, which is enough to
    // find it.
    Json hst = Json::object();
    hst["NomeConfig"] = "Máquina 1\\Ponto Redutor.CFG9";
    ASSERT_TRUE(JsonFile::save(tabFolder + "/V 1kHz 8k.HST9", hst));
    // Left empty: the configuration has to be found through the history file in the same folder,
    // not from the signal's content.
    QFile signal(tabFolder + "/240101_120000.ZUNO8");
    ASSERT_TRUE(signal.open(QIODevice::WriteOnly));
    signal.close();
    // Exists on disk, so it is refused for its kind and not for being absent.
    QFile exe(b.machine() + "/zuno.EXE");
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    QDir().mkpath(b.machine() + "/Vazia");
    QFile lone(b.machine() + "/Vazia/240101_120000.ZUNO8");
    ASSERT_TRUE(lone.open(QIODevice::WriteOnly));
    lone.close();

    const struct { QString path; bool opens; } rows[] = {
        {cfg, true},
        {tabFolder + "/V 1kHz 8k.HST9", true},
        {tabFolder + "/240101_120000.ZUNO8", true},
        {b.machine() + "/Vazia/240101_120000.ZUNO8", false},   // no history beside it
        {b.machine() + "/Nada.CFG9", false},
        {b.machine() + "/zuno.EXE", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        // Reset for each row; otherwise a refused file would show the previous row's
        // configuration.
        b.state.NomeConfig.clear();
        b.controller.ListaMenuArquivos.clear();
        EXPECT_EQ(b.controller.openForFile(row.path), row.opens);
        EXPECT_EQ(b.state.NomeConfig, row.opens ? cfg : QString());
        // Opening this way also enters the configuration in the recent list, under its own name
        // even when a signal or history was given.
        EXPECT_EQ(b.controller.ListaMenuArquivos, row.opens ? QStringList{"Máquina 1\\Ponto Redutor"} : QStringList());
    }
}

TEST(ConfigController, PickerWarnsWhenTheFolderAlreadyHoldsAConfiguration)
{
    ConfigBench b;
    b.controller.ControlDropDownDirBaseBeforeDropUp();
    EXPECT_TRUE(b.prompter.calls.isEmpty());
    // The mixed-case extension checks that the search ignores letter case.
    b.place(kFixture, "ponto.Cfg9");
    b.controller.ControlDropDownDirBaseBeforeDropUp();
    EXPECT_EQ(b.prompter.texts(Prompter::Kind::Warning), QStringList{"Já existe uma configuração nesse diretório"});
}
