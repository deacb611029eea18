/*
 * Shows one group of camera settings as a form and reports what the user changed when OK is
 * pressed. The constructor fills m_rows from the offered settings and puts one editor per row into
 * m_editors at the same index, which is how editedValue finds the editor for a key. OK runs
 * accepted(), which compares the editors with the values held since construction and emits
 * settingChosen for the differences, and then closes the dialog.
 */
#include "files/ui/camera/CameraOptionsDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

CameraOptionsDialog::CameraOptionsDialog(const QList<CameraSetting> &offered, CameraOptions::Group group, QWidget *parent)
    : QDialog(parent), m_rows(CameraOptions::rows(offered, group))
{
    setObjectName(group == CameraOptions::Group::Video ? QStringLiteral("FrmOpcoesVideo")
                                                       : QStringLiteral("FrmOpcoesImagem"));
    setWindowTitle(group == CameraOptions::Group::Video ? tr("Opções de Vídeo") : tr("Opções de Imagem"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    outer->addLayout(form);
    const QList<CameraOptions::Key> keys = CameraOptions::keys(group);
    for (int i = 0; i < m_rows.size(); ++i) {
        const CameraSetting &s = m_rows[i];
        QWidget *editor = nullptr;
        if (s.kind == CameraSetting::Kind::Choice) {
            auto *combo = new QComboBox(this);
            for (int c = 0; c < s.choiceValues.size(); ++c)
                combo->addItem(CameraOptions::choiceText(s, c), s.choiceValues[c]);
            // A value that is not among the choices gives index -1 and an empty selection;
            // editedValue then returns the row's own value, so OK reports no change for it.
            combo->setCurrentIndex(int(s.choiceValues.indexOf(int(s.value))));
            editor = combo;
        } else {
            auto *spin = new QDoubleSpinBox(this);
            spin->setDecimals(s.decimals);
            // Decimals and range come before the value, because the spin box rounds and clamps
            // what setValue gives it.
            spin->setRange(s.minimum, std::max(s.minimum, s.maximum));
            spin->setSingleStep(s.step > 0 ? s.step : 1);
            spin->setValue(s.value);
            editor = spin;
        }
        editor->setObjectName(s.key);
        editor->setEnabled(s.available);
        if (!s.available)
            editor->setToolTip(tr("Esta câmera não oferece este ajuste."));
        auto *label = new QLabel(QCoreApplication::translate("CameraOptions", keys.value(i).label), this);
        label->setEnabled(s.available);
        form->addRow(label, editor);
        m_editors << editor;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("BotoesOpcoes"));
    outer->addWidget(buttons);
    // The changes are emitted before accept(), since closing also schedules the dialog for
    // deletion.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        accepted();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

double CameraOptionsDialog::editedValue(const QString &key) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].key != key)
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(m_editors[i]))
            return combo->currentIndex() >= 0 ? combo->currentData().toDouble() : m_rows[i].value;
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(m_editors[i]))
            return spin->value();
    }
    return 0;
}

void CameraOptionsDialog::accepted()
{
    for (const CameraSetting &s : m_rows) {
        if (!s.available)
            continue;
        const double v = editedValue(s.key);
        // qFuzzyCompare is relative and useless around zero, so both sides are shifted by 1.0.
        if (!qFuzzyCompare(1.0 + v, 1.0 + s.value))
            emit settingChosen(s.key, v);
    }
}
