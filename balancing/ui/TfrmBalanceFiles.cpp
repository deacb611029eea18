// TfrmBalance: the calibration file, the result file, "Valor Inicial", and the events of the rotor
// picture and the customer fields.
#include "balancing/ui/TfrmBalance.h"

#include "balancing/ui/TfrmBalanceCustomer.h"
#include "balancing/ui/Vectormeter.h"
#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "common/ui/NumIO.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/prompt/Prompter.h"

#include "ui_TfrmBalance.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace BF = BalanceFiles;

namespace {

// Object names of the vector fields, in the order of CalBal::Vetores. calibration() and
// applyCalibration() both walk this table, so position i means the same field in both directions.
// Each name must match a NumIO in the form, because the result of findChild is used directly.
const std::array<const char *, BF::VetorCampos> kVetorFields{
    "NumIOA1SM", "NumIOF1SM", "NumIOA2SM", "NumIOF2SM", "NumIOA1M1", "NumIOF1M1",
    "NumIOA2M1", "NumIOF2M1", "NumIOA1M2", "NumIOF1M2", "NumIOA2M2", "NumIOF2M2"};
// The same arrangement for CalBal::Massa: four entries for plane 1, then the same four for plane
// 2.
const std::array<const char *, BF::MassaCampos> kMassaFields{
    "NumIOPesoM1", "NumIOAnguloM1", "NumIORaioM1", "NumIODiv1", "NumIOPesoM2", "NumIOAnguloM2", "NumIORaioM2", "NumIODiv2"};

} // namespace

// Collects the window's state without changing it. Number fields are taken as text, so they come
// back exactly as typed, with no parsing or rounding on the way.
BF::CalBal TfrmBalance::calibration() const
{
    BF::CalBal c;
    c.Iso = ui->RadioButtonIso->isChecked();
    c.Gramas = ui->RadioButtonGramas->isChecked();
    c.Gmm = ui->RadioButtonGmm->isChecked();
    c.mg = miligramas();
    c.PesoRotor = ui->NumIOPesoRotor->text();
    c.RPMRotor = ui->NumIORPMTrabalho->text();
    c.IsoG = ui->ComboBoxISO->currentText();
    c.PesoGramaP1 = ui->NumIOGramas1->text();
    c.PesoGramaP2 = ui->NumIOGramas2->text();
    c.Medias = ui->cmbxMedia->currentIndex();
    c.Planos = doisPlanos();
    // Without a reading object the reference is stored as 0, which applyCalibration does not use
    // to set the slider range.
    c.RPMRef = m_reading ? m_reading->RPMReferencia : 0.0f;
    c.Nome = ui->lbledtCliente->text();
    c.Peca = ui->lbledtPeca->text();
    c.Operador = ui->lbledtOperador->text();
    c.Obs = ui->mmObs->toPlainText();
    c.Figura = FiguraRotor;
    // The final true marks the caption as present, so even an emptied one is restored as empty
    // instead of falling back to the default.
    for (int i = 0; i < 5; ++i)
        c.Campos[std::size_t(i)] = {m_campo[std::size_t(i)]->text(), m_campoLabel[std::size_t(i)]->text(), true};
    for (int i = 0; i < BF::VetorCampos; ++i)
        c.Vetores[std::size_t(i)] = findChild<NumIO *>(QLatin1String(kVetorFields[std::size_t(i)]))->text();
    for (int i = 0; i < BF::MassaCampos; ++i)
        c.Massa[std::size_t(i)] = findChild<NumIO *>(QLatin1String(kMassaFields[std::size_t(i)]))->text();
    return c;
}

// Writes a loaded calibration into the controls, then refreshes what depends on them. The order
// matters: the unit comes first, the fields next, and the plane layout and tolerance last, since
// those work from the finished fields.
void TfrmBalance::applyCalibration(const BF::CalBal &c)
{
    {
        // The check box is set silently; the unit and the captions that go with it are then set
        // directly, once each.
        const QSignalBlocker b(ui->CheckBoxmg);
        ui->CheckBoxmg->setChecked(c.mg);
        m_iso.setMiligramas(c.mg);
        mgCaptions(c.mg);
    }
    // Gramas wins if both flags are set, and with neither set the ISO choice applies, so one of
    // the three is always selected.
    if (c.Gramas)
        ui->RadioButtonGramas->setChecked(true);
    else if (c.Gmm)
        ui->RadioButtonGmm->setChecked(true);
    else
        ui->RadioButtonIso->setChecked(true);
    ui->NumIOPesoRotor->setText(c.PesoRotor);
    ui->NumIORPMTrabalho->setText(c.RPMRotor);
    ui->ComboBoxISO->setCurrentText(c.IsoG);
    ui->NumIOGramas1->setText(c.PesoGramaP1);
    ui->NumIOGramas2->setText(c.PesoGramaP2);
    // An index outside the list leaves the present choice alone: with 5 entries, -1 and 5 are both
    // ignored.
    if (c.Medias >= 0 && c.Medias < ui->cmbxMedia->count())
        ui->cmbxMedia->setCurrentIndex(c.Medias);
    (c.Planos ? ui->ButtonDoisPlanos : ui->RadioButtonUmPlano)->setChecked(true);
    ui->lbledtCliente->setText(c.Nome);
    ui->lbledtPeca->setText(c.Peca);
    ui->lbledtOperador->setText(c.Operador);
    ui->mmObs->setPlainText(c.Obs);
    // Every field takes what the file holds, an emptied label included; a field the file holds
    // no label for goes back to its first one.
    for (int i = 0; i < 5; ++i) {
        // For a field without a stored caption, i = 2 gives "Campo 3", and clearing the renamed
        // property marks it as a default caption again.
        const BF::CampoCliente &campo = c.Campos[std::size_t(i)];
        QLabel *label = m_campoLabel[std::size_t(i)];
        m_campo[std::size_t(i)]->setText(campo.Texto);
        label->setText(campo.hasTitulo ? campo.Titulo : tr("Campo ") + QString::number(i + 1));
        label->setProperty("renamed", campo.hasTitulo);
    }
    for (int i = 0; i < BF::VetorCampos; ++i)
        findChild<NumIO *>(QLatin1String(kVetorFields[std::size_t(i)]))->setText(c.Vetores[std::size_t(i)]);
    for (int i = 0; i < BF::MassaCampos; ++i)
        findChild<NumIO *>(QLatin1String(kMassaFields[std::size_t(i)]))->setText(c.Massa[std::size_t(i)]);
    // This tests whether the file holds a reference at all, not whether it is nonzero: an absent
    // one keeps the reading's current reference, while a stored 0 replaces it.
    if (c.RPMRef && m_reading) {
        m_reading->RPMReferencia = *c.RPMRef;
        ui->LabelRPMRef->setText(FormataValor(*c.RPMRef) + QStringLiteral(" RPM"));
    }
    // A path that no longer leads to a file clears the picture, so the one from the previous
    // calibration does not stay with the new data.
    if (!c.Figura.isEmpty() && QFileInfo(c.Figura).isFile())
        m_customer->loadPicture(c.Figura);
    else
        m_customer->clearPicture();
    // Read back from the reading, so a reference that was already there still sets the slider when
    // the file brings none.
    const float ref = m_reading ? m_reading->RPMReferencia : 0.0f;
    if (ref > 0.0f) {
        // The slider spans 75 % to 125 % of the reference: 1800 rpm gives 1350 to 1800 + 450 =
        // 2250. The range is set before the value, because the slider limits a value to the range
        // in force at that moment.
        ui->TrackBarRPM->setMinimum(int(NumberFormat::round(0.75 * ref)));
        ui->TrackBarRPM->setMaximum(int(NumberFormat::round(ref) + NumberFormat::round(0.25 * ref)));
        ui->TrackBarRPM->setValue(int(NumberFormat::round(m_reading->Rotacao)));
    }
    // Called by hand because setChecked on the plane buttons emits no clicked signal. The
    // tolerance follows, computed from the values just loaded.
    RadioButtonUmPlanoClick();
    runTolerance();
}

// Gathers the result data from two sources: descriptive texts from the fields, and tolerances and
// masses as m_iso and m_calc hold them at this moment. Nothing is recalculated here, so the
// calculation must have run beforehand for the values to match the fields.
BF::BalDados TfrmBalance::results() const
{
    BF::BalDados d;
    d.Cliente = ui->lbledtCliente->text();
    d.Peca = ui->lbledtPeca->text();
    d.Operador = ui->lbledtOperador->text();
    d.Obs = ui->mmObs->toPlainText();
    d.ImagemPeca = FiguraRotor;
    d.PesoRotor = ui->NumIOPesoRotor->text();
    d.ClasseISOG = ui->ComboBoxISO->currentText();
    d.RPMTrabalho = ui->NumIORPMTrabalho->text();
    d.RPMBalanceamento = m_reading ? m_reading->RPMReferencia : 0.0f;
    d.Raio1 = ui->NumIORaioM1->text();
    d.Raio2 = ui->NumIORaioM2->text();
    d.ResidualRotorKg = m_iso.ResidualRotorGmmKg();
    d.ResidualPlano = m_iso.ResidualPlanoPorPlanoGmm();
    d.Gramas = m_calc.Gramas;
    d.gmm = m_calc.gmm;
    d.ISOG = m_calc.ISOG;
    d.Fase = m_calc.Fase;
    // The sense is the reverse of CalBal::Planos, which is true for two planes.
    d.UmPlano = !doisPlanos();
    d.Miligramas = miligramas();
    d.PlanoUsado = 1;
    for (int i = 0; i < 5; ++i)
        d.Campos[std::size_t(i)] = {m_campo[std::size_t(i)]->text(), m_campoLabel[std::size_t(i)]->text(), true};
    return d;
}

bool TfrmBalance::openCalibration(const QString &path)
{
    BF::CalBal c;
    QString error;
    // The file is loaded into a local object, so a failed load reports its error and leaves every
    // field and the shown file name as they were.
    if (!BF::loadCalBal(path, c, &error)) {
        Prompter::instance().error(windowTitle(), tr("Não foi possível abrir a calibração.") + QLatin1Char('\n') + error);
        return false;
    }
    applyCalibration(c);
    ui->pnFilePath->setText(QFileInfo(path).completeBaseName());
    return true;
}

bool TfrmBalance::saveCalibration(const QString &path)
{
    QString error;
    if (!BF::saveCalBal(path, calibration(), &error)) {
        Prompter::instance().error(windowTitle(), tr("A calibração não foi salva.") + QLatin1Char('\n') + error);
        return false;
    }
    // The name changes only after a successful write, so the pane does not name a file that could
    // not be saved.
    ui->pnFilePath->setText(QFileInfo(path).completeBaseName());
    return true;
}

bool TfrmBalance::saveResults(const QString &path)
{
    QString error;
    if (!BF::saveBalDados(path, results(), &error)) {
        Prompter::instance().error(windowTitle(), tr("Os dados de balanceamento não foram salvos.") + QLatin1Char('\n') + error);
        return false;
    }
    return true;
}

// The dialogs start in the data folder, not wherever the process happens to stand.
static QString dialogFolder(const std::function<QString()> &dataFolder)
{
    // An unset function counts as no folder. An empty or vanished folder is then replaced by the
    // base folder of the settings, provided a settings store exists.
    QString folder = dataFolder ? dataFolder() : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        if (SettingsStore *store = SettingsStore::instance())
            folder = store->values().diretorioBase;
    return folder;
}

void TfrmBalance::tlbtnAbrirClick()
{
    const QString path = Prompter::instance().openFileName(tr("Abrir calibração"), dialogFolder(dataFolder),
                                                           tr("Arquivo de Calibração") + QStringLiteral(" (*.CalBal)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        openCalibration(path);
}

void TfrmBalance::tlbtnSalvarClick()
{
    QString path = Prompter::instance().saveFileName(tr("Salvar calibração"),
                                                     QDir(dialogFolder(dataFolder)).filePath(QStringLiteral("*.CalBal")),
                                                     tr("Arquivo de Calibração") + QStringLiteral(" (*.CalBal)"));
    if (path.isEmpty())
        return;
    // The extension is added only to a name typed without a suffix; a name that has one is kept as
    // entered.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(BF::kExtCalBal);
    saveCalibration(path);
}

void TfrmBalance::tlbtnValorFinalClick()
{
    // The data check comes before the dialog, so nobody is asked for a file name when the data are
    // refused.
    if (!ChecaDados())
        return;
    QString path = Prompter::instance().saveFileName(
        tr("Valor final"), QDir(dialogFolder(dataFolder)).filePath(QStringLiteral("*.BalDados")), tr("Arquivo de Dados de Balanceamento") + QStringLiteral(" (*.BalDados)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(BF::kExtBalDados);
    saveResults(path);
}

void TfrmBalance::tlbtnValorInicialClick()
{
    // Only an explicit Yes replaces the initial values.
    if (Prompter::instance().question(tr("Confirmação"), tr("Definir este valor como inicial?"),
                                      {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No)
        != Prompter::Button::Yes)
        return;
    // With one plane only index 0 is copied, and the initial values of the second plane stay as
    // they were. For example, finals of 12 and 7 change only Inicial[0], to 12; with two planes
    // Inicial[1] becomes 7 as well.
    for (int p = 0; p < (doisPlanos() ? 2 : 1); ++p) {
        const std::size_t i = std::size_t(p);
        // The list holds pointers, so the assignment reaches the members of m_calc and not copies.
        // All four quantities move together, which keeps mass and phase of the initial state from
        // the same calculation.
        for (TValoresBalance *r : {&m_calc.Gramas, &m_calc.Fase, &m_calc.gmm, &m_calc.ISOG})
            r->Inicial[i] = r->Final[i];
    }
}

// ---- picture and customer field events ------------------------------------------------------------

bool TfrmBalance::eventFilter(QObject *watched, QEvent *event)
{
    // Entering or clicking a mass field selects its whole text, so typing replaces the old value.
    if ((watched == ui->NumIOPesoM1 || watched == ui->NumIOPesoM2)
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)) {
        // After the line edit's own handling, which places the cursor where the mouse went.
        auto *field = static_cast<QLineEdit *>(watched);
        // The field is also the timer's context object, so the call is dropped if the field is
        // destroyed before the event loop reaches it.
        QTimer::singleShot(0, field, [field] { field->selectAll(); });
        // The event is passed on, not consumed; the field must still handle it before the delayed
        // selection runs.
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 5; ++i)
            if (watched == m_campo[std::size_t(i)] || watched == m_campoLabel[std::size_t(i)]) {
                m_customer->renameCustomerField(i);
                // Returning true consumes the double click, so the line edit does not also select
                // a word under the mouse.
                return true;
            }
        if (watched == ui->imgPeca) {
            const QString path = Prompter::instance().openFileName(
                tr("Imagem"), QString(), tr("Imagens") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp)"));
            // Cancelling the dialog keeps the present picture, whereas a chosen file that cannot
            // be loaded clears it.
            if (!path.isEmpty())
                m_customer->loadPicture(path);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
