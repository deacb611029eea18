#pragma once
// TfrmBalance: the field-balancing window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.
//
// The reading runs in BalanceReading (balancing/core) with this window as its view; the data check, the
// reaction check and the files are core code too. The window keeps the fields, shows the results on the
// two vector meters and their panels, and applies the display settings.
//
// Files: TfrmBalance.cpp (creation, options, settings, reading, language), TfrmBalanceResults.cpp
// (check, calculation, panels, meter buttons), TfrmBalanceFiles.cpp (calibration and result files),
// TfrmBalanceDisplay (the reading's view and the corrections' sink), TfrmBalanceCustomer (picture,
// customer fields).

#include "balancing/core/BalanceComputation.h"
#include "balancing/core/BalanceFiles.h"
#include "balancing/core/BalanceReading.h"
#include "balancing/core/ISO1940.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace Ui { class TfrmBalance; }

class BalanceCustomerFields;
class BalanceHost;
class BalanceReadingDisplay;
class NumIO;
class QComboBox;
class QLineEdit;
class QLabel;
class QMenu;
class QToolButton;
class TVectormeter;
class VirtualMachine;
struct SettingsValues;

class TfrmBalance : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmBalance(QWidget *parent = nullptr);
    ~TfrmBalance() override;

    // The main window joins: its acquisition (none: the read button stays disabled) and the
    // virtual machine.
    void attach(BalanceHost *host, VirtualMachine *simulator);
    // The data folder the save and open dialogs start in (the main window's selected folder);
    // unset or empty: the base data folder of the settings.
    std::function<QString()> dataFolder;
    BalanceReading *reading() { return m_reading.get(); }
    BalanceComputation &computation() { return m_calc; }
    TISO1940 &iso() { return m_iso; }

    // SetIniBalance: the "Balanceamento" settings into the controls (the handlers then apply
    // them); storeSettings writes the controls back.
    void SetIniBalance(const SettingsValues &stored);
    void storeSettings(SettingsValues &v) const;

    // The read button follows the other read controls of the program.
    void setReadEnabled(bool enabled);

    // ---- operations of the window (also the slots of its buttons) ------------------------------
    bool ChecaDados();
    void CalculaBalanceamento();
    void tlbtnValorInicialClick();
    void tlbtnValorFinalClick();
    void tlbtnAbrirClick();
    void tlbtnSalvarClick();
    bool openCalibration(const QString &path);
    bool saveCalibration(const QString &path);
    bool saveResults(const QString &path);
    void BtnLerBalanceClick();
    void BtnStopClick();

    // The state of the fields as the calibration file holds it, and back.
    BalanceFiles::CalBal calibration() const;
    void applyCalibration(const BalanceFiles::CalBal &c);
    BalanceFiles::BalDados results() const;

    // The mean vectors of the reading into the active tab's fields (the meters tab: both meters
    // with their corrections and panels).
    void MostraVetores();

    TVectormeter *meter(int plane) const { return m_meter[std::size_t(plane)]; }

signals:
    // "Novo Relatório": the main window shows the balance report window.
    void reportRequested();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // creation
    void createRunTimeControls();
    void connectHandlers();
    void connectMeter(int p);
    void fillIsoList();

    // options and fields
    void PageCalibraChange(int index);
    void RadioButtonUmPlanoClick();
    void CheckBoxmgClick(bool on);
    void mgCaptions(bool on);
    void CheckBoxManualClick(bool on);
    void CheckBoxAcelClick(bool on);
    void CheckBoxAutoClick(bool on);
    void CheckBoxGanhoAutoClick(bool on);
    void CheckBoxICPClick();
    void cmbxMediaChange();
    void NumIOA1M1Change();
    void anguloChange(int p);
    void divisoesChange(int p);
    void permissivelChange(int p);
    void tlbtnSimetriaClick();
    void tlbtnEscalaClick();
    void applyDisplaySettings();
    void applyPanelStyles();
    void updateHints();
    void sugerePeso(int p);
    QString tabStatus(BalanceTab tab) const;

    // results
    void MostraResultado(int p);
    void MostraResidual(int p);
    void Recalcula();
    void CalculaForca();
    void markResultsStale();
    void residualMissing(int planes);
    void showResidualMissing(int p);   // "Faltam dados" on the plane's residual panel
    // The results on show (tolerances, suggested masses, result and residual panels) written
    // again in the language in force.
    void retranslateResults();
    void arcClick(int p);
    void invertClick(int p);
    void dividerClick(int p);
    void scaleChange(int p);
    BalanceReadings readings() const;
    std::array<TrialMass, 2> trialMasses() const;
    BalanceTab activeTab() const;
    void setActiveTab(BalanceTab tab);
    QWidget *tabWidget(BalanceTab tab) const;
    float valueOf(const NumIO *field) const;
    bool doisPlanos() const;
    bool miligramas() const;
    int resultUnit() const;
    void runTolerance();

    // The reading's view and the corrections' sink; the customer fields and the rotor picture.
    friend class BalanceReadingDisplay;
    friend class BalanceCustomerFields;

    std::unique_ptr<Ui::TfrmBalance> ui;
    std::unique_ptr<BalanceReadingDisplay> m_display;
    std::unique_ptr<BalanceCustomerFields> m_customer;
    TISO1940 m_iso;
    BalanceComputation m_calc{m_iso};
    BalanceHost *m_host = nullptr;
    VirtualMachine *m_vm = nullptr;
    std::unique_ptr<BalanceReading> m_reading;
    std::array<TVectormeter *, 2> m_meter{};
    std::array<NumIO *, 2> IOSensi{};
    std::array<QComboBox *, 2> ComboBoxGanho{};
    std::array<QLineEdit *, 5> m_campo{};
    std::array<QLabel *, 5> m_campoLabel{};
    QMenu *PopupMenuReport = nullptr;
    QString FiguraRotor;
    float m_rotacaoShown = 0.0f;
    bool m_translating = false;
    bool m_tabStatusShown = false;   // the status pane shows the message of the tab m_statusTab
    BalanceTab m_statusTab = BalanceTab::ISO;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmBalance *frmBalance;
