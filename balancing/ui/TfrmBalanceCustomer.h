#pragma once
// The customer part of the balancing window: the five named customer fields (a double click
// renames one) and the rotor picture. The texts, names and picture path stay on the window,
// which writes them into the calibration and result files; this part creates and fills them.

#include <QCoreApplication>
#include <QString>

class TfrmBalance;
namespace Ui { class TfrmBalance; }

class BalanceCustomerFields
{
    // The texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(TfrmBalance)
public:
    BalanceCustomerFields(TfrmBalance &window, Ui::TfrmBalance *form);

    // The five label/edit rows under "Cliente"; the window filters their events.
    void createCustomerFields();
    // The picture at path shown and kept (one that does not load clears it).
    void loadPicture(const QString &path);
    void clearPicture();
    // "Nome do Campo": a new caption for field i (0..4).
    void renameCustomerField(int i);

private:
    TfrmBalance &w;
    Ui::TfrmBalance *ui;
};
