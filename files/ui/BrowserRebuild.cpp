// The file browser's "Refaz Histórico": every configuration below the folder selected in the
// tree is opened in turn and every tab of it builds a new history from the tab's signal files,
// updates the values (which also rewrites the alarm-state file), saves the table and only then
// puts the new history in place of the old one. It runs while the button stays down; releasing it stops after the current
// configuration.

#include "files/ui/TFrmArquivos.h"

#include "channels/ui/TFrmCanal.h"
#include "common/iface/MainState.h"
#include "files/core/browser/FileBrowserCore.h"
#include "files/ui/FileBrowserHost.h"
#include "files/ui/GlobalAlarmPanel.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/history/HistoryOps.h"
#include "signal/core/history/TabHistory.h"
#include "signal/ui/TFrameSinal.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {

// While a tab is rebuilt its messages are collected instead of shown: the frames ask nothing
// during the rebuild. What was collected is shown once at the end.
class QuietFrames
{
public:
    explicit QuietFrames(Prompter &quiet) : m_previous(&Prompter::instance()) { Prompter::setInstance(&quiet); }
    ~QuietFrames() { Prompter::setInstance(m_previous); }
    QuietFrames(const QuietFrames &) = delete;
    QuietFrames &operator=(const QuietFrames &) = delete;

private:
    Prompter *m_previous;
};

// The rebuild flag of the main state, set for the lifetime of the scope.
class RebuildFlag
{
public:
    explicit RebuildFlag(MainStateView *s) : m_s(s)
    {
        if (m_s)
            m_s->setRefazHist(true);
    }
    ~RebuildFlag()
    {
        if (m_s)
            m_s->setRefazHist(false);
    }
    RebuildFlag(const RebuildFlag &) = delete;
    RebuildFlag &operator=(const RebuildFlag &) = delete;

private:
    MainStateView *m_s;
};

QString key(const QString &path)
{
    return QFileInfo(path).absoluteFilePath().toLower();
}

} // namespace

// The tab's history stays whole until the end: the new one is built in a file aside (cleared,
// rebuilt from the signal files, values updated, kept rows put back, saved) and replaces the
// old file in one rename, after the old file was kept as a numbered copy. A failure or a crash
// anywhere before leaves the old history as it was.
bool TFrmArquivos::rebuildTab(TFrameSinal *frame, ScriptedPrompter &quiet, bool keepRowsWithoutSignal)
{
    QPointer<TFrameSinal> f(frame);
    const QuietFrames silence(quiet);
    const QString history = f->history().nomeHistorico();
    const std::vector<History::Row> kept =
        keepRowsWithoutSignal ? FileBrowser::rowsWithoutSignalIn(history) : std::vector<History::Row>();
    const QString aside = History::asidePath(history);
    QFile::remove(aside);   // left by a rebuild that was cut short
    f->history().setAside(aside);
    bool replaced = false;
    // However the tab ends, it works on its own file again; when that file was kept, the table
    // shows what it holds.
    const auto finish = qScopeGuard([&] {
        if (f && f->history().asidePath() == aside) {
            f->history().setAside(QString());
            if (!replaced)
                f->AbreHistorico();
        }
        if (!replaced)
            QFile::remove(aside);
    });
    if (!f->BtnLimpaHistoricoClick())
        return false;

    // The rebuild reads the signal files in a worker; its end is awaited here.
    QEventLoop loop;
    bool finished = false;
    TabHistory::Outcome outcome = TabHistory::Outcome::Failed;
    const QMetaObject::Connection done =
        connect(&f->history(), &TabHistory::refazFinished, &loop, [&](TabHistory::Outcome o) {
            outcome = o;
            finished = true;
            loop.quit();
        });
    if (!f->BtnRefazClick()) {
        disconnect(done);
        return false;
    }
    // The tab may go while the loop runs (its window closed): the loop then ends too.
    const QMetaObject::Connection gone = connect(f.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    if (!finished)
        loop.exec();
    disconnect(done);
    disconnect(gone);
    if (!f || outcome != TabHistory::Outcome::Done)
        return false;
    if (!f->BtnRefazTendenciaClick())
        return false;
    if (!kept.empty()) {
        QString error;
        if (FileBrowser::restoreRows(aside, kept, &error)) {
            f->AbreHistorico();
        } else {
            // Without them the new history would lose rows: the old one stays.
            quiet.warning(tr("Atenção"), error);
            return false;
        }
    }
    if (!f->BtnSalvaTendenciaClick() || !QFileInfo(aside).isFile())
        return false;
    const History::WriteResult w = History::replaceWithAside(history, aside);
    if (!w.ok) {
        quiet.warning(tr("Atenção"), w.error);
        return false;
    }
    replaced = true;
    return true;
}

void TFrmArquivos::tlbtnRefazHistClick()
{
    // Released: the running walk sees it before its next configuration.
    if (!tlbtnRefazHist->isChecked() || m_rebuilding)
        return;
    const auto release = [this] {
        const QSignalBlocker block(tlbtnRefazHist);
        tlbtnRefazHist->setChecked(false);
    };
    MainStateView *state = MainStateView::instance();
    const QString folder = treeFolder();
    if (!m_host || folder.isEmpty() || !QFileInfo(folder).isDir()) {
        release();
        return;
    }
    if (state && state->busy()) {
        m_host->message(tr("Aguarde o fim da operação em andamento."));
        release();
        return;
    }
    if (!settleOpenConfiguration()) {
        release();
        return;
    }

    const QStringList configurations = FileBrowser::configurationsBelow(folder);
    // Rows whose signal file is gone (a backup moved it away) would not come back from the
    // signal files: the user chooses whether they are kept in the rebuilt histories.
    QSet<QString> keepRows;
    const FileBrowser::MissingSignals missing = FileBrowser::rowsWithoutSignal(configurations);
    if (missing.rows > 0) {
        using B = Prompter::Button;
        const B b = Prompter::instance().question(
            tr("Confirmação"),
            tr("%1 linhas em %2 arquivos de histórico não têm mais o seu arquivo de sinal (movido por um backup?) "
               "e não voltariam ao refazer o histórico; o histórico anterior fica guardado como cópia numerada.")
                    .arg(missing.rows)
                    .arg(missing.histories.size())
                + QStringLiteral("\n\n") + tr("Sim: manter essas linhas nos históricos refeitos.") + QLatin1Char('\n')
                + tr("Não: refazer os históricos só com os arquivos de sinal presentes.") + QLatin1Char('\n')
                + tr("Cancelar: não refazer nada."),
            {B::Yes, B::No, B::Cancel}, B::Yes);
        if (b == B::Cancel || b == B::Abort) {
            release();
            return;
        }
        if (b == B::Yes)
            for (const QString &h : missing.histories)
                keepRows.insert(key(h));
    }

    m_rebuilding = true;
    // No backup and no global change of alarms while configurations are opened and rewritten.
    const bool backupWas = tlbtnBackup->isEnabled();
    const bool alarmsWere = PanelAlaGlobal->isEnabled();
    tlbtnBackup->setEnabled(false);
    PanelAlaGlobal->setEnabled(false);
    const MainBusyScope busy(state);
    const RebuildFlag flag(state);
    ScriptedPrompter quiet;
    struct Tab
    {
        QPointer<TFrmCanal> window;
        int index = 0;
        QPointer<TFrameSinal> frame;
    };
    QList<Tab> frames;

    FileBrowser::RebuildHooks hooks;
    hooks.running = [this] { return tlbtnRefazHist->isChecked(); };
    hooks.showing = [this](const QString &shown) { StatusPaneArquivo->setText(shown); };
    hooks.open = [this](const QString &configuration) {
        emit rebuildConfiguration(configuration);
        const bool opened = m_host->abreConfig(configuration);
        QCoreApplication::processEvents();
        return opened;
    };
    hooks.tabCount = [this, &frames] {
        frames.clear();
        for (TFrmCanal *w : m_host->channelWindows())
            for (int t = 0; t < w->tabCount(); ++t)
                frames << Tab{w, t, w->frame(t)};
        return int(frames.size());
    };
    hooks.rebuildTab = [this, &frames, &keepRows, &quiet](int i) {
        const Tab tab = frames.value(i);
        if (!tab.frame || !tab.window)
            return false;
        // The tab is shown first, as the user would see it.
        tab.window->setCurrentTab(tab.index);
        QCoreApplication::processEvents();
        if (!tab.frame)
            return false;
        return rebuildTab(tab.frame, quiet, keepRows.contains(key(tab.frame->history().nomeHistorico())));
    };
    const FileBrowser::RebuildSummary summary = FileBrowser::rebuild(configurations, diretorioBase(), hooks);

    m_rebuilding = false;
    tlbtnBackup->setEnabled(backupWas);
    PanelAlaGlobal->setEnabled(alarmsWere);
    StatusPaneArquivo->setText(tr("Pronto"));
    StatusPaneStatus->setText(tr("Abas refeitas: %1; não refeitas: %2").arg(summary.tabs).arg(summary.skippedTabs));
    release();
    if (!quiet.calls.isEmpty()) {
        QStringList texts;
        for (const ScriptedPrompter::Call &c : std::as_const(quiet.calls))
            if (!texts.contains(c.text))
                texts << c.text;
        constexpr int kShown = 10;
        if (texts.size() > kShown) {
            const qsizetype more = texts.size() - kShown;
            texts = texts.mid(0, kShown);
            texts << tr("(e mais %1)").arg(more);
        }
        m_host->message(tr("Mensagens ao refazer os históricos:") + QLatin1Char('\n') + texts.join(QLatin1Char('\n')));
    }
}
