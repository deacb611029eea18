#pragma once
// The motor data panel PanelMotores of the drop-down "Dados de Motores": maker, frame size
// and pole count of a standard motor give its bearings and rotor slot count. A double click
// on a bearing edit asks for a search of that bearing.

#include <QFrame>

class QComboBox;
class QLineEdit;

class MotorPanel : public QFrame
{
    Q_OBJECT
public:
    explicit MotorPanel(QWidget *parent = nullptr);

    void CmBoxMotoresChange();
    void ComboBoxCarcacaChange();
    void ComboBoxNrPolosChange();
    // Opening the drop-down: the first maker when none is chosen.
    void aboutToOpen();

signals:
    void bearingSearchRequested(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QComboBox *CmBoxMotores;
    QComboBox *ComboBoxCarcaca;
    QComboBox *ComboBoxNrPolos;
    QLineEdit *LabeledEditRolLA, *LabeledEditRolLOA, *LabeledEditRolOp_LA, *LabeledEditRolOp_LOA;
    QLineEdit *LabeledEditRanhura;
    QList<QWidget *> m_labels;
};
