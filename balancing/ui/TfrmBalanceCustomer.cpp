/*
 * Builds the five customer rows and shows or clears the rotor picture, keeping the results in the
 * window's own members: the row pointers in m_campo and m_campoLabel, the picture path in
 * FiguraRotor. The window reads those members when it gathers calibration and result data, so
 * createCustomerFields must have run before any of that, or a rename, takes place. Double clicks
 * reach this code through the window's event filter, which calls renameCustomerField or
 * loadPicture.
 */
#include "balancing/ui/TfrmBalanceCustomer.h"

#include "balancing/ui/TfrmBalance.h"
#include "platform/core/prompt/Prompter.h"

#include "ui_TfrmBalance.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

BalanceCustomerFields::BalanceCustomerFields(TfrmBalance &window, Ui::TfrmBalance *form) : w(window), ui(form)
{
}

void BalanceCustomerFields::createCustomerFields()
{
    auto *form = ui->flCliente;
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(tr("Campo ") + QString::number(i + 1), ui->GroupBoxCliente);
        label->setObjectName(QStringLiteral("lbledtCampo%1Label").arg(i + 1));
        auto *edit = new QLineEdit(ui->GroupBoxCliente);
        edit->setObjectName(QStringLiteral("lbledtCampo%1").arg(i + 1));
        edit->setProperty("tag", i + 1);
        const QString hint = tr("Dois cliques para mudar o nome do campo") + QLatin1Char('\n')
            + tr("Deixar vazio para não aparecer no relatório");
        label->setToolTip(hint);
        edit->setToolTip(hint);
        // Label and edit both report to the window, so a double click on either one opens the
        // rename prompt.
        label->installEventFilter(&w);
        edit->installEventFilter(&w);
        form->addRow(label, edit);
        w.m_campo[std::size_t(i)] = edit;
        w.m_campoLabel[std::size_t(i)] = label;
    }
}

void BalanceCustomerFields::loadPicture(const QString &path)
{
    QPixmap pix(path);
    // A missing or undecodable file gives a null pixmap; the old picture and its path go too, so
    // the path kept always belongs to the picture shown.
    if (pix.isNull()) {
        clearPicture();
        return;
    }
    w.FiguraRotor = path;
    // Only the shown copy is reduced, inside 160 x 120 with its proportions kept: an 800 x 400
    // picture becomes 160 x 80.
    ui->imgPeca->setPixmap(pix.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->LabelNomeFigura->setText(QFileInfo(path).completeBaseName());
}

void BalanceCustomerFields::clearPicture()
{
    w.FiguraRotor.clear();
    ui->imgPeca->clear();
    ui->LabelNomeFigura->clear();
}

void BalanceCustomerFields::renameCustomerField(int i)
{
    QLabel *label = w.m_campoLabel[std::size_t(i)];
    const std::optional<QString> name =
        Prompter::instance().text(tr("Nome do Campo"), tr("Nome do Campo"), label->text());
    // No value means the prompt was cancelled and the caption stays; an accepted empty text is a
    // value and empties the caption.
    if (!name)
        return;
    label->setText(*name);
    label->setProperty("renamed", true);
}
