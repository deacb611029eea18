/*
 * Passes what a running reading and the correction calculation report on to the window's labels,
 * combo boxes, speed slider and vector meters. It keeps no state of its own beyond the references
 * to the window and its form; the last speed and the status flag are stored in the window. Where a
 * report sets a slider or combo box, signals are blocked so that the change is not taken for an
 * operator's choice.
 */
#include "balancing/ui/TfrmBalanceDisplay.h"

#include "balancing/ui/TfrmBalance.h"
#include "balancing/ui/Vectormeter.h"
#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"

#include "ui_TfrmBalance.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>

BalanceReadingDisplay::BalanceReadingDisplay(TfrmBalance &window, Ui::TfrmBalance *form) : w(window), ui(form)
{
}

void BalanceReadingDisplay::mediaText(const QString &text)
{
    ui->lblMedia->setText(text);
}

void BalanceReadingDisplay::speedZero()
{
    ui->LabelRotacao->setText(QStringLiteral("0\nRPM"));
}

void BalanceReadingDisplay::speedShown(float rpm, SpeedGate gate)
{
    w.m_rotacaoShown = rpm;
    {
        // The slider limits the value to its range while the label shows the true speed: with a
        // range of 750 to 1250, 1400 rpm puts the thumb at 1250 and the text at 1400.
        const QSignalBlocker b(ui->TrackBarRPM);
        ui->TrackBarRPM->setValue(int(NumberFormat::round(rpm)));
    }
    ui->LabelRotacao->setText(FormataValor(rpm) + QStringLiteral("\nRPM"));
    // The thumb shows where the speed lies against the reference band.
    ui->TrackBarRPM->setProperty("gate", int(gate));
    // Setting a dynamic property does not repaint the slider, so the new gate needs this request
    // to become visible.
    ui->TrackBarRPM->update();
}

void BalanceReadingDisplay::status(const QString &text)
{
    ui->StatusPaneMess->setText(text);
    // The pane now holds a message of the reading, so it must no longer count as showing the tab's
    // own message.
    w.m_tabStatusShown = false;
}

void BalanceReadingDisplay::overUnder(bool visible, const QString &caption)
{
    ui->StatusPaneOver->setVisible(visible);
    ui->StatusPaneOver->setText(caption);
}

void BalanceReadingDisplay::acquisitionIndices(int indexFreq, int indexPontos)
{
    // Both blockers last to the end of the function, so neither combo box announces a half-applied
    // pair of indices.
    const QSignalBlocker b1(ui->ComboBoxFiltro), b2(ui->ComboBoxLinhas);
    ui->ComboBoxFiltro->setCurrentIndex(indexFreq);
    ui->ComboBoxLinhas->setCurrentIndex(indexPontos);
}

void BalanceReadingDisplay::gainIndex(int plane, int index)
{
    const QSignalBlocker b(w.ComboBoxGanho[std::size_t(plane)]);
    w.ComboBoxGanho[std::size_t(plane)]->setCurrentIndex(index);
}

void BalanceReadingDisplay::adquireText(const QString &text)
{
    ui->LblAdquire->setText(text);
}

void BalanceReadingDisplay::showMeans()
{
    w.MostraVetores();
}

void BalanceReadingDisplay::readingEnded()
{
    // setChecked emits no clicked signal, so releasing the button here does not act as another
    // press.
    ui->BtnLerBalance->setChecked(false);
}

void BalanceReadingDisplay::correctionPhase(int plane, float phase)
{
    w.m_meter[std::size_t(plane)]->setPhase(phase);
}

void BalanceReadingDisplay::correctionAmplitude(int plane, float amplitude)
{
    w.m_meter[std::size_t(plane)]->setAmplitude(amplitude);
}
