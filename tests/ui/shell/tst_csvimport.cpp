// "Importar CSV Tempo" from the main window: the import of a small file into a temporary base
// folder, the point reopened into its channel window, the question about a changed
// configuration, Esc ending after the current line, and the refusal while busy.
#include "ShellTestApp.h"

#include "channels/ui/TFrmCanal.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "signal/core/history/TabHistory.h"
#include "signal/ui/TFrameSinal.h"

#include <QAction>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <numbers>

using B = Prompter::Button;

namespace {

// One measurement line in the eleven columns of Header: the first ten are joined here, and the
// last, Dados, is the run of 1024 samples with a semicolon before each.
QByteArray record(const QByteArray &point, const QByteArray &unit, double amp)
{
    // The import drops the first folder of this path: "\Hierarquia\Plant\Pump 1\P0A" ends up below
    // the base folder as "Plant/Pump 1". The metadata uses decimal commas.
    QByteArray l = "\\Hierarquia\\Plant\\Pump 1\\" + point + ";45000,25;" + unit + ";Pico;1;1024;0,4096;30;;" + unit;
    // A 50 Hz sine sampled at 2500 per second: 1024 / 2500 = 0.4096 s, which agrees with the T
    // column. Unlike the metadata, the samples carry a decimal point.
    for (int i = 0; i < 1024; ++i)
        l += ";" + QByteArray::number(amp * std::sin(2 * std::numbers::pi * 50 * i / 2500.0), 'f', 5);
    return l + "\r\n";
}

const QByteArray Header = "Caminho;Data;Unidade;Det;Canal;N;T;Hz;Proc;Uni;Dados\r\n";

} // namespace

class TestCsvImport : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    QTemporaryDir data;

    // Replaces the previous test's file, since WriteOnly truncates. The QFile closes on return, so
    // the bytes are on disk before the import opens the path.
    QString writeCsv(const QByteArray &bytes)
    {
        const QString path = data.filePath("import.csv");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // Ends in a slash because the tests append relative paths to it directly.
    QString base() const { return data.filePath("Base/"); }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init()
    {
        // The prompter is shared by all tests; an answer left unused by one would be taken by the
        // next.
        prompter.answers.clear();
        prompter.calls.clear();
        QDir(data.filePath("Base")).removeRecursively();
        QDir().mkpath(base());
    }

    // Three lines, two outcomes: both "Motor LAA" lines go to the point "Motor LA", their final A
    // dropped from the name, while "Motor LAX" is refused and listed.
    void importsFromTheMenuAndReopens()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        main->model()->DiretorioBase = base();
        const QString csv = writeCsv(Header + record("Motor LAA", "g", 0.3) + record("Motor LAX", "g", 1)
                                     + record("Motor LAA", "mm/s", 2));
        // Queued before the trigger, because the whole import, file dialog included, runs inside
        // trigger().
        prompter.push(csv);
        main->findChild<QAction *>("ImportarCSVTempo")->trigger();

        QCOMPARE(prompter.texts(Prompter::Kind::OpenFile).size(), 1);
        const QStringList warnings = prompter.texts(Prompter::Kind::Warning);
        // QCOMPARE would show just the two sizes, so the texts are printed first.
        if (warnings.size() != 1)
            qWarning() << warnings;
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].startsWith("Lista de arquivos com erros"));
        // The import itself leaves no window open and no configuration loaded.
        QVERIFY(main->FCanal.isEmpty());
        QVERIFY(main->model()->NomeConfig.isEmpty());
        QVERIFY(!main->acquisition().busyFlag());
        // The entry names the location as resolved below the base folder.
        QFile errors(data.filePath("importErro.TXT"));
        QVERIFY(errors.open(QIODevice::ReadOnly));
        // Compares the whole file, so a second entry would fail too. cleanPath removes the
        // trailing slash of base(), which keeps the joined path free of a double one.
        QCOMPARE(errors.readAll(), (QDir::cleanPath(base()) + "/Plant/Pump 1/Motor LAX\r\n").toUtf8());

        const QString cfg = base() + "Plant/Pump 1/Ponto Motor LA.CFG9";
        QVERIFY(main->AbreConfig(cfg));
        QCOMPARE(main->FCanal.size(), 1);
        TFrmCanal *w = main->FCanal[0];
        // One tab for each unit, g and mm/s, each with a single history row.
        QCOMPARE(w->tabCount(), 2);
        QCOMPARE(w->frame(0)->setup().modeIndex, 1);
        QCOMPARE(w->frame(1)->setup().modeIndex, 2);
        QCOMPARE(w->frame(0)->history().model()->rowCount(), 1);
        QCOMPARE(w->frame(1)->history().model()->rowCount(), 1);
    }

    void changedConfigurationIsAskedFirst()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        main->model()->DiretorioBase = base();
        QCOMPARE(main->NovaJanela(), 0);
        main->model()->MudouConfig = true;
        // Cancel must stop the command before the file dialog, with the open window kept.
        prompter.push(B::Cancel);
        main->findChild<QAction *>("ImportarCSVTempo")->trigger();
        QCOMPARE(prompter.texts(Prompter::Kind::Question), QStringList{"Salvar as Alterações?"});
        QVERIFY(prompter.texts(Prompter::Kind::OpenFile).isEmpty());
        QCOMPARE(main->FCanal.size(), 1);   // nothing closed

        prompter.calls.clear();
        // Answers are used in the order of the prompts: the question first, then the file dialog.
        prompter.push(B::No);
        // A file with a header and no records counts as a successful import.
        prompter.push(writeCsv(Header));
        main->findChild<QAction *>("ImportarCSVTempo")->trigger();
        QCOMPARE(prompter.texts(Prompter::Kind::Information), QStringList{"Arquivo importado com sucesso."});
        QVERIFY(main->FCanal.isEmpty());
    }

    void escEndsAfterTheCurrentLine()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        main->model()->DiretorioBase = base();
        const QString csv = writeCsv(Header + record("P0A", "mm/s", 1) + record("P1A", "mm/s", 1) + record("P2A", "mm/s", 1));
        prompter.push(csv);
        // Esc arrives while the first line's events are processed
        QTimer::singleShot(0, main, [main] { main->findChild<QAction *>("ActStop")->trigger(); });
        // The zero timer can fire only when events are processed, here from within the import, so
        // the stop lands after P0 is begun and before P1.
        main->findChild<QAction *>("ImportarCSVTempo")->trigger();
        QVERIFY(QFile::exists(base() + "Plant/Pump 1/Ponto P0.CFG9"));
        QVERIFY(!QFile::exists(base() + "Plant/Pump 1/Ponto P1.CFG9"));
        QVERIFY(main->FCanal.isEmpty());
        // A stopped import still ends with the success message.
        QCOMPARE(prompter.texts(Prompter::Kind::Information), QStringList{"Arquivo importado com sucesso."});
    }

    void refusedWhileBusy()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        main->model()->DiretorioBase = base();
        // busyFlag() returns a reference, so the test can pretend an acquisition is running
        // without starting one.
        main->acquisition().busyFlag() = true;
        main->findChild<QAction *>("ImportarCSVTempo")->trigger();
        QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList{"O ZUNO está Adquirindo"});
        QVERIFY(prompter.texts(Prompter::Kind::OpenFile).isEmpty());
        main->acquisition().busyFlag() = false;
    }
};

QTEST_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
