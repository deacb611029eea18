/*
 * Builds the wizard's pages in code, moves the answers between the widgets and
 * ReportWizard::Answers, and on finishing saves them and hands them to the report editor. The
 * widgets hold the answers: answers() reads them, setAnswers() fills them, and LoadReport and
 * SaveReport put the settings file behind those two. DoisPlanos and QualMancal are copies of the
 * radio buttons, refreshed by the two group slots.
 */
#include "files/ui/TfrmReportWizard.h"

#include "common/iface/SettingsStore.h"
#include "files/ui/TfrmReport.h"
#include "platform/core/prompt/Prompter.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWizardPage>

TfrmReportWizard *frmReportWizard = nullptr;

namespace {

// The id also sets the order: by default QWizard moves on to the next higher id, so PageId lists
// the pages as they appear. The wizard owns the page.
QWizardPage *makePage(QWizard *w, int id, const QString &name)
{
    auto *p = new QWizardPage(w);
    p->setObjectName(name);
    w->setPage(id, p);
    return p;
}

// A picture file shown scaled into its label; false when it cannot be read as a picture.
bool showPicture(QLabel *label, const QString &path)
{
    QImageReader reader(path);
    const QImage img = reader.read();
    // A missing file and one that Qt cannot decode both give a null image. The label is cleared so
    // that an old picture is not taken for the new one.
    if (img.isNull()) {
        label->clear();
        return false;
    }
    // The smaller ratio decides, so nothing is cut off: 1200 x 600 in a 240 x 160 label gives
    // min(0.2, 0.267) = 0.2, hence 240 x 120. Small pictures are enlarged by the same rule.
    label->setPixmap(QPixmap::fromImage(img.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

} // namespace

// Starting values are set before the signals are connected, so no slot runs on half-built pages.
// retranslate() comes last because it needs the pages and labels in place.
TfrmReportWizard::TfrmReportWizard(QWidget *parent) : QWizard(parent)
{
    setObjectName(QStringLiteral("frmReportWizard"));
    setWindowFlag(Qt::Window);
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnStartPage);
    frmReportWizard = this;

    makePage(this, WelcomePage, QStringLiteral("JvWizardWelcomePage"));

    // The edit and image parameters are references to the member pointers, so the call fills the
    // members; the button is returned for the caller to connect. retranslate() finds the caption
    // by the page name plus "Label".
    auto picturePage = [this](int id, const QString &name, QLineEdit *&edit, const QString &editName,
                              const QString &buttonName, QLabel *&image, const QString &imageName) {
        QWizardPage *p = makePage(this, id, name);
        auto *l = new QVBoxLayout(p);
        auto *caption = new QLabel(p);
        caption->setObjectName(name + QStringLiteral("Label"));
        l->addWidget(caption);
        auto *row = new QHBoxLayout;
        edit = new QLineEdit(p);
        edit->setObjectName(editName);
        auto *button = new QPushButton(QStringLiteral("..."), p);
        button->setObjectName(buttonName);
        row->addWidget(edit);
        row->addWidget(button);
        l->addLayout(row);
        image = new QLabel(p);
        image->setObjectName(imageName);
        image->setFixedSize(240, 160);
        image->setFrameShape(QFrame::Box);
        l->addWidget(image);
        l->addStretch();
        return button;
    };
    connect(picturePage(LogotipoPage, QStringLiteral("JvWizardLogotipoPage"), edtLogotipo, QStringLiteral("edtLogotipo"),
                        QStringLiteral("btnLogotipo"), imgLogotipo, QStringLiteral("imgLogotipo")),
            &QPushButton::clicked, this, &TfrmReportWizard::btnLogotipoClick);
    connect(picturePage(DesenhoPage, QStringLiteral("JvWizardDesenhoPage"), edtDesenhoPeca,
                        QStringLiteral("edtDesenhoPeca"), QStringLiteral("btnDesenhoPeca"), imgDesenhoPeca,
                        QStringLiteral("imgDesenhoPeca")),
            &QPushButton::clicked, this, &TfrmReportWizard::btnDesenhoPecaClick);

    QWizardPage *campos = makePage(this, CamposPage, QStringLiteral("JvWizardCamposPage"));
    auto *cl = new QVBoxLayout(campos);
    auto *countRow = new QHBoxLayout;
    auto *countLabel = new QLabel(campos);
    countLabel->setObjectName(QStringLiteral("lblNumeroCampos"));
    spedtCampos = new QSpinBox(campos);
    spedtCampos->setObjectName(QStringLiteral("spedtCampos"));
    spedtCampos->setRange(1, ReportWizard::kMaxFields);
    countRow->addWidget(countLabel);
    countRow->addWidget(spedtCampos);
    countRow->addStretch();
    cl->addLayout(countRow);
    // The table starts with rows but no items, so a cell's item can be null until
    // spedtCamposChange or setAnswers creates it.
    gridCampos = new QTableWidget(ReportWizard::kMaxFields, 1, campos);
    gridCampos->setObjectName(QStringLiteral("gridCampos"));
    gridCampos->horizontalHeader()->setStretchLastSection(true);
    cl->addWidget(gridCampos);
    lblCamposErro = new QLabel(campos);
    lblCamposErro->setObjectName(QStringLiteral("lblCamposErro"));
    lblCamposErro->setStyleSheet(QStringLiteral("color: #c00000"));
    cl->addWidget(lblCamposErro);
    spedtCampos->setValue(ReportWizard::kMaxFields);
    connect(spedtCampos, &QSpinBox::valueChanged, this, &TfrmReportWizard::spedtCamposChange);

    QWizardPage *dados = makePage(this, DadosPage, QStringLiteral("JvWizardDadosPage"));
    auto *dl = new QHBoxLayout(dados);
    auto *checks = new QVBoxLayout;
    auto check = [&](QCheckBox *&box, const QString &name) {
        box = new QCheckBox(dados);
        box->setObjectName(name);
        checks->addWidget(box);
    };
    check(chckgmm, QStringLiteral("chckgmm"));
    check(chckgramas, QStringLiteral("chckgramas"));
    check(chckISOG, QStringLiteral("chckISOG"));
    check(chckRaio, QStringLiteral("chckRaio"));
    check(chckRPMTrabalho, QStringLiteral("chckRPMTrabalho"));
    check(chckRPMBalanceamento, QStringLiteral("chckRPMBalanceamento"));
    check(chckPesoRotor, QStringLiteral("chckPesoRotor"));
    check(chckResidualRotor, QStringLiteral("chckResidualRotor"));
    check(chckResidualPlano, QStringLiteral("chckResidualPlano"));
    checks->addStretch();
    dl->addLayout(checks);
    auto *groups = new QVBoxLayout;
    rdgrpBalanceamento = new QGroupBox(dados);
    rdgrpBalanceamento->setObjectName(QStringLiteral("rdgrpBalanceamento"));
    auto *bl = new QVBoxLayout(rdgrpBalanceamento);
    rb1Plano = new QRadioButton(rdgrpBalanceamento);
    rb2Planos = new QRadioButton(rdgrpBalanceamento);
    bl->addWidget(rb1Plano);
    bl->addWidget(rb2Planos);
    rdgrpMancal = new QGroupBox(dados);
    rdgrpMancal->setObjectName(QStringLiteral("rdgrpMancal"));
    auto *ml = new QVBoxLayout(rdgrpMancal);
    rbMancal1 = new QRadioButton(rdgrpMancal);
    rbMancal2 = new QRadioButton(rdgrpMancal);
    ml->addWidget(rbMancal1);
    ml->addWidget(rbMancal2);
    groups->addWidget(rdgrpBalanceamento);
    groups->addWidget(rdgrpMancal);
    groups->addStretch();
    dl->addLayout(groups);
    // Radio buttons under one parent exclude each other, hence a group box for each pair. These
    // states match the initial DoisPlanos = true and QualMancal = 1.
    rb2Planos->setChecked(true);
    rbMancal1->setChecked(true);
    rdgrpMancal->setEnabled(false);
    // One button of each pair is enough: toggled fires when it is switched on and when its partner
    // switches it off. The slots read the buttons, not the signal's flag.
    connect(rb1Plano, &QRadioButton::toggled, this, &TfrmReportWizard::rdgrpBalanceamentoClick);
    connect(rbMancal2, &QRadioButton::toggled, this, &TfrmReportWizard::rdgrpMancalClick);

    QWizardPage *finish = makePage(this, FinishPage, QStringLiteral("JvWizardFinishPage"));
    auto *fl = new QVBoxLayout(finish);
    auto *finishText = new QLabel(finish);
    finishText->setObjectName(QStringLiteral("lblFinalizacao"));
    finishText->setWordWrap(true);
    fl->addWidget(finishText);
    fl->addStretch();
    finish->setFinalPage(true);

    // QDialog hides the window before it emits accepted or rejected, so both slots run with the
    // wizard already hidden.
    connect(this, &QWizard::accepted, this, &TfrmReportWizard::JvWizardFinishButtonClick);
    connect(this, &QWizard::rejected, this, &TfrmReportWizard::JvWizardCancelButtonClick);
    retranslate();
}

TfrmReportWizard::~TfrmReportWizard()
{
    // A wizard created later may have taken over the pointer, which must then stay as it is.
    if (frmReportWizard == this)
        frmReportWizard = nullptr;
}

void TfrmReportWizard::retranslate()
{
    setWindowTitle(tr("Relatório"));
    setButtonText(QWizard::BackButton, tr("< &Voltar"));
    setButtonText(QWizard::NextButton, tr("&Próximo >"));
    setButtonText(QWizard::FinishButton, tr("&Finalizar"));
    setButtonText(QWizard::CancelButton, tr("Cancelar"));
    auto titles = [this](int id, const QString &title, const QString &sub) {
        page(id)->setTitle(title);
        page(id)->setSubTitle(sub);
    };
    titles(WelcomePage, tr("Bem vindo ao wizard de configuração"),
           tr("Este wizard te auxiliará na configuração de seu modelo de relatório"));
    titles(LogotipoPage, tr("Logotipo Empresa"), tr("Defina um logotipo para sua empresa"));
    titles(DesenhoPage, tr("Desenho da Peça"), tr("Defina o desenho da peça"));
    titles(CamposPage, tr("Campos adicionais"), tr("Defina os campos que deseja adicionar ao relatório"));
    titles(DadosPage, tr("Dados Relatório"), tr("Selecione os dados que deseja no relatório"));
    titles(FinishPage, tr("Finalização"),
           tr("O Wizard terminou de configurar o seu modelo de relatório, agora você pode alterar o tamanho da "
              "fonte e as posições dos campos livremente"));
    // The findChild results are used unchecked, so these names must stay the same as those given
    // in the constructor.
    findChild<QLabel *>(QStringLiteral("JvWizardLogotipoPageLabel"))->setText(tr("Logotipo Empresa"));
    findChild<QLabel *>(QStringLiteral("JvWizardDesenhoPageLabel"))->setText(tr("Desenho da Peça"));
    findChild<QLabel *>(QStringLiteral("lblNumeroCampos"))->setText(tr("Numero de Campos"));
    gridCampos->setHorizontalHeaderLabels({tr("Nome do Campo")});
    chckgmm->setText(tr(" Mostrar g.mm"));
    chckgramas->setText(tr("Mostrar gramas"));
    chckISOG->setText(tr("Mostrar ISO G"));
    chckRaio->setText(tr("Mostrar Raio"));
    chckRPMTrabalho->setText(tr("Mostrar RPM de Trabalho"));
    chckRPMBalanceamento->setText(tr("Mostrar RPM de Balanceamento"));
    chckPesoRotor->setText(tr("Mostrar Peso Rotor"));
    chckResidualRotor->setText(tr("Mostrar Residual Rotor Gmm Kg"));
    chckResidualPlano->setText(tr("Residual por Plano Gmm"));
    rdgrpBalanceamento->setTitle(tr("Balanceamento"));
    rb1Plano->setText(tr("1 Plano"));
    rb2Planos->setText(tr("2 Planos"));
    rdgrpMancal->setTitle(QString());
    rbMancal1->setText(tr("Mancal 1"));
    rbMancal2->setText(tr("Mancal 2"));
    findChild<QLabel *>(QStringLiteral("lblFinalizacao"))
        ->setText(tr("Ao finalizar, o editor de relatórios será aberto.\nNele você pode alterar as fontes, as "
                     "cores e os tamanhos,\nmudar as posições dos campos\ne o número de páginas do relatório."));
}

QString TfrmReportWizard::settingsPath()
{
    // Without a store, or with an empty folder in it, the platform's per-user configuration
    // location is used. If that is empty too, the file name is relative to the current directory.
    const SettingsStore *store = SettingsStore::instance();
    QString folder = store ? store->settingsFolder() : QString();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return QDir(folder).filePath(ReportWizard::kFileName);
}

ReportWizard::Answers TfrmReportWizard::answers() const
{
    ReportWizard::Answers a;
    a.logo = edtLogotipo->text();
    a.drawing = edtDesenhoPeca->text();
    a.fieldCount = spedtCampos->value();
    // Entries beyond the visible rows become empty: with a count of 3, entries 0 to 2 come from
    // the grid and the rest are empty strings. A cell without an item counts as empty too.
    for (int r = 0; r < ReportWizard::kMaxFields; ++r)
        a.fields[r] = r < gridCampos->rowCount() && gridCampos->item(r, 0) ? gridCampos->item(r, 0)->text() : QString();
    a.gmm = chckgmm->isChecked();
    a.gramas = chckgramas->isChecked();
    a.isog = chckISOG->isChecked();
    a.raio = chckRaio->isChecked();
    a.rpmTrabalho = chckRPMTrabalho->isChecked();
    a.rpmBalanceamento = chckRPMBalanceamento->isChecked();
    a.pesoRotor = chckPesoRotor->isChecked();
    a.residualRotor = chckResidualRotor->isChecked();
    a.residualPlano = chckResidualPlano->isChecked();
    a.doisPlanos = !rb1Plano->isChecked();
    a.qualMancal = rbMancal2->isChecked() ? 2 : 1;
    return a;
}

void TfrmReportWizard::setAnswers(const ReportWizard::Answers &a)
{
    edtLogotipo->setText(a.logo);
    if (QFileInfo(a.logo).isFile())
        showPicture(imgLogotipo, a.logo);
    else
        imgLogotipo->clear();
    edtDesenhoPeca->setText(a.drawing);
    if (QFileInfo(a.drawing).isFile())
        showPicture(imgDesenhoPeca, a.drawing);
    else
        imgDesenhoPeca->clear();
    {
        // setValue emits nothing when the value stays the same, so the slot is blocked here and
        // called once by hand. It gets value(), which the spin box has clamped to 1..kMaxFields: a
        // stored 0 gives one row.
        const QSignalBlocker b(spedtCampos);
        spedtCampos->setValue(a.fieldCount);
    }
    spedtCamposChange(spedtCampos->value());
    // value(r) yields an empty string where an entry is missing. The table takes ownership of the
    // new item and deletes the one it replaces.
    for (int r = 0; r < gridCampos->rowCount(); ++r)
        gridCampos->setItem(r, 0, new QTableWidgetItem(a.fields.value(r)));
    for (auto [box, on] : {std::pair{chckRaio, a.raio}, {chckRPMTrabalho, a.rpmTrabalho},
                           {chckRPMBalanceamento, a.rpmBalanceamento}, {chckgmm, a.gmm}, {chckgramas, a.gramas},
                           {chckISOG, a.isog}, {chckPesoRotor, a.pesoRotor}, {chckResidualRotor, a.residualRotor},
                           {chckResidualPlano, a.residualPlano}})
        box->setChecked(on);
    (a.doisPlanos ? rb2Planos : rb1Plano)->setChecked(true);
    (a.qualMancal == 2 ? rbMancal2 : rbMancal1)->setChecked(true);
    // Checking a button that is already checked emits no toggled, so the two members and the
    // group's enabled state are refreshed by hand.
    rdgrpBalanceamentoClick();
    rdgrpMancalClick();
}

void TfrmReportWizard::LoadReport()
{
    ReportWizard::Answers a;
    QString error;
    // A failed load only warns; the widgets are still filled from a, as load left it.
    if (!ReportWizard::load(settingsPath(), a, &error))
        Prompter::instance().warning(tr("Relatório"), error);
    setAnswers(a);
    lblCamposErro->clear();
}

bool TfrmReportWizard::SaveReport()
{
    // Writes what the widgets show now. The user has already been told of a failure when this
    // returns false.
    QString error;
    if (ReportWizard::save(settingsPath(), answers(), &error))
        return true;
    Prompter::instance().error(tr("Relatório"), error);
    return false;
}

// Shrinking deletes the rows cut off, with their texts. Growing from 3 to 5 adds rows 3 and 4
// without items; the loop gives them empty ones and leaves rows 0 to 2 alone.
void TfrmReportWizard::spedtCamposChange(int value)
{
    gridCampos->setRowCount(value);
    for (int r = 0; r < value; ++r)
        if (!gridCampos->item(r, 0))
            gridCampos->setItem(r, 0, new QTableWidgetItem);
}

// The rdgrpMancal choice is open only with one plane. Disabling the group keeps its checked
// button, so answers() still reports it.
void TfrmReportWizard::rdgrpBalanceamentoClick()
{
    DoisPlanos = !rb1Plano->isChecked();
    rdgrpMancal->setEnabled(!DoisPlanos);
}

void TfrmReportWizard::rdgrpMancalClick()
{
    QualMancal = rbMancal2->isChecked() ? 2 : 1;
}

// An empty path means the user cancelled. The edit takes the new path only after the picture could
// be read, so a rejected file does not reach the answers from here.
void TfrmReportWizard::choosePicture(QLineEdit *edit, QLabel *image)
{
    const QString path = Prompter::instance().openFileName(
        tr("Abrir imagem"), QFileInfo(edit->text()).path(),
        tr("Imagens (*.bmp *.jpg *.jpeg *.png *.gif)"));
    if (path.isEmpty())
        return;
    if (!showPicture(image, path)) {
        Prompter::instance().error(tr("Abrir imagem"), tr("O arquivo não é uma imagem válida:\n%1")
                                                           .arg(QDir::toNativeSeparators(path)));
        return;
    }
    edit->setText(path);
}

void TfrmReportWizard::btnLogotipoClick() { choosePicture(edtLogotipo, imgLogotipo); }
void TfrmReportWizard::btnDesenhoPecaClick() { choosePicture(edtDesenhoPeca, imgDesenhoPeca); }

// QWizard calls this on Next and Finish, and false keeps the user on the page. The label is set
// before the test so that an old message disappears once the fields are accepted.
bool TfrmReportWizard::validateCurrentPage()
{
    if (currentId() == CamposPage) {
        const QString problem = ReportWizard::checkFields(answers());
        lblCamposErro->setText(problem);
        if (!problem.isEmpty())
            return false;
    }
    return QWizard::validateCurrentPage();
}

// Saving comes first: if it fails, no template is built. CreateFields may ask about a changed
// template, so the editor is brought to the front before it. If the user cancels there, the new
// answers are saved all the same.
void TfrmReportWizard::JvWizardFinishButtonClick()
{
    rdgrpBalanceamentoClick();
    rdgrpMancalClick();
    if (!SaveReport())
        return;
    if (frmReport) {
        frmReport->showEditor();
        frmReport->CreateFields(answers());
    }
}

// Nothing is saved or put back: changed answers stay in the widgets until setAnswers replaces
// them.
void TfrmReportWizard::JvWizardCancelButtonClick()
{
    hide();
}

void TfrmReportWizard::changeEvent(QEvent *event)
{
    // Texts set in code do not follow a new translator by themselves, so they are looked up again
    // here.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWizard::changeEvent(event);
}
