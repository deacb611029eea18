#pragma once
// Every window of zuno, opened from the real main window's menus and buttons, and the window of
// relatorio, checked with WindowFit in Portuguese, English and Spanish on the screen the test
// program sets up. One main window serves the three languages (switched as "Idioma" does).
#include "ShellTestApp.h"
#include "tests/support/Screenshots.h"
#include "tests/support/WindowFit.h"

#include "channels/ui/TFrmCanal.h"
#include "designer/ui/RelatorioLanguage.h"
#include "designer/ui/TfrmAbout.h"
#include "designer/ui/TfrmGeradorRelatorio.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/ui/ExtrapolationPanel.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/TrendPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace WindowFitRun {

inline QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Lets every posted layout request and resize run before a check: a timed wait leaves some of
// them for later on a loaded machine, and the check then sees a layout half done.
// Rows that wrap ask for their height as they are laid out: each level above takes a pass.
inline void settle()
{
    for (int i = 0; i < 8; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The top-level windows a user sees (menus, tips and the main window aside).
inline QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu *>(w) && !w->inherits("QTipLabel"))
            out << w;
    return out;
}

// Triggers an item and checks every window it shows: a modal one while it runs (then closed), the
// others after the item returns (then hidden again). Returns the findings; opened names the windows.
inline QStringList openAndCheck(QObject *item, const QString &language, QStringList *opened)
{
    QStringList out;
    auto *action = qobject_cast<QAction *>(item);
    auto *button = qobject_cast<QAbstractButton *>(item);
    if (!action && !button)
        return {QStringLiteral("[%1] no item to open a window").arg(language)};
    const QString label = QStringLiteral("[%1, %2] ").arg(language, item->objectName());
    const QSet<QWidget *> before = shownWindows();
    QSet<QWidget *> seenModal;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        for (QWidget *t : QApplication::topLevelWidgets())
            if (!w && t->isVisible() && t->testAttribute(Qt::WA_ShowModal))
                w = t;
        if (w && !seenModal.contains(w)) {
            seenModal << w;
            QTest::qWait(20);   // the layout settles
            for (const QString &f : WindowFit::check(w, screenArea()))
                out << label + f;
            *opened << w->objectName();
            w->close();
        }
    });
    watch.start(20);
    if (action)
        action->trigger();
    else
        button->click();
    QCoreApplication::processEvents();
    watch.stop();
    for (QWidget *w : shownWindows()) {
        if (before.contains(w) || seenModal.contains(w))
            continue;
        for (const QString &f : WindowFit::check(w, screenArea()))
            out << label + f;
        *opened << w->objectName();
    }
    // Hidden again the way the user would: the toggle released, else the window closed.
    if (action && action->isCheckable() && action->isChecked())
        action->trigger();
    if (button && button->isCheckable() && button->isChecked())
        button->click();
    for (QWidget *w : shownWindows())
        if (!before.contains(w))
            w->hide();
    QCoreApplication::processEvents();
    return out;
}

// Items of the main window that open a window, by object name. (The camera window needs a camera,
// and the collector window belongs to the intranet link, which broadcasts on the network.)
inline const QStringList &mainItems()
{
    static const QStringList items = {
        QStringLiteral("MenuWizard"),       QStringLiteral("MenuPrefrencias"),  QStringLiteral("mnAgendador"),
        QStringLiteral("EditarTeclasdeAtalho"), QStringLiteral("MenuValdrena"), QStringLiteral("actRotas"),
        QStringLiteral("actTransferencia"), QStringLiteral("actEditarRotas"),   QStringLiteral("actReportRota"),
        QStringLiteral("BtnCadastro"),      QStringLiteral("BtnBalance"),       QStringLiteral("BtnOrbita"),
        QStringLiteral("BtnRelatorioWord"), QStringLiteral("BtnCascata"),
    };
    return items;
}

// Items of the tool windows that open a further window: (window, item) by object names.
inline const QList<std::pair<QString, QString>> &toolItems()
{
    static const QList<std::pair<QString, QString>> items = {
        {QStringLiteral("frmBalance"), QStringLiteral("NovoRelatrio1")},
        {QStringLiteral("frmBalance"), QStringLiteral("novoModelo1")},
        {QStringLiteral("FrmRelatorioBal"), QStringLiteral("tlbtnEditarRelatorio")},
    };
    return items;
}

inline QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// The channel window as the configuration opened it, without and with the analysis panel, the
// trend extrapolation shown.
inline QStringList checkChannelWindow(TFrmCanal *canal, const QString &language)
{
    QStringList out;
    auto *analise = canal->findChild<QToolButton *>(QStringLiteral("BtnAnalise"));
    if (!analise)
        return {QStringLiteral("no BtnAnalise")};
    for (bool analysis : {false, true}) {
        if (analise->isChecked() != analysis)
            analise->click();
        TFrameSinal *frame = nullptr;
        for (TFrameSinal *f : canal->findChildren<TFrameSinal *>())
            if (f->isVisible())
                frame = f;
        auto *extra = frame ? frame->findChild<QCheckBox *>(QStringLiteral("CheckBoxExtrapola")) : nullptr;
        if (!extra)
            return {QStringLiteral("no CheckBoxExtrapola")};
        if (!extra->isChecked())
            extra->click();
        settle();
        const QString label = QStringLiteral("[%1, channel window%2] ")
                                  .arg(language, analysis ? QStringLiteral(" with \"Análise\"") : QString());
        for (const QString &f : WindowFit::check(canal, screenArea()))
            out << label + f;
        // The trend chart shrinks to its place: sideways it lies whole in the view of the part
        // that scrolls around it (its own column beside the charts, the tab's area below them).
        auto *chart = frame->findChild<QWidget *>(QStringLiteral("RChartTendencia"));
        QScrollArea *around = nullptr;
        for (QWidget *p = chart ? chart->parentWidget() : nullptr; p && !around; p = p->parentWidget())
            around = qobject_cast<QScrollArea *>(p);
        if (!chart || !around)
            return {QStringLiteral("no RChartTendencia in a scroll area")};
        const QRect inView(chart->mapTo(around->viewport(), QPoint(0, 0)), chart->size());
        if (inView.left() < 0 || inView.right() > around->viewport()->width() - 1)
            out << label + WindowFit::describe(canal) + QStringLiteral(": trend chart at %1 cut by %2 %3")
                               .arg(WindowFit::rectText(inView), around->objectName(), WindowFit::rectText(around->viewport()->rect()));
    }
    // Each group of the analysis panel opened in turn (the calculators, the bearing lists).
    auto *bar = canal->findChild<QScrollArea *>(QStringLiteral("GroupBarAnalise"));
    if (!bar || !bar->widget())
        return out << QStringLiteral("no GroupBarAnalise");
    if (!analise->isChecked())
        analise->click();
    for (QToolButton *group : bar->widget()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        const bool was = group->isChecked();
        if (!was)
            group->click();
        settle();
        const QString label = QStringLiteral("[%1, channel window, group %2] ").arg(language, group->objectName());
        for (const QString &f : WindowFit::check(canal, screenArea()))
            out << label + f;
        if (!was)
            group->click();
    }
    analise->click();
    return out;
}

inline QStringList checkRelatorio(const QString &language, QStringList *opened)
{
    QStringList out;
    Relatorio::installLanguage(language);
    TfrmGeradorRelatorio window;
    window.setAbout(new TfrmAbout(&window));
    window.show();
    QTest::qWait(20);
    for (const QString &f : WindowFit::check(&window, screenArea()))
        out << QStringLiteral("[%1, relatorio] ").arg(language) + f;
    *opened << window.objectName();
    for (const char *item : {"AboutFastReportMI", "PagesettingsMI", "VariablesMI", "OptionsMI"})
        if (QAction *a = window.menuItem(QString::fromLatin1(item)))
            out << openAndCheck(a, language, opened);
    Relatorio::installLanguage(QStringLiteral("pt"));
    return out;
}

// The whole walk: findings across the three languages, none expected.
inline void everyWindowFitsInEveryLanguage()
{
    ShellTestApp app;
    TFormMain *main = app.run();
    QVERIFY(main);
    QString why;
    QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                             app.dir.filePath(QStringLiteral("data")), &why)
                  .isEmpty(),
             qPrintable(why));
    QVERIFY(!main->FCanal.isEmpty());
    QStringList findings, opened;
    for (const char *language : {"pt", "en", "es"}) {
        const QString code = QString::fromLatin1(language);
        main->setLanguage(code);
        QCoreApplication::processEvents();
        for (const QString &name : WindowFitRun::mainItems()) {
            QObject *item = main->findChild<QAction *>(name);
            if (!item)
                item = main->findChild<QAbstractButton *>(name);
            QVERIFY2(item, qPrintable(name));
            findings << WindowFitRun::openAndCheck(item, code, &opened);
        }
        for (const auto &[window, name] : WindowFitRun::toolItems()) {
            QWidget *w = WindowFitRun::topLevel(window);
            QObject *item = w ? static_cast<QObject *>(w->findChild<QAction *>(name)) : nullptr;
            if (!item && w)
                item = w->findChild<QAbstractButton *>(name);
            QVERIFY2(item, qPrintable(window + QLatin1Char('/') + name));
            // The items of a pop-up menu are brought up to date as the menu opens.
            if (auto *action = qobject_cast<QAction *>(item))
                for (QWidget *menu : action->associatedWidgets())
                    if (auto *m = qobject_cast<QMenu *>(menu))
                        emit m->aboutToShow();
            findings << WindowFitRun::openAndCheck(item, code, &opened);
            // The report editor opens as large as the screen's free area allows.
            if (QWidget *editor = name == QLatin1String("tlbtnEditarRelatorio") ? WindowFitRun::topLevel(QStringLiteral("frmReport"))
                                                                                : nullptr) {
                const QRect area = WindowFitRun::screenArea();
                QVERIFY(editor->grab().save(screenshotPath(QStringLiteral("editor-relatorio-%1-%2.png").arg(code).arg(area.width()))));
                if (editor->frameGeometry().width() < area.width() * 9 / 10
                    || editor->frameGeometry().height() < area.height() * 9 / 10)
                    findings << QStringLiteral("[%1, frmReport] opened at %2 x %3 on a free area of %4 x %5")
                                    .arg(code).arg(editor->width()).arg(editor->height()).arg(area.width()).arg(area.height());
            }
        }
        // The virtual machine, beside the main window from the start.
        QWidget *simula = WindowFitRun::topLevel(QStringLiteral("FrmSimula"));
        QVERIFY(simula && simula->isVisible());
        for (const QString &f : WindowFit::check(simula, WindowFitRun::screenArea()))
            findings << QStringLiteral("[%1, FrmSimula] ").arg(code) + f;
        // The channel window in a main window over the whole screen (the main window's own size at
        // the first start is the main window's check), beside the simulator: the window widens for
        // the analysis panel as far as the room the simulator leaves. After a reading, so that the
        // cursor read-outs show their texts in the language.
        main->showMaximized();
        QCoreApplication::processEvents();
        WindowFitRun::settle();
        QVERIFY(main->actAdquireExecute());
        WindowFitRun::settle();
        findings << WindowFitRun::checkChannelWindow(main->FCanal.first(), code);
        main->showNormal();
        QCoreApplication::processEvents();
        findings << WindowFitRun::checkRelatorio(code, &opened);
    }
    main->setLanguage(QStringLiteral("pt"));
    findings.removeDuplicates();
    // The walk reached the windows it is meant for, in every language.
    for (const char *name : {"FrmWizard", "FrmOrbita", "frmRotas", "frmBalance", "FrmRelatorioBal", "frmReportWizard",
                             "FrmPreferencias", "frmAgendador", "frmWzdTeclas", "FormSobre", "FrmCadMaquina", "FrmCascata",
                             "FrmImpExpRota", "frmEditorRotas", "FrmLogRota", "FrmWord", "frmGeradorRelatorio", "frmAbout",
                             "VariablesDialog", "PageSettingsDialog", "DesignerOptionsDialog", "frmReport"})
        QVERIFY2(opened.count(QLatin1String(name)) == 3, name);
    if (qEnvironmentVariableIsSet("ZUNO_FIT_LIST"))
        qInfo("opened: %s", qPrintable(opened.join(QLatin1Char(' '))));
    // The message of a failed check is cut short: every finding gets its own line.
    for (const QString &f : std::as_const(findings))
        qWarning("%s", qPrintable(f));
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 findings:\n").arg(findings.size())
                                            + findings.join(QLatin1Char('\n'))));
}

} // namespace WindowFitRun
