// The scheduler in the real program with the virtual machine as the link: a row of the demo
// configuration comes due, is read and saved (signal files, history rows, alarm-state file)
// without a single question, and the entry leaves the queue; every alarm row names its tab. A
// row whose folder has gone is reported in the status list and by mail, with the program's real
// message boxes in place and none of them ever shown.
#include "ShellTestApp.h"

#include "platform/core/json/JsonFile.h"
#include "platform/ui/prompt/QtPrompter.h"
#include "tests/peers/scheduler/SmtpPeer.h"

#include "common/core/StoredPath.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TfrmAgendador.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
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

    void missingFolderNeverWaitsOnAMessageBox()
    {
        QtPrompter boxes;
        Prompter::setInstance(&boxes);
        const auto restore = qScopeGuard([this] { Prompter::setInstance(&prompter); });
        SmtpPeer server("estacao@planta.local", "s3nha");
        QVERIFY(server.port() > 0);
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QString error;
        const QString config = main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                              app.dir.filePath("dados"), &error);
        QVERIFY2(!config.isEmpty(), qPrintable(error));
        const QString base = main->model()->DiretorioBase;
        // A machine folder the schedule names, gone (renamed elsewhere) before its row is read.
        const QString gone = base + "Sumida";
        QVERIFY(QDir().mkpath(gone));
        QVERIFY(QFile::copy(config, gone + "/Mancais do motor.CFG9"));

        ScheduleDocument doc;
        ScheduleRow row;
        row.ativo = true;
        row.arquivo = "Sumida\\Mancais do motor.CFG9";
        row.hora = "01:00:00";
        doc.rows.push_back(row);
        doc.email.enviar = true;
        doc.email.host = "127.0.0.1";
        doc.email.porta = QString::number(server.port());
        doc.email.usuario = "estacao@planta.local";
        doc.email.senha = "s3nha";
        doc.email.destino = "chefe@planta.local";
        doc.email.seguranca = SmtpMail::Security::None;   // the local server speaks no TLS
        doc.email.temSeguranca = true;
        const QString schedule = base + "agenda.zunosch";
        QVERIFY(ScheduleFile::save(schedule, doc, nullptr));
        frmAgendador->setNomedaTabela(schedule);
        QVERIFY(frmAgendador->Abre_Agenda());
        QVERIFY(QDir(gone).removeRecursively());

        // Any box that comes up is noted and closed, so that a failing run still ends.
        QStringList shown;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (!modal && w->isVisible() && (qobject_cast<QMessageBox *>(w) || qobject_cast<QDialog *>(w))
                    && w->isModal())
                    modal = w;
            if (!modal)
                return;
            const auto *box = qobject_cast<QMessageBox *>(modal);
            shown << (box ? box->text() : modal->objectName());
            modal->close();
        });
        watch.start(50);

        auto *play = frmAgendador->findChild<QPushButton *>("BtnPlay");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(frmAgendador->runner().running());
        auto *lerAgora = frmAgendador->findChild<QToolButton *>("tlbtnLerAgora");
        QVERIFY(lerAgora && lerAgora->isEnabled());
        lerAgora->click();
        QTRY_VERIFY_WITH_TIMEOUT(!frmAgendador->runner().statusRows().empty() && frmAgendador->runner().engine().queue().empty()
                                     && !frmAgendador->runner().stepInProgress(),
                                 30000);
        QTest::mouseClick(play, Qt::LeftButton);
        watch.stop();
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(" | ")));

        const QStringList first = frmAgendador->runner().statusRows().front();
        QCOMPARE(first.value(1), QStringLiteral("Sumida\\Mancais do motor.CFG9"));
        QCOMPARE(first.value(3), QStringLiteral("Não Lido"));
        QVERIFY2(first.value(4).contains("Sumida"), qPrintable(first.join(" | ")));
        // The mail tells the row and why it was not read (the configuration's full path).
        QTRY_VERIFY_WITH_TIMEOUT(server.count() >= 1, 10000);
        const QByteArray body = QByteArray(server.message(1).data).replace("=\r\n", "").replace("=3D", "=");
        QVERIFY2(body.contains("Sumida\\Mancais do motor.CFG9"), body.constData());
        QVERIFY2(body.contains("Sumida/Mancais do motor.CFG9"), body.constData());
    }
};

QTEST_MAIN(TestSchedulerRun)
#include "tst_scheduler_run.moc"
