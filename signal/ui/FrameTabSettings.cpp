// What the channel window sets and reads on a frame: the history housekeeping controls of a
// tab's stored settings.

#include "signal/ui/TFrameSinal.h"

#include "ui_TFrameSinal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

// Copies the history housekeeping options between their controls and a Housekeeping value. The
// controls are found by object name among the frame's children, so the names here must match those
// given when the controls are made. One that is not found is skipped, and when reading, its field
// keeps the default of Housekeeping.
TFrameSinal::Housekeeping TFrameSinal::housekeeping() const
{
    Housekeeping h;
    if (auto *c = findChild<QCheckBox *>(QStringLiteral("CheckBoxPilha")))
        h.stack = c->isChecked();
    if (auto *c = findChild<QSpinBox *>(QStringLiteral("SpinnerPilhaEspectro")))
        h.stackSize = c->value();
    if (auto *c = findChild<QCheckBox *>(QStringLiteral("ChkBxEliminaEspectros")))
        h.dropSpectra = c->isChecked();
    if (auto *c = findChild<QSpinBox *>(QStringLiteral("SpinnerEliminaEspectro")))
        h.spectraAge = c->value();
    // A combo box with nothing selected reports -1, which is stored as 0, its first entry.
    if (auto *c = findChild<QComboBox *>(QStringLiteral("ComboBoxEliminaEspectro")))
        h.spectraAgeUnit = std::max(0, c->currentIndex());
    if (auto *c = findChild<QCheckBox *>(QStringLiteral("ChkBxEliminaLinhas")))
        h.dropLines = c->isChecked();
    if (auto *c = findChild<QSpinBox *>(QStringLiteral("SpinnerEliminaLinhas")))
        h.linesAge = c->value();
    if (auto *c = findChild<QComboBox *>(QStringLiteral("ComboBoxEliminaLinhas")))
        h.linesAgeUnit = std::max(0, c->currentIndex());
    return h;
}

void TFrameSinal::setHousekeeping(const Housekeeping &h)
{
    // The blocker lasts until the end of the inner block, so loading stored settings is not
    // announced as a change by the user.
    auto setCheck = [this](const char *name, bool v) {
        if (auto *c = findChild<QCheckBox *>(QLatin1String(name))) {
            const QSignalBlocker b(c);
            c->setChecked(v);
        }
    };
    // The spin box limits the value to its own range: with a range of 1 to 1000, a stored 5000 is
    // shown, and later read back, as 1000.
    auto setSpin = [this](const char *name, int v) {
        if (auto *c = findChild<QSpinBox *>(QLatin1String(name))) {
            const QSignalBlocker b(c);
            c->setValue(v);
        }
    };
    auto setCombo = [this](const char *name, int v) {
        if (auto *c = findChild<QComboBox *>(QLatin1String(name))) {
            const QSignalBlocker b(c);
            c->setCurrentIndex(v);
        }
    };
    setCheck("CheckBoxPilha", h.stack);
    setSpin("SpinnerPilhaEspectro", h.stackSize);
    setCheck("ChkBxEliminaEspectros", h.dropSpectra);
    setSpin("SpinnerEliminaEspectro", h.spectraAge);
    setCombo("ComboBoxEliminaEspectro", h.spectraAgeUnit);
    setCheck("ChkBxEliminaLinhas", h.dropLines);
    setSpin("SpinnerEliminaLinhas", h.linesAge);
    setCombo("ComboBoxEliminaLinhas", h.linesAgeUnit);
}

