/*
 * Drives the real dialogs behind QtPrompter from a timer, because a prompt call blocks in the
 * dialog's own event loop until it is answered. A test first arms onDialog with an action, then
 * makes the prompt call, and afterwards checks the returned value and what the action copied out
 * of the dialog. Arming has to come first, since nothing after the call runs while the dialog is
 * open. The filter conversion is checked apart from this, as a plain string function.
 */
#include "platform/ui/prompt/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

using Button = Prompter::Button;

namespace {

// Runs `act` on the modal dialog as soon as it is shown.
void onDialog(std::function<void(QWidget *)> act)
{
    // On the heap because it outlives this function: it fires inside the prompt call made later.
    // It repeats every 10 ms, as the dialog may not be up at the first tick.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            // Stopped before the action, so one arming serves one dialog even if the action runs
            // events. Deletion is deferred because this code runs inside the timer's own signal.
            poll->stop();
            poll->deleteLater();
            act(w);
        }
    });
    poll->start();
}

} // namespace

class QtPrompterTest : public QObject
{
    Q_OBJECT

private slots:
    void questionReturnsTheButtonClicked()
    {
        QtPrompter p;
        QString shownText;
        bool noIsDefault = false;
        onDialog([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            shownText = box->text();
            // Read while the box is alive; the captured locals are checked after the call has
            // returned.
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(p.question("Confirmação", "Arquivo já existe. Reescrever?", {Button::Yes, Button::No}, Button::No),
                 Button::Yes);
        QCOMPARE(shownText, QStringLiteral("Arquivo já existe. Reescrever?"));
        QVERIFY(noIsDefault);
    }

    void questionClosedWithoutAnswerChangesNothing_data()
    {
        QTest::addColumn<QList<Button>>("buttons");
        QTest::addColumn<Button>("expected");
        QTest::newRow("yes/no") << QList<Button>{Button::Yes, Button::No} << Button::No;
        QTest::newRow("yes/no/cancel") << QList<Button>{Button::Yes, Button::No, Button::Cancel} << Button::Cancel;
        QTest::newRow("abort/retry/ignore") << QList<Button>{Button::Abort, Button::Retry, Button::Ignore}
                                            << Button::Abort;
    }
    void questionClosedWithoutAnswerChangesNothing()
    {
        QFETCH(QList<Button>, buttons);
        QFETCH(Button, expected);
        QtPrompter p;
        onDialog([](QWidget *w) { w->close(); });
        // The default passed is the first button, Yes in the first two rows, so closing must not
        // simply give back the default. In the abort row the two coincide.
        QCOMPARE(p.question("t", "q?", buttons, buttons.first()), expected);
    }

    void messagesShowTheirText()
    {
        QtPrompter p;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        onDialog([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        p.error("Erro", "Erro ao salvar arquivo");
        QCOMPARE(text, QStringLiteral("Erro ao salvar arquivo"));
        QCOMPARE(icon, QMessageBox::Critical);
    }

    void textIsTypedOrCancelled()
    {
        QtPrompter p;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        onDialog([&](QWidget *w) {
            auto *dlg = qobject_cast<QInputDialog *>(w);
            QVERIFY(dlg);
            echo = dlg->textEchoMode();
            QCOMPARE(dlg->textValue(), QStringLiteral("Canal 1"));
            dlg->setTextValue("Mancal LOA");
            dlg->accept();
        });
        QCOMPARE(p.text("Novo Nome do Canal", "Nome", "Canal 1", true), std::optional<QString>("Mancal LOA"));
        QCOMPARE(echo, QLineEdit::Password);

        // The first arming was used up by the first dialog, so the cancelled one needs its own.
        onDialog([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QCOMPARE(p.text("Novo Nome do Canal", "Nome", "Canal 1", false), std::nullopt);
    }

    void openFileNameReturnsTheChosenFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("Ponto 1.CFG9");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QStringList filters;
        onDialog([&](QWidget *w) {
            auto *dlg = qobject_cast<QFileDialog *>(w);
            QVERIFY(dlg);
            filters = dlg->nameFilters();
            dlg->selectFile(path);
            // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(dlg)->accept();
        });
        QtPrompter p;
        QCOMPARE(p.openFileName("Abre Configuração", dir.path(), "Arquivos Configuração ZUNO|*.CFG9"), path);
        QCOMPARE(filters, QStringList{"Arquivos Configuração ZUNO (*.CFG9)"});
    }

    void filtersInQtForm_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << "Arquivos Configuração ZUNO|*.CFG9" << "Arquivos Configuração ZUNO (*.CFG9)";
        // Names and patterns alternate between the bars: four parts make two filters, joined by
        // ";;".
        QTest::newRow("two") << "Sinais|*.ZUNO8|Todos|*.*" << "Sinais (*.ZUNO8);;Todos (*.*)";
        QTest::newRow("patterns") << "Imagens|*.jpg;*.bmp" << "Imagens (*.jpg *.bmp)";
        QTest::newRow("no pattern") << "Relatórios|" << "Relatórios (*)";
        // Text without a bar is taken as being in Qt's form and comes back unchanged.
        QTest::newRow("qt form") << "Texto (*.txt);;Todos (*)" << "Texto (*.txt);;Todos (*)";
    }
    void filtersInQtForm()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(QtPrompter::toQtFilter(filter), expected);
    }
};

QTEST_MAIN(QtPrompterTest)
#include "QtPrompterTest.moc"
