#pragma once
// TFrmPreferencias: the preferences window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmPreferencias; }

class TFrmPreferencias : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmPreferencias(QWidget *parent = nullptr);
    ~TFrmPreferencias() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmPreferencias> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmPreferencias *FrmPreferencias;
