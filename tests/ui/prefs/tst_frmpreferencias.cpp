// The preferences window over a settings file written here: its controls found by name, loaded
// without running a handler, written back unchanged; its changes reach every tab of every
// channel window; the folder edits, the close check, the picture and the login tab.
#include "../shell/ShellTestApp.h"

#include "channels/ui/TFrmCanal.h"
#include "files/ui/TFrmArquivos.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "shell/ui/MainFolderTools.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/TFrmPreferencias.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/PrivateHomeMain.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/MainTriggers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Set through the address main() hands to runInPrivateHome. Tests queue answers with push() before
// the action that asks, and read the recorded calls afterwards.
ScriptedPrompter *g_prompter = nullptr;

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the caller.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A started program with a base folder of its own; opts: extra lines of "Opções".
struct Rig
{
    // Ends in a slash, so file names are appended to it directly.
    QString baseDir;
    std::unique_ptr<ShellTestApp> app;
    // Not owned: a copy of the global FrmPreferencias, null until the program has run.
    TFrmPreferencias *w = nullptr;

    // With `whole` empty, the settings are the base folder line followed by `extra`, which may
    // open further sections. Otherwise `whole` is the entire file and `extra` is ignored. The file
    // has to be written before run(), so that the program starts from it.
    explicit Rig(const QByteArray &extra = QByteArray(), const QByteArray &whole = QByteArray())
    {
        app = std::make_unique<ShellTestApp>(QByteArray("x"));   // replaced below
        baseDir = app->dir.filePath(QStringLiteral("base/"));
        QDir().mkpath(baseDir + QStringLiteral("Maquina"));
        QByteArray ini = whole;
        if (ini.isEmpty())
            ini = "[Op\xc3\xa7\xc3\xb5" "es]\r\nDiretorioBase=" + baseDir.toUtf8() + "\r\n" + extra;
        QFile f(app->settingsFile());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(ini);
        // Closed here so that the bytes are on disk before the program starts.
        f.close();
        app->run();
        w = FrmPreferencias;
    }
    // Finds a control by type and object name at any depth. A missing one gives null and a warning
    // with its name; most callers dereference the result at once, so the warning tells which
    // control was absent.
    template <class T>
    T *c(const char *name) const
    {
        T *found = w ? w->findChild<T *>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning() << "no control" << name;
        return found;
    }
    // A reference to the live settings: tests read through it what a handler stored, and
    // closeCheck also writes through it to bypass the edits.
    SettingsValues &v() const { return app->main->settings()->values(); }
};

// Gathers the frames window by window, in tab order. Null frames are left out, so the size of the
// list counts real frames.
QList<TFrameSinal *> allFrames(TFormMain *main)
{
    QList<TFrameSinal *> frames;
    for (TFrmCanal *win : main->channelWindows())
        for (int i = 0; i < win->tabCount(); ++i)
            if (TFrameSinal *f = win->frame(i))
                frames.append(f);
    return frames;
}

// Null when the frame has no chart of that name; the callers here count on its being there.
RChart *chartOf(TFrameSinal *f, const char *name)
{
    return f->findChild<RChart *>(QLatin1String(name));
}

} // namespace

// Each test starts a program of its own through Rig, with its own settings file and base folder,
// and closes the main window at the end. What the tests share is the prompter, which init()
// empties.
class TestFrmPreferencias : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. An answer left over from one test would
    // otherwise be given to the first question of the next.
    void init() { g_prompter->calls.clear(); g_prompter->answers.clear(); }

    // Every control is there under its name and shows the stored value; loading runs no
    // handler; closing writes the file back unchanged, crossed keys and all.
    void loadsWithoutHandlersAndWritesBackUnchanged()
    {
        // The first two split keys are crossed: SplitterDireitoV=1 makes the central split
        // vertical, and SplitterCentralV=0 makes the right one horizontal. The values differ on
        // purpose, since equal ones could not show a mix-up.
        const QByteArray extra = "SplitterDireitoV=1\r\nSplitterCentralV=0\r\nSplitterEsquerdoV=0\r\n"
                                 "GridFontMames=Courier\r\nGridFontSizes=12\r\nCasasDecimais=4\r\nGrade=1\r\n"
                                 "InclinaTexto=45\r\nOrganizaNovaJanela=1\r\nIconesLaterias=2\r\nLinha_Espectro=4\r\n"
                                 "[Inspecao]\r\nFonteSize=14\r\nPosicaoMenu=1\r\n";
        // Kept outside the block because the first program must be gone before the second starts:
        // both use the global FrmPreferencias.
        QByteArray first;
        {
            Rig rig(extra);
            QVERIFY(rig.w);
            QVERIFY(rig.c<QRadioButton>("RadioButtonJanOpCentV")->isChecked());
            QVERIFY(rig.c<QRadioButton>("RadioButtonJanOpDirH")->isChecked());
            QVERIFY(rig.c<QRadioButton>("RadioButtonJanOpEsqH")->isChecked());
            QCOMPARE(rig.c<QSplitter>("SplitterOpCentral")->orientation(), Qt::Vertical);
            QCOMPARE(rig.c<QSplitter>("SplitterOpDireito")->orientation(), Qt::Horizontal);
            QCOMPARE(rig.c<QSpinBox>("SpinEditDecimais")->value(), 4);
            QVERIFY(rig.c<QCheckBox>("CheckBoxGrade")->isChecked());
            QCOMPARE(rig.c<QSpinBox>("SpinEditInclinaTexto")->value(), 45);
            QVERIFY(rig.c<QRadioButton>("rdgrpOrganizarNovaJanela_1")->isChecked());
            QVERIFY(rig.c<QRadioButton>("RadioGroupIconesLaterias_2")->isChecked());
            QCOMPARE(rig.c<QComboBox>("CmbBoxPrefLinhas")->currentIndex(), 4);
            QCOMPARE(rig.c<QSpinBox>("SpinnerFontInspec")->value(), 14);
            QVERIFY(rig.c<QRadioButton>("RdGroupPosicaoMenu_1")->isChecked());
            QCOMPARE(rig.c<QLabel>("LabelFonte")->text(), QStringLiteral("Courier"));
            for (const char *name : {"DirectoryEditBase", "DirectoryEditAlarmes", "DirectoryBackup", "BtnClearDirBackup",
                                     "SpinnerEspessSplit", "RadioButtonEspLin", "RadioButtonCPM", "RadioGroupFiltroIntegral",
                                     "NumFreqIntegralPreferencial", "RdGroupFreqVelIni", "SpinEditFreqPrinc",
                                     "ColorEditFundoGrafico", "ColorEditlinha", "SpinnerEditLinha", "ColorEditFundoTexto",
                                     "SpinnerFonteSize", "ColorEditCursor1", "ColorEditCursor2", "ColorEditCursor3",
                                     "SpinnerCursor", "BitBtnBuscaImagem", "ImageBuscaFigura", "CheckBoxMostraFigura",
                                     "RadioButtonFiguraCanto", "RadioButtonFiguraNoFundo", "RdGroupTamanhoFigura",
                                     "GridSenhas", "ComboBoxUsuario", "MaskEditSenha", "btnSenhaOk", "BtnSaveSenha",
                                     "BtnAddSenha", "BtnRemoveSenha", "chckbxUpdate", "SpinEditAlarPadrao", "SpinEditRearme",
                                     "CheckBoxAcelPadrao", "CheckBoxICPPadrao", "NumIOSensiPadrao", "EditUnidadePadrao",
                                     "ChkBoxManterAba", "ChkBoxJanelaFrente", "SpinEditAlaCPB", "RzSpinEdit2",
                                     "NumIOFreqIniCPB", "ChkBoxHabilitaComandoExt", "BtnCriaArqComando"})
                QVERIFY2(rig.w->findChild<QWidget *>(QLatin1String(name)), name);

            // loading again (as on every show) tells nobody and writes nothing
            QSignalSpy changed(rig.app->main->settings(), &SettingsModel::changed);
            // Taken after the start, so the comparison sees what the reload and the show do, not
            // what the start did.
            const QByteArray before = readAll(rig.app->settingsFile());
            rig.w->SetIniPreferencias();
            rig.w->show();
            QCOMPARE(changed.count(), 0);
            QCOMPARE(readAll(rig.app->settingsFile()), before);
            // A change of the summary folder creates this file, so its absence shows that filling
            // the folder edits did not run their handler.
            QVERIFY(!QFileInfo::exists(rig.baseDir + QStringLiteral("ENDZUNO.END")));

            // Closing is what saves: the file is read again only after the window has accepted the
            // close and hidden itself.
            QVERIFY(rig.w->close());
            QVERIFY(!rig.w->isVisible());
            first = readAll(rig.app->settingsFile());
            // The crossing holds in both directions: the vertical central split goes back under
            // SplitterDireitoV, so existing settings files keep their meaning.
            QVERIFY(first.contains("SplitterDireitoV=1\r\n"));
            QVERIFY(first.contains("SplitterCentralV=0\r\n"));
            QVERIFY(first.contains("GridFontMames=Courier\r\n"));
            QVERIFY(first.contains("[Inspecao]\r\nFonteSize=14\r\nPosicaoMenu=1\r\n"));
            rig.app->main->close();
        }
        // a file the program wrote reads back unchanged and is written again byte for byte
        Rig again(QByteArray(), first);
        QVERIFY(again.w);
        QVERIFY(again.c<QRadioButton>("RadioButtonJanOpCentV")->isChecked());
        again.w->show();
        QVERIFY(again.w->close());
        // Compares the whole file, so a key that was dropped, added, reordered or reformatted by
        // the second save fails here even if no check above names it.
        QCOMPARE(readAll(again.app->settingsFile()), first);
        again.app->main->close();
    }

    // With two channel windows of two tabs each, what the window changes reaches every tab.
    void changesReachEveryTab()
    {
        Rig rig;
        TFormMain *main = rig.app->main;
        for (int k = 0; k < 2; ++k) {
            const int index = main->NovaJanela();
            QVERIFY(index >= 0);
            TFrmCanal *win = main->channelWindows().at(index);
            // Tops up to two tabs instead of adding a fixed number, as a new window may already
            // have one.
            while (win->tabCount() < 2)
                win->NovaAba();
        }
        // Room for the arrangement the preferences choose (a narrow window puts its panes one
        // above the other whatever they say).
        main->show();
        main->resize(1900, 1100);
        // The geometry is set on the parent widget, which holds the channel window, so that the
        // frames inside get the width.
        for (TFrmCanal *win : main->channelWindows())
            win->parentWidget()->setGeometry(0, 0, 1800, 1000);
        // Several rounds, because handling one resize can post further layout events for the
        // widgets inside.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        // Two windows of two tabs. Without this check the loop over the frames below could pass by
        // visiting none.
        QCOMPARE(allFrames(main).size(), 4);

        // The answer to the colour choice is queued first, because the click asks for it at once.
        g_prompter->push(QStringLiteral("#102030"));
        rig.c<QToolButton>("ColorEditFundoGrafico")->click();
        // Stored with blue in the high place and red in the low: #102030 has red 0x10, green 0x20
        // and blue 0x30, which gives 0x00302010.
        QCOMPARE(rig.v().fundoGrafico, 0x00302010u);
        rig.c<QCheckBox>("CheckBoxGrade")->click();
        rig.c<QSpinBox>("SpinEditInclinaTexto")->setValue(30);
        rig.c<QSpinBox>("SpinnerFonteSize")->setValue(4);
        rig.c<QRadioButton>("RadioGroupIconesLaterias_2")->click();
        rig.c<QRadioButton>("RadioButtonJanOpCentV")->click();
        rig.c<QRadioButton>("RadioButtonJanOpDirH")->click();
        rig.c<QSpinBox>("SpinnerEspessSplit")->setValue(25);
        rig.c<QSpinBox>("SpinEditDecimais")->setValue(5);
        // The decimals are a setting of the whole process, not of a frame, so one check is enough.
        QCOMPARE(NumberFormat::decimals(), 5);
        QVERIFY(rig.v().splitterDireitoV);    // the central split's key
        QVERIFY(!rig.v().splitterCentralV);   // the right split's key

        // The frames are collected again after the changes, and each one is checked for every
        // setting; updating just the current tab or the front window would fail here.
        for (TFrameSinal *f : allFrames(main)) {
            for (const char *name : {"RChartFreq", "RChartTempo", "RChartTendencia"}) {
                QCOMPARE(chartOf(f, name)->chartColor(), QColor(0x10, 0x20, 0x30));
                QVERIFY(chartOf(f, name)->gridVisible());
            }
            // The sign turns over on the way to the chart: 30 in the spin box becomes a rotation
            // of -30.
            QCOMPARE(chartOf(f, "RChartFreq")->labels().label(20)->rotation(), -30.0);
            QCOMPARE(chartOf(f, "RChartTendencia")->labels().label(50)->rotation(), -30.0);
            // The spin box does not hold a point size: its value 4 comes out as 12 points on this
            // label.
            QCOMPARE(chartOf(f, "RChartFreq")->labels().label(13)->font().pointSize(), 12);
            // isHidden() asks whether the toolbar itself was hidden; isVisible() would also be
            // false for a tab that is merely not in front.
            QVERIFY(f->findChild<QWidget *>(QStringLiteral("ToolbarFreq"))->isHidden());
            // The frame's splitters bear the names of the positions the user chose; the crossing
            // belongs to the settings keys alone.
            QCOMPARE(f->findChild<QSplitter *>(QStringLiteral("SplitterCentral"))->orientation(), Qt::Vertical);
            QCOMPARE(f->findChild<QSplitter *>(QStringLiteral("SplitterDireito"))->orientation(), Qt::Horizontal);
            QCOMPARE(f->findChild<QSplitter *>(QStringLiteral("SplitterEsquerdo"))->handleWidth(), 25);
        }

        // a new window takes the default sensor
        rig.c<QCheckBox>("CheckBoxAcelPadrao")->click();
        QLineEdit *sensi = rig.c<QLineEdit>("NumIOSensiPadrao");
        // Selected first, so that the typed digits replace the stored value instead of being added
        // to it.
        sensi->selectAll();
        QTest::keyClicks(sensi, QStringLiteral("50"));
        // Made after both defaults were changed, since the defaults are taken over when a window
        // is created.
        const int made = main->NovaJanela();
        QVERIFY(made >= 0);
        // The index returned by NovaJanela finds the window. value() gives null for an index that
        // is not there, which the next check reports.
        QPointer<TFrmCanal> added = main->FCanal.value(made);
        QVERIFY(added);
        // Looked for first, so a missing button fails as a check and the next line does not
        // dereference null.
        QVERIFY(added->findChild<QRadioButton *>(QStringLiteral("RdBtnAcel")));
        QVERIFY(!added->findChild<QRadioButton *>(QStringLiteral("RdBtnAcel"))->isChecked());
        QCOMPARE(added->findChild<QLineEdit *>(QStringLiteral("NumIOSensi"))->text(), QStringLiteral("50"));
        rig.app->main->close();
    }

    // Typing a summary folder moves nothing; the end of the edit asks and moves the alarm-state
    // files once; a second change moves nothing.
    void summaryFolderMovesOnceWhenTheEditEnds()
    {
        Rig rig;
        const QString stateFile = rig.baseDir + QStringLiteral("Maquina/Ponto.json");
        {
            QFile f(stateFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(R"({"Nome_do_Monitor": "M", "Canais": []})");
        }
        const QString resumo = rig.app->dir.filePath(QStringLiteral("resumo"));
        const QString outro = rig.app->dir.filePath(QStringLiteral("outro"));
        // Both targets are made beforehand, as the test is about when the move happens and not
        // about missing folders.
        QDir().mkpath(resumo);
        QDir().mkpath(outro);
        rig.w->show();
        QLineEdit *edit = rig.c<QLineEdit>("DirectoryEditAlarmes");
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, resumo);   // passes "/" and "/tmp" on the way
        QVERIFY(QFileInfo::exists(stateFile));
        QVERIFY(!QFileInfo::exists(rig.baseDir + QStringLiteral("ENDZUNO.END")));
        QVERIFY(g_prompter->calls.isEmpty());

        // Queued before Return is pressed, because the key ends the edit and the question comes
        // within that call.
        g_prompter->push(Prompter::Button::Yes);
        QTest::keyClick(edit, Qt::Key_Return);
        // The count runs from the start of the test, as the calls are not cleared in between. It
        // must still be one after the second change below.
        QCOMPARE(g_prompter->texts(Prompter::Kind::Question).size(), 1);
        QVERIFY(!QFileInfo::exists(stateFile));
        QVERIFY(QFileInfo::exists(resumo + QStringLiteral("/Maquina/Ponto.json")));
        // The folder was typed without a closing slash; the model holds it with one, ready for
        // names to be appended.
        QCOMPARE(rig.app->main->model()->DiretorioBaseAlarmes, resumo + QLatin1Char('/'));
        // The file lies in the base folder, not in the new summary folder.
        QVERIFY(QFileInfo::exists(rig.baseDir + QStringLiteral("ENDZUNO.END")));

        edit->clear();
        QTest::keyClicks(edit, outro);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(g_prompter->texts(Prompter::Kind::Question).size(), 1);   // nothing more to move
        QVERIFY(QFileInfo::exists(resumo + QStringLiteral("/Maquina/Ponto.json")));
        // The setting follows the second edit although the files stay behind in the first folder.
        QCOMPARE(rig.app->main->model()->DiretorioBaseAlarmes, outro + QLatin1Char('/'));

        // the backup edit shares the handler; clearing it empties the setting, never files
        rig.c<QLineEdit>("DirectoryBackup")->setText(resumo);
        QTest::keyClick(rig.c<QLineEdit>("DirectoryBackup"), Qt::Key_Return);
        // Kept as typed, without the closing slash that the summary folder gets.
        QCOMPARE(rig.v().diretorioBackup, resumo);
        rig.c<QAbstractButton>("BtnClearDirBackup")->click();
        QVERIFY(rig.v().diretorioBackup.isEmpty());
        QVERIFY(QFileInfo::exists(resumo + QStringLiteral("/Maquina/Ponto.json")));
        rig.app->main->close();
    }

    // The base folder changes when the edit ends, never while the program is busy, and only
    // to a folder that exists. The file browser's tree and list follow it at once, though the
    // browser is not shown.
    void baseFolderChangesWhenIdle()
    {
        Rig rig;
        MainModel *m = rig.app->main->model();
        // With a closing slash, so it equals the base the model is expected to hold. The subfolder
        // made in it is later the sign that the browser lists this folder and not the old one.
        const QString other = rig.app->dir.filePath(QStringLiteral("outra-base/"));
        QDir().mkpath(other + QStringLiteral("Compressor"));
        QLineEdit *edit = rig.c<QLineEdit>("DirectoryEditBase");
        // The browser is looked up through its global and must exist although it is hidden; the
        // paths below are read from its views directly.
        QVERIFY(FrmArquivos && !FrmArquivos->isVisible());
        auto *tree = FrmArquivos->findChild<QTreeView *>(QStringLiteral("ShellTree"));
        auto *list = FrmArquivos->findChild<QTreeView *>(QStringLiteral("ShellListView"));
        QVERIFY(tree && list);
        // cleanPath drops a closing slash, so "base/" and "base" compare as the same folder.
        auto folderOf = [](QTreeView *view, const QModelIndex &i) {
            return QDir::cleanPath(qobject_cast<QFileSystemModel *>(view->model())->filePath(i));
        };
        // Three places have to agree: the tree's current folder, the root of the list and the
        // stored path. Updating just one of them would leave the browser half on the old folder.
        auto browserAt = [&](const QString &folder) {
            const QString want = QDir::cleanPath(folder);
            return folderOf(tree, tree->currentIndex()) == want && folderOf(list, list->rootIndex()) == want
                   && FrmArquivos->ShellListPath == want;
        };
        QVERIFY(browserAt(rig.baseDir));
        // The first three rows must be refused, with one message and the base unchanged. The
        // accepted row stands last, because it changes the base that the rows before it expect.
        const struct { const char *what; QString typed; bool busy; bool walk; QString base; int messages; } cases[] = {
            {"busy", other, true, false, rig.baseDir, 1},
            {"folder walk running", other, false, true, rig.baseDir, 1},
            {"missing folder", rig.app->dir.filePath(QStringLiteral("nada")), false, false, rig.baseDir, 1},
            {"idle, existing folder", other, false, false, other, 0},
        };
        for (const auto &c : cases) {
            // Cleared per row, since the number of messages is compared for each case.
            g_prompter->calls.clear();
            if (c.busy)
                m->beginBusy();
            // A reference fix-up stays running for the window until its end comes through the
            // event loop.
            if (c.walk)
                rig.app->main->folders().startFixup(rig.baseDir);
            const QString before = m->DiretorioBase;
            // setText() does not end the edit, so the handler has to wait for the signal emitted
            // below.
            edit->setText(c.typed);
            QCOMPARE(m->DiretorioBase, before);   // the text alone changes nothing
            emit edit->editingFinished();
            if (c.busy)
                m->endBusy();
            // A fix-up started for this row must be over before the next one, or that row would be
            // refused for the wrong reason. Where none was started the wait ends at once.
            QTRY_VERIFY(!rig.app->main->folders().folderWalksRunning());
            QVERIFY2(m->DiretorioBase == c.base, c.what);
            QVERIFY2(g_prompter->calls.size() == c.messages, c.what);
            QVERIFY2(browserAt(c.base), qPrintable(QStringLiteral("%1: %2").arg(c.what, FrmArquivos->ShellListPath)));
        }
        QCOMPARE(rig.v().diretorioBase, other);
        // The new base's folders are listed, and the status pane shows the folder against it.
        auto *listed = qobject_cast<QFileSystemModel *>(list->model());
        // QFileSystemModel reads folders on a thread of its own, so the row turns up some time
        // after the root has changed.
        QTRY_COMPARE(listed->rowCount(list->rootIndex()), 1);
        QCOMPARE(listed->index(0, 0, list->rootIndex()).data().toString(), QStringLiteral("Compressor"));
        // At the base itself nothing is left of the path to show, so the pane is empty.
        QVERIFY(FrmArquivos->StatusPaneArquivo->text().isEmpty());
        rig.app->main->close();
    }

    // The font of the report tables through the font choice; the external command option and
    // its file.
    void fontAndExternalCommand()
    {
        Rig rig;
        QLabel *fonte = rig.c<QLabel>("LabelFonte");
        // The answer has the form "family,size", split below into the two settings.
        g_prompter->push(QStringLiteral("DejaVu Serif,13"));
        QTest::mouseDClick(fonte, Qt::LeftButton);
        // The choice is offered the current font. This settings file names none, so these are the
        // default family and size.
        QCOMPARE(g_prompter->texts(Prompter::Kind::Font), QStringList{QStringLiteral("Arial,10")});
        QCOMPARE(rig.v().gridFontMames, QStringLiteral("DejaVu Serif"));
        QCOMPARE(rig.v().gridFontSizes, 13);
        // The label is also drawn in the chosen font, so the size arrives there as well as in the
        // settings.
        QCOMPARE(fonte->font().pointSize(), 13);
        QTest::mouseDClick(fonte, Qt::LeftButton);   // cancelled: nothing changes
        QCOMPARE(rig.v().gridFontMames, QStringLiteral("DejaVu Serif"));

        // Off when the settings do not mention it. The two clicks then check both directions, as a
        // handler that could only switch on would pass the first.
        QVERIFY(!rig.app->main->triggers().comandoExtEnabled());
        rig.c<QCheckBox>("ChkBoxHabilitaComandoExt")->click();
        QVERIFY(rig.app->main->triggers().comandoExtEnabled());
        QVERIFY(rig.v().habilitaComandoExt);
        rig.c<QCheckBox>("ChkBoxHabilitaComandoExt")->click();
        QVERIFY(!rig.app->main->triggers().comandoExtEnabled());

        // without an open configuration there is nothing to name: said, and no file
        g_prompter->calls.clear();
        rig.c<QAbstractButton>("BtnCriaArqComando")->click();
        QCOMPARE(g_prompter->calls.size(), 1);
        QVERIFY(!QFileInfo::exists(rig.baseDir + QStringLiteral("Command.json")));
        rig.app->main->close();
    }

    // Refusing the question keeps the files and the folder.
    void summaryFolderMoveRefused()
    {
        Rig rig;
        const QString stateFile = rig.baseDir + QStringLiteral("Ponto.json");
        {
            QFile f(stateFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(R"({"Nome_do_Monitor": "M", "Canais": []})");
        }
        const QString resumo = rig.app->dir.filePath(QStringLiteral("resumo"));
        QDir().mkpath(resumo);
        QLineEdit *edit = rig.c<QLineEdit>("DirectoryEditAlarmes");
        edit->setText(resumo);
        // Queued before the signal, which asks within its own call.
        g_prompter->push(Prompter::Button::No);
        emit edit->editingFinished();
        QVERIFY(QFileInfo::exists(stateFile));
        // Empty because no summary folder was set before; a refusal must leave the model as it
        // was, not hold the folder just typed.
        QVERIFY(rig.app->main->model()->DiretorioBaseAlarmes.isEmpty());
        rig.app->main->close();
    }

    // The names are folders in the program's temporary folder: "base" is made by Rig, "resumo" by
    // the test, and "gone" by nobody. An empty name leaves the setting empty, and an empty message
    // means that the window may close.
    void closeCheck_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("message");
        QTest::newRow("all there") << "base" << "" << "" << "";
        QTest::newRow("empty backup is the trash") << "base" << "resumo" << "" << "";
        QTest::newRow("data folder gone") << "gone" << "" << "" << "Defina um Diretório de Dados";
        QTest::newRow("summary folder gone") << "base" << "gone" << "" << "Defina um Diretório de Alarmes";
        QTest::newRow("backup folder gone") << "base" << "" << "gone" << "Defina um Diretório de Backup";
    }
    void closeCheck()
    {
        QFETCH(QString, base);
        QFETCH(QString, summary);
        QFETCH(QString, backup);
        QFETCH(QString, message);
        Rig rig;
        QDir().mkpath(rig.app->dir.filePath(QStringLiteral("resumo")));
        // An empty name must stay empty, or it would turn into the temporary folder itself, which
        // exists. "base" gives the same path as the base folder of the Rig.
        auto path = [&](const QString &name) { return name.isEmpty() ? QString() : rig.app->dir.filePath(name) + QLatin1Char('/'); };
        MainModel *m = rig.app->main->model();
        // Set directly, because the edits' handlers could refuse a missing folder, and the close
        // check would then have nothing to find.
        m->DiretorioBase = path(base);
        m->DiretorioBaseAlarmes = path(summary);
        rig.v().diretorioBackup = path(backup);
        const QByteArray before = readAll(rig.app->settingsFile());
        // Shown first, so that its visibility afterwards tells whether the close was accepted.
        rig.w->show();
        g_prompter->calls.clear();
        const bool closed = rig.w->close();
        QCOMPARE(closed, message.isEmpty());
        QCOMPARE(rig.w->isVisible(), !message.isEmpty());
        // Gathers three kinds of message, so a row passes on the text whichever kind is used, and
        // an extra message of another kind is still noticed.
        const QStringList shown = g_prompter->texts(Prompter::Kind::Warning) + g_prompter->texts(Prompter::Kind::Information)
                                  + g_prompter->texts(Prompter::Kind::Error);
        if (message.isEmpty()) {
            QVERIFY2(shown.isEmpty(), qPrintable(shown.join('|')));
            QVERIFY(readAll(rig.app->settingsFile()) != before);   // SalvaPreferencias ran
        } else {
            QCOMPARE(shown, QStringList{message});
            QCOMPARE(readAll(rig.app->settingsFile()), before);
        }
        // Usable folders are put back before the program closes, as some rows leave missing ones
        // behind.
        m->DiretorioBase = rig.baseDir;
        m->DiretorioBaseAlarmes.clear();
        rig.v().diretorioBackup.clear();
        rig.app->main->close();
    }

    // A small picture is kept with its format and size even with the large choice. The others
    // become a square bitmap that does not keep the proportions: 200x100 turns into 128x128 or
    // 32x32.
    void pictureSizing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QSize>("size");
        QTest::newRow("32x32 kept") << 32 << 32 << 2 << "logo.png" << QSize(32, 32);
        QTest::newRow("100x20 kept") << 100 << 20 << 2 << "logo.png" << QSize(100, 20);
        QTest::newRow("200x100 Grande") << 200 << 100 << 2 << "logo.bmp" << QSize(128, 128);
        QTest::newRow("200x100 Pequena") << 200 << 100 << 0 << "logo.bmp" << QSize(32, 32);
    }
    void pictureSizing()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, choice);
        QFETCH(QString, kept);
        QFETCH(QSize, size);
        Rig rig;
        QTemporaryDir pics;
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        const QString source = pics.filePath(QStringLiteral("logo.png"));
        QVERIFY(img.save(source, "PNG"));
        // The size choice is disabled until a picture has been picked, so the search button must
        // come first.
        QVERIFY(!rig.c<QWidget>("RdGroupTamanhoFigura")->isEnabled());
        g_prompter->push(source);
        rig.c<QAbstractButton>("BitBtnBuscaImagem")->click();
        QVERIFY(rig.c<QWidget>("RdGroupTamanhoFigura")->isEnabled());
        // The temporary name lives until the end of the whole statement, long enough for the
        // lookup.
        rig.c<QAbstractButton>(qPrintable(QStringLiteral("RdGroupTamanhoFigura_%1").arg(choice)))->click();
        const QString target = rig.app->settingsFolder() + kept;
        QCOMPARE(rig.v().figuraGrafico, target);
        QCOMPARE(rig.app->main->model()->EnderFigura, target);
        // Read back from disk, so the size checked is that of the stored file and not of the
        // preview.
        QCOMPARE(QImage(target).size(), size);
        // A picture that keeps its size must be a plain copy: loading and saving it again could
        // change the bytes.
        if (size == QSize(width, height))
            QCOMPARE(readAll(target), readAll(source));
        QVERIFY(!rig.c<QLabel>("ImageBuscaFigura")->pixmap().isNull());
        QVERIFY(rig.app->main->windows().framePreferences().figuraExiste);
        rig.app->main->close();
    }

    // The login tab: the access code, an inspector added and saved off the GUI thread, the file
    // owner-only, the administrator row kept; the level computed off the GUI thread.
    void loginTab()
    {
        Rig rig;
        MainModel *m = rig.app->main->model();
        QLineEdit *senha = rig.c<QLineEdit>("MaskEditSenha");
        QTableWidget *grid = rig.c<QTableWidget>("GridSenhas");
        // Nobody is logged in yet: the list and the OK button are hidden, and adding is disabled.
        QVERIFY(grid->isHidden());
        QVERIFY(!rig.c<QAbstractButton>("BtnAddSenha")->isEnabled());
        QVERIFY(rig.c<QWidget>("btnSenhaOk")->isHidden());

        QTest::keyClicks(senha, QStringLiteral("7351"));
        // The level may arrive after the last key, so it is waited for; 2 is the level that opens
        // the list.
        QTRY_COMPARE(m->nivelUsuario(), 2);
        QVERIFY(!grid->isHidden());
        QVERIFY(!rig.c<QWidget>("btnSenhaOk")->isHidden());
        rig.c<QAbstractButton>("BtnAddSenha")->click();
        // Row 0 is the administrator, row 1 the new inspector.
        QCOMPARE(grid->rowCount(), 2);
        grid->setCurrentCell(0, 1);
        QVERIFY(!rig.c<QAbstractButton>("BtnRemoveSenha")->isEnabled());   // the administrator stays
        grid->item(1, 1)->setText(QStringLiteral("Ana"));
        // The password goes into the cell's user data, apart from the displayed text, which must
        // not reveal it.
        grid->item(1, 2)->setData(Qt::UserRole, QStringLiteral("abc"));
        grid->item(1, 2)->setText(QStringLiteral("x"));
        QVERIFY(!grid->item(1, 2)->text().contains(QStringLiteral("abc")));
        QComboBox *users = rig.c<QComboBox>("ComboBoxUsuario");
        // The user choice follows the grid before anything is saved, with one entry per row.
        QCOMPARE(users->count(), 2);
        QCOMPARE(users->itemText(1), QStringLiteral("Ana"));
        // The hash rounds run on a worker: the click returns at once, and the list can be
        // neither edited nor saved again until the file is written.
        const QString path = m->EnderSenha;
        QVERIFY(!QFile::exists(path));
        QAbstractButton *save = rig.c<QAbstractButton>("BtnSaveSenha");
        save->click();
        // No event loop has run since the click, so this shows the state the user meets while the
        // worker is busy.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!save->isEnabled());
        QVERIFY(!grid->isEnabled());
        QVERIFY(!rig.c<QAbstractButton>("BtnAddSenha")->isEnabled());
        // The button coming back is the sign that the file is written, so the file checks have to
        // follow it. The long limit allows for slow hashing.
        QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 20000);
        QVERIFY(grid->isEnabled());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The mask drops the file type bits. What is left must be read and write for the owner and
        // nothing for others.
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QVERIFY(!readAll(path).contains("\"abc\""));

        // removing asks; anything but Yes keeps the row
        grid->setCurrentCell(1, 1);
        QVERIFY(rig.c<QAbstractButton>("BtnRemoveSenha")->isEnabled());
        // Cancel rather than No, to show that the row goes on Yes alone and not on everything
        // except No.
        g_prompter->push(Prompter::Button::Cancel);
        rig.c<QAbstractButton>("BtnRemoveSenha")->click();
        QCOMPARE(grid->rowCount(), 2);
        // value(0) gives an empty text when no question was asked, so the comparison fails instead
        // of reading past the list.
        QCOMPARE(g_prompter->texts(Prompter::Kind::Question).value(0), QStringLiteral("Remover Linha\n\"Ana\" ?"));

        // the inspector logs in; another choice empties the password and logs out
        QSignalSpy user(m, &MainModel::usuarioChanged);
        users->setCurrentIndex(1);
        // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the
        // test sends it itself.
        emit users->activated(1);
        // Choosing another user ends the login at once: the level falls from 2 to 0 before any
        // password is typed.
        QCOMPARE(m->nivelUsuario(), 0);
        // the hash rounds run on a worker thread: the keys are taken at once, the level follows
        QTest::keyClicks(senha, QStringLiteral("abc"));
        QCOMPARE(senha->text(), QStringLiteral("abc"));
        // Still 0 straight after the keys: the result of the hash cannot have reached the window
        // without a turn of the event loop.
        QCOMPARE(m->nivelUsuario(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m->nivelUsuario(), 1, 20000);
        QCOMPARE(m->nomeUsuario(), QStringLiteral("Ana"));
        // An inspector's level of 1 is a login, but it does not open the password list.
        QVERIFY(grid->isHidden());
        // At least the logout and the login are told; the exact number of signals is left open.
        QVERIFY(user.count() >= 2);
        users->setCurrentIndex(0);
        emit users->activated(0);
        QVERIFY(senha->text().isEmpty());
        QCOMPARE(m->nivelUsuario(), 0);
        QVERIFY(m->nomeUsuario().isEmpty());
        rig.app->main->close();
    }
};

// Hands over the address of g_prompter so that it is set before the tests run; init() already
// dereferences it.
int main(int argc, char **argv)
{
    return runInPrivateHome<TestFrmPreferencias>(argc, argv, &g_prompter);
}

#include "tst_frmpreferencias.moc"
