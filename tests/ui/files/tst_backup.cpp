// The file browser's backup as the user starts it, offscreen: the question and the target
// folder through the prompter, refusals, the button and the program held while it runs, and
// the closing summary.

#include "files/ui/BackupRunner.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/MainModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs BackupRunner::start on a small measurement tree that init builds anew for each test, with a
// scripted prompter in place of the dialogs and a MainModel holding the program's busy state.
// Answers are pushed before the start, since the runner asks for them along the way, and the
// recorded calls are checked afterwards. A start that goes through returns a job whose finished
// signal ends the wait; a refused one returns null and has to leave the button enabled and the
// measurements in place.
class TestBackup : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    MainModel state;
    QTemporaryDir dir;
    // Both are set by init as sister folders, so the usual target is never inside the base; only
    // the refusal case builds one that is.
    QString base, target;
    int round = 0;

    // Creates the missing folders first, because QFile does not. A failure ends the whole program
    // through qFatal, as a QVERIFY here would only return from the helper.
    void write(const QString &path, const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(data);
    }

private slots:
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        MainStateView::setInstance(&state);
    }
    void cleanupTestCase()
    {
        // The instances point at members of this object, so they are taken off before it is
        // destroyed.
        Prompter::setInstance(nullptr);
        MainStateView::setInstance(nullptr);
    }
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
        // Each test gets its own numbered folder, 1, 2 and so on, in the one temporary directory,
        // so files moved by an earlier run cannot change the counts of a later one.
        const QString root = dir.filePath(QString::number(++round));
        base = root + QStringLiteral("/base");
        target = root + QStringLiteral("/backup");
        QDir().mkpath(target);
        // Two measurements and one history: the summary has to report 2 moved and 1 copied.
        write(base + "/Plant/Pump/MTR/V 1kHz 8k/170310_142205.ZUNO8", "a");
        write(base + "/Plant/Pump/MTR/V 1kHz 8k/170311_142205.ZUNO8", "b");
        write(base + "/Plant/Pump/MTR/V 1kHz 8k/V 1kHz 8k.HST9", "{}");
    }

    void runsInTheBackgroundAndSumsUp()
    {
        QWidget window;
        QPushButton button(QStringLiteral("Backup"), &window);
        prompter.push(Prompter::Button::Yes);
        prompter.push(target);
        BackupRunner::BackupJob *job = BackupRunner::start(&window, base, &button);
        QVERIFY(job);
        // The spy is connected after start has returned, so the test relies on the job ending only
        // once the event loop runs again. The checks of the held button and busy state rest on the
        // same order.
        QSignalSpy done(job, &BackupRunner::BackupJob::finished);
        QVERIFY(!button.isEnabled());
        QVERIFY(state.busy());
        QVERIFY(done.wait(30000));
        QVERIFY(button.isEnabled());
        // The progress dialog goes with the job (it may still be inside its own event pumping
        // when the job ends: run repeatedly, this test crashed there).
        QTRY_VERIFY(!window.findChild<QProgressDialog *>(QStringLiteral("ProgressBackup")));
        QVERIFY(!state.busy());

        QCOMPARE(prompter.calls.size(), 3);
        QCOMPARE(prompter.calls[0].kind, Prompter::Kind::Question);
        QCOMPARE(prompter.calls[0].title, QStringLiteral("ATENÇÃO"));
        QVERIFY(prompter.calls[0].text.startsWith(QStringLiteral("Tem certeza que deseja efetuar o backup")));
        QCOMPARE(prompter.calls[1].kind, Prompter::Kind::Folder);
        QCOMPARE(prompter.calls[2].kind, Prompter::Kind::Information);
        const QString summary = prompter.calls[2].text;
        QVERIFY(summary.startsWith(QStringLiteral("Transferência concluída")));
        QVERIFY(summary.contains(QStringLiteral("Arquivos de medição movidos: 2")));
        QVERIFY(summary.contains(QStringLiteral("Arquivos de histórico copiados: 1")));
        QVERIFY(summary.contains(QStringLiteral("Falhas: 0")));
        // A moved measurement keeps its path below the root and is gone from the base.
        QVERIFY(QFileInfo::exists(target + "/Plant/Pump/MTR/V 1kHz 8k/170311_142205.ZUNO8"));
        QVERIFY(!QFileInfo::exists(base + "/Plant/Pump/MTR/V 1kHz 8k/170311_142205.ZUNO8"));
    }

    void declinedRefusedOrBusyStartsNothing()
    {
        QPushButton button;
        const struct
        {
            const char *name;
            // An empty QString answers the folder question as a dialog closed without a choice.
            QList<ScriptedPrompter::Answer> answers;
            bool busy;
            Prompter::Kind last;
        } cases[] = {
            {"declined", {Prompter::Button::No}, false, Prompter::Kind::Question},
            {"no folder chosen", {Prompter::Button::Yes, QString()}, false, Prompter::Kind::Folder},
            {"target inside the base", {Prompter::Button::Yes, base + "/Plant/bk"}, false, Prompter::Kind::Warning},
            {"another operation runs", {}, true, Prompter::Kind::Warning},
        };
        for (const auto &c : cases) {
            prompter.answers.clear();
            prompter.calls.clear();
            for (const auto &a : c.answers)
                prompter.push(a);
            if (c.busy)
                state.beginBusy();
            QVERIFY2(!BackupRunner::start(nullptr, base, &button), c.name);
            if (c.busy)
                state.endBusy();
            // The kind of the last call tells how far the start got: "declined" stops at the
            // question, while a busy program gives a warning with no answer used.
            QVERIFY2(!prompter.calls.isEmpty() && prompter.calls.last().kind == c.last, c.name);
            QVERIFY2(button.isEnabled(), c.name);
            QVERIFY2(QFileInfo::exists(base + "/Plant/Pump/MTR/V 1kHz 8k/170310_142205.ZUNO8"), c.name);
        }
        QVERIFY(!QFileInfo::exists(base + "/Plant/bk"));
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
