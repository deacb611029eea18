#pragma once
// What a channel window needs from the main window: the link, the preferences it starts
// from, the other channel windows, and the acquisition and menu services. The main window
// implements it; tests use a small host.

#include "common/core/Geral.h"
#include "signal/ui/FrameHost.h"

#include <QList>
#include <QString>

class InstrumentLink;
class QPrinter;
class TFrmCanal;

// Defaults a new channel window takes from the preferences window.
struct ChannelDefaults
{
    bool acelPadrao = true;                     // CheckBoxAcelPadrao
    bool icpPadrao = true;                      // CheckBoxICPPadrao
    QString sensiPadrao = QStringLiteral("100");   // NumIOSensiPadrao
    QString unidadePadrao = QStringLiteral("g");   // EditUnidadePadrao
    bool cpm = false;                           // RadioButtonCPM
    bool poliaP1 = true;                        // RadioButtonPoliaP1
    int organizarNovaJanela = 0;                // rdgrpOrganizarNovaJanela item
};

class ChannelWindowHost
{
public:
    virtual ~ChannelWindowHost() = default;

    // The instrument link (null: none, every command then fails).
    virtual InstrumentLink *link() = 0;
    virtual ChannelDefaults channelDefaults() const = 0;
    virtual FramePreferences framePreferences() const = 0;
    virtual QImage logo() const { return {}; }
    virtual bool choosePrinter(QPrinter &) { return false; }
    // The main window's acquisition button is down.
    virtual bool adquirindo() const = 0;
    // Every channel window, in FCanal order.
    virtual QList<TFrmCanal *> channelWindows() const = 0;
    // The selected folder of the data tree (empty: none).
    virtual QString pastaSelecionada() const { return {}; }
    // The preferences' backup folder (empty: removed files go to the trash).
    virtual QString diretorioBackup() const { return {}; }
    // The repeat button BtnRepeat is down.
    virtual bool repetir() const { return false; }

    virtual void Gera_Menu_Canais() {}
    // TFormMain.VerificaCanal / LerCanal / Leitura_Habilitada of the acquisition.
    virtual bool VerificaCanal(int) { return false; }
    virtual bool LerCanal(int) { return false; }
    virtual void Leitura_Habilitada(bool) {}
    // IndexCanalAtivo := (window, tab).
    virtual void setIndexCanalAtivo(int, int) {}
    // The window is going: the main window removes it from FCanal (deleteLater, its removal
    // queue) and hands the bearing search panel back to itself if this window held it.
    virtual void channelWindowClosing(TFrmCanal *) {}
    // "Salvar" of a spectrum's mark menu: the open configuration saved (save-as without one).
    virtual void salvaConfigMarcas() {}
    // One of the main window's information panels shown or hidden.
    virtual void showInfoPanel(InfoPanelId, bool) {}
    // A band tied to the relay went above level 2 in one of the window's tabs: the main window
    // presses its relay toggle (hardware code 12 only).
    virtual void requestRelay() {}
    // The bearing chosen in the main window's bearing search (no maker: none chosen).
    virtual TRol RolSelected() const { return {}; }
    // Set_Panel_Busca_Rol: the bearing search panel moved into the window (null: back to the
    // main window, hidden). The window is named by pointer, as indices shift when one closes.
    virtual void Set_Panel_Busca_Rol(TFrmCanal *) {}
    // The search panel sits in the window.
    virtual bool panelBuscaRolIn(const TFrmCanal *) const { return false; }
    // The route window is in its analysis mode (without one: never).
    virtual bool routeAnalysisMode() const { return false; }
    // The route window steps aside (minimised) while a frame asks a question, and comes back
    // after it (without one: nothing to move).
    virtual void routeWindowAside(bool) {}
};
