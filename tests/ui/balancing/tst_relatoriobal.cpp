// The balance report window, by its controls: template and result file chosen from their
// folders build the preview with the result's values and one field per additional variable;
// nothing is carried over from an earlier file; additional data open and save; the lists follow
// their folders; "Relatório" writes a PDF and hands it to the opener.
#include "tests/support/MemoryStore.h"
#include "balancing/ui/TFrmRelatorioBal.h"
#include "common/core/NumberFormat.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/ReportPreview.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Opens without the Text flag, so the \r\n pairs in the data reach the disk unchanged, and an
// existing file is replaced. QVERIFY leaves this helper alone: after a failed open the failure is
// recorded, but the calling test goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file, so callers see the
// difference in their comparison of the content.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of every section but one, in order.
QByteArray without(const QByteArray &ini, const QByteArray &section)
{
    QByteArray out;
    bool skip = false;
    // Splitting at '\n' leaves the '\r' at the end of each line, which keeps the kept lines byte
    // for byte; the header comparison has to trim it away first.
    for (const QByteArray &line : ini.split('\n')) {
        // Each header decides anew, for itself and the lines up to the next header, so the dropped
        // section goes together with its own "[...]" line.
        if (line.startsWith('['))
            skip = line.trimmed() == "[" + section + "]";
        if (!skip)
            out += line + '\n';
    }
    return out;
}

// A result file in Latin-1 with Windows line ends; \xe7 is "ç". The literal is broken after it
// because the following "a" is a hex digit and would be read as part of the escape. [Dados] and
// [Dados Adicionais] hold different customers, "Usina" and "Usina Norte", so a test can tell which
// section a text came from.
const QByteArray kResult = "[Dados]\r\nCliente=Usina\r\nPe\xe7" "a=Rotor\r\nPesoRotor=12,5\r\nRPMTrabalho=1780\r\n"
                           "RPMBalanceamento=1750,4\r\nRaio1=100\r\nRaio2=120\r\nResidualPlano=3,15\r\n"
                           "UmPlano=0\r\nMiligramas=0\r\nPlanoUsado=1\r\n"
                           "[Gramas]\r\nInicial1=10\r\nFinal1=1,5\r\nIdeal1=2\r\nInicial2=20\r\nFinal2=2,5\r\nIdeal2=3\r\n"
                           "[Fase]\r\nInicial1=45\r\nFinal1=90\r\nInicial2=135\r\nFinal2=180\r\n"
                           "[gmm]\r\nInicial1=1000\r\nFinal1=150\r\nIdeal1=200\r\nInicial2=2000\r\nFinal2=250\r\nIdeal2=300\r\n"
                           "[ISOG]\r\nInicial1=16\r\nFinal1=2,5\r\nIdeal1=6,3\r\nInicial2=40\r\nFinal2=6,3\r\nIdeal2=6,3\r\n"
                           "[Campo1]\r\nTexto=x\r\nTitulo=y\r\n"
                           "[Dados Adicionais]\r\nCliente=Usina Norte\r\nPe\xe7" "a=Rotor 7\r\nOS=1234\r\n";

} // namespace

// Qt Test runs init before and cleanup after each test function, and again for each data row, so
// every test starts with a new window, new folders and an empty record of prompts. The tests work
// through object names, with the private helpers at the end doing the clicking and reading.
class TestRelatorioBal : public QObject
{
    Q_OBJECT
private slots:
    // The order matters: files first, then the settings that point to them, then the settings and
    // prompter instances, and the window last, because its folder fields and lists are expected to
    // show what the store held when it was built.
    void init()
    {
        // The separator is a global setting. The result file writes "12,5" and the expected texts
        // read "12,50", so both depend on the comma.
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        dir = std::make_unique<QTemporaryDir>();
        rel = dir->filePath(QStringLiteral("modelos"));
        dados = dir->filePath(QStringLiteral("dados"));
        QDir().mkpath(rel + QStringLiteral("/sub"));
        QDir().mkpath(dados + QStringLiteral("/sub"));
        // The real template is copied, so tests can add templates beside it without touching the
        // source tree.
        QVERIFY(QFile::copy(QStringLiteral(ZUNO_SOURCE_DIR "/resources/report/Balanceamento.fr3"),
                            rel + QStringLiteral("/Balanceamento.fr3")));
        // The two files in "sub" and notas.txt are there to be left out: the lists may show
        // neither files of subfolders nor files with another extension.
        writeBytes(rel + QStringLiteral("/sub/Escondido.fr3"), "<Report/>");
        writeBytes(dados + QStringLiteral("/Rotor.BalDados"), kResult);
        writeBytes(dados + QStringLiteral("/sub/Escondido.BalDados"), kResult);
        writeBytes(dados + QStringLiteral("/notas.txt"), "x");
        // The store is a plain member that outlives each test, so it goes back to default values
        // before the folders are set.
        store.v = SettingsValues();
        store.v.diretorioBase = dir->path() + QLatin1Char('/');
        store.v.balDirRel = rel;
        store.v.balDirDados = dados;
        SettingsStore::setInstance(&store);
        prompter = std::make_unique<ScriptedPrompter>();
        Prompter::setInstance(prompter.get());
        w = std::make_unique<TFrmRelatorioBal>();
        // Records the path instead of starting a program, so a test can check which file was
        // handed over, and how often.
        w->setPdfOpener([this](const QString &path) { opened << path; });
        w->resize(1000, 700);
        w->show();
        // The clicks are aimed at the rectangles of list items, so the window has to be laid out
        // and on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    // The window goes first, while the settings and the prompter it was built with are still in
    // place. The instances are then unset, so no global pointer is left to the prompter that the
    // next init destroys.
    void cleanup()
    {
        w.reset();
        SettingsStore::setInstance(nullptr);
        Prompter::setInstance(nullptr);
        opened.clear();
    }

    void foldersAndLists()
    {
        // Missing folders are created and stored; lists hold the folder's own files only.
        QCOMPARE(child<QLineEdit>(*w, "DirectoryModeloRelatorio")->text(), rel);
        QCOMPARE(names("lstvwRelatorio"), QStringList{"Balanceamento.fr3"});
        QCOMPARE(names("lstvwDados"), QStringList{"Rotor.BalDados"});

        // The extensions differ in case from the first files ("FR3", "baldados"), so the filter
        // has to ignore case.
        writeBytes(rel + QStringLiteral("/Outro.FR3"), "<Report/>");
        writeBytes(dados + QStringLiteral("/Novo.baldados"), kResult);
        // The window learns of new files through the event loop, not within writeBytes, hence the
        // repeated comparison. The order counts as well: "Novo" has to come before "Rotor"
        // although it was written later.
        QTRY_COMPARE(names("lstvwRelatorio"), QStringList({"Balanceamento.fr3", "Outro.FR3"}));
        QTRY_COMPARE(names("lstvwDados"), QStringList({"Novo.baldados", "Rotor.BalDados"}));

        // Neither "outra" nor "pasta" exists, so both levels have to be created.
        const QString other = dir->filePath(QStringLiteral("outra/pasta"));
        // The answer is queued before the click, because the click does not return until the
        // prompt has been answered.
        prompter->push(other);
        child<QToolButton>(*w, "btnDirectoryDados")->click();
        QVERIFY(QFileInfo(other).isDir());
        // Settings keep the folder with a final slash, while the field shows it without one.
        QCOMPARE(store.v.balDirDados, other + QLatin1Char('/'));
        QVERIFY(names("lstvwDados").isEmpty());
    }

    void typedFolder_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");     // relative to the temporary folder
        QTest::addColumn<int>("answer");        // -1: no question expected
        QTest::addColumn<bool>("taken");
        // The four rows cover a missing folder refused, a missing folder accepted (two levels
        // deep), a folder that init has already made, and a path that exists but is a file. The
        // last two must not raise a question.
        QTest::newRow("mistyped, declined") << "DirectoryModeloRelatorio" << "Modelos de Relatrio" << int(Prompter::Button::No) << false;
        QTest::newRow("new, accepted") << "DirectoryDados" << "novos/dados" << int(Prompter::Button::Yes) << true;
        QTest::newRow("existing") << "DirectoryDados" << "modelos/sub" << -1 << true;
        QTest::newRow("a file") << "DirectoryDados" << "dados/notas.txt" << -1 << false;
    }

    void typedFolder()
    {
        // A typed path is never created behind the user's back.
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, taken);
        auto *edit = child<QLineEdit>(*w, qPrintable(field));
        const QString before = edit->text();
        const QString path = dir->filePath(typed);
        // Looked up before typing, since an accepted path exists afterwards in any case.
        const bool existed = QFileInfo::exists(path);
        if (answer >= 0)
            prompter->push(Prompter::Button(answer));
        // Return ends the edit, and so does the later move of the focus to the other field. The
        // single question counted below shows that the pair does not ask twice.
        edit->setFocus();
        // Typed with a final slash, which the field must drop again: the text is compared with the
        // bare path below.
        edit->setText(path + QLatin1Char('/'));
        QTest::keyClick(edit, Qt::Key_Return);
        child<QLineEdit>(*w, "DirectoryModeloRelatorio" == field ? "DirectoryDados" : "DirectoryModeloRelatorio")->setFocus();

        QCOMPARE(prompter->texts(Prompter::Kind::Question).size(), answer >= 0 ? 1 : 0);
        // The question has to quote the typed path, so that a slip such as "Relatrio" can be
        // noticed before answering.
        if (answer >= 0)
            QVERIFY(prompter->texts(Prompter::Kind::Question).first().contains(typed));
        QCOMPARE(QFileInfo(path).isDir(), taken);
        QCOMPARE(edit->text(), taken ? path : before);
        const QString &stored = field == "DirectoryDados" ? store.v.balDirDados : store.v.balDirRel;
        // init stores the folders without a final slash, so even after a refused path the stored
        // value must be the old folder with the slash added.
        QCOMPARE(stored, (taken ? path : before) + QLatin1Char('/'));
        // Applies to the "a file" row alone: the path exists and cannot be used, which calls for a
        // warning instead of a question.
        if (!taken && existed)
            QCOMPARE(prompter->texts(Prompter::Kind::Warning).size(), 1);
    }

    void reportFromTemplateAndResult()
    {
        QVERIFY(!child<QToolButton>(*w, "btnSalvarDados")->isEnabled());
        click("lstvwRelatorio", "Balanceamento.fr3");
        // previewText returns an empty string for an object it does not find, so this holds both
        // for an empty preview and for an empty text.
        QVERIFY(previewText("Memo35").isEmpty());   // no result file yet: nothing is built
        click("lstvwDados", "Rotor.BalDados");
        QVERIFY(child<QToolButton>(*w, "btnSalvarDados")->isEnabled());
        QCOMPARE(child<QGroupBox>(*w, "GroupBoxPreview")->title(), QStringLiteral("Balanceamento"));
        // PesoRotor=12,5 of the file, with two decimals and its unit.
        QCOMPARE(previewText("Memo35"), QStringLiteral("12,50 Kg"));
        // Caption and value are two objects of the template. RPMBalanceamento=1750,4 comes out as
        // 1750,40.
        QCOMPARE(previewText("RPMBalanceamento") + previewText("Memo32"), QStringLiteral("RPM Balanceamento:1750,40"));
        // Final2=250 of the [gmm] section.
        QCOMPARE(previewText("gmmAtual2Var"), QStringLiteral("250,00"));
        // The customer comes from [Dados Adicionais]; "Usina" from [Dados] would be the wrong
        // source.
        QCOMPARE(previewText("Cliente"), QStringLiteral("Usina Norte"));
        // One field per variable in the template's order. The file has no "Obs" key, so that field
        // exists but is empty.
        QCOMPARE(fieldTexts(), QStringList({"Cliente=Usina Norte", "Peça=Rotor 7", "OS=1234", "Obs="}));
        QCOMPARE(child<QComboBox>(*w, "cmbxZoom")->currentIndex(), 3);
        QCOMPARE(child<Report::ReportPreview>(*w, "frxPreview")->zoom(), 1.0);

        // Edited additional texts go into the report on "Remontar Relatório", as typed.
        child<QLineEdit>(*w, "Campo4")->setText(QStringLiteral("D'Ávila [Peso Rotor]"));
        // The apostrophe and the brackets have a meaning in the template's own texts, where values
        // are quoted like ' ' and brackets enclose expressions. The typed text must come out
        // literally, not evaluated.
        child<QToolButton>(*w, "TlbtnReDo")->click();
        QCOMPARE(previewText("Obs"), QStringLiteral("D'Ávila [Peso Rotor]"));

        child<QComboBox>(*w, "cmbxZoom")->setCurrentIndex(0);
        QCOMPARE(child<Report::ReportPreview>(*w, "frxPreview")->zoom(), 0.25);
        child<QComboBox>(*w, "cmbxZoom")->setCurrentIndex(5);
        // The last entry tested is a mode and not a factor: the zoom then follows the width of the
        // page.
        QCOMPARE(child<Report::ReportPreview>(*w, "frxPreview")->zoomMode(), Report::ReportPreview::ZoomMode::PageWidth);
    }

    void additionalFieldsFollowTheTemplate_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("three") << 3;
        QTest::newRow("ten") << 10;
    }
    void additionalFieldsFollowTheTemplate()
    {
        QFETCH(int, count);
        Report::Template t;
        // Starts from the real template and replaces its variables, so the rest of the report
        // stays as in the other tests.
        QVERIFY(Report::loadTemplate(rel + QStringLiteral("/Balanceamento.fr3"), t));
        t.clearVariables();
        // With a count of 0 the template has this category but none called "Dados Adicionais", and
        // no field may appear.
        t.addCategory(QStringLiteral("Balanceamento"));
        for (int i = 1; i <= count; ++i)
            t.addVariable(QStringLiteral("Dados Adicionais"), QStringLiteral("Campo %1").arg(i), QStringLiteral("' '"));
        QVERIFY(Report::saveTemplate(rel + QStringLiteral("/N.fr3"), t));
        QTRY_VERIFY(names("lstvwRelatorio").contains(QStringLiteral("N.fr3")));
        // Result file first, template second, the reverse of the other tests: the fields must be
        // built in either order.
        click("lstvwDados", "Rotor.BalDados");
        click("lstvwRelatorio", "N.fr3");
        QStringList expected;
        // The result file has no "Campo 1" or similar key, so each field is expected with its
        // caption and no text.
        for (int i = 1; i <= count; ++i)
            expected << QStringLiteral("Campo %1=").arg(i);
        QCOMPARE(fieldTexts(), expected);
    }

    void aFileWithoutAValueShowsZero()
    {
        // Two ways to lack a value: the key is missing (ResidualPlano) or its text is no number
        // (PesoRotor=abc). Both have to give 0.
        QByteArray second = kResult;
        second.replace("ResidualPlano=3,15\r\n", "");
        second.replace("PesoRotor=12,5", "PesoRotor=abc");
        writeBytes(dados + QStringLiteral("/Segundo.BalDados"), second);
        QTRY_VERIFY(names("lstvwDados").contains(QStringLiteral("Segundo.BalDados")));
        click("lstvwRelatorio", "Balanceamento.fr3");
        // The complete file is opened first so that there are values, such as 3.15, which could
        // wrongly remain when the second one is opened.
        click("lstvwDados", "Rotor.BalDados");
        QCOMPARE(w->relatorio().ResidualporPlano, 3.15f);
        click("lstvwDados", "Segundo.BalDados");
        QCOMPARE(w->relatorio().ResidualporPlano, 0.0f);
        QCOMPARE(previewText("Memo35"), QStringLiteral("0,00 Kg"));
    }

    void additionalDataOpenAndSave()
    {
        click("lstvwRelatorio", "Balanceamento.fr3");
        click("lstvwDados", "Rotor.BalDados");
        // The file lacks "Peça" and has a key the template does not know. "Rotor 7" from the
        // result file must therefore disappear, and "Resto" must not create a field.
        writeBytes(dados + QStringLiteral("/cliente.Dados"),
                   "[Dados Adicionais]\r\nCliente=Outro\r\nOS=99\r\nResto=1\r\n");
        prompter->push(dados + QStringLiteral("/cliente.Dados"));
        child<QToolButton>(*w, "btnAbrirDados")->click();
        QCOMPARE(fieldTexts(), QStringList({"Cliente=Outro", "Peça=", "OS=99", "Obs="}));

        // Saved into a result file: its own section changes, every other stays byte for byte.
        const QString target = dados + QStringLiteral("/Rotor.BalDados");
        // Fields are numbered in the order of the template's variables, so Campo2 is "Peça".
        child<QLineEdit>(*w, "Campo2")->setText(QStringLiteral("Peça nova"));
        prompter->push(target);
        child<QToolButton>(*w, "btnSalvarDados")->click();
        QVERIFY2(prompter->texts(Prompter::Kind::Error).isEmpty(), qPrintable(prompter->texts(Prompter::Kind::Error).join('|')));
        const QByteArray after = readBytes(target);
        // The target already holds the section, which is replaced in place; the other sections are
        // compared including their line ends.
        QCOMPARE(without(after, "Dados Adicionais"), without(kResult, "Dados Adicionais"));
        // Written in the order of the fields, in Latin-1 with \r\n, and with an empty "Obs=" for
        // the empty field.
        QVERIFY(after.contains("Cliente=Outro\r\nPe\xe7" "a=Pe\xe7" "a nova\r\nOS=99\r\nObs=\r\n"));
        QVERIFY(prompter->calls.last().text.endsWith(QStringLiteral("*.BalDados")));
    }

    void pdfHoldsTheValues()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        click("lstvwRelatorio", "Balanceamento.fr3");
        click("lstvwDados", "Rotor.BalDados");
        // Unlike "Remontar Relatório" in the earlier test, nothing is rebuilt by hand here: the
        // export itself has to pick up the typed text.
        child<QLineEdit>(*w, "Campo3")->setText(QStringLiteral("OS-77"));    // typed, not rebuilt yet
        // The name is given without an extension; ".pdf" has to be added before the file is
        // written and opened.
        const QString pdf = dir->filePath(QStringLiteral("saida/relatorio"));
        QDir().mkpath(dir->filePath(QStringLiteral("saida")));
        prompter->push(pdf);
        child<QToolButton>(*w, "tlbtnGeraRelatorio")->click();
        QCOMPARE(opened, QStringList{pdf + QStringLiteral(".pdf")});
        QProcess p;
        // The "-" sends the extracted text to standard output, where the test reads it.
        p.start(QStringLiteral("pdftotext"), {opened.first(), QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *expected : {"12,50 Kg", "Usina Norte", "Rotor 7", "OS-77", "1750,40", "Resultados Plano 2"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        // A save cancelled writes nothing; a failed export says why and opens nothing.
        child<QToolButton>(*w, "tlbtnGeraRelatorio")->click();
        // The folder "falta" is not created, so writing there fails. The click before it found no
        // queued answer, which counts as cancelling.
        prompter->push(dir->filePath(QStringLiteral("falta/r.pdf")));
        child<QToolButton>(*w, "tlbtnGeraRelatorio")->click();
        // Still the one path from the successful export.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(prompter->texts(Prompter::Kind::Error).size(), 1);
    }

    // With no program for PDF files (here no desktop at all) the report does not vanish: the
    // user is told where it was written.
    void pdfWithoutAProgramNamesItsFile()
    {
        // The window from init has the recording opener, so it is replaced by one on which
        // setPdfOpener was not called.
        w.reset();
        w = std::make_unique<TFrmRelatorioBal>();   // the desktop's opener, as the program has it
        click("lstvwRelatorio", "Balanceamento.fr3");
        click("lstvwDados", "Rotor.BalDados");
        const QString pdf = dir->filePath(QStringLiteral("relatorio.pdf"));
        prompter->push(pdf);
        child<QToolButton>(*w, "tlbtnGeraRelatorio")->click();
        QVERIFY(QFileInfo::exists(pdf));
        const QStringList told = prompter->texts(Prompter::Kind::Information);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QDir::toNativeSeparators(pdf)), qPrintable(told[0]));
    }

    // A data folder renamed in the data tree: the report's folders below it follow (and are not
    // made again under the old name), others stay.
    void foldersFollowARenamedDataFolder()
    {
        const QString to = dados + QStringLiteral(" novo");
        // The folder is renamed on disk before the window is told, so the new name exists when the
        // window takes it over.
        QVERIFY(QDir().rename(dados, to));
        w->followRenamedFolder(dados, to);
        QCOMPARE(child<QLineEdit>(*w, "DirectoryDados")->text(), to);
        QCOMPARE(child<QLineEdit>(*w, "DirectoryModeloRelatorio")->text(), rel);
        QCOMPARE(store.v.balDirDados, to + QLatin1Char('/'));
        // A missing folder can be created by the window, so a reference left to the old name would
        // show up here as a new folder.
        QVERIFY(!QFileInfo::exists(dados));
        QVERIFY(QDir().rename(to, dados));
    }

    // The demo folder's template and result file, as a new user meets them; the window is kept as
    // relatorio-demo.png in the working folder.
    void demoFiles()
    {
        // The first window is gone before the settings change, so nothing it might store can
        // replace the demo folders.
        w.reset();
        store.v.balDirRel = QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base/Modelos de Relatório");
        store.v.balDirDados = QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base");
        w = std::make_unique<TFrmRelatorioBal>();
        w->resize(1100, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        click("lstvwRelatorio", "Balanceamento.fr3");
        click("lstvwDados", "Motobomba 01.BalDados");
        // Opening the demo files may not raise a question, a warning or an error.
        QVERIFY(prompter->calls.isEmpty());
        QCOMPARE(previewText("Memo35"), QStringLiteral("12,50 Kg"));
        QCOMPARE(previewText("Cliente"), QStringLiteral("Usina Demonstração"));
        QCOMPARE(previewText("ISOGAtual2Var"), QStringLiteral("5,60"));
        child<QComboBox>(*w, "cmbxZoom")->setCurrentIndex(4);
        QVERIFY(w->grab().save(QStringLiteral("relatorio-demo.png")));
    }

    void formCloseClears()
    {
        click("lstvwRelatorio", "Balanceamento.fr3");
        click("lstvwDados", "Rotor.BalDados");
        w->FormClose();
        QCOMPARE(child<Report::ReportPreview>(*w, "frxPreview")->pageCount(), 0);
        QVERIFY(names("lstvwDados").isEmpty());
        QVERIFY(!child<QToolButton>(*w, "tlbtnEditarRelatorio")->isEnabled());   // no designer registered
    }

private:
    // Returns the names as the view orders them, so a comparison checks the sorting along with the
    // content.
    QStringList names(const char *list)
    {
        QStringList out;
        auto *l = child<QTreeWidget>(*w, list);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->text(0);
        return out;
    }

    // Sends a real mouse click, so selection and its handlers run as for a user. The name must be
    // listed exactly once; after writing a new file a test has to wait for it with a QTRY macro
    // before calling this.
    void click(const char *list, const char *name)
    {
        auto *l = child<QTreeWidget>(*w, list);
        const QList<QTreeWidgetItem *> found = l->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        QVERIFY2(found.size() == 1, name);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the tree widget.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
    }

    // Takes the object from the first page that has one of this name.
    QString previewText(const char *object)
    {
        const Report::Template &t = child<Report::ReportPreview>(*w, "frxPreview")->report();
        for (const Report::Page *p : t.reportPages())
            if (const Report::Object *o = p->find(QString::fromUtf8(object)))
                return o->text;
        return QString();
    }

    QStringList fieldTexts()
    {
        QStringList out;
        auto *box = child<QGroupBox>(*w, "GroupBoxCliente");
        // The fields are numbered without gaps from Campo1, so the first missing number ends the
        // list.
        for (int i = 1;; ++i) {
            auto *e = box->findChild<QLineEdit *>(QStringLiteral("Campo%1").arg(i));
            if (!e)
                break;
            // A field and its caption are paired by position: the label with index i - 1 belongs
            // to Campo i, which needs the labels created in the same order as the fields. value()
            // gives null past the end, and the caption is then empty.
            auto *label = qobject_cast<QLabel *>(e->parentWidget()->findChildren<QLabel *>().value(i - 1));
            out << (label ? label->text() : QString()) + QLatin1Char('=') + e->text();
        }
        return out;
    }

    // Members are destroyed in reverse order, so the window would go before the prompter, the
    // store and the folder it uses.
    std::unique_ptr<QTemporaryDir> dir;
    QString rel, dados;
    MemoryStore store;
    std::unique_ptr<ScriptedPrompter> prompter;
    std::unique_ptr<TFrmRelatorioBal> w;
    QStringList opened;
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestRelatorioBal)
#include "tst_relatoriobal.moc"
