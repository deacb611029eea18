#pragma once
// TFrmCamera: the camera window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmCamera; }

class TFrmCamera : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmCamera(QWidget *parent = nullptr);
    ~TFrmCamera() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmCamera> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmCamera *FrmCamera;
