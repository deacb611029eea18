#pragma once
// TfrmWzdTeclas: the shortcut editor. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QDialog>
#include <memory>

namespace Ui { class TfrmWzdTeclas; }

class TfrmWzdTeclas : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmWzdTeclas(QWidget *parent = nullptr);
    ~TfrmWzdTeclas() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmWzdTeclas> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmWzdTeclas *frmWzdTeclas;
