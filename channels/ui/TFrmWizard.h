#pragma once
// TFrmWizard: the measurement-configuration wizard. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.
//
// The plan (eight channels of ten tab rows, Wizard::Plan) lives here for the whole run; the grid
// shows the rows of the channel chosen in SpinWizardCanal. OK builds one channel window per named
// channel through the WizardHost and saves the result under the typed name.

#include "channels/core/wizard/WizardPlan.h"

#include <QWidget>
#include <memory>

namespace Ui { class TFrmWizard; }

class QAction;
class TFrmCanal;
class QToolBar;
class WizardHost;

class TFrmWizard : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmWizard(QWidget *parent = nullptr);
    ~TFrmWizard() override;

    Ui::TFrmWizard *form() const { return ui.get(); }
    void setHost(WizardHost *host) { m_host = host; }

    const Wizard::Plan &plan() const { return m_plan; }
    void setPlan(const Wizard::Plan &plan);

    // Handlers of the window's controls.
    void SpinWizardCanalChange();
    void EditNomeCanalWizardChange();
    void GridWizardEditCellDone(int gridRow);
    void BtnDeleteLinhaWizardClick();
    void BtnNewWizardClick();
    bool BtnSaveWizardClick();
    bool BtnOpenWizardClick();
    // True when the windows were built and the configuration saved.
    bool BtnOKWizardClick();

    // The file parts of the buttons (no dialog); false with a message on failure.
    bool saveTo(const QString &path);
    bool openFrom(const QString &path);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int channelIndex() const;
    void message(const QString &text);
    QString fileFilter() const;
    void retranslate();
    void fitColumns();
    bool buildChannel(TFrmCanal *window, const Wizard::ChannelPlan &plan);

    std::unique_ptr<Ui::TFrmWizard> ui;
    WizardHost *m_host = nullptr;
    Wizard::Plan m_plan{};
    QToolBar *ToolbarWizard = nullptr;
    QAction *BtnOpenWizard = nullptr;
    QAction *BtnSaveWizard = nullptr;
    QAction *BtnNewWizard = nullptr;
    QAction *BtnDeleteLinhaWizard = nullptr;
    QAction *BtnCancelaWizard = nullptr;
    QAction *BtnOKWizard = nullptr;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmWizard *FrmWizard;
