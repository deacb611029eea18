// The scheduler window with a recording host and a fixed clock: the table's buttons, the run
// behind BtnPlay (retry after a remote reset, unread rows, notice rows and mails, a pause in the
// middle of an entry), the save checks and the notices tab.

#include "common/iface/SettingsStore.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "routes/ui/TfrmAgendador.h"
#include "tests/peers/scheduler/SmtpPeer.h"
#include "tests/unit/scheduler/FakeSchedulerClock.h"
#include "tests/unit/scheduler/RecordingHosts.h"
#include "tests/support/SmallDisk.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <optional>


class TestAgendador : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_base;
    ScriptedPrompter m_prompter;

    QString base() const { return m_base.path() + "/"; }

    void touch(const QString &name)
    {
        QFile f(base() + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"Canais": [{"Abas": [{"FreqMax": 4, "NroPontos": 0, "Medias": 1}]}]})");
    }

    // A saved table of two active rows (A and B, every hour) loaded into the window.
    void loadTable(TfrmAgendador &w)
    {
        touch("A.CFG9");
        touch("B.CFG9");
        ScheduleDocument doc;
        for (const char *file : {"A.CFG9", "B.CFG9"}) {
            ScheduleRow r;
            r.ativo = true;
            r.arquivo = file;
            r.hora = "01:00:00";
            doc.rows.push_back(r);
        }
        const QString path = base() + "agenda.zunosch";
        QVERIFY(ScheduleFile::save(path, doc, nullptr));
        w.runner().engine().setDiretorioBase(base());
        w.setNomedaTabela(path);
        QVERIFY(w.Abre_Agenda());
    }

    static void doubleClick(QTableView *view, int row, int column)
    {
        view->scrollTo(view->model()->index(row, column));
        const QRect r = view->visualRect(view->model()->index(row, column));
        // An item view takes a double click only after a press on the same item.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }

    static QStringList statusColumn(QTableWidget *grid, int column)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << (grid->item(r, column) ? grid->item(r, column)->text() : QString());
        return out;
    }

private slots:
    // The run state goes into the settings file for the next start; when that file cannot be
    // written the status list says so, without a box, and the file keeps what it had. Real
    // failures of the file system: a full disk, a file system mounted read-only (both on a
    // small tmpfs, root only), and a settings folder that is a file (anyone; the permission
    // bits of a folder would not stop root).
    void runStateThatCannotBeWrittenIsListed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("full disk") << "full";
        QTest::newRow("read-only file system") << "readonly";
        QTest::newRow("folder is a file") << "notafolder";
    }
    void runStateThatCannotBeWrittenIsListed()
    {
        QFETCH(QString, how);
        struct Store : SettingsStore
        {
            SettingsValues v;
            QString file;
            const SettingsValues &values() const override { return v; }
            SettingsValues &values() override { return v; }
            QString settingsFolder() const override { return QFileInfo(file).path() + "/"; }
            QString settingsFile() const override { return file; }
            bool save(QString *) override { return true; }
            void notifyChanged() override {}
            void onChanged(QObject *, std::function<void()>) override {}
        } store;
        const QByteArray before = "[Agendador]\r\nAtivo=0\r\n";
        std::optional<SmallDisk> disk;
        if (how == "notafolder") {
            store.file = base() + "ajustes/zuno.ini";
            QFile plain(base() + "ajustes");
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write(before);
        } else {
            disk.emplace(base() + "disco-" + how, 256);
            if (!disk->mounted())
                QSKIP(disk->why().c_str());
            store.file = disk->path("zuno.ini");
            QFile f(store.file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
            f.close();
            if (how == "full")
                disk->fill(0);
            else
                QVERIFY(disk->setReadOnly(true));
        }
        SettingsStore::setInstance(&store);
        const auto detach = qScopeGuard([] { SettingsStore::setInstance(nullptr); });
        RecordingHosts hosts;
        FakeSchedulerClock clock(at(2026, 3, 11, 10, 0, 0));
        TfrmAgendador w(nullptr, &clock);
        loadTable(w);
        auto *play = w.findChild<QPushButton *>("BtnPlay");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(w.runner().running());
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!w.runner().running());
        auto *status = w.findChild<QTableWidget *>("StringGridStatus");
        QCOMPARE(statusColumn(status, 3).mid(0, 3),
                 (QStringList{"Agendador ativo não gravado", "Agendador parado não gravado", ""}));
        for (int r : {0, 1}) {   // the file and why it was not written
            QCOMPARE(status->item(r, 1)->text(), store.file);
            QVERIFY2(status->item(r, 4)->text().contains(store.file), qPrintable(status->item(r, 4)->text()));
        }
        QVERIFY(m_prompter.calls.isEmpty());
        if (disk)
            disk->freeAll();
        QFile kept(how == "notafolder" ? base() + "ajustes" : store.file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }

    // A start that resumes the run may find nobody at the screen: a schedule it cannot read
    // asks nothing, the status list names the file and why, and the run does not start.
    void resumedStartWithADamagedTableAsksNothing()
    {
        RecordingHosts hosts;
        FakeSchedulerClock clock(at(2026, 3, 11, 10, 0, 0));
        TfrmAgendador w(nullptr, &clock);
        const QString path = base() + "danificada.zunosch";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"Config\": [");
        f.close();
        QVERIFY(!w.startFromFile(path));
        QVERIFY(!w.runner().running());
        QVERIFY2(m_prompter.calls.isEmpty(), qPrintable(m_prompter.calls.value(0).text));
        auto *status = w.findChild<QTableWidget *>("StringGridStatus");
        QCOMPARE(statusColumn(status, 3), (QStringList{QString::fromUtf8("Não Lido"), ""}));
        QCOMPARE(status->item(0, 1)->text(), path);
        QVERIFY2(status->item(0, 4)->text().contains("danificada.zunosch"), qPrintable(status->item(0, 4)->text()));
        QVERIFY(w.NomedaTabela().isEmpty());
    }

    void initTestCase() { Prompter::setInstance(&m_prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init()
    {
        m_prompter.answers.clear();
        m_prompter.calls.clear();
    }

    void runRetriesAfterAResetThenReportsUnreadAndAlarms()
    {
        RecordingHosts hosts;
        hosts.channelsOf = {{"A.CFG9", 1}, {"B.CFG9", 1}};
        hosts.internet = true;
        hosts.address = "127.0.0.1";
        // A reads at the first try and finds a band in alarm; B fails twice.
        hosts.failures = {true, false, false};
        hosts.onRead = [&](int) {
            if (hosts.opened.endsWith("A.CFG9"))
                AlarmSink::instance()->appendAlarmTexts({"Motor LA", "RMS", "7,20", "4,50", "7,10", "Alarme 1"});
        };
        FakeSchedulerClock clock(at(2026, 3, 11, 10, 0, 0));
        TfrmAgendador w(nullptr, &clock);
        loadTable(w);
        QStringList mails;
        w.runner().setMailSender([&](const SmtpMail::Settings &, const QString &, const QString &body) {
            mails << body;
            return SmtpMail::Result{true, QString()};
        });
        w.model().email().enviar = true;

        auto *play = w.findChild<QPushButton *>("BtnPlay");
        auto *grid = w.findChild<QTableView *>("GridAgenda");
        auto *status = w.findChild<QTableWidget *>("StringGridStatus");
        QVERIFY(play && grid && status);
        QCOMPARE(play->text(), QString("Inicia"));
        QCOMPARE(w.findChild<QToolButton *>("tlbtnFont")->text(), QString("Fonte"));   // in the program's own language
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        QCOMPARE(play->text(), QString("Pausa"));
        QVERIFY(!hosts.readingControls);
        QVERIFY(w.findChild<QToolButton *>("tlbtnLerAgora")->isEnabled());

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        doubleClick(grid, 0, ScheduleModel::ColRestante);
        grid->setCurrentIndex(w.model().index(1, ScheduleModel::ColArquivo));
        QTest::mouseClick(w.findChild<QToolButton *>("tlbtnLerAgora"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(hosts.log.size() >= 6 && w.runner().engine().queue().empty()
                                     && !w.runner().stepInProgress(), 5000);
        QCOMPARE(hosts.log, (QStringList{"open A.CFG9", "read 0", "save 0", "open B.CFG9", "read 0",
                                         "reset 7f000001", "read 0"}));
        QCOMPARE(statusColumn(status, 3), (QStringList{"Alarme 1", QString::fromUtf8("Não Lido"), ""}));
        QCOMPARE(statusColumn(status, 1).mid(0, 2), (QStringList{"A.CFG9", "B.CFG9"}));
        QCOMPARE(statusColumn(status, 4).first(), QString("RMS"));
        QCOMPARE(mails.size(), 2);
        QVERIFY(mails[0].startsWith("Em "));
        QVERIFY(mails[1].endsWith(QString::fromUtf8("B.CFG9 Não Lido")));

        // What the status tab shows, kept as agendador-status.png in the working folder.
        PageControlTo(w, 1);
        w.resize(900, 400);
        QVERIFY(w.grab().save("agendador-status.png"));
        QTest::mouseClick(play, Qt::LeftButton);
        QCOMPARE(play->text(), QString("Inicia"));
        QVERIFY(hosts.readingControls);
        // "Limpar histórico" leaves the empty row only.
        PageControlTo(w, 1);
        QTest::mouseClick(w.findChild<QToolButton *>("BtnLimpaStatus"), Qt::LeftButton);
        QCOMPARE(status->rowCount(), 1);
    }

    static void PageControlTo(TfrmAgendador &w, int tab) { w.findChild<QTabWidget *>("PageControl")->setCurrentIndex(tab); }

    void pauseDuringTheFirstOfThreeChannelWindows()
    {
        RecordingHosts hosts;
        hosts.channelsOf = {{"A.CFG9", 3}};
        FakeSchedulerClock clock(at(2026, 3, 11, 10, 0, 0));
        TfrmAgendador w(nullptr, &clock);
        loadTable(w);
        auto *play = w.findChild<QPushButton *>("BtnPlay");
        hosts.onRead = [&](int ch) {
            if (ch == 0)
                QTest::mouseClick(play, Qt::LeftButton);
        };
        QSignalSpy stopped(&w, &TfrmAgendador::agendadorParou);
        QTest::mouseClick(play, Qt::LeftButton);
        w.runner().engine().readNow(0);
        QVERIFY(stopped.wait(5000));
        QCOMPARE(hosts.log, (QStringList{"open A.CFG9", "read 0", "save 0"}));
        QVERIFY(w.runner().engine().queue().empty());
        QVERIFY(!play->isChecked());
        QCOMPARE(stopped.count(), 1);
    }

    void startWithUnsavedChangesSavesInsteadAndSaveChecksLimits()
    {
        RecordingHosts hosts;
        FakeSchedulerClock clock(at(2026, 3, 11, 10, 0, 0));
        TfrmAgendador w(nullptr, &clock);
        loadTable(w);
        auto *play = w.findChild<QPushButton *>("BtnPlay");
        QTest::mouseClick(w.findChild<QToolButton *>("tlbtnAdicionar"), Qt::LeftButton);
        QCOMPARE(w.model().rowCount(), 3);
        w.model().rows()[1].rpmMin = "3000";
        w.model().rows()[1].rpmMax = "1000";
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!play->isChecked());
        QVERIFY(!w.runner().running());
        QCOMPARE(m_prompter.texts(Prompter::Kind::Warning), QStringList{"Verifique os valores na linha 2"});
        w.model().rows()[1].rpmMax = "0";   // one limit only is fine
        const QString path = base() + "nova";
        m_prompter.push(path);
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!play->isChecked());   // the save runs, the run does not start
        QVERIFY(QFile::exists(path + ".zunosch"));
        QCOMPARE(w.NomedaTabela(), path + ".zunosch");
        QVERIFY(w.model().salvou());
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(w.runner().running());
        QTest::mouseClick(play, Qt::LeftButton);
        // A changed table asks before another file is opened.
        QTest::mouseClick(w.findChild<QToolButton *>("tlbtnAdicionar"), Qt::LeftButton);
        m_prompter.push(Prompter::Button::No);
        m_prompter.push(QString());
        QTest::mouseClick(w.findChild<QToolButton *>("tlbtnAbrir"), Qt::LeftButton);
        const auto asked = std::count_if(m_prompter.calls.cbegin(), m_prompter.calls.cend(), [](const auto &c) {
            return c.kind == Prompter::Kind::Question && c.title == "A Tabela do Agendador foi alterada";
        });
        QCOMPARE(asked, 1);
    }

    void tableButtonsAndEdits()
    {
        FakeSchedulerClock clock(at(2026, 3, 11, 10, 0, 0));
        TfrmAgendador w(nullptr, &clock);
        loadTable(w);
        w.resize(1000, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *grid = w.findChild<QTableView *>("GridAgenda");
        auto *add = w.findChild<QToolButton *>("tlbtnAdicionar");
        auto *remove = w.findChild<QToolButton *>("tlbtnRemover");

        // A new row: unchecked, an interval, five minutes of postponement.
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(w.model().rowCount(), 3);
        QCOMPARE(w.model().rows()[2].adiar, QString("00:05:00"));
        QVERIFY(!w.model().salvou());
        // A row whose file does not exist cannot be ticked.
        QVERIFY(w.model().setData(w.model().index(2, ScheduleModel::ColAtivo), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!w.model().rows()[2].ativo);
        // Two clicks on its empty file cell choose one; a file already listed is refused.
        m_prompter.push(base() + "A.CFG9");
        doubleClick(grid, 2, ScheduleModel::ColArquivo);
        QCOMPARE(m_prompter.texts(Prompter::Kind::Warning),
                 QStringList{QString::fromUtf8("O Aquivo \"A.CFG9\" já se encontra na lista")});
        touch("C.CFG9");
        m_prompter.push(base() + "C.CFG9");
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        doubleClick(grid, 2, ScheduleModel::ColArquivo);
        QCOMPARE(w.model().rows()[2].arquivo, QString("C.CFG9"));
        QCOMPARE(w.model().rows()[2].estimado, QString("00:00:07"));   // 3 s + 4 s + 1024 x 0.4 ms
        QVERIFY(w.model().setData(w.model().index(2, ScheduleModel::ColAtivo), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(w.model().rows()[2].ativo);
        // A daily row shows the time to its next run.
        QVERIFY(w.model().setData(w.model().index(2, ScheduleModel::ColPeriodo), "Todo Dia", Qt::EditRole));
        QVERIFY(w.model().setData(w.model().index(2, ScheduleModel::ColHora), "08:00:00", Qt::EditRole));
        QCOMPARE(w.model().rows()[2].restante, QString("22:00:00"));
        // "Remover" takes the current row; the others keep their estimates.
        grid->setCurrentIndex(w.model().index(0, 1));
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(w.model().rowCount(), 2);
        QCOMPARE(w.model().rows()[1].arquivo, QString("C.CFG9"));
        QCOMPARE(w.model().rows()[1].estimado, QString("00:00:07"));
        // The table's buttons work on the table's tab only; the status buttons show on the status tab.
        PageControlTo(w, 1);
        QVERIFY(!add->isEnabled() && !remove->isEnabled());
        QTRY_VERIFY(w.findChild<QToolButton *>("BtnLimpaStatus")->isVisible());
        PageControlTo(w, 0);
        QVERIFY(add->isEnabled());
        QTRY_VERIFY(!w.findChild<QToolButton *>("BtnLimpaStatus")->isVisible());
        // The help panel.
        auto *help = w.findChild<QWidget *>("pnlHelpAgenda");
        QVERIFY(!help->isVisible());
        QTest::mouseClick(w.findChild<QToolButton *>("BtnHelpAgenda"), Qt::LeftButton);
        QVERIFY(help->isVisible());
    }

    void switchingNoticesOnChecksTheFields()
    {
        FakeSchedulerClock clock(at(2026, 3, 11, 10, 0, 0));
        TfrmAgendador w(nullptr, &clock);
        auto *enviar = w.findChild<QCheckBox *>("CheckBoxEnviaremail");
        auto set = [&](const char *name, const QString &text) { w.findChild<QLineEdit *>(name)->setText(text); };
        struct Step { const char *field; QString value; QString message; };
        const Step steps[] = {
            {"lbledtUsuario", "", QString::fromUtf8("Defina o usuário de email")},
            {"lbledtUsuario", "estacao", QString::fromUtf8("O email estacao não é válido")},
            {"lbledtUsuario", "estacao@planta.local", "Informe a Senha de email"},
            {"lbledtSenha", "x", QString::fromUtf8("Defina uma Porta de Comunicação")},
            {"lbledtPorta", "25", "Informe o SMTP"},
            {"lbledtSMTPHost", "127.0.0.1", QString::fromUtf8("Informe o(s) destinatário(s)")},
            {"lbledtDestinatario", "a@b.cd; ruim", QString::fromUtf8("O email ruim não é válido")},
        };
        for (const Step &s : steps) {
            set(s.field, s.value);
            m_prompter.calls.clear();
            QTest::mouseClick(enviar, Qt::LeftButton);
            QVERIFY(!enviar->isChecked());
            QCOMPARE(m_prompter.texts(Prompter::Kind::Warning), QStringList{s.message});
        }
        set("lbledtDestinatario", "a@b.cd; c@d.ef");
        m_prompter.calls.clear();
        QTest::mouseClick(enviar, Qt::LeftButton);
        QVERIFY(enviar->isChecked());
        QVERIFY(w.model().document().email.enviar);
        QVERIFY(m_prompter.calls.isEmpty());
    }

    void testMailThroughALocalServer()
    {
        SmtpPeer server("estacao@planta.local", "s3nha");
        QVERIFY(server.port() > 0);
        FakeSchedulerClock clock(at(2026, 3, 11, 10, 0, 0));
        TfrmAgendador w(nullptr, &clock);
        auto set = [&](const char *name, const QString &text) { w.findChild<QLineEdit *>(name)->setText(text); };
        auto *button = w.findChild<QPushButton *>("BtnEnviaEmailTeste");
        set("lbledtSMTPHost", "127.0.0.1");
        set("lbledtPorta", QString::number(server.port()));
        set("lbledtUsuario", "estacao@planta.local");
        set("lbledtDestinatario", "chefe@planta.local");
        QTest::mouseClick(button, Qt::LeftButton);   // the password is missing
        QCOMPARE(m_prompter.texts(Prompter::Kind::Warning), QStringList{"Faltam dados"});
        // The default asks for STARTTLS, which this server does not offer: nothing goes out, not
        // even the password; the failure is told.
        auto *seguranca = w.findChild<QComboBox *>("cmbSeguranca");
        QCOMPARE(SmtpMail::Security(seguranca->currentData().toInt()), SmtpMail::Security::StartTlsRequired);
        set("lbledtSenha", "s3nha");
        m_prompter.calls.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_prompter.texts(Prompter::Kind::Warning).size(), 1);
        QVERIFY(m_prompter.texts(Prompter::Kind::Warning).first().startsWith("Falha no envio"));
        QVERIFY(server.authAttempts().isEmpty());
        QCOMPARE(server.count(), 0);
        // "none" chosen for this server, without authentication.
        seguranca->setCurrentIndex(seguranca->findData(int(SmtpMail::Security::None)));
        QCOMPARE(w.model().document().email.seguranca, SmtpMail::Security::None);
        w.findChild<QCheckBox *>("chckbxAutenticacao")->setChecked(false);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(w.findChild<QLabel *>("StatusEmail")->text(), QString("Enviado com sucesso"));
        QVERIFY(server.authAttempts().isEmpty());
        QVERIFY(button->isEnabled());
        QVERIFY(server.message(1).data.contains("Como teste do monitor QD510"));
        // A port nobody listens on: the failure is told, the button is back.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const int closed = probe.serverPort();
        probe.close();
        set("lbledtPorta", QString::number(closed));
        m_prompter.calls.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        const QStringList warnings = m_prompter.texts(Prompter::Kind::Warning);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].startsWith("Falha no envio"));
        QVERIFY(button->isEnabled());
    }
};

QTEST_MAIN(TestAgendador)
#include "tst_agendador.moc"
