#pragma once
// TfrmEditorRotas: the route editor. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TfrmEditorRotas; }

class TfrmEditorRotas : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmEditorRotas(QWidget *parent = nullptr);
    ~TfrmEditorRotas() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmEditorRotas> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmEditorRotas *frmEditorRotas;
