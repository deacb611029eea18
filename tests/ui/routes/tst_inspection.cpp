// The inspection panel and its checklist frames over files written here: the condition buttons
// by user level, tabs following the loaded file, the menu position and font from the settings
// store, and writes going only to the file that was loaded.
#include "common/core/Geral.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/inspection/InspectionFile.h"
#include "routes/ui/InspectionPanel.h"
#include "routes/ui/TFrameInspec.h"
#include "shell/core/MainModel.h"
#include "shell/core/settings/SettingsModel.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Set by main() before the tests start; init() uses it without a null check, so it must stay valid
// through the whole run.
ScriptedPrompter *g_prompter = nullptr;

// A file that cannot be opened reads as empty bytes, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The local QFile closes on return, so the bytes are on disk before a caller hands the returned
// path to the panel.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// Three tables of 2, 3 and 1 items. In a row, the second value is the condition code and the last
// one the inspector's name.
const QByteArray kTres = R"({"Tabelas": [
  {"Titulo": "Lubrifica\u00e7\u00e3o", "Linhas": [["Mancal LA", 1, "", "0", ""], ["Mancal LOA", 0, "", "0", ""]]},
  {"Titulo": "Prote\u00e7\u00f5es", "Linhas": [["Grade", 0, "", "0", ""], ["Tampa", 0, "", "0", ""], ["Chave", 0, "", "0", ""]]},
  {"Titulo": "Ru\u00eddo", "Linhas": [["Geral", 0, "", "0", ""]]}]})";

// Tables of 1 and 2 items, three in all, so a fourth button press has no next item to move to.
const QByteArray kDuas = R"({"Tabelas": [
  {"Titulo": "A", "Linhas": [["x", 0, "", "0", ""]]},
  {"Titulo": "B", "Linhas": [["y", 0, "", "0", ""], ["z", 0, "", "0", ""]]}]})";

// Holds what one test needs. Members are destroyed in reverse order, so the panel goes before the
// settings, the model and the folder with its files.
struct Rig
{
    QTemporaryDir dir;
    MainModel state;
    SettingsModel settings{QString()};
    std::unique_ptr<InspectionPanel> panel;
    Rig()
    {
        // The panel takes no model argument and finds it through this instance, so the instance
        // must be set before the panel is built.
        MainStateView::setInstance(&state);
        settings.load();
        panel = std::make_unique<InspectionPanel>();
        panel->resize(800, 500);
    }
    // Runs before the members are destroyed, so the global instance never points to a model that
    // is gone.
    ~Rig() { MainStateView::setInstance(nullptr); }
    // Looks up by type and object name together; the result is null if either differs, and the
    // tests use it unchecked.
    template <class T>
    T *c(const char *name) const { return panel->findChild<T *>(QLatin1String(name)); }
    // The tabs have grids of the same name, so the search starts in one frame instead of the
    // panel. Row 0 is the heading, so grid row r shows linhas[r - 1].
    QTableWidget *grid(int tab) const { return panel->frame(tab)->findChild<QTableWidget *>(QStringLiteral("GridInsp")); }
};

} // namespace

class TestInspection : public QObject
{
    Q_OBJECT

private slots:
    // The prompter is shared by the tests; an answer left over from one would otherwise reply to a
    // question in the next.
    void init() { g_prompter->calls.clear(); g_prompter->answers.clear(); }

    void conditionButtonsByLevel()
    {
        Rig rig;
        const QString path = writeFile(rig.dir.filePath(QStringLiteral("M.INSP1")), kDuas);
        rig.panel->AbreInspec(path);
        QCOMPARE(rig.panel->tabCount(), 2);

        // nobody logged in: no editor, no change
        QVERIFY(!(rig.grid(0)->item(1, 1)->flags() & Qt::ItemIsEditable));
        // The panel itself is not shown here, so isVisible() would be false for any child;
        // isHidden() tells whether this toolbar was hidden on its own.
        QVERIFY(rig.c<QWidget>("ToolbarInspec")->isHidden());
        // Row 1 is the first item. The walk further down starts from this same cell, since the
        // refused press does not move the selection.
        rig.grid(0)->setCurrentCell(1, 1);
        const QByteArray before = readAll(path);
        rig.c<QToolButton>("BtnInspecRuim")->click();
        QCOMPARE(readAll(path), before);

        // an inspector walks every row of both tables with the five buttons and stops on the last
        rig.state.setUsuario(1, QStringLiteral("Ana"));
        QCOMPARE(rig.c<QLabel>("StatusPaneUsuario")->text(), QStringLiteral("Ana"));
        QVERIFY(rig.grid(0)->item(1, 1)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(rig.grid(0)->item(1, 0)->flags() & Qt::ItemIsEditable));   // item text: administrator only
        const char *buttons[] = {"BtnInspecBom", "BtnInspecAtencao", "BtnInspecRuim", "BtnInspecAceitavel"};
        // Four presses over three items: Bom goes to x, Atencao to y in the next tab, Ruim to z,
        // and Aceitavel replaces Ruim on z because the selection cannot go further.
        for (const char *b : buttons)
            rig.c<QToolButton>(b)->click();
        auto *pages = rig.c<QTabWidget>("PageControlInspec");
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(rig.grid(1)->currentRow(), 2);
        InspectionFile::Book saved;
        QCOMPARE(InspectionFile::read(path, saved), InspectionFile::Status::Ok);
        QCOMPARE(saved[0].linhas[0].condicao, int(CondBom));
        QCOMPARE(saved[1].linhas[0].condicao, int(CondAtencao));
        QCOMPARE(saved[1].linhas[1].condicao, int(CondAceitavel));   // the last row took the last press
        QCOMPARE(saved[1].linhas[1].inspetor, QStringLiteral("Ana"));
        QVERIFY(saved[1].linhas[1].dataValor() > 40000);
        QCOMPARE(rig.grid(1)->item(2, 1)->text(), conditionText(CondAceitavel));
        QCOMPARE(rig.grid(1)->item(2, 4)->text(), QStringLiteral("Ana"));
        // The hidden columns still hold their items, which is why the inspector's name could be
        // read from column 4 just above.
        QVERIFY(rig.grid(1)->isColumnHidden(3) && rig.grid(1)->isColumnHidden(4));

        // the header row: the first press only moves to the first item
        rig.grid(1)->setCurrentCell(0, 0);
        const QByteArray now = readAll(path);
        rig.c<QToolButton>("BtnInspecBom")->click();
        QCOMPARE(readAll(path), now);
        QCOMPARE(rig.grid(1)->currentRow(), 1);

        // an edit of the condition keeps the code, whatever text is shown
        rig.grid(1)->item(1, 1)->setData(Qt::UserRole, int(CondRuim));
        QCOMPARE(InspectionFile::read(path, saved), InspectionFile::Status::Ok);
        QCOMPARE(saved[1].linhas[0].condicao, int(CondRuim));
        rig.state.setUsuario(0, QString());
        QVERIFY(rig.c<QLabel>("StatusPaneUsuario")->text().isEmpty());
    }

    void tabsFollowTheLoadedFileAndWritesStayInIt()
    {
        Rig rig;
        const QString a = writeFile(rig.dir.filePath(QStringLiteral("A.INSP1")), kTres);
        const QString b = writeFile(rig.dir.filePath(QStringLiteral("B.INSP1")), kDuas);
        rig.panel->AbreInspec(a);
        QCOMPARE(rig.panel->tabCount(), 3);
        // The second table has 3 items, plus the heading row.
        QCOMPARE(rig.grid(1)->rowCount(), 4);
        rig.panel->AbreInspec(b);
        QCOMPARE(rig.panel->tabCount(), 2);
        QCOMPARE(rig.grid(1)->rowCount(), 3);   // only the loaded rows
        QCOMPARE(rig.c<QTabWidget>("PageControlInspec")->tabText(1), QStringLiteral("B"));

        // another machine selected elsewhere does not redirect the writes
        rig.state.setNomeInspec(a);
        const QByteArray aBefore = readAll(a);
        rig.state.setUsuario(1, QStringLiteral("Ana"));
        rig.grid(0)->setCurrentCell(1, 1);
        rig.c<QToolButton>("BtnInspecRuim")->click();
        QCOMPARE(readAll(a), aBefore);
        InspectionFile::Book saved;
        InspectionFile::read(b, saved);
        QCOMPARE(saved[0].linhas[0].condicao, int(CondRuim));

        // closing a tab: administrator only, after a question
        auto *pages = rig.c<QTabWidget>("PageControlInspec");
        // Emitting the tab widget's signal stands for a click on the tab's close button. User
        // level 1 is not enough, so the tab stays.
        emit pages->tabCloseRequested(1);
        QCOMPARE(rig.panel->tabCount(), 2);
        rig.state.setUsuario(2, QStringLiteral("Chefe"));
        QVERIFY(!rig.c<QWidget>("ToolbarInspec")->isHidden());
        // The answer is queued before the signal because the question is asked and answered inside
        // the emit.
        g_prompter->push(Prompter::Button::No);
        emit pages->tabCloseRequested(1);
        QCOMPARE(rig.panel->tabCount(), 2);
        g_prompter->push(Prompter::Button::Yes);
        emit pages->tabCloseRequested(1);
        QCOMPARE(rig.panel->tabCount(), 1);
        // Reads the file again to prove that the closed table was removed from disk, not just from
        // the tabs.
        InspectionFile::read(b, saved);
        QCOMPARE(saved.size(), 1);

        // a new tab has one item, not verified, written at once
        rig.c<QToolButton>("BtnInsertRecord")->click();
        QCOMPARE(rig.panel->tabCount(), 2);
        QCOMPARE(rig.grid(1)->rowCount(), 2);
        QCOMPARE(rig.grid(1)->item(0, 0)->background().color(), QColor(0, 255, 255));
        InspectionFile::read(b, saved);
        QCOMPARE(saved.size(), 2);
        // setText() does not emit textEdited, while typed keys do, so the new title is entered as
        // a user would.
        rig.panel->frame(1)->findChild<QLineEdit *>(QStringLiteral("EditTituloInspec"))->setText(QString());
        QTest::keyClicks(rig.panel->frame(1)->findChild<QLineEdit *>(QStringLiteral("EditTituloInspec")), QStringLiteral("Nova"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Nova"));
        InspectionFile::read(b, saved);
        QCOMPARE(saved[1].titulo, QStringLiteral("Nova"));

        // a file that is not JSON loads as no tables and is never written over
        const QString bad = writeFile(rig.dir.filePath(QStringLiteral("C.INSP1")), "Item;Condicao\r\n");
        rig.panel->AbreInspec(bad);
        QCOMPARE(rig.panel->tabCount(), 0);
        // Counts the warnings of the whole test, so the steps before this load must not have
        // raised one.
        QCOMPARE(g_prompter->texts(Prompter::Kind::Warning).size(), 1);
        // The administrator is still logged in, so it is the failed load, not the user level, that
        // stops the insert.
        rig.c<QToolButton>("BtnInsertRecord")->click();
        QCOMPARE(readAll(bad), QByteArray("Item;Condicao\r\n"));
    }

    void menuPositionAndFontFollowTheStore()
    {
        Rig rig;
        auto *grid = qobject_cast<QGridLayout *>(rig.panel->layout());
        QVERIFY(grid);
        // Around the cell at row 2, column 1: 0 is above it, 1 to its right, 2 to its left and 3
        // below it.
        const struct { int position, row, column; } cases[] = {{0, 1, 1}, {1, 2, 2}, {2, 2, 0}, {3, 3, 1}};
        for (const auto &c : cases) {
            // Writing the value moves nothing by itself; the panel follows when notifyChanged() is
            // called.
            rig.settings.values().posicaoMenu = c.position;
            rig.settings.notifyChanged();
            // If the toolbar is not in the grid, indexOf() gives -1 and getItemPosition() leaves
            // these at -1, so the comparison fails instead of passing by chance.
            int row = -1, column = -1, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(rig.c<QWidget>("ToolbarEstadoInsp")), &row, &column, &rs, &cs);
            QCOMPARE(row, c.row);
            QCOMPARE(column, c.column);
        }
        rig.settings.values().inspecaoFonteSize = 15;
        rig.settings.notifyChanged();
        QCOMPARE(rig.c<QTabWidget>("PageControlInspec")->font().pointSize(), 15);
    }
};

// Written out instead of QTEST_MAIN so that the prompter is in place before the first init(),
// which uses it.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScriptedPrompter prompter;
    g_prompter = &prompter;
    Prompter::setInstance(&prompter);
    TestInspection test;
    const int rc = QTest::qExec(&test, argc, argv);
    // The prompter is a local object, so the global pointer is cleared before it goes out of
    // scope.
    Prompter::setInstance(nullptr);
    return rc;
}

#include "tst_inspection.moc"
