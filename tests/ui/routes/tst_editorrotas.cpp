// The route editor offscreen on a temporary base folder, by component names: a folder scan (the
// other controls disabled while it runs, "Cancela"), the saved route byte for byte, "Editar" then
// "Salvar", the machine moves, dropping list items on the route tree (list order; a ".cfg9", a
// folder or a drag from the folder tree add nothing), the photo panel (a dropped picture,
// "Associar", "Remover" to the trash), and the route window: a save over its open route reopens
// it, closing the editor puts it back on top at its editing size.

#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/MainModel.h"
#include "tests/support/PrivateHomeMain.h"
#include "tests/unit/routes/RouteSupport.h"

#include <QDropEvent>
#include <QFileSystemModel>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using B = Prompter::Button;
using K = Prompter::Kind;

static ScriptedPrompter *g_prompter = nullptr;

class TestEditorRotas : public QObject
{
    Q_OBJECT
    MainModel state;
    QTemporaryDir dir;
    QString base;
    std::unique_ptr<TfrmEditorRotas> editor;

    ScriptedPrompter &prompter() { return *g_prompter; }
    template <class T>
    T *child(const char *name)
    {
        T *w = editor->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QByteArray savedRoute(const QString &answer)
    {
        prompter().push(answer);
        child<QToolButton>("ButtonSalvarRota")->click();
        const QString file = answer.endsWith(QStringLiteral(".ROTA8")) ? answer : answer + QStringLiteral(".ROTA8");
        return routetest::read(file);
    }
    // Shows folder in the file list and waits until its rows are there and sorted (the model
    // sorts a little after the rows arrive): folders first, then by name.
    void listShows(const QString &folder, int rows)
    {
        QFileSystemModel *m = editor->shellListModel();
        editor->setShellListRotaPath(folder);
        QTRY_COMPARE_WITH_TIMEOUT(m->rowCount(m->index(folder)), rows, 5000);
        const auto sorted = [m, folder] {
            const QModelIndex root = m->index(folder);
            for (int r = 1; r < m->rowCount(root); ++r) {
                const QModelIndex a = m->index(r - 1, 0, root), b = m->index(r, 0, root);
                if (m->isDir(a) != m->isDir(b) ? !m->isDir(a)
                                               : m->fileName(a).compare(m->fileName(b), Qt::CaseInsensitive) > 0)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(sorted(), 5000);
    }
    // A drag entering target, then released over it (Qt delivers the drop only to a widget that
    // accepted the drag's entry). Returns whether the entry was accepted.
    bool drop(QWidget *target, QMimeData *data)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        delete data;
        return enter.isAccepted();
    }
    QMimeData *listItems(const QStringList &names)
    {
        auto *view = child<QTreeView>("ShellListRotaDetalhes");
        QFileSystemModel *m = editor->shellListModel();
        view->selectionModel()->clear();
        QModelIndexList items;
        for (const QString &n : names) {
            const QModelIndex i = m->index(editor->ShellListRotaPath() + QLatin1Char('/') + n);
            view->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            items << i;
        }
        return m->mimeData(items);
    }
    QString dump() { return RouteTree::dump(editor->editor().model()); }

private slots:
    void initTestCase() { QVERIFY(QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME"))); }
    void init()
    {
        prompter().answers.clear();
        prompter().calls.clear();
        base = dir.path() + QStringLiteral("/b") + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('/');
        for (const char *f : {"Usina/Z.CFG9", "Usina/M1/B.CFG9", "Usina/M1/A.CFG9", "Usina/M1/c.cfg9", "Usina/M1/nota.txt",
                              "Usina/M2.CFG9/C 1.5.CFG9"})
            QVERIFY(routetest::write(base + QString::fromUtf8(f), "{}"));
        QVERIFY(QDir().mkpath(base + QStringLiteral("Usina/M1/Sub")));
        state.DiretorioBase = base;
        MainStateView::setInstance(&state);
        editor = std::make_unique<TfrmEditorRotas>();
        editor->resize(900, 600);
        editor->show();
    }
    void cleanup()
    {
        editor.reset();
        MainStateView::setInstance(nullptr);
    }

    void scanCancelSaveAndEdit()
    {
        listShows(base + QStringLiteral("Usina"), 3);
        QVERIFY(!QTest::currentTestFailed());
        // While the scan runs only "Cancela" can be pressed; pressing it stops the scan with what it found.
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            checked = !child<QToolButton>("ButtonNovaRota")->isEnabled() && !child<QToolButton>("ToolButtonScanDir")->isEnabled()
                      && !child<QTreeView>("TreeViewEditRota")->isEnabled() && !child<QToolButton>("ButtonBuscaFoto")->isEnabled()
                      && editor->BtnCanceLaTodoDiretorio->isVisible() && editor->BtnCanceLaTodoDiretorio->isEnabled();
            editor->BtnCanceLaTodoDiretorio->click();
        });
        child<QToolButton>("ToolButtonScanDir")->click();
        QVERIFY(checked);
        QVERIFY(!editor->BtnCanceLaTodoDiretorio->isVisible());
        QVERIFY(child<QToolButton>("ButtonNovaRota")->isEnabled());
        QCOMPARE(editor->StatusPaneNumArq->text(), QStringLiteral("Arquivos = 4"));
        QCOMPARE(RouteTree::machineNumbers(editor->editor().model()).size(), std::size_t(4));

        prompter().push(B::No);   // the scanned points are let go
        child<QToolButton>("ButtonNovaRota")->click();
        QCOMPARE(editor->editor().model().nodeCount(), 0);
        child<QToolButton>("ToolButtonScanDir")->click();
        QCOMPARE(editor->StatusPaneNumArq->text(), QStringLiteral("Arquivos = 5"));
        QCOMPARE(editor->StatusPaneDiretorio->text(), QStringLiteral("Usina/"));

        const QByteArray expected = routetest::routeBytes({{"Usina\\Z", false, 0, 1},
                                                           {"Usina\\M1\\A", false, 0, 2},
                                                           {"Usina\\M1\\B", false, 0, 2},
                                                           {"Usina\\M1\\c", false, 0, 2},
                                                           {"Usina\\M2.CFG9\\C 1.5", false, 0, 3}});
        QCOMPARE(savedRoute(base + QStringLiteral("Rota")), expected);
        QCOMPARE(editor->StatusPaneNomeRota->text(), QStringLiteral("Rota.ROTA8"));

        // Reopened and saved again: the same file; the dialog proposes the route's own name.
        const QString route = base + QStringLiteral("Rota.ROTA8");
        prompter().push(route);
        child<QToolButton>("ButtonEditarRota")->click();
        QVERIFY(dump().contains(QStringLiteral("    C 1.5 {Usina\\M2.CFG9\\C 1.5,0,3}")));
        QVERIFY(routetest::write(route, "[]"));
        QCOMPARE(savedRoute(route), expected);
        QCOMPARE(prompter().calls.last().kind, K::SaveFile);
        QCOMPARE(prompter().calls.last().text, route);

        // "Descer" only one level below the top, "Subir" anywhere below it; the save numbers the
        // machines in the new order.
        const RouteTreeModel &m = editor->editor().model();
        auto *sobe = child<QToolButton>("ButtonSobeMaquina");
        auto *desce = child<QToolButton>("ButtonDesceMaquina");
        editor->setFocusedNode(m.atAbsolute(1));
        QCOMPARE(m.caption(editor->focusedNode()), QStringLiteral("Z"));
        QVERIFY(sobe->isEnabled() && desce->isEnabled());
        desce->click();
        QCOMPARE(m.caption(editor->focusedNode()), QStringLiteral("Z"));
        editor->setFocusedNode(m.atAbsolute(2));
        QCOMPARE(m.caption(editor->focusedNode()), QStringLiteral("A"));
        QVERIFY(sobe->isEnabled() && !desce->isEnabled());
        QCOMPARE(savedRoute(route), routetest::routeBytes({{"Usina\\M1\\A", false, 0, 1},
                                                           {"Usina\\M1\\B", false, 0, 1},
                                                           {"Usina\\M1\\c", false, 0, 1},
                                                           {"Usina\\Z", false, 0, 2},
                                                           {"Usina\\M2.CFG9\\C 1.5", false, 0, 3}}));
    }

    // A route that was changed is not closed or replaced without a word: Cancel stays, Yes saves
    // first, No goes on; a route just saved or opened asks nothing.
    void unsavedRouteIsAskedAbout()
    {
        listShows(base + QStringLiteral("Usina/M1"), 4);
        QVERIFY(!QTest::currentTestFailed());
        editor->ToolButtonScanDirClick();
        const int points = editor->editor().model().nodeCount();
        QVERIFY(points > 0);
        const QString question = QStringLiteral("A rota foi alterada e não foi salva.\nSalvar as Alterações?");

        prompter().push(B::Cancel);
        editor->close();
        QVERIFY(editor->isVisible());
        QCOMPARE(prompter().texts(K::Question), QStringList{question});
        prompter().push(B::Cancel);
        child<QToolButton>("ButtonNovaRota")->click();
        QCOMPARE(editor->editor().model().nodeCount(), points);

        // Yes with the save dialog cancelled stays too; Yes with a name saves, then "Nova" empties.
        prompter().push(B::Yes);
        prompter().push(QString());
        child<QToolButton>("ButtonNovaRota")->click();
        QCOMPARE(editor->editor().model().nodeCount(), points);
        const QString route = base + QStringLiteral("Salva.ROTA8");
        prompter().push(B::Yes);
        prompter().push(route);
        child<QToolButton>("ButtonNovaRota")->click();
        QCOMPARE(editor->editor().model().nodeCount(), 0);
        QVERIFY(routetest::read(route).contains("\"Arquivo\""));

        // Opened and moved: No lets it go and the window hides, keeping the tree.
        prompter().calls.clear();
        prompter().push(route);
        child<QToolButton>("ButtonEditarRota")->click();
        QVERIFY(prompter().texts(K::Question).isEmpty());
        editor->close();
        QVERIFY(editor->isHidden());
        QVERIFY(prompter().texts(K::Question).isEmpty());
        editor->show();
        editor->setFocusedNode(editor->editor().model().atAbsolute(3));   // B before A
        child<QToolButton>("ButtonSobeMaquina")->click();
        prompter().push(B::No);
        editor->close();
        QVERIFY(editor->isHidden());
        QCOMPARE(prompter().texts(K::Question), QStringList{question});
        QCOMPARE(editor->editor().model().nodeCount(), points);
    }

    void droppingListItems()
    {
        listShows(base + QStringLiteral("Usina/M1"), 4);
        QVERIFY(!QTest::currentTestFailed());
        QWidget *tree = child<QTreeView>("TreeViewEditRota")->viewport();

        // Dragged from the list: two items land in the order the list shows them.
        QVERIFY(drop(tree, listItems({QStringLiteral("B.CFG9"), QStringLiteral("A.CFG9")})));
        const QString m1 = base + QStringLiteral("Usina/M1/");
        QCOMPARE(dump(), QStringLiteral("Usina\n  M1\n    A.CFG9 {%1A.CFG9,0,1}\n    B.CFG9 {%1B.CFG9,0,1}\n").arg(m1));

        // A lower-case extension and a folder add nothing; nor does a folder dragged from the folder tree.
        QVERIFY(drop(tree, listItems({QStringLiteral("c.cfg9"), QStringLiteral("Sub")})));
        QFileSystemModel *folders = editor->shellTreeModel();
        QVERIFY(drop(tree, folders->mimeData({folders->index(base + QStringLiteral("Usina"))})));
        QCOMPARE(editor->editor().model().nodeCount(), 4);

        // Files from elsewhere (a desktop) are not taken.
        auto *desktop = new QMimeData;
        desktop->setUrls({QUrl::fromLocalFile(m1 + QStringLiteral("B.CFG9"))});
        QVERIFY(!drop(tree, desktop));
    }

    void photos()
    {
        listShows(base + QStringLiteral("Usina/M1"), 4);
        QVERIFY(!QTest::currentTestFailed());
        drop(child<QTreeView>("TreeViewEditRota")->viewport(), listItems({QStringLiteral("A.CFG9")}));
        const RouteTreeModel &m = editor->editor().model();
        editor->setFocusedNode(m.atAbsolute(2));
        QCOMPARE(editor->StatusPaneNomeConfig->text(), QStringLiteral("Usina\\M1\\A.CFG9"));

        const QString png = dir.filePath(QStringLiteral("foto.png"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(png));
        const QString junk = dir.filePath(QStringLiteral("junk.jpg"));
        QVERIFY(routetest::write(junk, "not a picture"));
        auto files = [](const QStringList &paths) {
            auto *d = new QMimeData;
            QList<QUrl> urls;
            for (const QString &p : paths)
                urls << QUrl::fromLocalFile(p);
            d->setUrls(urls);
            return d;
        };
        drop(editor->ImageEditRota, files({png, junk}));
        drop(editor->ImageEditRota, files({junk}));
        QCOMPARE(prompter().texts(K::Information), (QStringList{QStringLiteral("Só um Arquivo por vez"), QStringLiteral("Arquivo Inválido")}));
        QVERIFY(editor->picture().isNull());
        drop(editor->ImageEditRota, files({png}));
        QCOMPARE(editor->picture().size(), QSize(40, 30));

        const QString photo = base + QStringLiteral("Usina/M1/A.jpg");
        child<QToolButton>("ButtonAssociarFoto")->click();
        QCOMPARE(QImage(photo).size(), QSize(640, 480));

        // "Remover": the photo goes to the trash of the private home, not away for good.
        prompter().push(B::Yes);
        child<QToolButton>("ButtonRemoverFoto")->click();
        QVERIFY(!QFileInfo::exists(photo));
        QVERIFY(editor->picture().isNull());
        const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/");
        QVERIFY(!QDir(trash).entryList({QStringLiteral("A*.jpg")}, QDir::Files).isEmpty());
    }

    void routeWindowFollowsTheEditor()
    {
        const QString route = base + QStringLiteral("Rota.ROTA8");
        QVERIFY(routetest::write(route, routetest::routeBytes({{"Usina\\Z", true, 2, 1, "3.00"}})));
        TfrmRotas rotas;
        rotas.resize(600, 300);
        rotas.show();
        QVERIFY(rotas.AbreRota(route));

        listShows(base + QStringLiteral("Usina/M1"), 4);
        QVERIFY(!QTest::currentTestFailed());
        editor->ToolButtonScanDirClick();
        QCOMPARE(int(savedRoute(route).count("\"Arquivo\"")), 3);
        // The route window shows what the file now holds.
        QCOMPARE(rotas.runner().ContaPontosRota(), 3);
        QCOMPARE(rotas.runner().ContaPontosRotaLido(), 0);

        editor->close();
        QVERIFY(editor->isHidden());
        // (no narrower than its controls allow)
        QTRY_COMPARE(rotas.size(), QSize(740, 435).expandedTo(rotas.minimumSizeHint()));
        QVERIFY(rotas.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(rotas.isVisible());
    }
};

int main(int argc, char **argv)
{
    return runInPrivateHome<TestEditorRotas>(argc, argv, &g_prompter);
}

#include "tst_editorrotas.moc"
