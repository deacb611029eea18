/*
 * Shows live pictures from a camera, lets the user choose device and resolution, and saves a frame
 * as a JPEG. The window owns the CameraSource and a CameraControl works on it: the control's
 * signals rebuild the lists, draw frames or hide the window, and the combo boxes and option
 * dialogs send choices back. After a choice the whole set is copied into the shared
 * SettingsValues, which needs setSettings to have run. Picture settings are held apart in
 * m_ajustes and applied again after a successful start.
 */
#include "files/ui/TFrmCamera.h"

#include "ui_TFrmCamera.h"

#include "common/iface/SettingsStore.h"
#include "common/iface/SettingsValues.h"
#include "common/ui/Pictures.h"
#include "files/ui/camera/CameraOptionsDialog.h"
#include "platform/core/prompt/Prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

TFrmCamera *FrmCamera = nullptr;

TFrmCamera::TFrmCamera(QWidget *parent, std::unique_ptr<CameraSource> source)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmCamera>()), m_source(std::move(source))
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmCamera = this;
    // The fallback has to come before the control is made, because the control is handed a raw
    // pointer to the source while m_source keeps the ownership.
    if (!m_source) m_source = makeSystemCameraSource();
    m_control = new CameraControl(m_source.get(), this);
    m_control->setObjectName(QStringLiteral("CameraControl"));

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("ToolbarLateral"));
    auto *topLayout = new QHBoxLayout(top);
    m_labelCameras = new QLabel(top);
    ComboBoxCamera = new QComboBox(top);
    ComboBoxCamera->setObjectName(QStringLiteral("ComboBoxCamera"));
    m_labelRes = new QLabel(top);
    ComboBoxResCan = new QComboBox(top);
    ComboBoxResCan->setObjectName(QStringLiteral("ComboBoxResCan"));
    auto *ajusta = new QWidget(top);
    ajusta->setObjectName(QStringLiteral("PanelAjustaCamera"));
    auto *ajustaLayout = new QHBoxLayout(ajusta);
    ChkBoxAutoSize = new QCheckBox(ajusta);
    ChkBoxAutoSize->setObjectName(QStringLiteral("ChkBoxAutoSize"));
    ChkBoxAutoSize->setChecked(true);
    ChkBoxStretch = new QCheckBox(ajusta);
    ChkBoxStretch->setObjectName(QStringLiteral("ChkBoxStretch"));
    ChkBoxStretch->setChecked(true);
    ajustaLayout->addWidget(ChkBoxAutoSize);
    ajustaLayout->addWidget(ChkBoxStretch);
    topLayout->addWidget(m_labelCameras);
    topLayout->addWidget(ComboBoxCamera, 1);
    topLayout->addWidget(m_labelRes);
    topLayout->addWidget(ComboBoxResCan);
    topLayout->addWidget(ajusta);

    ImageCamera = new QLabel(this);
    ImageCamera->setObjectName(QStringLiteral("ImageCamera"));
    ImageCamera->setAlignment(Qt::AlignCenter);
    // An explicit minimum overrides the label's own hint, which follows the pixmap; otherwise a
    // large frame would keep the window from shrinking below the picture.
    ImageCamera->setMinimumSize(160, 120);
    ImageCamera->setScaledContents(true);

    auto *side = new QWidget(this);
    side->setObjectName(QStringLiteral("ToolbarCamera"));
    auto *sideLayout = new QVBoxLayout(side);
    auto button = [&](const char *name) {
        auto *b = new QToolButton(side);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setEnabled(false);
        sideLayout->addWidget(b);
        return b;
    };
    BtnVideoOp = button("BtnVideoOp");
    BtnImageOp = button("BtnImageOp");
    BtnSavaFoto = button("BtnSavaFoto");
    sideLayout->addStretch();

    auto *body = new QHBoxLayout;
    body->addWidget(ImageCamera, 1);
    body->addWidget(side);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(top);
    outer->addLayout(body, 1);
    resize(800, 560);

    connect(m_control, &CameraControl::listsChanged, this, &TFrmCamera::showLists);
    connect(m_control, &CameraControl::frameReady, this, &TFrmCamera::draw);
    connect(m_control, &CameraControl::pictureCleared, ImageCamera, &QLabel::clear);
    connect(m_control, &CameraControl::hideRequested, this, &QWidget::hide);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so filling the
    // lists from code starts no new selection.
    connect(ComboBoxCamera, &QComboBox::activated, this, [this](int i) {
        m_control->selectCamera(i);
        storeSettings();
    });
    connect(ComboBoxResCan, &QComboBox::activated, this, [this](int i) {
        m_control->selectResolution(i);
        showLists();   // a choice made while stopped does not stay
        storeSettings();
    });
    connect(ChkBoxAutoSize, &QCheckBox::toggled, this, [this](bool) { storeSettings(); });
    connect(ChkBoxStretch, &QCheckBox::toggled, this, [this](bool on) {
        ImageCamera->setScaledContents(on);
        storeSettings();
    });
    connect(BtnSavaFoto, &QToolButton::clicked, this, &TFrmCamera::BtnSavaFotoClick);
    connect(BtnVideoOp, &QToolButton::clicked, this, &TFrmCamera::BtnVideoOpClick);
    connect(BtnImageOp, &QToolButton::clicked, this, &TFrmCamera::BtnImageOpClick);
    retranslate();
}

// Stops the capture while source and control both still exist: m_source goes as a member after
// this body, and the control, a child object, is deleted later by the QObject base.
TFrmCamera::~TFrmCamera()
{
    m_control->FechaVideo();
    if (FrmCamera == this)
        FrmCamera = nullptr;
}

// Loads the stored choices without starting a camera. Null detaches the window, and storeSettings
// then does nothing.
void TFrmCamera::setSettings(SettingsStore *settings)
{
    m_settings = settings;
    if (!settings) return;
    const SettingsValues &v = settings->values();
    m_control->CameraSelect = v.cameraDevice;
    m_control->CameraResolucao = v.cameraResolucao;
    // With signals on, a changed Auto Ajuste box would call storeSettings at once and overwrite
    // cameraStretch and cameraAjustes before they have been read. The blockers also silence the
    // handler that scales the picture, so the label is set by hand below.
    const QSignalBlocker b1(ChkBoxAutoSize), b2(ChkBoxStretch);
    ChkBoxAutoSize->setChecked(v.cameraAutoSize);
    ChkBoxStretch->setChecked(v.cameraStretch);
    ImageCamera->setScaledContents(v.cameraStretch);
    m_ajustes = CameraOptions::decode(v.cameraAjustes);
}

void TFrmCamera::storeSettings()
{
    if (!m_settings) return;
    SettingsValues &v = m_settings->values();
    v.cameraDevice = m_control->CameraSelect;
    v.cameraResolucao = m_control->CameraResolucao;
    v.cameraAutoSize = ChkBoxAutoSize->isChecked();
    v.cameraStretch = ChkBoxStretch->isChecked();
    v.cameraAjustes = CameraOptions::encode(m_ajustes);
}

// A setting the camera turns down stays in m_ajustes, as the result of applySetting is not looked
// at here. The choices are stored even when the start fails.
bool TFrmCamera::IniciaVideo()
{
    const bool ok = m_control->IniciaVideo();
    // The user's picture settings apply again to the started camera (one it does not offer is
    // passed over and kept for a camera that does).
    if (ok)
        for (auto it = m_ajustes.cbegin(); it != m_ajustes.cend(); ++it)
            m_source->applySetting(it.key(), it.value());
    storeSettings();
    return ok;
}

void TFrmCamera::FechaVideo() { m_control->FechaVideo(); }

// Refills both lists from the control, so they show what it really uses and not what was last
// clicked. An index of -1 leaves a list without a selection.
void TFrmCamera::showLists()
{
    const QSignalBlocker b1(ComboBoxCamera), b2(ComboBoxResCan);
    ComboBoxCamera->clear();
    ComboBoxCamera->addItems(m_control->cameras());
    ComboBoxCamera->setCurrentIndex(m_control->cameraIndex());
    ComboBoxResCan->clear();
    ComboBoxResCan->addItems(m_control->resolutions());
    ComboBoxResCan->setCurrentIndex(m_control->resolutionIndex());
    const bool any = m_control->optionsEnabled();
    BtnVideoOp->setEnabled(any);
    BtnImageOp->setEnabled(any);
    BtnSavaFoto->setEnabled(any);
}

// The two boxes decide how a frame is fitted. With Expandir on, the label stretches the pixmap
// over its full area, whatever the proportions. With just Auto Ajuste on, the frame is scaled here
// and keeps them: 640 x 480 in an 800 x 400 label becomes 533 x 400. With both off it appears
// centred at its own size. A frame without width or height is dropped.
void TFrmCamera::draw(const QImage &image)
{
    if (image.width() <= 0 || image.height() <= 0) return;
    QImage shown = image;
    if (ChkBoxAutoSize->isChecked() && !ChkBoxStretch->isChecked() && !ImageCamera->size().isEmpty())
        shown = image.scaled(ImageCamera->size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    ImageCamera->setPixmap(QPixmap::fromImage(shown));
}

void TFrmCamera::BtnSavaFotoClick()
{
    // Taken before the dialog opens, so the saved picture is the one from the click and not one
    // that arrived while a name was typed.
    const QImage picture = m_control->frame();
    if (picture.isNull()) return;
    // Calling an empty std::function throws, so an unset dataFolder is tested first; the home
    // folder then stands in.
    const QString folder = dataFolder ? dataFolder() : QString();
    const QString path = Prompter::instance().saveFileName(
        tr("Salvar Foto"), QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(QStringLiteral("*.jpg")),
        tr("Fotos") + QStringLiteral(" (*.jpg)"));
    if (path.isEmpty()) return;
    const QString target = path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".jpg");
    QString error;
    if (!Sava_JPG(target, picture, &error))
        Prompter::instance().error(tr("Câmera"), error);
}

void TFrmCamera::BtnVideoOpClick()
{
    // The stream settings start from the chosen resolution.
    m_control->selectResolution(m_control->CameraResolucao);
    openOptions(CameraOptions::Group::Video);
}

void TFrmCamera::BtnImageOpClick()
{
    openOptions(CameraOptions::Group::Image);
}

// Offers the camera's own settings with the resolution, which belongs to the control, put in
// front. open returns at once, so the result arrives later through applyOption. The dialog is a
// child of this window, and the caller does not own it.
CameraOptionsDialog *TFrmCamera::openOptions(CameraOptions::Group group)
{
    QList<CameraSetting> offered = m_source->cameraSettings();
    // The resolution list is the one of this window.
    CameraSetting res;
    res.key = QStringLiteral("Resolucao");
    res.kind = CameraSetting::Kind::Choice;
    res.available = m_control->VideoAtivo() && !m_control->resolutions().isEmpty();
    // Each resolution's value is its list index: three entries get 0, 1 and 2, and picking the
    // last one sends 2 back to applyOption.
    for (int i = 0; i < m_control->resolutions().size(); ++i)
        res.choiceValues << i;
    res.choiceTexts = m_control->resolutions();
    res.value = m_control->resolutionIndex();
    offered.prepend(res);
    auto *dialog = new CameraOptionsDialog(offered, group, this);
    connect(dialog, &CameraOptionsDialog::settingChosen, this, &TFrmCamera::applyOption);
    dialog->open();
    return dialog;
}

// A resolution goes to the control as an index and stays out of m_ajustes; the lists are then read
// again in case the control did not keep it. Other keys are remembered only if the camera accepted
// them, a newer value replacing the older.
void TFrmCamera::applyOption(const QString &key, double value)
{
    if (key == QLatin1String("Resolucao")) {
        m_control->selectResolution(int(value));
        showLists();
    } else if (m_source->applySetting(key, value)) {
        m_ajustes.insert(key, value);
    }
    storeSettings();
}

void TFrmCamera::retranslate()
{
    setWindowTitle(tr("Câmera"));
    m_labelCameras->setText(tr("Câmeras"));
    m_labelRes->setText(tr("Resolução"));
    ChkBoxAutoSize->setText(tr("Auto Ajuste"));
    ChkBoxStretch->setText(tr("Expandir"));
    BtnVideoOp->setText(tr("Opções de Vídeo"));
    BtnImageOp->setText(tr("Opções de Imagem"));
    BtnSavaFoto->setText(tr("Salvar Foto"));
}

// Ignoring the event leaves the window object alive and merely hidden, so FrmCamera stays valid
// and the window can be shown again.
void TFrmCamera::closeEvent(QCloseEvent *event)
{
    m_control->FechaVideo();
    hide();
    event->ignore();
}

void TFrmCamera::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}
