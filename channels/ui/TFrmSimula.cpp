/*
 * Draws a machine with its sensors and hammer, and turns what the user does to them into settings
 * of m_vm, the virtual machine that generates the signals. Fault, level, phase and speed controls
 * write straight into m_vm; loading or resetting the levels changes m_vm first and then refreshes
 * the controls from it. Sensors are labels reparented between point panels by drag and drop, so a
 * label's parent and m_vm.sensorPoint have to agree, and placeSensor changes both together.
 * GeraSeno passes each request on to m_vm, which reports progress and status through callbacks
 * installed in the constructor. The outside callbacks are optional and tested before each use.
 */
#include "channels/ui/TFrmSimula.h"
#include "platform/ui/window/ScreenFit.h"

#include "ui_TFrmSimula.h"

#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QTransform>

// Points to the window constructed last. The destructor clears it only if it still points to the
// window being destroyed, so an older window going away leaves a newer one registered.
TFrmSimula *FrmSimula = nullptr;

// The built-in copies of the sounds live in this library's resources.
static void initSimulatorResources()
{
    // The static initialiser runs the registration once, however often soundUrl calls this.
    // Q_INIT_RESOURCE declares an external function and must not be used inside a namespace, which
    // is why this helper stands outside the anonymous one below.
    static const bool done = [] {
        Q_INIT_RESOURCE(simulator);
        return true;
    }();
    (void)done;
}

namespace {

// Marks a drag as one of the two sensors; the payload is the text "1" or "2". Drags without this
// format are refused by the point panels.
const char kSensorMime[] = "application/x-zuno-sensor";
// eventFilter treats a QFrame as a measuring point only if it carries this property, and passes
// its value to placeSensor as the point index.
const char kPointProperty[] = "ponto";

// Paints with fixed pixel coordinates into a pixmap of the label's size, so the picture does not
// scale: it needs about 616 by 205 pixels, and a smaller label cuts it off. Motor, shafts, reducer
// and pump share the axis y = 120; for example the motor runs from 60 to 180 and the coupling from
// 104 to 136. Moving one part means moving the others with it.
void drawMachine(QLabel *shape)
{
    QPixmap pm(shape->size());
    pm.fill(QColor(236, 240, 244));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    // base
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(10, 190, 600, 14);
    // motor
    p.setBrush(QColor(60, 110, 170));
    p.drawRoundedRect(40, 60, 180, 120, 10, 10);
    p.drawText(QRect(40, 60, 180, 120), Qt::AlignCenter, TFrmSimula::tr("Motor"));
    // coupling and shafts
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(220, 112, 30, 16);
    p.drawRect(250, 104, 24, 32);
    p.drawRect(274, 112, 36, 16);
    // reducer
    p.setBrush(QColor(200, 140, 50));
    p.drawRect(310, 50, 140, 140);
    p.drawText(QRect(310, 50, 140, 140), Qt::AlignCenter, QStringLiteral("12:25\n16:34"));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(450, 112, 60, 16);
    // pump
    p.setBrush(QColor(60, 150, 90));
    p.drawEllipse(QPoint(560, 120), 55, 55);
    p.drawText(QRect(505, 65, 110, 110), Qt::AlignCenter, TFrmSimula::tr("8 Pás"));
    shape->setPixmap(pm);
}

// The origin is moved to the middle of the 48 by 48 pixmap before rotating, so the hammer turns
// about its centre and stays inside the picture in both positions: 90 degrees at rest, 180 when
// struck.
QPixmap hammerPicture(bool struck)
{
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(24, 24);
    p.rotate(struck ? 180 : 90);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(140, 90, 40));
    p.drawRect(-3, -20, 6, 34);
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(-12, -22, 24, 10);
    return pm;
}

} // namespace

TFrmSimula::TFrmSimula(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmSimula>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::FramelessWindowHint);
    FrmSimula = this;

    // Whenever m_vm calls this, it waits 1 ms and lets pending events run, so the user can move a
    // slider or a sensor while m_vm is still inside its own call. Progress is a truncated
    // percentage: step 50 of 200 gives 25, and a count of zero gives 0 instead of a division by
    // zero.
    m_vm.pacer = [this](int i, int count) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
        if (progressSinal)
            progressSinal(count > 0 ? int(double(i) / count * 100.0) : 0);
        if (feedWatchdog)
            feedWatchdog();
    };
    m_vm.statusText = [this](const QString &text) {
        if (statusComunica)
            statusComunica(text);
    };

    SmoothStatusIndicatorClose = new QLabel(QStringLiteral("X"), this);
    SmoothStatusIndicatorClose->setObjectName(QStringLiteral("SmoothStatusIndicatorClose"));
    SmoothStatusIndicatorClose->setAlignment(Qt::AlignCenter);
    SmoothStatusIndicatorClose->setToolTip(tr("Fechar ZUNO?"));
    // Placed from the size setupUi gave the window: 20 by 20 pixels, its lower edge 30 pixels
    // above the window's bottom. No layout moves it later.
    SmoothStatusIndicatorClose->setGeometry(width() - 170, height() - 30 - 20, 20, 20);

    m_sound = new QSoundEffect(this);
    loadPictures();
    fillFaultList();

    // Set before the signal is connected, so that filling the box does not write back into m_vm.
    ui->SpinEditRPM->setValue(m_vm.rpm);
    connect(ui->SpinEditRPM, &QSpinBox::valueChanged, this, [this](int v) { m_vm.rpm = v; });
    connect(ui->ComboBoxDefeitos, &QComboBox::currentIndexChanged, this, [this] { ComboBoxDefeitosChange(); });
    connect(ui->TrackBarNivel, &QSlider::valueChanged, this, &TFrmSimula::TrackBarNivelChange);
    // textEdited fires only for typing, not for setText, so the handlers can rewrite the field
    // without calling themselves again.
    connect(ui->NumIOFase, &QLineEdit::textEdited, this, [this] { NumIOFaseChange(); });
    connect(ui->BitBtnAbre, &QPushButton::clicked, this, &TFrmSimula::BitBtnAbreClick);
    connect(ui->BitBtnSalva, &QPushButton::clicked, this, &TFrmSimula::BitBtnSalvaClick);
    connect(ui->BitBtnZeraTodos, &QPushButton::clicked, this, &TFrmSimula::BitBtnZeraTodosClick);
    connect(ui->BtnFecha, &QPushButton::clicked, this, &TFrmSimula::BtnFechaClick);
    connect(ui->CheckBoxTransparente, &QCheckBox::toggled, this, [this] { CheckBoxTransparenteClick(); });
    connect(ui->spdbtnLiga, &QToolButton::toggled, this, [this] { spdbtnLigaClick(); });

    // Point 0, the place where unused sensors rest, is included: a sensor can be dropped back
    // there like on a measuring point.
    for (int point = 0; point < VirtualMachine::kPointCount; ++point) {
        QFrame *panel = pointPanel(point);
        panel->setAcceptDrops(true);
        panel->installEventFilter(this);
    }
    ui->imgSensor1->installEventFilter(this);
    ui->imgSensor2->installEventFilter(this);
    ui->Martelo->installEventFilter(this);
    showTargets(false);
    ComboBoxDefeitosChange();
}

TFrmSimula::~TFrmSimula()
{
    if (FrmSimula == this)
        FrmSimula = nullptr;
}

VirtualMachine::Result TFrmSimula::GeraSeno(const TNorma &norma, int nrCanal, int gain, bool withMarks,
                                            std::vector<int> &marks, std::span<float> signal)
{
    // The pacer installed in the constructor may process events during this call, so the controls
    // can change m_vm before it returns. The progress display is put back to 0 afterwards,
    // whatever the result.
    const VirtualMachine::Result r = m_vm.GeraSeno(norma, nrCanal, gain, withMarks, marks, signal);
    if (progressSinal)
        progressSinal(0);
    return r;
}

void TFrmSimula::loadPictures()
{
    drawMachine(ui->ShapeMaquina);
    // The machine picture has to stay behind its sibling widgets, or it would cover the point
    // panels, the dots and the hammer.
    ui->ShapeMaquina->lower();
    m_hammer90 = hammerPicture(false);
    m_hammer180 = hammerPicture(true);
    ui->Martelo->setPixmap(m_hammer90);
    ui->imgSensor1->setPixmap(sensorPicture(1, false));
    ui->imgSensor2->setPixmap(sensorPicture(2, false));
    // One red dot per fault location. ComboBoxDefeitosChange decides which of them shows for the
    // selected fault.
    for (QLabel *pt : {ui->PontoMLOH, ui->PontoEletrico, ui->PontoPe, ui->PontoMLAH, ui->PontoAcopla, ui->PontoRedInLA,
                       ui->PontoRedOutLo, ui->PontoBomba})
        pt->setStyleSheet(QStringLiteral("background: red; border-radius: 6px;"));
}

// The sensor pictures SENSOR1 and SENSOR2, upright or turned by 90 degrees (axial point).
QPixmap TFrmSimula::sensorPicture(int sensor, bool turned) const
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(sensor == 1 ? QColor(220, 40, 40) : QColor(40, 90, 220));
    p.drawRect(6, 2, 12, 16);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(10, 18, 4, 5);
    p.setPen(Qt::white);
    p.drawText(QRect(6, 2, 12, 16), Qt::AlignCenter, QString::number(sensor));
    // Painting must be finished before the pixmap is transformed or handed out.
    p.end();
    return turned ? pm.transformed(QTransform().rotate(90)) : pm;
}

// Refills the texts and keeps the selection by index, so after a language change item 3 is still
// item 3. On the first call the box is empty and its index is -1, which becomes 0. Signals are
// blocked because clear() would otherwise run ComboBoxDefeitosChange with nothing selected.
void TFrmSimula::fillFaultList()
{
    const int index = ui->ComboBoxDefeitos->currentIndex();
    QSignalBlocker block(ui->ComboBoxDefeitos);
    ui->ComboBoxDefeitos->clear();
    ui->ComboBoxDefeitos->addItems(VirtualMachine::faultItems());
    ui->ComboBoxDefeitos->setCurrentIndex(index < 0 ? 0 : index);
}

// The sensor label's parent is the record of where it sits; no separate occupancy flag exists to
// keep in step.
bool TFrmSimula::holdsSensor(const QWidget *panel) const
{
    return ui->imgSensor1->parentWidget() == panel || ui->imgSensor2->parentWidget() == panel;
}

// The index is the same one that placeSensor stores in m_vm.sensorPoint. Callers use the result
// without a null check, so each index below kPointCount needs a case here.
QFrame *TFrmSimula::pointPanel(int point) const
{
    switch (point) {
    case 0: return ui->panelOrigemSensor;
    case 1: return ui->PanelMLOV;
    case 2: return ui->PanelMLOH;
    case 3: return ui->PanelMLAH;
    case 4: return ui->PanelMLAA;
    case 5: return ui->PanelMLAV;
    case 6: return ui->PanelRedH;
    case 7: return ui->PanelBOMBAH;
    default: return nullptr;
    }
}

// ---- controls ----------------------------------------------------------------------------------

void TFrmSimula::ComboBoxDefeitosChange()
{
    // With no selection the index is -1 and is treated as item 0. The phase field applies to the
    // two unbalance items alone, each with its own stored phase.
    const int item = std::max(0, ui->ComboBoxDefeitos->currentIndex());
    const bool phase = item == VirtualMachine::DesbalMLO || item == VirtualMachine::DesbalMLA;
    ui->LabelLO->setVisible(phase);
    ui->NumIOFase->setVisible(phase);
    if (phase)
        ui->NumIOFase->setText(NumberFormat::format(item == VirtualMachine::DesbalMLO ? m_vm.FaseLO : m_vm.FaseLA));
    // The item is capped at the last fault so that a longer list cannot index past the level
    // table.
    const int level = m_vm.Niveis[std::size_t(std::min(item, VirtualMachine::FaultCount - 1))];
    {
        // Without the block, showing the stored level would fire TrackBarNivelChange and write it
        // back to m_vm.
        QSignalBlocker block(ui->TrackBarNivel);
        ui->TrackBarNivel->setValue(level);
    }
    ui->LabelPorCento->setText(QString::number(level) + QLatin1Char('%'));
    // Some faults share a dot: items 0 and 2 use PontoMLOH, items 1 and 6 use PontoMLAH. The
    // numbers follow the order of VirtualMachine::faultItems, so reordering that list means
    // changing these tests.
    ui->PontoMLOH->setVisible(item == 0 || item == 2);
    ui->PontoEletrico->setVisible(item == 3);
    ui->PontoPe->setVisible(item == 4);
    ui->PontoMLAH->setVisible(item == 1 || item == 6);
    ui->PontoAcopla->setVisible(item == 5);
    ui->PontoRedInLA->setVisible(item == 7);
    ui->PontoRedOutLo->setVisible(item == 8);
    ui->PontoBomba->setVisible(item == 9);
    ui->ShapeMaquina->update();
}

// The level goes to the fault selected at this moment and takes effect at once; there is no
// separate apply step.
void TFrmSimula::TrackBarNivelChange(int position)
{
    m_vm.setLevel(ui->ComboBoxDefeitos->currentIndex(), position);
    ui->LabelPorCento->setText(QString::number(position) + QLatin1Char('%'));
}

void TFrmSimula::NumIOFaseChange()
{
    // An emptied field becomes "0" and is then parsed like typed text, so clearing it sets the
    // phase to zero instead of keeping the old one.
    if (ui->NumIOFase->text().trimmed().isEmpty())
        ui->NumIOFase->setText(QStringLiteral("0"));
    const std::optional<double> v = NumberFormat::parse(ui->NumIOFase->text());
    if (!v || !std::isfinite(*v))
        return;   // not a number: the phase keeps its value
    const int item = ui->ComboBoxDefeitos->currentIndex();
    if (item == VirtualMachine::DesbalMLO)
        m_vm.FaseLO = float(*v);
    else if (item == VirtualMachine::DesbalMLA)
        m_vm.FaseLA = float(*v);
}

static QString levelFilter()
{
    return TFrmSimula::tr("Arquivos simulador") + QStringLiteral(" (*.Defcfg)");
}

void TFrmSimula::BitBtnAbreClick()
{
    const QString folder = diretorioBase ? diretorioBase() : QString();
    const QString path = Prompter::instance().openFileName(tr("Abrir"), folder, levelFilter());
    if (path.isEmpty())
        return;
    QString error;
    // On failure the user sees the reason and the controls are not refreshed; only a successful
    // load goes on to show the new levels.
    if (!m_vm.loadLevels(path, &error)) {
        Prompter::instance().warning(tr("ATENÇÃO"), tr("Não foi possível ler o arquivo %1.").arg(path) + QLatin1Char('\n') + error);
        return;
    }
    ComboBoxDefeitosChange();
}

void TFrmSimula::BitBtnSalvaClick()
{
    const QString folder = diretorioBase ? diretorioBase() : QString();
    QString path = Prompter::instance().saveFileName(tr("Salvar"), QDir(folder).filePath(QStringLiteral("*.Defcfg")),
                                                     levelFilter());
    if (path.isEmpty())
        return;
    // The extension is added only when the name has none: "teste" becomes "teste.Defcfg", while
    // "teste.txt" stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".Defcfg");
    QString error;
    if (!m_vm.saveLevels(path, &error))
        Prompter::instance().warning(tr("ATENÇÃO"), tr("Não foi possível gravar o arquivo %1.").arg(path) + QLatin1Char('\n') + error);
}

void TFrmSimula::BitBtnZeraTodosClick()
{
    m_vm.resetLevels();
    ComboBoxDefeitosChange();
}

void TFrmSimula::BtnFechaClick()
{
    // The window is hidden, not destroyed, so m_vm keeps its levels and sensor places. It is
    // already hidden when the callback runs.
    hide();
    if (closed)
        closed();
}

void TFrmSimula::CheckBoxTransparenteClick()
{
    // Opacity runs from 0 to 1; 100 of 255 is about 0.39.
    setWindowOpacity(ui->CheckBoxTransparente->isChecked() ? 100.0 / 255.0 : 1.0);
}

void TFrmSimula::spdbtnLigaClick()
{
    m_vm.hammerVisible = ui->spdbtnLiga->isChecked();
    ui->Martelo->setVisible(m_vm.hammerVisible);
    // showTargets raises the point panels, so the hammer has to be lifted above them again when it
    // appears.
    if (m_vm.hammerVisible)
        ui->Martelo->raise();
}

// ---- hammer ------------------------------------------------------------------------------------

QString TFrmSimula::hammerSound(int left)
{
    // The sound depends on the hammer's left edge: up to 207 gives the first file, 208 to 359 the
    // second, and 360 onwards the third.
    if (left < 208)
        return QStringLiteral("pancadaconv4.wav");
    if (left < 360)
        return QStringLiteral("pancadaconv2.wav");
    return QStringLiteral("pancadaconv6.wav");
}

// A file beside the program wins over the built-in copy, so a sound can be replaced without
// rebuilding. The resource is tested with the ":/" form that QFileInfo understands but returned as
// a "qrc:" URL, which QSoundEffect needs. An empty URL means neither exists.
QUrl TFrmSimula::soundUrl(const QString &name)
{
    initSimulatorResources();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside))
        return QUrl::fromLocalFile(beside);
    if (QFileInfo::exists(QStringLiteral(":/simulator/") + name))
        return QUrl(QStringLiteral("qrc:/simulator/") + name);
    return {};
}

// m_vm learns of the blow immediately, while sound and shaking follow 100 ms later. repaint()
// draws the struck hammer at once instead of waiting for the event loop.
void TFrmSimula::MarteloDblClick()
{
    m_vm.strikeHammer();
    ui->Martelo->setPixmap(m_hammer180);
    ui->Martelo->repaint();
    QPointer<TFrmSimula> self(this);
    QTimer::singleShot(100, this, [self] {
        if (!self)
            return;
        self->playBlow();
        self->ui->Martelo->setPixmap(self->m_hammer90);
        // shake the window and put it back
        const QPoint home = self->pos();
        QPoint at = home;
        // Half of the draws give 0 and a quarter each give +1 and -1. Over 51 steps the window
        // wanders at most 51 pixels per axis, then returns to the saved position.
        auto step = [] {
            const quint32 r = QRandomGenerator::global()->bounded(4u);
            return r < 2 ? 0 : (r == 2 ? 1 : -1);
        };
        for (int i = 0; i < 51; ++i) {
            at += QPoint(step(), step());
            self->move(at);
        }
        self->move(home);
    });
}

void TFrmSimula::playBlow()
{
    m_lastSound = hammerSound(ui->Martelo->x());
    const QUrl url = soundUrl(m_lastSound);
    if (url.isEmpty())
        return;   // no sound file: nothing plays
    m_sound->setSource(url);
    m_sound->play();
}

bool TFrmSimula::hammerEvent(QEvent *event)
{
    QLabel *h = ui->Martelo;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        MarteloDblClick();
        return true;
    case QEvent::MouseButtonPress:
        m_hammerCaptured = true;
        // The grab point is relative to the hammer itself. Moves are measured against it, so the
        // hammer keeps the same spot under the pointer.
        m_hammerGrab = static_cast<QMouseEvent *>(event)->position().toPoint();
        return true;
    case QEvent::MouseMove: {
        if (!m_hammerCaptured)
            return false;
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        // The test looks at the position before the move, so one move can carry the hammer out of
        // the box and the next one brings it back and ends the drag. With the hammer at x = 100,
        // grabbed at 20 and the pointer now at 27, it goes to 107; found at x = 5 with the same
        // grab, it is put at 30.
        if (h->x() >= 10 && h->x() <= 450 && h->y() >= 10 && h->y() <= 150) {
            h->move(h->x() + p.x() - m_hammerGrab.x(), h->y() + p.y() - m_hammerGrab.y());
            h->raise();
        } else {
            // outside its box: let go and put it back inside
            m_hammerCaptured = false;
            int x = h->x(), y = h->y();
            if (x < 10)
                x = m_hammerGrab.x() + 10;
            if (y < 10)
                y = m_hammerGrab.y() + 10;
            if (x > 450)
                x = m_hammerGrab.x() + 430;
            if (y > 150)
                y = m_hammerGrab.y() + 130;
            h->move(x, y);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_hammerCaptured = false;
        return true;
    default:
        return false;
    }
}

// ---- sensors -----------------------------------------------------------------------------------

void TFrmSimula::showTargets(bool show)
{
    // Starts at 1 because point 0 is the resting place and is not highlighted as a target.
    for (int point = 1; point < VirtualMachine::kPointCount; ++point) {
        QFrame *panel = pointPanel(point);
        panel->setFrameStyle(show ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
        panel->setAutoFillBackground(show);
        panel->raise();
    }
}

// Both checks come before any change, so a false result leaves label and m_vm as they were. A
// measuring point takes one sensor, and one already there also blocks its own return; point 0 can
// hold both.
bool TFrmSimula::placeSensor(int sensor, int point)
{
    if (sensor < 1 || sensor > 2 || point < 0 || point >= VirtualMachine::kPointCount)
        return false;
    QFrame *panel = pointPanel(point);
    QLabel *img = sensor == 1 ? ui->imgSensor1 : ui->imgSensor2;
    if (point > 0 && holdsSensor(panel))
        return false;   // one sensor per point
    // Changing the parent hides a widget in Qt, hence the show() further down.
    img->setParent(panel);
    if (point == 0) {
        img->setPixmap(sensorPicture(sensor, false));
        // At rest the sensors lie side by side: sensor 1 at x = 5, sensor 2 one label width
        // further right.
        img->move(img->width() * (sensor - 1) + 5, 8);
    } else {
        // Point 4 is the axial one, so its sensor is drawn turned.
        img->setPixmap(sensorPicture(sensor, point == 4));
        img->move(0, 0);
    }
    img->show();
    img->raise();
    m_vm.sensorPoint[std::size_t(sensor - 1)] = point;
    showTargets(false);
    return true;
}

bool TFrmSimula::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Martelo)
        return hammerEvent(event) || QWidget::eventFilter(watched, event);

    if (watched == ui->imgSensor1 || watched == ui->imgSensor2) {
        if (event->type() == QEvent::MouseButtonPress) {
            showTargets(true);
            auto *drag = new QDrag(this);
            auto *mime = new QMimeData;
            mime->setData(kSensorMime, watched == ui->imgSensor1 ? "1" : "2");
            drag->setMimeData(mime);
            drag->setPixmap(static_cast<QLabel *>(watched)->pixmap());
            // exec() returns only when the drag ends; the drop branch below, and with it
            // placeSensor, runs inside this call.
            drag->exec(Qt::MoveAction);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            showTargets(true);
            return true;
        }
        return false;
    }

    auto *panel = qobject_cast<QFrame *>(watched);
    if (panel && panel->property(kPointProperty).isValid()) {
        const int point = panel->property(kPointProperty).toInt();
        const bool empty = !holdsSensor(panel);
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types. Point 0
            // accepts a sensor even when it already holds one.
            auto *e = static_cast<QDragMoveEvent *>(event);
            if (e->mimeData()->hasFormat(kSensorMime) && (point == 0 || empty))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *e = static_cast<QDropEvent *>(event);
            if (!e->mimeData()->hasFormat(kSensorMime))
                return false;
            // Text that is no number converts to 0, which placeSensor rejects as a sensor.
            const int sensor = e->mimeData()->data(kSensorMime).toInt();
            if (placeSensor(sensor, point))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- window ------------------------------------------------------------------------------------

// The borderless window is dragged by its background and kept inside the screen's work area.
void TFrmSimula::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The distance from the window's corner to the pointer stays fixed while dragging: window
        // at (100, 100), press at (130, 140), offset (30, 40); with the pointer at (230, 240) the
        // window is asked to go to (200, 200), before the fit to the work area.
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void TFrmSimula::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        const QPoint at = event->globalPosition().toPoint() - m_dragOffset;
        const QSize size = frameGeometry().size();
        if (const QScreen *s = screen())
            move(ScreenFit::fit(at.x(), at.y(), size.width(), size.height(), s->availableGeometry(), size).topLeft());
        else
            move(at);
    }
    QWidget::mouseMoveEvent(event);
}

void TFrmSimula::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void TFrmSimula::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi covers the form's own texts; the painted captions, the fault list and the
        // tooltip are set by code and have to be renewed here one by one.
        ui->retranslateUi(this);
        drawMachine(ui->ShapeMaquina);   // its captions are painted into the picture
        fillFaultList();
        SmoothStatusIndicatorClose->setToolTip(tr("Fechar ZUNO?"));
    }
    QWidget::changeEvent(event);
}
