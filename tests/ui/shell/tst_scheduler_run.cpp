// The scheduler in the real program with the virtual machine as the link: a row of the demo
// configuration comes due, is read and saved (signal files, history rows, alarm-state file)
// without a single question, and the entry leaves the queue; every alarm row names its tab.
#include "ShellTestApp.h"

#include "common/core/StoredPath.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TfrmAgendador.h"

#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QtTest>

namespace {

QStringList filesBelow(const QString &folder, const QString &pattern)
{
    QStringList out;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

} // namespace

class TestSchedulerRun : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }

    void dueDemoRowIsReadAndSaved()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QString error;
        const QString config = main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                              app.dir.filePath("dados"), &error);
        QVERIFY2(!config.isEmpty(), qPrintable(error));
        const QString base = main->model()->DiretorioBase;
        const qsizetype shipped = filesBelow(base, "*.ZUNO8").size();   // the demo's year of readings

        ScheduleDocument doc;
        ScheduleRow row;
        row.ativo = true;
        row.arquivo = StoredPath::relativeTo(base, config);
        row.hora = "00:00:10";
        doc.rows.push_back(row);
        const QString schedule = base + "agenda.zunosch";
        QVERIFY(ScheduleFile::save(schedule, doc, nullptr));
        QVERIFY(frmAgendador);
        frmAgendador->setNomedaTabela(schedule);
        QVERIFY(frmAgendador->Abre_Agenda());
        auto *play = frmAgendador->findChild<QPushButton *>("BtnPlay");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(frmAgendador->runner().running());
        QVERIFY(main->model()->AgendadorAtivo);
        frmAgendador->runner().engine().readNow(0);

        QTRY_VERIFY_WITH_TIMEOUT(filesBelow(base, "*.ZUNO8").size() > shipped && frmAgendador->runner().engine().queue().empty()
                                     && !frmAgendador->runner().stepInProgress(),
                                 60000);
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!main->model()->AgendadorAtivo);
        const QStringList signalFiles = filesBelow(base, "*.ZUNO8");
        QVERIFY2(signalFiles.size() >= shipped + 2, qPrintable(signalFiles.join('\n')));   // a tab of each channel at least
        QVERIFY(!filesBelow(base, "*.HST9").isEmpty());
        // Nothing unread: the only rows are the alarms of the demo machine's bands. Each names the
        // tab it comes from after the point, so that tabs of one channel with the same band
        // value in alarm (the overall RMS of two line counts) give rows that tell them apart.
        const QRegularExpression pointAndTab(QStringLiteral("^\\S.* \\([EAVX] \\S+Hz \\S+\\)$"));
        QSet<QString> seen;
        for (const QStringList &r : frmAgendador->runner().statusRows()) {
            QVERIFY2(r.value(3).startsWith(QLatin1String("Alarme")), qPrintable(r.join(QLatin1String(" | "))));
            QVERIFY2(pointAndTab.match(r.value(2)).hasMatch(), qPrintable(r.join(QLatin1String(" | "))));
            const QString alarm = r.mid(2).join(QLatin1String(" | "));
            QVERIFY2(!seen.contains(alarm), qPrintable(alarm));
            seen.insert(alarm);
        }
        QVERIFY(!seen.isEmpty());
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.isEmpty() ? QString() : prompter.calls.first().text));
        // The alarm-state file of the configuration in the summary folder.
        const QString summary = main->model()->DiretorioBaseAlarmes;
        QVERIFY(!summary.isEmpty());
        QDirIterator states(summary, QDir::Files, QDirIterator::Subdirectories);
        QStringList all;
        while (states.hasNext())
            all << states.next();
        QVERIFY2(all.size() > signalFiles.size() + 2, qPrintable(all.join('\n')));
    }
};

QTEST_MAIN(TestSchedulerRun)
#include "tst_scheduler_run.moc"
