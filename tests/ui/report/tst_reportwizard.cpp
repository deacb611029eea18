// The report wizard and the report editor: the wizard's first state, the field checks, finishing
// (answers kept, template built in the editor), the preview of a built template, and a template
// made this way filled by the balance report into a PDF.
#include "tests/support/MemoryStore.h"
#include "balancing/ui/TFrmRelatorioBal.h"
#include "common/core/NumberFormat.h"
#include "common/iface/SettingsStore.h"
#include "common/ui/DefaultReport.h"
#include "files/ui/ReportDesignerHost.h"
#include "files/ui/TfrmReport.h"
#include "files/ui/TfrmReportWizard.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/ReportDesignerWidget.h"
#include "platform/ui/report/ReportPreview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A failed open is recorded as a test failure but returns from this helper only. The file is
// flushed and closed when f goes out of scope.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Cliente stands in two sections with different values, so the printed text shows which one was
// used: "Usina Norte" comes from [Dados Adicionais]. The weight has one decimal here and two in
// the report.
const QByteArray kResult = "[Dados]\r\nCliente=Usina\r\nPesoRotor=12,5\r\nRPMTrabalho=1780\r\nUmPlano=0\r\n"
                           "Miligramas=0\r\nPlanoUsado=1\r\n[Dados Adicionais]\r\nCliente=Usina Norte\r\n";

} // namespace

class TestReportWizard : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // The store and the prompter are installed as plain pointers, so as members they outlive the
    // windows that use them. The store is kept from test to test; init() gives it a new folder.
    MemoryStore store;
    ScriptedPrompter prompter;
    std::unique_ptr<TfrmReport> editor;
    std::unique_ptr<TfrmReportWizard> wizard;

private slots:
    // The comma, the store and the prompter are in place before the windows are built, since these
    // may use them from the start. A new folder means no saved answers, and a new prompter has no
    // queued replies or recorded calls. The editor and the wizard are not handed to each other,
    // yet finishing the wizard must fill this editor.
    void init()
    {
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        dir = std::make_unique<QTemporaryDir>();
        store.folder = dir->filePath(QStringLiteral("cfg/"));
        SettingsStore::setInstance(&store);
        prompter = ScriptedPrompter();
        Prompter::setInstance(&prompter);
        editor = std::make_unique<TfrmReport>();
        wizard = std::make_unique<TfrmReportWizard>();
    }

    // The windows go first, while the store and the prompter they may use are still installed.
    // Clearing the instances then leaves no pointer to this object's members.
    void cleanup()
    {
        wizard.reset();
        editor.reset();
        SettingsStore::setInstance(nullptr);
        Prompter::setInstance(nullptr);
    }

    void firstStateWithoutSettings()
    {
        // The folder is new, so there are no saved answers and the wizard has to fall back on its
        // defaults.
        wizard->LoadReport();
        QCOMPARE(child<QSpinBox>(*wizard, "spedtCampos")->value(), 8);
        QCOMPARE(child<QTableWidget>(*wizard, "gridCampos")->rowCount(), 8);
        for (const char *c : {"chckgmm", "chckgramas", "chckISOG", "chckRaio", "chckRPMTrabalho",
                              "chckRPMBalanceamento", "chckPesoRotor", "chckResidualRotor", "chckResidualPlano"})
            QVERIFY2(!child<QCheckBox>(*wizard, c)->isChecked(), c);
        // This group stays disabled while two planes are chosen, which is the default; choosing "1
        // Plano" enables it.
        QVERIFY(!child<QGroupBox>(*wizard, "rdgrpMancal")->isEnabled());
        QVERIFY(wizard->DoisPlanos);
        QCOMPARE(wizard->QualMancal, 1);
        QCOMPARE(wizard->buttonText(QWizard::NextButton), QStringLiteral("&Próximo >"));
        QCOMPARE(wizard->page(TfrmReportWizard::CamposPage)->title(), QStringLiteral("Campos adicionais"));
        // The table follows the spin box at once, here from 8 rows down to 3.
        child<QSpinBox>(*wizard, "spedtCampos")->setValue(3);
        QCOMPARE(child<QTableWidget>(*wizard, "gridCampos")->rowCount(), 3);
    }

    void repeatedFieldStopsOnTheFieldsPage()
    {
        wizard->LoadReport();
        // QWizard enters its first page when it is shown; before that there is no current page to
        // go on from.
        wizard->show();
        auto *grid = child<QTableWidget>(*wizard, "gridCampos");
        // The pages before this one must accept their untouched answers, because a refused next()
        // leaves the page as it is and the loop would not end.
        while (wizard->currentId() != TfrmReportWizard::CamposPage)
            wizard->next();
        // "Peso Rotor" is already the name of one of the ready-made fields, so typing it as an
        // extra field repeats it. The wizard must stay on the page and say why, then go on once
        // the name is changed.
        grid->item(0, 0)->setText(QStringLiteral("Peso Rotor"));
        wizard->next();
        QCOMPARE(wizard->currentId(), int(TfrmReportWizard::CamposPage));
        QVERIFY(!child<QLabel>(*wizard, "lblCamposErro")->text().isEmpty());
        grid->item(0, 0)->setText(QStringLiteral("Cliente"));
        wizard->next();
        QCOMPARE(wizard->currentId(), int(TfrmReportWizard::DadosPage));
    }

    // Sets the answers directly in the controls and accepts from the first page, without visiting
    // the others. The answers must therefore be taken from the controls, wherever the wizard
    // stands.
    void finishingKeepsTheAnswersAndBuildsTheTemplate()
    {
        const QString logo = dir->filePath(QStringLiteral("logo.png"));
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(QColor(255, 0, 0));
        QVERIFY(img.save(logo));
        wizard->LoadReport();
        child<QLineEdit>(*wizard, "edtLogotipo")->setText(logo);
        child<QSpinBox>(*wizard, "spedtCampos")->setValue(1);
        child<QTableWidget>(*wizard, "gridCampos")->item(0, 0)->setText(QStringLiteral("Cliente"));
        child<QCheckBox>(*wizard, "chckPesoRotor")->setChecked(true);
        wizard->findChildren<QRadioButton *>().at(0)->setChecked(true);    // "1 Plano"
        QVERIFY(child<QGroupBox>(*wizard, "rdgrpMancal")->isEnabled());
        wizard->show();
        wizard->accept();

        QVERIFY(!wizard->isVisible());
        QVERIFY(editor->isVisible());
        QFile ini(store.folder + ReportWizard::kFileName);
        QVERIFY(ini.exists());
        // A reference to the editor's live document, not to a file. The typed field must land
        // under "Dados Adicionais" and the ticked one under "Balanceamento", with no unticked
        // field beside it.
        const Report::Template &t = editor->designer()->document().report();
        QCOMPARE(t.variableNames(QStringLiteral("Dados Adicionais")), QStringList{QStringLiteral("Cliente")});
        QCOMPARE(t.variableNames(QStringLiteral("Balanceamento")), QStringList{QStringLiteral("Peso Rotor")});

        // The preview of the built template shows the picture only.
        auto *tabs = child<QTabWidget>(*editor, "PageControl1");
        tabs->setCurrentIndex(1);
        const QImage page = child<Report::ReportPreview>(*editor, "frxPreview1")->grabPage();
        QVERIFY(!page.isNull());
        int red = 0, dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
                // Pure red has a grey value of 87, below the limit of 100, so without the second
                // condition the picture itself would count as dark.
                dark += qGray(c.rgb()) < 100 && !(c.red() > 200);
            }
        QVERIFY(red > 0);
        // The wizard defines the variables but places no text for them, so nothing dark may appear
        // on the page.
        QCOMPARE(dark, 0);

        // Asked again, the wizard offers the same answers.
        TfrmReportWizard again;
        // A second wizard has only the saved file to go by, so equal answers prove that they were
        // written and read back in full.
        again.LoadReport();
        QCOMPARE(again.answers(), wizard->answers());
        QVERIFY(!again.DoisPlanos);
    }

    void builtTemplateFilledByTheBalanceReport()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        wizard->LoadReport();
        child<QSpinBox>(*wizard, "spedtCampos")->setValue(1);
        child<QTableWidget>(*wizard, "gridCampos")->item(0, 0)->setText(QStringLiteral("Cliente"));
        child<QCheckBox>(*wizard, "chckPesoRotor")->setChecked(true);
        wizard->accept();
        Report::DesignerWidget *d = editor->designer();
        // The wizard only defines the variables, so the texts that show them are placed here, 40
        // units apart.
        d->document().addVariableText(QStringLiteral("Peso Rotor"), QPointF(0, 100));
        d->document().addVariableText(QStringLiteral("Cliente"), QPointF(0, 140));
        const QString rel = dir->filePath(QStringLiteral("modelos"));
        const QString dados = dir->filePath(QStringLiteral("dados"));
        QDir().mkpath(rel);
        QDir().mkpath(dados);
        // The reply is queued before saveAs() asks for a file name.
        prompter.push(rel + QStringLiteral("/Assistente.fr3"));
        QVERIFY(d->saveAs());
        writeBytes(dados + QStringLiteral("/Rotor.BalDados"), kResult);

        // The folders are set before the report window is built, so its lists can find the
        // template and the result file.
        store.v.diretorioBase = dir->path() + QLatin1Char('/');
        store.v.balDirRel = rel;
        store.v.balDirDados = dados;
        QStringList opened;
        TFrmRelatorioBal bal;
        // Records the path in place of opening the PDF in a viewer.
        bal.setPdfOpener([&](const QString &path) { opened << path; });
        bal.resize(1000, 700);
        bal.show();
        // The clicks below aim at the rectangles of list items, which need a window that is laid
        // out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&bal));
        // Selects by a real mouse click, as a user would, and wants exactly one item of that name.
        // A failed check here leaves only the lambda; the test itself goes on.
        auto click = [&](const char *list, const QString &name) {
            auto *l = child<QTreeWidget>(bal, list);
            const auto found = l->findItems(name, Qt::MatchExactly);
            QVERIFY(found.size() == 1);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
        };
        click("lstvwRelatorio", QStringLiteral("Assistente.fr3"));
        click("lstvwDados", QStringLiteral("Rotor.BalDados"));
        const QString pdf = dir->filePath(QStringLiteral("saida.pdf"));
        prompter.push(pdf);
        child<QToolButton>(bal, "tlbtnGeraRelatorio")->click();
        // The finished PDF must be handed to the opener exactly once, under the name given to the
        // prompter.
        QCOMPARE(opened, QStringList{pdf});
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // 12,5 in the result file must come out with two decimals, through a template that went
        // from wizard to editor to disk and back.
        QVERIFY2(text.contains(QStringLiteral("12,50")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Usina Norte")), qPrintable(text));
    }

    // "Editar Relatório" without a template asks once about a changed one; "No" drops it for an
    // empty report. "Help Contents..." says plainly when the manual is not beside the program.
    void editorFromTheBalanceReportAsksOnceAndHelpAnswers()
    {
        Report::DesignerDocument &doc = editor->designer()->document();
        // Moving the objects marks the document as changed, which is what makes the editor ask
        // before replacing it.
        doc.selectAll();
        QVERIFY(doc.moveSelection(4, 4));
        prompter.push(Prompter::Button::No);
        ReportDesignerHost().editTemplate(QString());
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, Prompter::Kind::Question);
        QVERIFY(editor->isVisible());
        QVERIFY(!doc.modified());
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.page()->objects.isEmpty());
        // The new template carries the variables the balance report fills: those of the built-in
        // template, so that "Dados..." offers them and an inserted "[Name]" is defined.
        const QList<Report::Variable> expected = DefaultReport::balancing().variables;
        // Guards the comparison below, which two empty lists would also pass.
        QVERIFY(expected.size() > 20);
        QCOMPARE(doc.report().variables, expected);
        QVERIFY(editor->designer()->variableNames().contains(QStringLiteral("Cliente")));
        // So does the designer's own "Novo Relatório".
        editor->designer()->action(Report::DesignerWidget::NewReportCmd)->trigger();
        QCOMPARE(doc.report().variables, expected);

        editor->designer()->action(Report::DesignerWidget::HelpContentsCmd)->trigger();
        // The second call is the help warning. "Novo Relatório" asked nothing, because the
        // document was unchanged by then.
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls.last().kind, Prompter::Kind::Warning);
        QVERIFY(prompter.calls.last().text.contains(QStringLiteral("relatorio.pdf")));
    }

    void cancelWritesNothing()
    {
        wizard->LoadReport();
        // The whole template is compared as written XML, so a change to any part that is saved
        // would show after the cancel.
        const QByteArray before = Report::writeTemplate(editor->designer()->document().report());
        wizard->show();
        wizard->reject();
        QVERIFY(!wizard->isVisible());
        QVERIFY(!QFile::exists(store.folder + ReportWizard::kFileName));
        QCOMPARE(Report::writeTemplate(editor->designer()->document().report()), before);
    }
};

QTEST_MAIN(TestReportWizard)
#include "tst_reportwizard.moc"
