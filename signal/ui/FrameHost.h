#pragma once
// What a signal frame needs from the window that holds it: the channel it measures, the
// user's chart preferences, the main window's state, and a few services (tab caption,
// changed-configuration flag, splitter copy to the other tabs, printer choice). The
// channel window implements it; tests use a bare host.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class QPrinter;
class TFrameSinal;

// The chart preferences as the preferences window holds them.
struct FramePreferences
{
    QColor linha = QColor(0, 0, 160);          // ColorEditlinha
    int linhaWidth = 1;                        // SpinnerEditLinha
    QColor cursor1 = Qt::red;                  // ColorEditCursor1
    QColor cursor2 = QColor(0, 128, 0);        // ColorEditCursor2
    QColor cursor3 = QColor(128, 0, 128);      // ColorEditCursor3
    int cursorWidth = 1;                       // SpinnerCursor
    QColor fundoGrafico = Qt::white;           // ColorEditFundoGrafico
    QColor fundoTexto = QColor(255, 255, 225); // ColorEditFundoTexto
    int fonteSize = 0;                         // SpinnerFonteSize: label font = this + 8
    int inclinaTexto = 45;                     // SpinEditInclinaTexto, mark label angle
    bool grade = true;                         // CheckBoxGrade
    int iconesLaterais = 0;                    // RadioGroupIconesLaterias: 0 left, 1 right, 2 hidden
    bool mostraFigura = false;                 // CheckBoxMostraFigura
    bool figuraCanto = true;                   // RadioButtonFiguraCanto (else stretched)
    QImage figura;                             // ImageBuscaFigura
    bool figuraExiste = false;                 // the picture file EnderFigura exists
    bool espectroLinear = false;               // RadioButtonEspLin
    int espessSplit = 7;                       // SpinnerEspessSplit
    int splitEsquerdo = 62;                    // SplitterOpEsquerdo, percent
    int splitDireito = 79;                     // SplitterOpDireito, percent
    int splitCentral = 25;                     // SplitterOpCentral, percent
    int freqPrinc = 10;                        // SpinEditFreqPrinc
    int freqVelIni = 0;                        // RdGroupFreqVelIni: 0 -> 1 kHz, else 2 kHz
    int prefLinhas = 2;                        // CmbBoxPrefLinhas
    double freqIntegral = 2.0;                 // NumFreqIntegralPreferencial
    int alarPadrao = 60;                       // SpinEditAlarPadrao: percentage above a value or level
};

// The channel window's part.
struct FrameChannel
{
    QString nomeCanal;           // EditNomeCanal
    QString unidade;             // EditUnidade, the unit of a sensor other than an accelerometer
    QString numeroCanal;         // text of the channel-number button
    bool acelerometro = true;    // RdBtnAcel
    bool cpm = false;            // BtnCPM down: frequencies in kCPM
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
    virtual void setContaRecebeSerial(int) {}
    // A splitter of one tab moved ('E', 'C' or 'D', new sizes): copy it to the other tabs.
    virtual void splitterMoved(TFrameSinal *, QChar, const QList<int> &) {}
    // A band tied to the relay went above level 2: switch the collector's relay on through
    // the link's command path. Called from the event loop, never from inside block processing;
    // several requests before delivery arrive as one.
    virtual void requestRelay(TFrameSinal *) {}
    // The worst alarm state of the frame changed its colour (empty: the normal colours).
    virtual void setAlarmColour(TFrameSinal *, const QColor &) {}

    // ---- cursors and marks ---------------------------------------------------------------
    // The channel's real speed (EditRPM) set from the frame, in RPM.
    virtual void setChannelRpm(float) {}
    // An analysis group whose calculator draws period lines on the waveform is open.
    virtual bool periodLinesGroupOpen() const { return false; }
    // The main spectrum cursor of a frame moved; hz is in Hz whatever the axis unit.
    virtual void freqCursorMoved(TFrameSinal *, float) {}
    // The locate button went down or up: the channel's "Define RPM" item follows.
    virtual void setDefineRpmEnabled(bool) {}
    // Shift held over "Harmônicas": the main window's information panel shown or hidden.
    virtual void showPanelPrima(bool) {}
    // "Salvar" of the mark menu: the open configuration saved without overwriting the history
    // choice (a save-as when none is open).
    virtual void saveConfig() {}
};
