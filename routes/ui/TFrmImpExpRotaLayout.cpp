// The controls of the route transfer window, built once: the collector tab (folder and file edits, the three
// buttons, the seven notice labels), the "Tablet" tab (four groups and the remote base folder) and the status
// row shared by both (counters, progress, state, folder, the running bar and "Cancela").

#include "routes/ui/TFrmImpExpRota.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so a control can be created, named and stored in one
// expression. The names matter at run time, because findChild looks controls up by them.
template <class T>
T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// The sunken frame and the minimum height keep a pane visible as a field of the status row even
// while its text is empty.
QLabel *pane(QWidget *parent, const char *name)
{
    auto *l = named(new QLabel(parent), name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumHeight(20);
    return l;
}

// An edit with its browse button ("<edit name>Btn") on one row.
QLineEdit *editRow(QWidget *parent, QGridLayout *grid, int row, QLabel *caption, const char *name)
{
    auto *edit = named(new QLineEdit(parent), name);
    auto *browse = new QToolButton(parent);
    // The constructor looks this button up by exactly this name to connect it. With another suffix
    // the lookup would return null and the button would do nothing.
    browse->setObjectName(QLatin1String(name) + QLatin1String("Btn"));
    browse->setText(QStringLiteral("..."));
    // The groups of the second tab pass no caption, since their title says what the edit is for.
    // Column 0 then stays empty and the edit keeps column 1.
    if (caption)
        grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(browse, row, 2);
    return edit;
}

} // namespace

void TFrmImpExpRota::buildLayout()
{
    // Installs itself as the window's layout. Qt accepts one layout per widget, so the form set up
    // earlier in the constructor must not bring its own.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    PageControlImpExp = named(new QTabWidget(this), "PageControlImpExp");
    // The stretch of 1 gives spare height to the tabs, leaving the status and bottom rows at their
    // natural size.
    outer->addWidget(PageControlImpExp, 1);

    // Collector tab.
    TabValdrena = named(new QWidget(PageControlImpExp), "TabValdrena");
    auto *cgrid = new QGridLayout(TabValdrena);
    // The caption label is kept in no member. retranslate finds it by object name, so renaming it
    // here means renaming it there too.
    DirectoryEditColetor = editRow(TabValdrena, cgrid, 0, named(new QLabel(TabValdrena), "LabelDirColetor"),
                                   "DirectoryEditColetor");
    FileNameEditRotaExportaValdrena = editRow(TabValdrena, cgrid, 1, named(new QLabel(TabValdrena), "LabelRotaPC"),
                                              "FileNameEditRotaExportaValdrena");
    BtnExportaRotaValdrena = named(new QPushButton(TabValdrena), "BtnExportaRotaValdrena");
    cgrid->addWidget(BtnExportaRotaValdrena, 2, 1, Qt::AlignLeft);
    FileNameEditImportDadosValdrena = editRow(TabValdrena, cgrid, 3,
                                              named(new QLabel(TabValdrena), "LabelRotaColetor"),
                                              "FileNameEditImportDadosValdrena");
    auto *importRow = new QHBoxLayout;
    BtnImportaDadosRotaValdrena = named(new QPushButton(TabValdrena), "BtnImportaDadosRotaValdrena");
    ChkBoxApagaAposImportar = named(new QCheckBox(TabValdrena), "ChkBoxApagaAposImportar");
    BtnApagaDados = named(new QPushButton(TabValdrena), "BtnApagaDados");
    importRow->addWidget(BtnImportaDadosRotaValdrena);
    importRow->addWidget(ChkBoxApagaAposImportar);
    // The stretch pushes BtnApagaDados to the far end of the row, apart from the import button and
    // its check box.
    importRow->addStretch(1);
    importRow->addWidget(BtnApagaDados);
    cgrid->addLayout(importRow, 4, 1, 1, 2);
    auto *notice = new QVBoxLayout;
    // The length has to match LabelAviso, and the order is the one in which retranslate fills the
    // lines of the notice.
    static const char *const labelNames[7] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};
    for (int i = 0; i < 7; ++i) {
        LabelAviso[i] = named(new QLabel(TabValdrena), labelNames[i]);
        notice->addWidget(LabelAviso[i]);
    }
    // The font is copied, changed and set back, because font() gives no way to alter the label's
    // own font. Only the heading line turns bold.
    QFont bold = LabelAviso[0]->font();
    bold.setBold(true);
    LabelAviso[0]->setFont(bold);
    cgrid->addLayout(notice, 5, 1, 1, 2);
    // Row 6 holds nothing and takes the spare height, which keeps the controls together at the
    // top.
    cgrid->setRowStretch(6, 1);
    cgrid->setColumnStretch(1, 1);
    // Added without text, as retranslate sets the titles. It does so by index, so this tab must be
    // added before the other one.
    PageControlImpExp->addTab(TabValdrena, QString());

    // Remote base-folder tab.
    TabTablet = named(new QWidget(PageControlImpExp), "TabTablet");
    auto *tv = new QVBoxLayout(TabTablet);
    // Builds one titled box with an edit row and a button row, and adds it to the tab. The
    // controls are handed back through pointers to the members, so each member is filled before
    // the lambda returns. The order of the calls is the order of the boxes on screen.
    const auto group = [&](const char *name, const char *edit, QLineEdit **e, const char *button, QPushButton **b,
                           QCheckBox **check = nullptr, const char *checkName = nullptr) {
        auto *g = named(new QGroupBox(TabTablet), name);
        auto *grid = new QGridLayout(g);
        *e = editRow(g, grid, 0, nullptr, edit);
        auto *row = new QHBoxLayout;
        *b = named(new QPushButton(g), button);
        row->addWidget(*b);
        // The check box is optional: the data export passes one, and the other three groups leave
        // check null. A caller that passes check has to pass checkName with it.
        if (check) {
            *check = named(new QCheckBox(g), checkName);
            row->addWidget(*check);
        }
        row->addStretch(1);
        grid->addLayout(row, 1, 1, 1, 2);
        grid->setColumnStretch(1, 1);
        tv->addWidget(g);
        return g;
    };
    GroupExportaDados = group("GroupExportaDados", "FileNameEditExportaDadosOrigem", &FileNameEditExportaDadosOrigem,
                              "BtnExportaDadosRota", &BtnExportaDadosRota, &ChkBoxLimparAposExportar,
                              "ChkBoxLimparAposExportar");
    GroupImportaEstrutura = group("GroupImportaEstrutura", "FileNameEditRotaImportaOrigem",
                                  &FileNameEditRotaImportaOrigem, "BtnImportaRota", &BtnImportaRota);
    GroupImportaDados = group("GroupImportaDados", "FileNameEditImportDadosOrigem", &FileNameEditImportDadosOrigem,
                              "BtnImportaDadosRota", &BtnImportaDadosRota);
    GroupExportaEstrutura = group("GroupExportaEstrutura", "FileNameEditRotaExportaOrigem",
                                  &FileNameEditRotaExportaOrigem, "BtnExportaRota", &BtnExportaRota);
    // The remote folder lies outside the four boxes because all four operations use it as their
    // remote base.
    auto *remoteGrid = new QGridLayout;
    LabelBaseRemoto = named(new QLabel(TabTablet), "LabelBaseRemoto");
    DirectoryEditBaseRemoto = editRow(TabTablet, remoteGrid, 0, LabelBaseRemoto, "DirectoryEditBaseRemoto");
    remoteGrid->setColumnStretch(1, 1);
    tv->addLayout(remoteGrid);
    tv->addStretch(1);
    PageControlImpExp->addTab(TabTablet, QString());

    // Status row.
    auto *status = new QHBoxLayout;
    StatusPaneExporRotaContaDir = pane(this, "StatusPaneExporRotaContaDir");
    StatusPaneImpRotaContaSub = pane(this, "StatusPaneImpRotaContaSub");
    ProgressStatusImportRota = named(new QProgressBar(this), "ProgressStatusImportRota");
    // Matches the 0 to 100 percentages that showProgress receives.
    ProgressStatusImportRota->setRange(0, 100);
    ProgressStatusImportRota->setValue(0);
    StatusPaneExpRotaStatus = pane(this, "StatusPaneExpRotaStatus");
    StatusPaneDir = pane(this, "StatusPaneDir");
    StatusPaneDir->setMinimumWidth(160);
    // The casts give the list one element type; a loop over a braced list of QLabel and
    // QProgressBar pointers would not compile.
    for (QWidget *w : {static_cast<QWidget *>(StatusPaneExporRotaContaDir), static_cast<QWidget *>(StatusPaneImpRotaContaSub),
                       static_cast<QWidget *>(ProgressStatusImportRota), static_cast<QWidget *>(StatusPaneExpRotaStatus)})
        status->addWidget(w);
    // The folder pane alone stretches, since paths are the longest texts of the row.
    status->addWidget(StatusPaneDir, 1);
    outer->addLayout(status);
    auto *bottom = new QHBoxLayout;
    AnimateImportaExporta = named(new QProgressBar(this), "AnimateImportaExporta");
    AnimateImportaExporta->setRange(0, 0);   // indeterminate: something is running
    AnimateImportaExporta->setTextVisible(false);
    AnimateImportaExporta->hide();
    BtnCancelaImpExp = named(new QPushButton(this), "BtnCancelaImpExp");
    // Hidden until start() asks for it, which it does for the remote operations and not for the
    // collector ones.
    BtnCancelaImpExp->hide();
    bottom->addWidget(AnimateImportaExporta, 1);
    bottom->addWidget(BtnCancelaImpExp);
    outer->addLayout(bottom);
}

// Runs once after buildLayout and again on each language change, so it only sets texts and may be
// repeated. A new control with a visible text needs its line here, or it stays blank.
void TFrmImpExpRota::retranslate()
{
    setWindowTitle(tr("Importa / Exporta Rotas"));
    // The indexes follow the order of the addTab calls in buildLayout.
    PageControlImpExp->setTabText(0, tr("Coletor"));
    PageControlImpExp->setTabText(1, tr("Tablet"));
    // These lookups are not checked for null, so the three names have to stay equal to those given
    // in buildLayout.
    findChild<QLabel *>(QStringLiteral("LabelDirColetor"))->setText(tr("Diretório do Coletor:"));
    findChild<QLabel *>(QStringLiteral("LabelRotaPC"))->setText(tr("Rota no PC:"));
    findChild<QLabel *>(QStringLiteral("LabelRotaColetor"))->setText(tr("Rota no Coletor:"));
    // The browse buttons also pass an edit's tooltip to the file or folder prompt, so changing one
    // of these texts changes what the prompt receives.
    DirectoryEditColetor->setToolTip(tr("Indique o diretório dos dados do coletor"));
    FileNameEditRotaExportaValdrena->setToolTip(tr("Selecione o arquivo de Rota no PC"));
    FileNameEditImportDadosValdrena->setToolTip(tr("Selecione o arquivo de Rota no Coletor"));
    BtnExportaRotaValdrena->setText(tr("Exportar Estrutura"));
    BtnExportaRotaValdrena->setToolTip(tr("Exporta os arquivos de Rota para os Coletores Valdrena"));
    BtnImportaDadosRotaValdrena->setText(tr("Importar Dados"));
    ChkBoxApagaAposImportar->setText(tr("Apaga Dados Apos Importar"));
    BtnApagaDados->setText(tr("Limpa Pontos Lidos"));
    BtnApagaDados->setToolTip(tr("Apaga todos os valores do coletor"));
    LabelAviso[0]->setText(tr("ATENÇÃO!"));
    LabelAviso[1]->setText(tr("As configurações de leituras para o coletor devem"));
    LabelAviso[2]->setText(tr("ser de 8k linhas e filtro conforme a Unidade:"));
    LabelAviso[3]->setText(tr("- Velocidade: 2kHz"));
    LabelAviso[4]->setText(tr("- Envelope:   1kHz"));
    LabelAviso[5]->setText(tr("- Aceleração: 5kHz"));
    LabelAviso[6]->setText(tr("Configurações diferentes devem ser adquiridas pelo ZUNO"));

    GroupExportaDados->setTitle(tr("Exporta Dados da Rota"));
    BtnExportaDadosRota->setText(tr("Exportar Dados"));
    BtnExportaDadosRota->setToolTip(tr("Exporta os dados de Rota"));
    ChkBoxLimparAposExportar->setText(tr("Limpar Dados após exportar"));
    GroupImportaEstrutura->setTitle(tr("Importa Estrutura da Rota"));
    BtnImportaRota->setText(tr("Importar Estrutura"));
    GroupImportaDados->setTitle(tr("Importa Dados da Rota"));
    BtnImportaDadosRota->setText(tr("Importar Dados"));
    BtnImportaDadosRota->setToolTip(tr("Importa os dados de Rota"));
    GroupExportaEstrutura->setTitle(tr("Exporta Extrutura da Rota"));
    BtnExportaRota->setText(tr("Exportar Estrutura"));
    LabelBaseRemoto->setText(tr("Dir Base Remoto:"));
    BtnCancelaImpExp->setText(tr("Cancela"));
}
