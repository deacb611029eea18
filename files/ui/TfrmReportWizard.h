#pragma once
// TfrmReportWizard: the report wizard. Created once, hidden, at start-up. Six pages ask for a logo,
// a part drawing, up to eight fields and the balancing data to show; finishing keeps the answers
// in "Relatório.ini" and builds a new template in the report editor.

#include "files/core/report/ReportWizard.h"

#include <QWizard>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QGroupBox;

class TfrmReportWizard : public QWizard
{
    Q_OBJECT
public:
    explicit TfrmReportWizard(QWidget *parent = nullptr);
    ~TfrmReportWizard() override;

    enum PageId { WelcomePage, LogotipoPage, DesenhoPage, CamposPage, DadosPage, FinishPage };

    // The settings file; empty folder: the settings store's.
    static QString settingsPath();
    void LoadReport();
    bool SaveReport();
    ReportWizard::Answers answers() const;
    void setAnswers(const ReportWizard::Answers &a);

    bool DoisPlanos = true;
    int QualMancal = 1;

public slots:
    void spedtCamposChange(int value);
    void rdgrpBalanceamentoClick();
    void rdgrpMancalClick();
    void btnLogotipoClick();
    void btnDesenhoPecaClick();
    void JvWizardFinishButtonClick();
    void JvWizardCancelButtonClick();

protected:
    bool validateCurrentPage() override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void choosePicture(QLineEdit *edit, QLabel *image);

    QLineEdit *edtLogotipo, *edtDesenhoPeca;
    QLabel *imgLogotipo, *imgDesenhoPeca, *lblCamposErro;
    QSpinBox *spedtCampos;
    QTableWidget *gridCampos;
    QCheckBox *chckgmm, *chckgramas, *chckISOG, *chckRaio, *chckRPMTrabalho, *chckRPMBalanceamento, *chckPesoRotor,
        *chckResidualRotor, *chckResidualPlano;
    QGroupBox *rdgrpBalanceamento, *rdgrpMancal;
    QRadioButton *rb1Plano, *rb2Planos, *rbMancal1, *rbMancal2;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmReportWizard *frmReportWizard;
