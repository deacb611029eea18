// The machine register window on its own, found by component names: a table saved and read
// back with its bold cell, the diagnosis kept by a table save, history rows that cannot be
// stored shown as such, history deletes marking the register changed, and the photo (open,
// drop, "Associa Foto" for a register never saved).

#include "common/core/DayTime.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TFrmCadMaquina.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

using B = Prompter::Button;

// Drives a real register window through its named controls and checks the result in the file on
// disk or in a second window opened on it. The prompter answers the window's questions from a
// queue, so an answer has to be pushed before the click that asks. All tests use the same register
// path, which is emptied before each one.
class TestCadMaquina : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    // Only the path is prepared, not the file: a test that opens it without writing it first works
    // on a register never saved.
    QString reg;

    template <class T> T *child(TFrmCadMaquina &w, const char *name)
    {
        // The lookup needs both the object name and the widget type to match. A missing control
        // ends the whole run with its name, since callers use the pointer without a check.
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qFatal("no %s", name);
        return c;
    }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    // The prompter is a member of this object, so the global pointer to it is cleared before the
    // object goes away.
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    // Clears the answers and calls left by the previous test, so that an unused answer cannot
    // reach a later question, then rebuilds the folder tree without a register in it.
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path() + "/Plant/Fan");
        reg = dir.path() + "/Plant/Fan/Fan.CDT1";
    }

    void tableRoundTripKeepsBoldAndDiagnosis()
    {
        TFrmCadMaquina w;
        QSignalSpy saved(&w, &TFrmCadMaquina::saved);
        // There is no file yet, so the window opens with an empty 2 x 2 table.
        w.Abre_Cadastro(reg, dir.path());
        auto *grid = child<QTableWidget>(w, "GridCadastro");
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->columnCount(), 2);
        // The diagnosis first, then a 3 x 4 table with cell (row 2, column 1) bold.
        child<QPlainTextEdit>(w, "MemoDiagnostico")->setPlainText("Folga no mancal");
        QVERIFY(child<QPushButton>(w, "BtnSalvaDiagnostico")->isEnabled());
        child<QPushButton>(w, "BtnSalvaDiagnostico")->click();
        QVERIFY(!child<QLabel>(w, "LabelDataDiag")->text().isEmpty());
        grid->setRowCount(3);
        grid->setColumnCount(4);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                grid->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1,%2").arg(r).arg(c)));
        // The bold button works on the current cell. Rows and columns count from 0, so (2, 1) is
        // in the last row, second column.
        grid->setCurrentCell(2, 1);
        child<QToolButton>(w, "BtnBoldCadastro")->click();
        QVERIFY(child<QToolButton>(w, "BtnSaveCadastro")->isEnabled());
        QVERIFY(w.BtnSaveCadastroClick());
        QVERIFY(!child<QToolButton>(w, "BtnSaveCadastro")->isEnabled());
        // One signal for the diagnosis and one for the table: the two parts are saved by separate
        // buttons.
        QCOMPARE(saved.count(), 2);
        const Json doc = JsonFile::read(reg).value;
        // The table was saved after the diagnosis into the same file, so the table save has to
        // keep the keys it does not own.
        QCOMPARE(doc["Diagnostico"], Json("Folga no mancal"));

        TFrmCadMaquina again;
        again.Abre_Cadastro(reg, dir.path());
        auto *g2 = child<QTableWidget>(again, "GridCadastro");
        QCOMPARE(g2->rowCount(), 3);
        QCOMPARE(g2->columnCount(), 4);
        // Checks all twelve cells, so bold that spread to a neighbour fails as well as bold that
        // was lost.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(g2->item(r, c)->font().bold(), r == 2 && c == 1);
        QCOMPARE(child<QPlainTextEdit>(again, "MemoDiagnostico")->toPlainText(), QString("Folga no mancal"));
        QCOMPARE(again.windowTitle(), QString("Plant\\Fan"));
        QCOMPARE(child<QLabel>(again, "LabelNomeMaquina")->text(), QString("Fan"));
        // Filling the grid while opening must not count as an edit by the user.
        QVERIFY(!again.changed());
    }

    void pasteGrowsTheTableFromTheCurrentCell()
    {
        TFrmCadMaquina w;
        w.Abre_Cadastro(reg, dir.path());
        auto *grid = child<QTableWidget>(w, "GridCadastro");
        grid->setCurrentCell(1, 1);
        // Two lines of three cells pasted at (1, 1) need 1 + 2 = 3 rows and 1 + 3 = 4 columns. The
        // line break at the end must not add a fourth row.
        QApplication::clipboard()->setText("Motor\t75 kW\tIP55\r\nBomba\t\t\r\n");
        child<QToolButton>(w, "BtnPastCadastro")->click();
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), 4);
        QCOMPARE(grid->item(1, 3)->text(), QString("IP55"));
        QCOMPARE(grid->item(2, 1)->text(), QString("Bomba"));
        QVERIFY(w.changed());
    }

    void historyRowsAndTheirDates()
    {
        const double jan = DayTime::fromDateTime(QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
        const double mar = DayTime::fromDateTime(QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
        // The history is stored by column, each value in an array of its own, and entries match by
        // position. March is written before January on purpose, to show that opening sorts them.
        if (!JsonFile::save(reg, Json{{"Historico", {{"Data", Json::array({Json::array({mar}), Json::array({jan})})},
                                                {"Titulo", Json::array({Json::array({"b"}), Json::array({"a"})})},
                                                {"Descritivo", Json::array({Json::array({""}), Json::array({""})})}}}}))
            qFatal("fixture not written");
        TFrmCadMaquina w;
        w.Abre_Cadastro(reg, dir.path());
        auto *h = child<QTableWidget>(w, "GridHistorico");
        QCOMPARE(h->rowCount(), 2);
        // "a" is the January entry, second in the file and now in the first row.
        QCOMPARE(h->item(0, 1)->text(), QString("a"));
        QCOMPARE(child<QSpinBox>(w, "SpinDiasColeta")->value(), 0);

        // A typed date that is no date stays in the grid, marked, and is not stored.
        h->setRowCount(3);
        h->setItem(2, 1, new QTableWidgetItem("sem data"));
        // Neither 32 nor 13 can be a day and a month here, so the text does not parse in either
        // order. The tooltip checked next is the mark on the cell.
        h->setItem(2, 0, new QTableWidgetItem("32/13/2024"));
        QVERIFY(!h->item(2, 0)->toolTip().isEmpty());
        // The grid has three rows but the file still has two dates.
        QCOMPARE(JsonFile::read(reg).value["Historico"]["Data"].size(), size_t(2));   // saved at once
        // Sorting must carry the row without a valid date along; it ends up after the dated ones.
        w.SortHistMaq();
        QCOMPARE(h->rowCount(), 3);
        QCOMPARE(h->item(2, 1)->text(), QString("sem data"));

        // "Limpa Tabela" of the history marks the register changed; "Remove Linha" too.
        prompter.push(B::Yes);
        child<QToolButton>(w, "btnDeleteHistorico")->click();
        QVERIFY(w.changed());
        QVERIFY(w.BtnSaveCadastroClick());
        // The deletion reaches the file with the register's save just above.
        QVERIFY(JsonFile::read(reg).value["Historico"]["Data"].empty());
        // The history was emptied, so a row is added again for "Remove Linha" to delete.
        QVERIFY(w.addEntry({jan, "x", ""}, nullptr));
        prompter.push(B::Yes);
        child<QToolButton>(w, "BtnDelRowHistorico")->click();
        QVERIFY(w.changed());
    }

    void photoOpenDropAndAssociate()
    {
        const QString picture = dir.path() + "/p.png";
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(picture));
        // A readable file that is no image, so the refusal comes from its content or type and not
        // from a missing file.
        const QString text = dir.path() + "/n.txt";
        QFile t(text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("not a picture");
        t.close();

        TFrmCadMaquina w;
        w.show();   // a drop site exists once the window does
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Abre_Cadastro(reg, dir.path());   // never saved: no file yet
        QVERIFY(w.isOpen());
        auto *photo = child<QLabel>(w, "FotoCadastroMaq");
        // Sends the entry and then the drop straight to the photo label. sendEvent returns after
        // the event is handled, so the mime data can live on the stack.
        const auto drop = [&](const QList<QUrl> &urls) {
            QMimeData mime;
            mime.setUrls(urls);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(photo, &enter);
            QDropEvent e(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(photo, &e);
        };
        drop({QUrl::fromLocalFile(text)});
        drop({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(picture)});
        // One warning for each refused drop, in order: the text file first, then two pictures at
        // once. The repeated picture is valid, so only the number of files can be the reason.
        QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList({"Arquivo Inválido", "Só um Arquivo por vez"}));
        drop({QUrl::fromLocalFile(picture)});
        QVERIFY(!photo->pixmap().isNull());

        QVERIFY(w.BtnAssociaFotoClick());
        // The photo takes the register's folder and base name, although the register file itself
        // does not exist.
        const QImage stored(dir.path() + "/Plant/Fan/Fan.jpg");
        // The 200 x 100 source is stored as 640 x 480, so the photo has a fixed size whatever the
        // source's proportions.
        QCOMPARE(stored.size(), QSize(640, 480));
        // A second one asks first; "No" keeps the file.
        prompter.push(B::No);
        QVERIFY(!w.BtnAssociaFotoClick());

        // "Abre Foto" shows the chosen picture.
        prompter.push(picture);
        child<QPushButton>(w, "BtnAbrefoto")->click();
        QVERIFY(!photo->pixmap().isNull());
    }
};

QTEST_MAIN(TestCadMaquina)
#include "tst_cadmaquina.moc"
