/*
 * Runs the CSV import from the main window and shows each imported point while the engine reads.
 * ImportarCSVTempoClick settles unsaved changes and asks for a path, then hands it to ImportaCSV,
 * which closes the channel windows, raises the busy flag and starts the engine with two callbacks.
 * One tells the engine whether to stop; the other redraws the first channel window through
 * showPoint and lets events run, so that Esc can set that stop. The channel windows are closed
 * before the run and again after it.
 */
#include "shell/ui/MainCsvImport.h"

#include "channels/ui/TFrmCanal.h"
#include "common/core/StoredPath.h"
#include "files/core/csv/CsvImport.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/MainControls.h"
#include "shell/ui/MainHosts.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/Version.h"
#include "signal/core/TabSignals.h"
#include "signal/ui/TFrameSinal.h"
#include "ui_TFormMain.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Everything the user could start from the window stays off while the import runs; Esc (a
// shortcut of the window itself) still reaches the stop action.
class ControlsOff
{
public:
    explicit ControlsOff(TFormMain &main)
    {
        m_widgets << main.menuBar();
        for (QToolBar *t : main.findChildren<QToolBar *>())
            m_widgets << t;
        for (QWidget *w : std::as_const(m_widgets))
            if (w)
                w->setEnabled(false);
    }
    ~ControlsOff()
    {
        for (QWidget *w : std::as_const(m_widgets))
            if (w)
                w->setEnabled(true);
    }

private:
    // Events run during the import and could delete a bar; its QPointer then turns null and the
    // destructor skips it.
    QList<QPointer<QWidget>> m_widgets;
};

} // namespace

void MainCsvImport::closeAllWindows(TFormMain &main)
{
    // The flag is up only during the close. Nothing is returned, so a caller that must know
    // whether a window stayed open looks at FCanal, as ImportaCSV does after its first call.
    main.model()->FecharTodas = true;
    main.windows().actFecharExecute();
    main.model()->FecharTodas = false;
}

// The point being imported, in the first channel window: its tabs as set up, trend tables from
// the histories, the last signal of every tab drawn.
void MainCsvImport::showPoint(TFormMain &main, const CsvImport &imp)
{
    // Later points reuse the window made for the first one. When no window can be made the point
    // is not shown, but the import goes on.
    if (main.FCanal.isEmpty()) {
        if (main.NovaJanela() < 0)
            return;
        main.windows().actJanelasVerExecute();
    }
    TFrmCanal *w = main.FCanal.first();
    if (!w)
        return;
    main.setPastaSelecionada(imp.pointFolder());   // the point's location in the data tree
    // Both flags are changed only around applyChannel and are then set to false and true, not to
    // their former values; a return put in between would leave the window in this state.
    w->FecharTodosTabs = true;
    w->ConfirmaFechaAba = false;
    main.m_configHost->applyChannel(0, imp.channelConfig(), QString());
    w->FecharTodosTabs = false;
    w->ConfirmaFechaAba = true;
    const QString base = main.model()->DiretorioBase;
    QString caption = QDir::toNativeSeparators(StoredPath::relativeTo(base, imp.pointFolder()));
    w->setWindowTitle(caption.isEmpty() ? imp.pointName() : caption);
    const auto &tabs = imp.tabs();
    // Imported tabs and window tabs are matched by index, so the loop ends at the shorter list. A
    // tab without readings has no signal to draw.
    for (int i = 0; i < int(tabs.size()) && i < w->tabCount(); ++i) {
        TFrameSinal *f = w->frame(i);
        if (!f || tabs[std::size_t(i)]->readings == 0)
            continue;
        f->engine() = *tabs[std::size_t(i)]->engine;
        f->showReading();
    }
    // Changes marked while the point was set up are not the user's edits; ImportarCSVTempoClick
    // reads this flag to decide whether to ask about saving.
    main.model()->MudouConfig = false;
}

MainCsvImport::Outcome MainCsvImport::ImportarCSVTempoClick(TFormMain &main)
{
    Prompter &p = Prompter::instance();
    // Tested before any dialog, so nobody answers questions for an import that is then refused.
    // ImportaCSV tests again: it can be called directly, and a reading may start while a dialog is
    // open.
    if (main.acquisition().busyFlag() || main.adquirindo() || main.model()->AgendadorAtivo) {
        main.My_Message(tr("O ZUNO está Adquirindo"));
        return Outcome::Refused;
    }
    // The import closes every channel window: a changed configuration is asked about first.
    if (!main.FCanal.isEmpty() && main.model()->MudouConfig) {
        using B = Prompter::Button;
        const B b = p.question(tr("Confirmação"), tr("Salvar as Alterações?"),
                               {B::Yes, B::No, B::Cancel}, B::Cancel);
        if (b == B::Cancel || b == B::Abort)
            return Outcome::Cancelled;
        // A save that fails counts as a cancel, since going on would close the windows and lose
        // the edits.
        if (b == B::Yes && !main.MenuSalvaConfigClick())
            return Outcome::Cancelled;
    }
    const QString path = p.openFileName(tr("Importar CSV Tempo"), main.model()->DiretorioBase,
                                        tr("Arquivos csv") + QStringLiteral(" (*.csv)"));
    if (path.isEmpty())
        return Outcome::Cancelled;
    return ImportaCSV(main, path);
}

MainCsvImport::Outcome MainCsvImport::ImportaCSV(TFormMain &main, const QString &csvPath)
{
    if (main.acquisition().busyFlag() || main.adquirindo() || main.model()->AgendadorAtivo) {
        main.My_Message(tr("O ZUNO está Adquirindo"));
        return Outcome::Refused;
    }
    MainModel &model = *main.model();
    closeAllWindows(main);
    if (!main.FCanal.isEmpty()) {   // a window refused to close
        main.My_Message(tr("Feche as janelas de leitura antes de importar."));
        return Outcome::Refused;
    }

    CsvImportSettings settings;
    settings.diretorioBase = model.DiretorioBase;
    settings.backupFolder = main.controls().diretorioBackup();
    settings.link = main.m_configHost->link();
    settings.versao = VersaoPrograma();
    // the point's window fills the window area, as it is shown during the import
    settings.windowGeometry = main.ui->MdiArea->viewport()->rect();
    ScriptedPrompter quiet;   // notes of the histories: listed in the log, never a box per line
    CsvImport imp(settings, quiet);
    QString error;
    if (!imp.open(csvPath, &error)) {
        main.My_Message(error);
        return Outcome::Unreadable;
    }
    {
        // Reading, saving and the scheduler stay refused until the last line is done.
        const BusyGuard busy(main.acquisition().busyFlag());
        const ControlsOff off(main);
        // Cleared before the run, because a true left from earlier would tell the engine to stop.
        model.Stop = false;
        QString shown;
        int shownTabs = 0;
        int shownReadings = 0;
        imp.run([&] { return model.Stop; },
                [&](CsvImport::LineStatus s) {
                    if (s == CsvImport::LineStatus::Imported) {
                        int readings = 0;
                        for (const auto &t : imp.tabs())
                            readings += t->readings;
                        // Name, tab count and total readings identify what is on screen. A line
                        // that adds a second tab (1 to 2), or another reading to an existing tab
                        // (total 2 to 3), redraws; one that changes none of the three does not.
                        if (imp.NomeConfig() != shown || int(imp.tabs().size()) != shownTabs
                            || readings != shownReadings) {
                            showPoint(main, imp);
                            shown = imp.NomeConfig();
                            shownTabs = int(imp.tabs().size());
                            shownReadings = readings;
                        }
                        model.setNomeConfig(imp.NomeConfig());
                    }
                    // Runs after failed lines too, for 50 ms at most, so that painting and Esc get
                    // their turn however many lines fail.
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                });
        model.Stop = true;
        model.setNomeConfig(QString());
    }
    closeAllWindows(main);

    for (const ScriptedPrompter::Call &c : std::as_const(quiet.calls))
        qWarning().noquote() << c.text;
    if (imp.success()) {
        Prompter::instance().information(tr("Importar CSV Tempo"), tr("Arquivo importado com sucesso."));
        return Outcome::Imported;
    }
    QString text = tr("Lista de arquivos com erros") + QLatin1Char('\n')
        + QDir::toNativeSeparators(imp.NomeListaErroCSV());
    if (!imp.errorFileProblem().isEmpty())
        text += QLatin1Char('\n') + imp.errorFileProblem();
    main.My_Message(text);
    return Outcome::WithErrors;
}
