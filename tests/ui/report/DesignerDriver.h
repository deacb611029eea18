#pragma once
// Drives the report designer as a person does: a tool of the object bar clicked, the page clicked
// or dragged, an object double-clicked and its editor filled in and confirmed. Shared by the
// window tests of both programs.
#include "platform/ui/report/DesignerCanvas.h"
#include "platform/ui/report/ObjectEditors.h"
#include "platform/ui/report/ReportDesignerWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace DesignerDriver {

using Report::DesignerWidget;

inline QPoint at(const DesignerWidget &w, const QPointF &page)
{
    return w.canvas()->toWidget(page).toPoint();
}

// Clicks a button of one of the designer's tool bars by its action's object name.
inline bool clickBar(DesignerWidget &w, const QString &actionName)
{
    auto *action = w.findChild<QAction *>(actionName);
    if (!action)
        return false;
    for (QToolButton *button : w.findChildren<QToolButton *>())
        if (button->defaultAction() == action && button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    return false;
}

// The tool clicked, then a drag over the box (page units): the new object's name.
inline QString draw(DesignerWidget &w, const QString &tool, const QRectF &box)
{
    if (!clickBar(w, tool))
        return QString();
    const QPoint from = at(w, box.topLeft()), to = at(w, box.bottomRight());
    QTest::mousePress(w.canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(w.canvas(), (from + to) / 2);
    QTest::mouseMove(w.canvas(), to);
    QTest::mouseRelease(w.canvas(), Qt::LeftButton, {}, to);
    return w.document().selection().value(0);
}

// The tool clicked, then one click on the page.
inline QString place(DesignerWidget &w, const QString &tool, const QPointF &point)
{
    if (!clickBar(w, tool))
        return QString();
    QTest::mouseClick(w.canvas(), Qt::LeftButton, {}, at(w, point));
    return w.document().selection().value(0);
}

// Runs fn on the modal dialog of type D as soon as it shows. fn ends by accepting or rejecting it.
template <class D>
void onDialog(std::function<void(D *)> fn)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn] {
        if (auto *d = qobject_cast<D *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(d);
        }
    });
    timer->start();
}

inline QPoint centre(const DesignerWidget &w, const QString &name)
{
    const Report::Object *o = w.document().page()->find(name);
    return at(w, QPointF(o->left + o->width / 2, o->top + o->height / 2));
}

inline void doubleClick(DesignerWidget &w, const QString &name)
{
    QTest::mouseDClick(w.canvas(), Qt::LeftButton, {}, centre(w, name));
}

inline void ok(QDialog *d)
{
    QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Types characters into a widget; a letter without a key name (beyond ASCII) goes as the text of
// its key event, as a keyboard delivers it.
inline void typeChars(QWidget *edit, const QString &chars)
{
    QString ascii;
    for (const QChar c : chars) {
        if (c.unicode() <= 127) {
            ascii += c;
            continue;
        }
        if (!ascii.isEmpty())
            QTest::keyClicks(edit, ascii);
        ascii.clear();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
    if (!ascii.isEmpty())
        QTest::keyClicks(edit, ascii);
}

// Types into a text's editor as a person does: text typed, "\n" as the Return key, and "{Name}"
// chosen from the editor's list of report variables (inserted there as "[Name]"), or typed as
// "[Name]" where the list does not offer it.
inline void typeMemo(Report::MemoEditor *d, const QString &input)
{
    auto *edit = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoText"));
    auto *list = d->findChild<QListWidget *>(QStringLiteral("VariableList"));
    auto *insert = d->findChild<QPushButton *>(QStringLiteral("InsertVariableBtn"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input[i] == QLatin1Char('\n')) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (input[i] == QLatin1Char('{')) {
            const qsizetype close = input.indexOf(QLatin1Char('}'), i);
            const QString name = QLatin1Char('[') + input.mid(i + 1, close - i - 1) + QLatin1Char(']');
            const auto found = list->findItems(name, Qt::MatchExactly);
            if (found.isEmpty()) {
                typeChars(edit, name);
            } else {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
                QTest::mouseClick(insert, Qt::LeftButton);
            }
            i = close;
        } else {
            typeChars(edit, QString(input[i]));
        }
    }
}

// Double-clicks a text and types its content in its editor.
inline void writeText(DesignerWidget &w, const QString &name, const QString &input)
{
    onDialog<Report::MemoEditor>([input](Report::MemoEditor *d) {
        typeMemo(d, input);
        ok(d);
    });
    doubleClick(w, name);
}

// A text drawn with the Memo tool over the box and filled in: its name.
inline QString text(DesignerWidget &w, const QRectF &box, const QString &input)
{
    const QString name = draw(w, QStringLiteral("InsertMemoCmd"), box);
    if (!name.isEmpty())
        writeText(w, name, input);
    return name;
}

// Selects objects by clicking the first and shift-clicking the others.
inline void selectByClicks(DesignerWidget &w, const QStringList &names)
{
    // A click on the empty page first: a click on an object already selected keeps the selection.
    QTest::mouseClick(w.canvas(), Qt::LeftButton, {}, at(w, QPointF(-30, -30)));
    for (int i = 0; i < names.size(); ++i)
        QTest::mouseClick(w.canvas(), Qt::LeftButton, i ? Qt::ShiftModifier : Qt::KeyboardModifiers(), centre(w, names[i]));
}

// The result table of the balancing template for one plane: a framed grid of 4 x 4 cells with its
// bold header row, made with the Memo tool, the text editor and the Text and Frame bars. Cells on
// the 4-unit grid: 76 x 20 from (left, top).
inline QStringList resultTable(DesignerWidget &w, int plane, double left, double top)
{
    const QString n = QString::number(plane);
    const QStringList rows[4] = {
        {QString(), QStringLiteral("Grama"), QStringLiteral("ISOG"), QStringLiteral("g.mm")},
        {QStringLiteral("Inicial: "), QStringLiteral("{Peso Inicial %1}").arg(n), QStringLiteral("{ISOG Inicial %1}").arg(n),
         QStringLiteral("{gmm Inicial %1}").arg(n)},
        {QStringLiteral("Limite: "), QStringLiteral("{Ideal Gramas %1}").arg(n), QStringLiteral("{Ideal ISOG %1}").arg(n),
         QStringLiteral("{Ideal gmm %1}").arg(n)},
        {QStringLiteral("Final:"), QStringLiteral("{Peso Final %1}").arg(n), QStringLiteral("{Atual ISOG %1}").arg(n),
         QStringLiteral("{Atual gmm %1}").arg(n)}};
    QStringList made, header;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            if (r == 0 && c == 0)
                continue;
            const QString name = text(w, QRectF(left + 76 * c, top + 20 * r, 76, 20), rows[r][c]);
            made << name;
            if (r == 0)
                header << name;
        }
    selectByClicks(w, made);
    clickBar(w, QStringLiteral("FrameAllCmd"));
    selectByClicks(w, header);
    clickBar(w, QStringLiteral("BoldCmd"));
    clickBar(w, QStringLiteral("TextCenterCmd"));
    return made;
}

} // namespace DesignerDriver

// ---- rendering a saved template through the balance report window ----
#include "balancing/ui/TFrmRelatorioBal.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/prompt/Prompter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTreeWidget>

namespace DesignerDriver {

// The values of the two-plane result fixture that the result tables show.
inline const QStringList &resultValues()
{
    static const QStringList v = {"9,80", "5,37", "1,20", "4,57", "2,50", "0,56", "1470,00", "804,80", "180,00",
                                  "7,40", "0,90", "3,45", "0,42", "1110,00", "135,00"};
    return v;
}

// Picks the template and the result file in the balance report window (both folders set in the
// settings store beforehand) and exports the PDF; its text, or empty when something failed.
inline QString balanceReportText(SettingsValues &settings, ScriptedPrompter &prompter, const QString &templatePath,
                                 const QString &workFolder)
{
    const QString dados = workFolder + QStringLiteral("/dados");
    QDir().mkpath(dados);
    QFile::remove(dados + QStringLiteral("/Rotor.BalDados"));
    if (!QFile::copy(QStringLiteral(ZUNO_FIXTURES "/balancing/dois.BalDados"), dados + QStringLiteral("/Rotor.BalDados")))
        return QString();
    settings.diretorioBase = workFolder + QLatin1Char('/');
    settings.balDirRel = QFileInfo(templatePath).path();
    settings.balDirDados = dados;
    QStringList opened;
    TFrmRelatorioBal bal;
    bal.setPdfOpener([&](const QString &path) { opened << path; });
    bal.resize(1000, 700);
    bal.show();
    if (!QTest::qWaitForWindowExposed(&bal))
        return QString();
    auto click = [&](const char *list, const QString &name) {
        auto *l = bal.findChild<QTreeWidget *>(QLatin1String(list));
        const auto found = l ? l->findItems(name, Qt::MatchExactly) : QList<QTreeWidgetItem *>();
        if (found.size() != 1)
            return false;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
        return true;
    };
    if (!click("lstvwRelatorio", QFileInfo(templatePath).fileName()) || !click("lstvwDados", QStringLiteral("Rotor.BalDados")))
        return QString();
    const QString pdf = workFolder + QStringLiteral("/saida.pdf");
    prompter.push(pdf);
    if (auto *b = bal.findChild<QAbstractButton *>(QStringLiteral("tlbtnGeraRelatorio")))
        b->click();
    if (opened != QStringList{pdf})
        return QString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every top and side tool bar of the designer shows all its buttons (none behind the overflow arrow).
inline QStringList barsCut(const DesignerWidget &w)
{
    QStringList cut;
    for (QToolBar *bar : w.findChildren<QToolBar *>()) {
        if (bar->isHidden())
            continue;
        if (auto *ext = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")); ext && ext->isVisible())
            cut << bar->objectName();
    }
    return cut;
}

} // namespace DesignerDriver
