#pragma once
// What a signal frame needs from the window that holds it: the channel it measures, the
// user's chart preferences, the main window's state, and a few services (tab caption,
// changed-configuration flag, splitter copy to the other tabs, printer choice). The
// channel window implements it; tests use a bare host.

#include "common/iface/SettingsValues.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class QPrinter;
class TFrameSinal;

// The main window's three information panels, each shown from its own frame button.
enum class InfoPanelId { Prima, Secunda, Tercia };

// The chart preferences of the settings store, as a frame uses them. One source of defaults:
// a FramePreferences made without settings holds the settings' own defaults.
struct FramePreferences
{
    FramePreferences() : FramePreferences(SettingsValues()) {}
    // From the settings; picture is the chart background picture file (EnderFigura), loaded
    // when it exists. Values outside what the preferences window offers are brought inside.
    explicit FramePreferences(const SettingsValues &v, const QString &picture = QString());

    QColor linha;                 // CorLinha (ColorEditlinha)
    int linhaWidth = 1;           // EspesLinha (SpinnerEditLinha)
    QColor cursor1;               // Cursor1 (ColorEditCursor1)
    QColor cursor2;               // Cursor2
    QColor cursor3;               // Cursor3
    int cursorWidth = 1;          // EspesCursor (SpinnerCursor)
    QColor fundoGrafico;          // FundoGrafico (ColorEditFundoGrafico)
    QColor fundoTexto;            // FundoTexto (ColorEditFundoTexto)
    int fonteSize = 1;            // FonteGrafSize (SpinnerFonteSize): label font = this + 8
    int inclinaTexto = 90;        // InclinaTexto (SpinEditInclinaTexto), mark label angle
    bool grade = false;           // Grade (CheckBoxGrade)
    int iconesLaterais = 0;       // IconesLaterias: 0 left, 1 right, 2 hidden
    bool mostraFigura = true;     // MostraFigura (CheckBoxMostraFigura)
    bool figuraCanto = true;      // FiguraNoCanto (RadioButtonFiguraCanto; else stretched)
    QImage figura;                // ImageBuscaFigura
    bool figuraExiste = false;    // the picture file EnderFigura exists
    bool espectroLinear = true;   // AmpLin (RadioButtonEspLin)
    int espessSplit = 10;         // EspessSpliter (SpinnerEspessSplit)
    int splitEsquerdo = 50;       // SplitterEsquerdo (SplitterOpEsquerdo), percent
    int splitDireito = 50;        // SplitterDireito (SplitterOpDireito), percent
    int splitCentral = 50;        // SplitterCentral (SplitterOpCentral), percent
    // Orientations (true: the panes one above the other). The central split's is stored under
    // "SplitterDireitoV" and the right split's under "SplitterCentralV".
    bool splitEsquerdoV = true;   // RadioButtonJanOpEsqV
    bool splitCentralV = false;   // RadioButtonJanOpCentV
    bool splitDireitoV = true;    // RadioButtonJanOpDirV
    int freqPrinc = 5;            // Freq_Principal (SpinEditFreqPrinc)
    int freqVelIni = 0;           // Freq_Vel (RdGroupFreqVelIni): 0 -> 1 kHz, else 2 kHz
    int prefLinhas = 2;           // Linha_Espectro (CmbBoxPrefLinhas)
    double freqIntegral = 5.0;    // FiltroIntegralPreferencial (NumFreqIntegralPreferencial), Hz
    int alarPadrao = 60;          // PorCentoAlarme (SpinEditAlarPadrao): percentage above a value or level
};

// The channel window's part.
struct FrameChannel
{
    QString nomeCanal;           // EditNomeCanal
    QString unidade;             // EditUnidade, the unit of a sensor other than an accelerometer
    QString numeroCanal;         // text of the channel-number button
    bool acelerometro = true;    // RdBtnAcel
    bool cpm = false;            // BtnCPM down: frequencies in kCPM
    float rpm = 0.0f;            // EditRPM, the channel's running speed (0: none)
};

// The main window's part.
struct FrameMainState
{
    bool mede20kHz = true;
    bool mede64kLinhas = true;
    QString diretorioBase;       // DiretorioBase
    QString pastaSelecionada;    // selected folder of the data-folder tree (empty: none)
    bool refazHist = false;      // the file browser's history rebuild toggle is down
    bool temCanais = true;       // the main window has channel windows
    bool movendoSplit = false;   // MovendoSplit
    bool repetir = false;        // the repeat button BtnRepeat is down: charts kept between readings
    QString nomeConfig;          // NomeConfig: full path of the open measurement configuration
    QString diretorioBackup;     // the preferences' backup folder (empty: removed files go to the trash)
};

class FrameHost
{
public:
    virtual ~FrameHost() = default;

    virtual FramePreferences preferences() const = 0;
    virtual FrameChannel channel() const = 0;
    virtual FrameMainState mainState() const = 0;
    // The maker's logo drawn in the corner of printed, copied and saved charts.
    virtual QImage logo() const = 0;
    // Asks for a printer (the print dialog); false when the user cancels.
    virtual bool choosePrinter(QPrinter &printer) = 0;

    virtual void setTabCaption(TFrameSinal *, const QString &) {}
    virtual void setMudouConfig() {}
    virtual void rebuildChannelMenu() {}
    // Intended default: the link sets the sample count of a block itself when it asks for one.
    virtual void setContaRecebeSerial(int) {}
    // A splitter of one tab moved ('E', 'C' or 'D', new sizes): copy it to the other tabs.
    virtual void splitterMoved(TFrameSinal *, QChar, const QList<int> &) {}
    // A band tied to the relay went above level 2: switch the collector's relay on through
    // the link's command path. Called from the event loop, never from inside block processing;
    // several requests before delivery arrive as one.
    virtual void requestRelay(TFrameSinal *) {}
    // The worst alarm state of the frame changed its colour (empty: the normal colours).
    virtual void setAlarmColour(TFrameSinal *, const QColor &) {}

    // An acquisition runs (the main window's read-all button is down): no signal file opens.
    virtual bool acquisitionRunning() const { return false; }
    // The route window is in its analysis mode: a row selected again is opened again.
    virtual bool routeAnalysisMode() const { return false; }
    // The route window steps aside while the frame asks a question, and comes back after it.
    virtual void routeWindowAside(bool /*aside*/) {}
    // ---- cursors and marks ---------------------------------------------------------------
    // The channel's real speed (EditRPM) set from the frame, in RPM.
    virtual void setChannelRpm(float) {}
    // An analysis group whose calculator draws period lines on the waveform is open.
    virtual bool periodLinesGroupOpen() const { return false; }
    // The main spectrum cursor of a frame moved; hz is in Hz whatever the axis unit.
    virtual void freqCursorMoved(TFrameSinal *, float) {}
    // The locate button went down or up: the channel's "Define RPM" item follows.
    virtual void setDefineRpmEnabled(bool) {}
    // Shift held over a frame button: the main window's information panel shown; the pointer
    // leaving the button hides it ("Harmônicas": PanelPrima, the mode button in mode A:
    // PanelSecunda, the integration button: PanelTercia).
    virtual void showInfoPanel(InfoPanelId, bool) {}
    // "Salvar" of the mark menu: the open configuration saved without overwriting the history
    // choice (a save-as when none is open).
    virtual void saveConfig() {}
};
