#pragma once
// TFrmOrbita: the orbit window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.
//
// The reading runs in OrbitReading (balancing/core) with this window as its view; the band filter,
// the marks, the values, the transfer function and the copy texts are the Orbit engine; the file is
// OrbitFile. The window keeps the signals of the last reading or opened file and redraws from them.

#include "balancing/core/OrbitAnalysis.h"
#include "balancing/core/OrbitFile.h"
#include "balancing/core/OrbitReading.h"
#include "signal/ui/FrameHost.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace Ui { class TFrmOrbita; }

class BalanceHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class RChart;
class VirtualMachine;

class TFrmOrbita : public QWidget, private OrbitReadingView
{
    Q_OBJECT
public:
    explicit TFrmOrbita(QWidget *parent = nullptr);
    ~TFrmOrbita() override;

    // The main window joins: its acquisition (none: the read button stays disabled), the virtual
    // machine, the base folder and the logo of copies and printouts.
    void attach(BalanceHost *host, VirtualMachine *simulator);
    void setDiretorioBase(const QString &folder) { m_diretorioBase = folder; }
    void setDataFolder(const QString &folder) { m_dataTreeFolder = folder; }   // the main data tree's selection
    void setLogo(const QImage &logo) { m_logo = logo; }
    // The print dialog of the program (the main window's: without a printer it proposes a PDF
    // file in the data folder); without one the window asks with a dialog of its own.
    void setPrinterChooser(std::function<bool(QPrinter &)> choose) { m_choosePrinter = std::move(choose); }
    // The chart preferences: trace colour and width, cursor colours and width, chart background.
    void setPreferences(const FramePreferences &prefs);
    // "20k" is offered only to collectors that measure it.
    void setMede20kHz(bool on);
    OrbitReading *reading() { return m_reading.get(); }

    // The read button follows the other read controls of the program.
    void setReadEnabled(bool enabled);

    // ---- operations (also the slots of the buttons) -----------------------------------------
    void BtnLerOrbitaClick();
    void BtnStopClick();
    bool openFile(const QString &path);
    bool saveFile(const QString &path);
    void abrirClick();
    void salvarClick();
    void copyTempo();
    void copyOrbita();
    void copyEspectro();
    void copyFigura();
    void BtnCopyTransferClick();
    void print(QPrinter &printer);
    void BtnPrintClick();
    void BtnRealocaNotasClick();   // every note back inside the orbit chart's plot area

    // The state shown.
    const std::array<Orbit::Filtered, 2> &filtered() const { return m_filtered; }
    const std::array<Orbit::Values, 2> &values() const { return m_values; }
    OrbitFile::Record record() const;
    QString fileName() const { return m_fileName; }
    QString dataFolder() const { return m_dirDados; }

signals:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // OrbitReadingView
    void speedShown(float rpm) override;
    void gainIndex(int channel, int index) override;
    void overUnder(int channel, const QString &text) override;
    void blockDone() override;
    void readingEnded() override;

    OrbitReadingSetup setup() const;
    int norma() const;
    QString unit() const;
    void setUpAxes();
    void setBlock(const Orbit::Block &block);
    void takeReading();
    void redraw();
    void bandFilter();
    void showPhase(std::size_t channel);   // "Fase= " pane of channel 0 or 1
    void timeWindow();
    void drawSpectra();
    void principal();
    void applyHarmonic();
    void normaClick();
    void acelClick();
    double freq(int line) const;
    // chart tools (OrbitChartTools.cpp)
    void buildChartTools();
    void applyChartLook();
    void spectrumCursorMoved(RChart *chart, int n);
    void timeCursorMoved(RChart *chart, int n);
    void orbitCursorsMoved();
    void placeOrbitCursors();
    void orbitMouseTool();
    void showNote(int row);
    void fillNotesGrid();
    void noteMoved(int label);

    std::unique_ptr<Ui::TFrmOrbita> ui;
    std::unique_ptr<OrbitReading> m_reading;
    BalanceHost *m_host = nullptr;
    VirtualMachine *m_vm = nullptr;
    std::array<RChart *, 2> m_chartT{}, m_chartF{};
    RChart *m_chartOrbita = nullptr;
    RChart *m_chartTransf = nullptr;
    std::array<QLineEdit *, 2> m_sensi{}, m_nome{};
    std::array<QComboBox *, 2> m_ganho{};
    bool m_velocity = false;

    Orbit::Block m_block;
    std::array<std::vector<float>, 2> m_raw;
    std::array<Orbit::Spectrum, 2> m_spec;
    std::array<Orbit::Filtered, 2> m_filtered;
    std::array<Orbit::Values, 2> m_values;
    std::vector<int> m_marks;        // the block's marks (instrument or file)
    std::vector<float> m_transfer;
    std::array<OrbitFile::Note, OrbitFile::NoteCount> m_notes{};
    int m_scaleIndex = 10;
    QString m_diretorioBase, m_dataTreeFolder, m_dirDados, m_fileName, m_dataText;
    QImage m_logo;
    std::function<bool(QPrinter &)> m_choosePrinter;
    FramePreferences m_prefs;
    bool m_mede20k = true;
    bool m_userZoom = false;          // the orbit was zoomed or panned by hand since the last scale choice
    bool m_orbitCursorsPlaced = false;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmOrbita *FrmOrbita;
