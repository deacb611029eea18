/*
 * Checks the Word report window from choosing the template to handing over the finished file. File
 * choices come from answers queued in the ScriptedPrompter, taken in order: template first, then
 * report. Python with its docx module creates the template and reads the report back, so the
 * result is judged by an independent reader of the format. The openDocument hook stores the path
 * instead of starting a program, except in the test that builds its own window.
 */
#include "files/core/word/PhraseFile.h"
#include "files/ui/TFrmWord.h"
#include "platform/core/prompt/Prompter.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Compared before and after a report is written, to prove that the template's bytes did not
// change.
QByteArray hash(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Returns standard output followed by standard error, so a traceback spoils the comparison at the
// caller and an empty result means the script ran without a message.
QString python(const QString &code, const QString &arg)
{
    QProcess p;
    p.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"), {QStringLiteral("-c"), code, arg});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError()).trimmed();
}

} // namespace

class TstWord : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Prompter::setInstance(&prompter);
        prompter.answers.clear();
        prompter.calls.clear();
        win = std::make_unique<TFrmWord>();
        win->openDocument = [this](const QString &path) { opened = path; };
        templ = tmp.filePath(QStringLiteral("modelo.docx"));
        // The template is written anew for each test with a single paragraph, which must later
        // still be the report's first.
        QCOMPARE(python(QStringLiteral("import docx,sys\nd=docx.Document()\nd.add_paragraph('Modelo da empresa')\nd.save(sys.argv[1])"), templ),
                 QString());
    }
    void cleanup()
    {
        win.reset();
        Prompter::setInstance(nullptr);
    }

    void buttonsFollowTheReportAndBlocksAreWritten()
    {
        auto *open = win->findChild<QToolButton *>(QStringLiteral("BtnRelatorio"));
        auto *send = win->findChild<QToolButton *>(QStringLiteral("BtnEnviaRelatorio"));
        auto *end = win->findChild<QToolButton *>(QStringLiteral("BtnFimRelWord"));
        QVERIFY(open->isEnabled() && !send->isEnabled() && !end->isEnabled());

        prompter.push(QString());   // cancelled: nothing
        win->BtnRelatorioClick();
        QVERIFY(open->isEnabled());

        prompter.push(templ);
        // Both answers are the same path; accepting them would write the report over the template.
        prompter.push(templ);   // the template itself as report: refused
        win->BtnRelatorioClick();
        QVERIFY(open->isEnabled());
        QCOMPARE(prompter.texts(Prompter::Kind::Error).size(), 1);

        const QString report = tmp.filePath(QStringLiteral("relatorio.docx"));
        const QByteArray templHash = hash(templ);
        prompter.push(templ);
        prompter.push(report);
        win->BtnRelatorioClick();
        // From here until the report is finished, opening is locked and sending is possible.
        QVERIFY(!open->isEnabled() && send->isEnabled() && end->isEnabled());

        win->setLabels(QStringLiteral("Bomba 3"), QStringLiteral("MLA-H"), QStringLiteral("Velocidade"));
        win->findChild<QLineEdit *>(QStringLiteral("EditDiagnostico"))->setText(QStringLiteral("Folga"));
        win->BtnEnviaRelatorioClick();
        win->findChild<QCheckBox *>(QStringLiteral("ChkOpcaoWord0"))->setChecked(true);
        // The photo option is ticked, so sending asks for a picture, and the empty answer declines
        // it.
        prompter.push(QString());   // photo cancelled: only the identification table
        win->BtnEnviaRelatorioClick();

        const QString got = python(QStringLiteral(
            "import docx,sys\nd=docx.Document(sys.argv[1])\n"
            "print(d.paragraphs[0].text, len(d.tables), d.tables[0].cell(0,1).text, d.tables[1].cell(1,1).text, d.tables[2].cell(0,0).text)"),
            report);
        // The first block adds an identification table and a status table, the second only its
        // identification table, so 2 + 1 = 3. Bomba 3 comes from the first, Folga from the second
        // and the Máquina: label from the third.
        QCOMPARE(got, QStringLiteral("Modelo da empresa 3 Bomba 3 Folga Máquina:"));
        QCOMPARE(hash(templ), templHash);

        win->BtnFimRelWordClick();
        // The hook must receive the report's path, not the template's.
        QCOMPARE(opened, report);
        QVERIFY(open->isEnabled() && !send->isEnabled());
    }

    // With no program for the document's type (here no desktop at all) the finished report
    // does not vanish: the user is told where it was written.
    void finishedReportNamesItsFileWhenNothingOpensIt()
    {
        TFrmWord own;   // the desktop's opener, as the program has it
        const QString report = tmp.filePath(QStringLiteral("sem-programa.docx"));
        prompter.push(templ);
        prompter.push(report);
        own.BtnRelatorioClick();
        QVERIFY(QFileInfo::exists(report));
        own.BtnFimRelWordClick();
        const QStringList told = prompter.texts(Prompter::Kind::Information);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QDir::toNativeSeparators(report)), qPrintable(told[0]));
    }

    void notADocumentIsNamed()
    {
        const QString bad = tmp.filePath(QStringLiteral("notas.docx"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Plain text under a .docx name: the extension fits, so the refusal has to come from the
        // content.
        f.write("texto");
        f.close();
        prompter.push(bad);
        win->BtnRelatorioClick();
        const QStringList errors = prompter.texts(Prompter::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].contains(QStringLiteral("notas.docx")));
        QVERIFY(win->findChild<QToolButton *>(QStringLiteral("BtnRelatorio"))->isEnabled());
    }

    void phraseListKeepsAnEmptyLastRowAndFillsTheEdit()
    {
        auto *grid = win->findChild<QTableWidget *>(QStringLiteral("GridWordDiag"));
        auto *edit = win->findChild<QLineEdit *>(QStringLiteral("EditDiagnostico"));
        QCOMPARE(grid->rowCount(), 1);
        grid->setItem(0, 0, new QTableWidgetItem(QString()));   // left empty: no new row
        QCOMPARE(grid->rowCount(), 1);
        // Text in the last row makes the grid append another empty one, so it goes from 1 row to
        // 2.
        grid->item(0, 0)->setText(QStringLiteral("Desalinhamento, angular"));
        QCOMPARE(grid->rowCount(), 2);
        // Other text is put in first, so the final comparison shows that choosing the phrase
        // replaced it.
        edit->setText(QStringLiteral("digitado"));
        // The current cell is moved away first, so that going to row 0 is a real change and is
        // signalled.
        grid->setCurrentCell(1, 0);
        grid->setCurrentCell(0, 0);
        QCOMPARE(edit->text(), QStringLiteral("Desalinhamento, angular"));
    }
private:
    ScriptedPrompter prompter;
    QTemporaryDir tmp;
    QString templ, opened;
    std::unique_ptr<TFrmWord> win;
};

QTEST_MAIN(TstWord)
#include "tst_word.moc"
