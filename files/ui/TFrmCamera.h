#pragma once
// TFrmCamera: the camera window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it stops the capture and hides it.

#include "files/ui/camera/CameraControl.h"
#include "files/ui/camera/CameraOptions.h"

#include <QMap>

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class TFrmCamera; }
class CameraOptionsDialog;
class QComboBox;
class QCheckBox;
class QLabel;
class QToolButton;
class SettingsStore;

class TFrmCamera : public QWidget
{
    Q_OBJECT
public:
    // Without a source the system's cameras are used.
    explicit TFrmCamera(QWidget *parent = nullptr, std::unique_ptr<CameraSource> source = {});
    ~TFrmCamera() override;

    CameraControl *control() const { return m_control; }
    bool VideoAtivo() const { return m_control->VideoAtivo(); }
    bool ExisteCamera() const { return m_control->ExisteCamera(); }
    bool IniciaVideo();
    void FechaVideo();
    QImage currentPicture() const { return m_control->frame(); }

    // The data folder selected in the main window's tree (start folder of "Salvar Foto").
    std::function<QString()> dataFolder;
    // The [WEBCAM] keys are read from and written back to these settings (may be null).
    void setSettings(SettingsStore *settings);

    void BtnSavaFotoClick();
    // "Opções de Vídeo" and "Opções de Imagem": the option dialog of the running camera (shown,
    // not waited for); OK applies the changed settings and keeps them in the settings.
    void BtnVideoOpClick();
    void BtnImageOpClick();
    CameraOptionsDialog *openOptions(CameraOptions::Group group);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showLists();
    void draw(const QImage &image);
    void storeSettings();
    void applyOption(const QString &key, double value);
    void retranslate();

    std::unique_ptr<Ui::TFrmCamera> ui;
    std::unique_ptr<CameraSource> m_source;
    CameraControl *m_control = nullptr;
    SettingsStore *m_settings = nullptr;
    QMap<QString, double> m_ajustes;   // the user's picture settings (settings "Ajustes")
    QLabel *ImageCamera = nullptr, *m_labelCameras = nullptr, *m_labelRes = nullptr;
    QComboBox *ComboBoxCamera = nullptr, *ComboBoxResCan = nullptr;
    QCheckBox *ChkBoxAutoSize = nullptr, *ChkBoxStretch = nullptr;
    QToolButton *BtnVideoOp = nullptr, *BtnImageOp = nullptr, *BtnSavaFoto = nullptr;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmCamera *FrmCamera;
