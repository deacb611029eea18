// The route transfer window offscreen: the enabling rules of both tabs, a collector export and
// import run from the buttons (worker thread, panes, busy main window), clearing after a
// scripted answer, "Cancela" during a data export, and the settings saved on close.

#include "common/iface/CollectorAlarmWriter.h"
#include "files/core/alarmstate/CollectorAlarmState.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TFrmImpExpRota.h"
#include "shell/core/MainModel.h"
#include "shell/core/settings/SettingsModel.h"
#include "signal/core/history/HistoryFile.h"
#include "tests/unit/exchange/ExchangeSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

using B = Prompter::Button;
using exchangetest::read;
using exchangetest::write;

// Each test fills the edits of a transfer window, clicks a button and waits for the finished
// signal, because the transfers run in a worker thread. Results are checked in the files of three
// folders made anew for each test: the local base, the collector card and the remote base. The
// main state, settings store and alarm writer are reached through global instances, which have to
// be in place before the window is built and outlive it.
class TestImpExpRota : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    MainModel state;
    QTemporaryDir dir;
    std::unique_ptr<SettingsModel> store;
    AlarmState::CollectorAlarmStateWriter writer;
    std::unique_ptr<TFrmImpExpRota> w;
    QString base, card, remote;
    // Numbers the folder of each test (1, 2, ...), so files left by one test are not seen by the
    // next.
    int round = 0;

    template <class T>
    T *get(const char *name)
    {
        // Looks the control up in the current window on each call, so the helpers still work after
        // a test replaces the window.
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    bool on(const char *button) { return get<QPushButton>(button)->isEnabled(); }
    // The spy is made after the click, so this relies on finished arriving through the event loop,
    // which runs inside wait, and not during the click itself. Each call waits for one more run to
    // end.
    void waitFinished()
    {
        QSignalSpy done(w.get(), &TFrmImpExpRota::finished);
        QVERIFY(done.wait(30000));
    }

private slots:
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        MainStateView::setInstance(&state);
        CollectorAlarmWriter::setInstance(&writer);
        // The locale and the decimal separator are set for the whole process, so results do not
        // depend on the machine. The card files below still write their numbers with a point.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        NumberFormat::setDecimalSeparator(u',');
    }
    void cleanupTestCase()
    {
        // These pointers lead to members of this object and must not outlast it.
        Prompter::setInstance(nullptr);
        MainStateView::setInstance(nullptr);
        CollectorAlarmWriter::setInstance(nullptr);
        SettingsStore::setInstance(nullptr);
    }
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
        const QString root = dir.filePath(QString::number(++round));
        base = root + "/base/";
        card = root + "/card";
        remote = root + "/remote";
        QDir().mkpath(base);
        QDir().mkpath(card);
        QDir().mkpath(remote);
        state.DiretorioBase = base;
        state.DiretorioBaseAlarmes = root + "/resumo/";
        // The store comes before the window, which takes its starting values from it.
        store = std::make_unique<SettingsModel>(root + "/settings/");
        SettingsStore::setInstance(store.get());
        QVERIFY(write(base + "Planta/M1/M1.CFG9",
                      exchangetest::configBytes({{"C", false, {{2, 5, 2, "2", "4", "3", "6"}}}})));
        // The route names two machines, but only M1 has a configuration in the base. The export
        // below therefore writes one point.
        QVERIFY(write(base + "Rotas/R.ROTA8", routetest::routeBytes({{"Planta\\M1\\M1"}, {"Planta\\M2\\M2"}})));
        w = std::make_unique<TFrmImpExpRota>();
        w->resize(640, 520);
    }
    void cleanup()
    {
        // The window goes first, while the store it uses still exists. The global pointer is then
        // cleared before the store is deleted, so it never points to a dead object.
        w.reset();
        SettingsStore::setInstance(nullptr);
        store.reset();
    }

    void collectorEnabling()
    {
        QVERIFY(!on("BtnExportaRotaValdrena"));
        QVERIFY(!on("BtnImportaDadosRotaValdrena"));
        QVERIFY(!on("BtnApagaDados"));
        get<QLineEdit>("FileNameEditRotaExportaValdrena")->setText(base + "Rotas/R.ROTA8");
        QVERIFY(!on("BtnExportaRotaValdrena"));   // no collector folder yet
        get<QLineEdit>("DirectoryEditColetor")->setText(card);
        QVERIFY(on("BtnExportaRotaValdrena"));
        // A route file with no points is enough here: the buttons depend on the paths, not on the
        // contents.
        QVERIFY(write(card + "/R/R.RotaQD1", "[Geral]\r\nNome=Rotas\\R\r\nNR_P=0\r\n"));
        get<QLineEdit>("FileNameEditImportDadosValdrena")->setText(card + "/R/R.RotaQD1");
        QVERIFY(on("BtnImportaDadosRotaValdrena"));
        QVERIFY(get<QCheckBox>("ChkBoxApagaAposImportar")->isEnabled());
        QVERIFY(on("BtnApagaDados"));
        get<QCheckBox>("ChkBoxApagaAposImportar")->click();
        // Once clearing is tied to the import, the separate clear button is switched off.
        QVERIFY(!on("BtnApagaDados"));
        get<QLineEdit>("DirectoryEditColetor")->setText(card + "/none");
        // The route file still exists, but without a valid collector folder the import goes off
        // again.
        QVERIFY(!on("BtnImportaDadosRotaValdrena"));
        QVERIFY(!get<QCheckBox>("ChkBoxApagaAposImportar")->isEnabled());
        // The seven notice labels.
        QCOMPARE(get<QLabel>("Label4")->text(), QStringLiteral("- Velocidade: 2kHz"));
    }

    void remoteEnabling()
    {
        get<QLineEdit>("FileNameEditExportaDadosOrigem")->setText(base + "Rotas/R.ROTA8");
        get<QLineEdit>("FileNameEditRotaExportaOrigem")->setText(base + "Rotas/R.ROTA8");
        // The route edits are filled with an existing route, so only the missing remote folder
        // keeps the buttons off.
        QVERIFY(!on("BtnExportaDadosRota"));
        QVERIFY(!on("BtnExportaRota"));
        QVERIFY(!on("BtnImportaDadosRota"));
        get<QLineEdit>("DirectoryEditBaseRemoto")->setText(remote);
        QVERIFY(on("BtnExportaDadosRota"));
        QVERIFY(on("BtnExportaRota"));
        // An existing remote folder goes into both import edits.
        QCOMPARE(get<QLineEdit>("FileNameEditRotaImportaOrigem")->text(), remote);
        QCOMPARE(get<QLineEdit>("FileNameEditImportDadosOrigem")->text(), remote);
        QVERIFY(write(remote + "/Rotas/R.ROTA8", read(base + "Rotas/R.ROTA8")));
        // Replaces the folder that was filled in automatically with the path of a route file,
        // which is what the data import needs.
        get<QLineEdit>("FileNameEditImportDadosOrigem")->setText(remote + "/Rotas/R.ROTA8");
        QVERIFY(on("BtnImportaDadosRota"));
    }

    void exportImportAndClear()
    {
        get<QLineEdit>("DirectoryEditColetor")->setText(card);
        get<QLineEdit>("FileNameEditRotaExportaValdrena")->setText(base + "Rotas/R.ROTA8");
        get<QPushButton>("BtnExportaRotaValdrena")->click();
        // Running: the other buttons are off and the main window is busy.
        QVERIFY(state.busy());
        QVERIFY(!on("BtnExportaRotaValdrena"));
        // The window is not shown in this test, so isVisible would be false all the time; isHidden
        // tells whether the bar itself was hidden.
        QVERIFY(!get<QProgressBar>("AnimateImportaExporta")->isHidden());
        waitFinished();
        QVERIFY(!state.busy());
        QVERIFY(get<QProgressBar>("AnimateImportaExporta")->isHidden());
        QCOMPARE(get<QLabel>("StatusPaneExpRotaStatus")->text(), QStringLiteral("Pronto"));
        QCOMPARE(get<QProgressBar>("ProgressStatusImportRota")->value(), 100);
        const QString routeFile = card + "/R/R.RotaQD1";
        // Compared byte for byte, line ends included: one point, matching the single file
        // R_0.QDRT1 used below.
        QCOMPARE(read(routeFile), QByteArray("[Geral]\r\nNome=Rotas\\R\r\nNR_P=1\r\nPL=0\r\n"));

        QByteArray point = read(card + "/R/R_0.QDRT1");
        // Plays the part of the collector: a reading is added behind the exported point, with its
        // fields separated by tabs.
        QVERIFY(write(card + "/R/R_0.QDRT1", point + "D_0=46000.5\t5\t1\r\n"));
        get<QLineEdit>("FileNameEditImportDadosValdrena")->setText(routeFile);
        get<QPushButton>("BtnImportaDadosRotaValdrena")->click();
        waitFinished();
        // The import files the reading under machine, channel and measurement, and the next line
        // checks the alarm state in its separate folder.
        QVERIFY(QFileInfo::exists(base + "Planta/M1/C/V 2kHz 8k/V 2kHz 8k.HST9"));
        QVERIFY(QFileInfo::exists(state.diretorioBaseAlarmes() + "Planta/M1/C.json"));

        // Clearing: Cancel does nothing, No keeps the readings.
        prompter.push(B::Cancel);
        get<QPushButton>("BtnApagaDados")->click();
        // Cancel starts no run, so waiting for finished here would only time out.
        QVERIFY(!w->running());
        QVERIFY(read(card + "/R/R_0.QDRT1").contains("D_0="));
        prompter.push(B::No);
        get<QPushButton>("BtnApagaDados")->click();
        // "No" does start a run, unlike Cancel, and it has to end before the card is read.
        waitFinished();
        QVERIFY(read(card + "/R/R_0.QDRT1").contains("D_0="));
        QCOMPARE(prompter.calls.last().text,
                 QStringLiteral("Apagar os dados Anteriores dessa Rota no Coletor? Essa opera\u00e7\u00e3o n\u00e3o pode ser desfeita."));
        // Importing with "Apaga Dados Apos Importar" clears afterwards (Yes deletes).
        get<QCheckBox>("ChkBoxApagaAposImportar")->click();
        // The answer is queued before the click because the question comes up between the import
        // and the clearing, while the test is waiting.
        prompter.push(B::Yes);
        get<QPushButton>("BtnImportaDadosRotaValdrena")->click();
        waitFinished();   // the import
        // The clearing is a second run with its own finished signal, started by the end of the
        // import and not by a click.
        waitFinished();   // the clearing
        QVERIFY(!read(card + "/R/R_0.QDRT1").contains("D_0="));
    }

    // An import that could not write every reading whole says so once and keeps the card,
    // although "Apaga Dados Apos Importar" is ticked; the next import completes the readings
    // and then offers the clearing.
    void anIncompleteImportKeepsTheCard()
    {
        get<QLineEdit>("DirectoryEditColetor")->setText(card);
        get<QLineEdit>("FileNameEditRotaExportaValdrena")->setText(base + "Rotas/R.ROTA8");
        get<QPushButton>("BtnExportaRotaValdrena")->click();
        waitFinished();
        const QString routeFile = card + "/R/R.RotaQD1";
        // Two readings a day apart. Counted in days from 30 December 1899, 46000.5 is noon on 9
        // December 2025 and 46001.5 is noon on the 10th.
        QVERIFY(write(card + "/R/R_0.QDRT1", read(card + "/R/R_0.QDRT1") + "D_0=46000.5\t5\t1\r\nD_1=46001.5\t5\t1\r\n"));
        get<QLineEdit>("FileNameEditImportDadosValdrena")->setText(routeFile);
        get<QCheckBox>("ChkBoxApagaAposImportar")->click();
        // The hook returns an error number for a step, or 0 to let it go on. Here the final rename
        // fails as if the disk were full, only for the signal file with 251210 in its path, which
        // is the second reading. The first one is written normally.
        AtomicWrite::setFaultHook([](AtomicWrite::Step step, int, const QString &target) {
            return step == AtomicWrite::Step::Rename && target.endsWith(".ZUNO8") && target.contains("251210") ? ENOSPC : 0;
        });
        get<QPushButton>("BtnImportaDadosRotaValdrena")->click();
        waitFinished();
        // The hook applies to the whole process, so it is removed before the second import, which
        // has to succeed.
        AtomicWrite::setFaultHook({});
        // One call in all: the warning came and the question about clearing did not.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].kind, Prompter::Kind::Warning);
        QVERIFY2(prompter.calls[0].text.startsWith(QStringLiteral("A importa\u00e7\u00e3o n\u00e3o foi conclu\u00edda")),
                 qPrintable(prompter.calls[0].text));
        QVERIFY2(prompter.calls[0].text.contains(QStringLiteral("1 de 2 leituras")), qPrintable(prompter.calls[0].text));
        QVERIFY(read(card + "/R/R_0.QDRT1").contains("D_1="));

        prompter.push(B::Yes);
        get<QPushButton>("BtnImportaDadosRotaValdrena")->click();
        waitFinished();   // the import
        waitFinished();   // the clearing
        // The warning from the first import plus one question now; the complete import gives no
        // further warning.
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls[1].kind, Prompter::Kind::Question);
        QVERIFY(!read(card + "/R/R_0.QDRT1").contains("D_0="));
        // Two rows and not three: the first reading, imported twice, is not entered again.
        QCOMPARE(int(History::read(base + "Planta/M1/C/V 2kHz 8k/V 2kHz 8k.HST9").rows.size()), 2);
    }

    // A channel name the collector cannot hold is exported (as "Motor ?") and named in one warning.
    void exportNamesTheCollectorCannotHold()
    {
        // The doubled backslash puts the escape itself into the configuration text, so the reader
        // has to decode it to the Greek letter expected in the warning.
        QVERIFY(write(base + "Planta/M1/M1.CFG9", exchangetest::configBytes({{"Motor \\u03a9", false, {{2, 5, 2}}}})));
        get<QLineEdit>("DirectoryEditColetor")->setText(card);
        get<QLineEdit>("FileNameEditRotaExportaValdrena")->setText(base + "Rotas/R.ROTA8");
        get<QPushButton>("BtnExportaRotaValdrena")->click();
        waitFinished();
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].kind, Prompter::Kind::Warning);
        // The warning gives the point and the channel's real name, while the card holds the one
        // with the question mark.
        QVERIFY2(prompter.calls[0].text.endsWith(QStringLiteral("Planta/M1/M1: Motor \u03a9")), qPrintable(prompter.calls[0].text));
        QVERIFY(read(card + "/R/R_0.QDRT1").contains("Nome=Motor ?\r\n"));
    }

    void cancelDuringADataExport()
    {
        // Five files in the first point and one in the second show whether a cancel stops within a
        // folder as well as between points.
        for (int f = 0; f < 5; ++f)
            QVERIFY(write(base + QStringLiteral("Planta/M1/C/V/f%1.ZUNO8").arg(f), "x"));
        QVERIFY(write(base + "Planta/M2/C/V/last.ZUNO8", "x"));
        get<QLineEdit>("DirectoryEditBaseRemoto")->setText(remote);
        get<QLineEdit>("FileNameEditExportaDadosOrigem")->setText(base + "Rotas/R.ROTA8");
        // Ticked so that the test also proves a cancelled export skips the cleaning of the source.
        get<QCheckBox>("ChkBoxLimparAposExportar")->setChecked(true);
        // The first signal-file copy waits in the worker until "Cancela" was pressed.
        std::atomic_bool reached{false}, release{false};
        // Runs in the worker and holds it at the opening of f0 until release is set. The flags are
        // atomic because both threads use them, and they are captured by reference, so the hook
        // has to be removed before this function ends.
        AtomicWrite::setFaultHook([&](AtomicWrite::Step step, int, const QString &target) {
            if (step == AtomicWrite::Step::Open && target.endsWith("f0.ZUNO8")) {
                reached = true;
                while (!release)
                    QThread::msleep(2);
            }
            return 0;
        });
        get<QPushButton>("BtnExportaDadosRota")->click();
        QVERIFY(!get<QPushButton>("BtnCancelaImpExp")->isHidden());
        // Waits until the worker is really inside the first copy; a cancel before that would test
        // something else.
        QTRY_VERIFY_WITH_TIMEOUT(reached.load(), 20000);
        // Made before the cancel, so the signal cannot be missed once the worker is let go.
        QSignalSpy done(w.get(), &TFrmImpExpRota::finished);
        get<QPushButton>("BtnCancelaImpExp")->click();
        // Only after the cancel: released earlier, the worker could already have gone on to f1.
        release = true;
        QVERIFY(done.wait(30000));
        AtomicWrite::setFaultHook({});
        // The copy under way ends; no other file of the folder, and no next point, follows.
        QCOMPARE(read(remote + "/Planta/M1/C/V/f0.ZUNO8"), QByteArray("x"));
        QVERIFY(!QFileInfo::exists(remote + "/Planta/M1/C/V/f1.ZUNO8"));
        // Nothing after the cancel: the next point is not walked, nothing is cleaned.
        QVERIFY(!QFileInfo::exists(remote + "/Planta/M2/C/V/last.ZUNO8"));
        QVERIFY(QFileInfo::exists(base + "Rotas/R.ROTA8"));
        QVERIFY(QFileInfo::exists(base + "Planta/M1/C/V/f0.ZUNO8"));
        QVERIFY(get<QPushButton>("BtnCancelaImpExp")->isHidden());
        // The data export stays off until its route edit changes.
        QVERIFY(!on("BtnExportaDadosRota"));
        // Setting the same text again would give no change signal, so a space is added first and
        // then taken away.
        get<QLineEdit>("FileNameEditExportaDadosOrigem")->setText(base + "Rotas/R.ROTA8 ");
        get<QLineEdit>("FileNameEditExportaDadosOrigem")->setText(base + "Rotas/R.ROTA8");
        QVERIFY(on("BtnExportaDadosRota"));
    }

    void settingsSavedOnClose()
    {
        get<QLineEdit>("DirectoryEditColetor")->setText(card);
        get<QLineEdit>("DirectoryEditBaseRemoto")->setText(remote);
        get<QCheckBox>("ChkBoxLimparAposExportar")->setChecked(false);
        w->show();
        w->close();
        QVERIFY(w->isHidden());
        QCOMPARE(store->values().dirColetor, card);
        QCOMPARE(store->values().dirBaseRemoto, remote);
        QCOMPARE(store->values().limpaAposExport, false);
        // Reads the file as well as the values in memory, to show that closing wrote the settings
        // to disk. The unticked box is stored as 0.
        const QByteArray file = read(store->settingsFile());
        QVERIFY(file.contains("DirBaseRemoto=" + remote.toUtf8()));
        QVERIFY(file.contains("LimpaAposExport=0"));
        // A new window starts from the stored values.
        w = std::make_unique<TFrmImpExpRota>();
        QCOMPARE(get<QLineEdit>("DirectoryEditColetor")->text(), card);
        QVERIFY(!get<QCheckBox>("ChkBoxLimparAposExportar")->isChecked());
    }
};

QTEST_MAIN(TestImpExpRota)
#include "tst_impexprota.moc"
