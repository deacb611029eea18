// The main window's tools: the hidden arrangement items of "Funções", the split button's
// items, what the tool-bar toggles do besides showing their window, the refreshes the chart
// preferences ask of every tab, and the information panels.

#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/TFormMain.h"

#include "ui_TFormMain.h"

#include "balancing/ui/TFrmOrbita.h"
#include "channels/ui/TFrmCanal.h"
#include "files/ui/TFrmArquivos.h"
#include "platform/ui/chart/RChart.h"
#include "shell/core/MainModel.h"
#include "shell/ui/InformationPanel.h"
#include "signal/ui/TFrameSinal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>

void MainChannelWindows::setupWindowTools()
{
    // The hidden items of "Funções": Alt+J, Alt+H and Alt+V belong to the actions (a hidden
    // item's shortcut is not active), so these items only show which keys the actions have.
    struct Hidden
    {
        const char *name;
        QAction *action;
        void (MainChannelWindows::*handler)();
    };
    const Hidden hidden[] = {{"NovaJanela1", ui->actNovaJanela, &MainChannelWindows::NJanelaClick},
                             {"JanelasHor1", ui->actJanelasHor, &MainChannelWindows::HorizontalClick},
                             {"JanelasVer1", ui->actJanelasVer, &MainChannelWindows::VerticalClick}};
    QAction *before = ui->mnAgendador;
    const QList<QAction *> items = ui->Funcoes1->actions();
    const qsizetype at = items.indexOf(ui->mnAgendador);
    if (at > 0 && items.at(at - 1)->isSeparator())
        before = items.at(at - 1);
    for (const Hidden &h : hidden) {
        auto *item = new QAction(&m);
        item->setObjectName(QLatin1String(h.name));
        item->setVisible(false);
        QAction *action = h.action;
        const auto copy = [item, action] {
            item->setText(action->text());
            item->setToolTip(action->toolTip());
            item->setShortcut(action->shortcut());
        };
        copy();
        connect(action, &QAction::changed, item, copy);   // the language and the shortcut editor
        ui->Funcoes1->insertAction(before, item);
        connect(item, &QAction::triggered, this, h.handler);
    }

    // The split button's items run the actions, so the button repeats the last one.
    connect(ui->NJanela, &QAction::triggered, this, &MainChannelWindows::actNovaJanelaExecute);

    for (InfoPanelId which : {InfoPanelId::Prima, InfoPanelId::Secunda, InfoPanelId::Tercia})
        m_infoPanels[int(which)] = new InformationPanel(which, &m);
}

void MainChannelWindows::NJanelaClick()
{
    m_model->Stop = true;
    NovaJanela();
    m_buttonJanela->setToolTip(ui->NJanela->toolTip());
}

void MainChannelWindows::HorizontalClick()
{
    tileChannelWindows(false);
    m_buttonJanela->setToolTip(ui->Horizontal->toolTip());
}

void MainChannelWindows::VerticalClick()
{
    tileChannelWindows(true);
    m_buttonJanela->setToolTip(ui->Vertical->toolTip());
}

// ---- tool-bar toggles --------------------------------------------------------------------------

void MainChannelWindows::toggleSideEffects(QAction *button, bool on)
{
    if (button == ui->BtnArquivos && !on && FrmArquivos) {
        // The file browser leaves its analysis mode before it goes.
        if (QCheckBox *analise = FrmArquivos->ChkBoxAnalise; analise && analise->isChecked())
            analise->click();
    }
    if (button == ui->BtnOrbita && on && ui->BtnLerTodosCanais->isChecked() && FrmOrbita) {
        // No orbit reading while the channels are read.
        FrmOrbita->setReadEnabled(false);
    }
}

// ---- refreshes after the preferences -----------------------------------------------------------

void MainChannelWindows::forEachFrame(const std::function<void(TFrameSinal *)> &apply, bool skipFailures)
{
    for (TFrmCanal *w : channelWindows()) {
        // A window without tabs has nothing to refresh.
        for (int t = 0; t < w->tabCount(); ++t) {
            TFrameSinal *f = w->frame(t);
            if (!f)
                continue;
            if (!skipFailures) {
                apply(f);
                continue;
            }
            try {
                apply(f);
            } catch (...) {
                // That tab keeps what it had; the others go on.
            }
        }
    }
}

void MainChannelWindows::Grid_ON()
{
    forEachFrame([](TFrameSinal *f) { f->AjustaGrid(); });
}

void MainChannelWindows::SetGraficos()
{
    forEachFrame([](TFrameSinal *f) { f->IniGraficos(); });
}

void MainChannelWindows::MostraFiguraFundo()
{
    forEachFrame([](TFrameSinal *f) { f->SetFiguraGrafico(); }, true);
}

void MainChannelWindows::IconesLaterias()
{
    forEachFrame([](TFrameSinal *f) { f->AjustaIconesLaterias(); });
}

void MainChannelWindows::InclinaTexto()
{
    forEachFrame([](TFrameSinal *f) {
        f->setLabelStyle();
        for (RChart *c : {f->RChartFreq(), f->RChartTempo(), f->RChartTendencia()})
            c->redraw();
    });
}

void MainChannelWindows::JanOpEsqV()
{
    forEachFrame([](TFrameSinal *f) { f->applySplitterOrientation(QLatin1Char('E')); });
}

void MainChannelWindows::JanOpCentV()
{
    forEachFrame([](TFrameSinal *f) { f->applySplitterOrientation(QLatin1Char('C')); });
}

void MainChannelWindows::JanOpDirV()
{
    forEachFrame([](TFrameSinal *f) { f->applySplitterOrientation(QLatin1Char('D')); });
}

namespace {
// Every channel window with tabs places one splitter of each tab; a failing window is skipped.
void splitEveryWindow(const QList<TFrmCanal *> &windows, QChar which, int percent)
{
    for (TFrmCanal *w : windows) {
        if (w->tabCount() == 0)
            continue;
        try {
            w->SetPosSplitter(which, percent);
        } catch (...) {
        }
    }
}
} // namespace

void MainChannelWindows::SplitEsquerdoChange()
{
    splitEveryWindow(channelWindows(), QLatin1Char('E'), m_framePrefs.splitEsquerdo);
}

void MainChannelWindows::SplitCentralChange()
{
    splitEveryWindow(channelWindows(), QLatin1Char('C'), m_framePrefs.splitCentral);
}

void MainChannelWindows::SplitDireitoChange()
{
    splitEveryWindow(channelWindows(), QLatin1Char('D'), m_framePrefs.splitDireito);
}

void MainChannelWindows::refreshPreferences(const FramePreferences &before)
{
    const FramePreferences &now = m_framePrefs;
    const bool picture = before.mostraFigura != now.mostraFigura || before.figuraCanto != now.figuraCanto
                         || before.figuraExiste != now.figuraExiste || before.figura != now.figura;
    const bool colours = before.linha != now.linha || before.linhaWidth != now.linhaWidth
                         || before.cursor1 != now.cursor1 || before.cursor2 != now.cursor2
                         || before.cursor3 != now.cursor3 || before.cursorWidth != now.cursorWidth
                         || before.fundoGrafico != now.fundoGrafico || before.fundoTexto != now.fundoTexto;
    // What the named refreshes do not cover: handle width, principal frequencies, spectrum
    // scale and the set-up defaults go through each window's whole apply.
    const bool rest = before.espessSplit != now.espessSplit || before.freqPrinc != now.freqPrinc
                      || before.espectroLinear != now.espectroLinear || before.freqVelIni != now.freqVelIni
                      || before.prefLinhas != now.prefLinhas || before.freqIntegral != now.freqIntegral
                      || before.alarPadrao != now.alarPadrao;
    if (rest) {
        for (TFrmCanal *w : channelWindows())
            if (w->tabCount() > 0)
                w->applyPreferences();
        return;
    }
    if (before.grade != now.grade)
        Grid_ON();
    if (before.iconesLaterais != now.iconesLaterais)
        IconesLaterias();
    if (picture)
        MostraFiguraFundo();
    if (before.splitEsquerdoV != now.splitEsquerdoV)
        JanOpEsqV();
    if (before.splitCentralV != now.splitCentralV)
        JanOpCentV();
    if (before.splitDireitoV != now.splitDireitoV)
        JanOpDirV();
    if (before.splitEsquerdo != now.splitEsquerdo)
        SplitEsquerdoChange();
    if (before.splitCentral != now.splitCentral)
        SplitCentralChange();
    if (before.splitDireito != now.splitDireito)
        SplitDireitoChange();
    const bool labels = before.inclinaTexto != now.inclinaTexto || before.fonteSize != now.fonteSize;
    if (labels && !colours)
        InclinaTexto();
    else if (labels)
        forEachFrame([](TFrameSinal *f) { f->setLabelStyle(); });
    if (colours)
        SetGraficos();   // redraws every chart, the labels in their new style included
}

// ---- information panels ------------------------------------------------------------------------

InformationPanel *MainChannelWindows::infoPanel(InfoPanelId which) const
{
    return m_infoPanels[int(which)];
}

void MainChannelWindows::showInfoPanel(InfoPanelId which, bool show)
{
    if (InformationPanel *panel = infoPanel(which))
        panel->showPanel(show);
}
