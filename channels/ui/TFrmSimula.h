#pragma once
// TFrmSimula: the simulator (virtual machine). A small borderless window with a picture of a
// motor, a two-stage reducer and a pump: fault levels, two sensors placed by drag and drop on
// seven points, the motor speed and a hammer. Created once, hidden, at start-up; showing and
// hiding it is the main window's business, closing it only hides it.
//
// When the virtual machine is the link, the reads of the main window, balancing and orbit call
// GeraSeno here instead of sending commands (the engine is channels/core VirtualMachine).

#include "channels/core/simulator/VirtualMachine.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QSoundEffect;
namespace Ui { class TFrmSimula; }

class TFrmSimula : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmSimula(QWidget *parent = nullptr);
    ~TFrmSimula() override;

    Ui::TFrmSimula *form() const { return ui.get(); }
    VirtualMachine &machine() { return m_vm; }

    // One block of one channel (see VirtualMachine::GeraSeno); the block is paced like a real
    // acquisition at an eighth of its duration unless LeNivel is set, with the progress bar and
    // the watchdog fed through the hooks below.
    VirtualMachine::Result GeraSeno(const TNorma &norma, int nrCanal, int gain, bool withMarks, std::vector<int> &marks,
                                    std::span<float> signal);
    float MaxSimula() const { return m_vm.MaxSimula; }
    bool &LeNivel() { return m_vm.LeNivel; }
    int rpm() const { return m_vm.rpm; }   // SpinEditRPM

    // What the main window supplies (each may stay empty).
    std::function<void(const QString &)> statusComunica;   // StatusPaneComunica
    std::function<void(int)> progressSinal;                // ProgressSinal, percent
    std::function<void()> feedWatchdog;                    // ContadorWDT := 0
    std::function<QString()> diretorioBase;                // initial folder of the level file dialogs
    std::function<void()> closed;                          // BtnFecha: unchecks MenuMqVirtual
    void setStopFlag(const bool *stop) { m_vm.stop = stop; }

    // ---- handlers (public so the main window and the tests can run them) --------------------
    void ComboBoxDefeitosChange();
    void TrackBarNivelChange(int position);
    void NumIOFaseChange();
    void BitBtnAbreClick();
    void BitBtnSalvaClick();
    void BitBtnZeraTodosClick();
    void BtnFechaClick();
    void CheckBoxTransparenteClick();
    void spdbtnLigaClick();
    void MarteloDblClick();

    // Drops sensor 1 or 2 on point 0 (home) .. 7; a point panel that holds a sensor refuses.
    bool placeSensor(int sensor, int point);
    int sensorPoint(int sensor) const { return m_vm.sensorPoint[std::size_t(qBound(1, sensor, 2) - 1)]; }
    QFrame *pointPanel(int point) const;

    // The sound of a blow by the hammer's left position: motor side, reducer, pump side.
    static QString hammerSound(int left);
    QString lastSound() const { return m_lastSound; }
    // Where a sound is played from: the file beside the program, else the copy built in.
    static QUrl soundUrl(const QString &name);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showTargets(bool show);
    // A sensor picture lies in the point panel (one sensor per point).
    bool holdsSensor(const QWidget *panel) const;
    void fillFaultList();
    void loadPictures();
    QPixmap sensorPicture(int sensor, bool turned) const;
    void playBlow();
    bool hammerEvent(QEvent *event);

    std::unique_ptr<Ui::TFrmSimula> ui;
    VirtualMachine m_vm;
    QLabel *SmoothStatusIndicatorClose = nullptr;
    QSoundEffect *m_sound = nullptr;
    QString m_lastSound;
    QPixmap m_hammer90, m_hammer180;
    QPoint m_hammerGrab;
    bool m_hammerCaptured = false;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmSimula *FrmSimula;
