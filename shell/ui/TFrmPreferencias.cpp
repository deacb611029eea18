/*
 * Shows the program's settings in a window of tabs and writes each change back as it is made.
 * SetIniPreferencias copies the stored values into the controls with signals blocked; the handlers
 * tied by connectHandlers carry user input the other way through change(), which edits the shared
 * SettingsValues in memory and announces it. Writing to disk waits for closeEvent, which refuses
 * to close while a required folder fails its check. The login tab works apart from this: it edits
 * m_login, checks passwords on a worker thread, and writes its file when its own save button is
 * pressed.
 */
#include "shell/ui/TFrmPreferencias.h"

#include "ui_TFrmPreferencias.h"

#include "common/iface/MainState.h"
#include "common/iface/SettingsStore.h"
#include "common/ui/Pictures.h"
#include "common/ui/WinColor.h"
#include "files/core/alarmstate/SummaryFolder.h"
#include "files/ui/ReportPane.h"
#include "files/ui/TFrmArquivos.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TFrmCadMaquina.h"
#include "shell/core/MainModel.h"
#include "shell/core/command/ExternalCommand.h"
#include "shell/core/prefs/PreferencesRules.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/ui/SpinFill.h"
#include "shell/ui/MainFolderTools.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/MainSettings.h"
#include "shell/ui/MainTriggers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

// Set by the constructor and cleared by the destructor, so it is null while no preferences window
// exists.
TFrmPreferencias *FrmPreferencias = nullptr;

namespace {

// The level words are stored in Portuguese and translated only for display.
[[maybe_unused]] const char *const kNiveis[] = {QT_TRANSLATE_NOOP("TFrmPreferencias", "Administrador"),
                                                QT_TRANSLATE_NOOP("TFrmPreferencias", "Inspetor")};

// Both names are the same role number; they do not clash because each is used in a different
// column.
constexpr int kCanonico = Qt::UserRole;       // level column: the stored level word
constexpr int kSenhaDigitada = Qt::UserRole;  // password column: the text just typed

// The mask has eight dots whatever the length, so the grid does not give away how long a password
// is. An empty password shows an empty cell.
QString mascara(const QString &senha)
{
    return senha.isEmpty() ? QString() : QString(8, QChar(0x2022));
}

// Editors of the password grid: a choice of the two levels, a masked password edit that starts
// empty (the stored password is never shown), a plain edit for the name.
class SenhaDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() == 0) {
            auto *box = new QComboBox(parent);
            // The list shows the translated word and carries the stored Portuguese one as data,
            // which is what setModelData writes back.
            for (const char *nivel : {UserLogin::kAdministrador, UserLogin::kInspetor})
                box->addItem(QCoreApplication::translate("TFrmPreferencias", nivel), QString::fromLatin1(nivel));
            return box;
        }
        if (index.column() == 2) {
            auto *edit = new QLineEdit(parent);
            edit->setEchoMode(QLineEdit::Password);
            return edit;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // findData gives -1 for a level word that is not in the list; max turns that into 0, so
        // the first level is preselected.
        if (auto *box = qobject_cast<QComboBox *>(editor))
            box->setCurrentIndex(std::max(0, box->findData(index.data(kCanonico))));
        else if (index.column() == 2)
            static_cast<QLineEdit *>(editor)->clear();
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The stored word goes in before the shown text. Each changed role makes the table report
        // a changed cell, so GridSenhasEditCellDone already reads the new word on the first
        // report.
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            model->setData(index, box->currentData(), kCanonico);
            model->setData(index, box->currentText(), Qt::DisplayRole);
        } else if (index.column() == 2) {
            const QString typed = static_cast<QLineEdit *>(editor)->text();
            // This write triggers GridSenhasEditCellDone, which takes the typed text, clears the
            // role and puts the mask in place. The display write that follows reports the cell
            // again, and that second report ends there because the role is empty.
            model->setData(index, typed, kSenhaDigitada);
            model->setData(index, mascara(typed) + QStringLiteral("\u200b"), Qt::DisplayRole);   // always a change
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }
};

// The buttons of one radio group, their ids in the order given.
QButtonGroup *radioGroup(QWidget *owner, std::initializer_list<QAbstractButton *> buttons)
{
    // The ids count from 0 and are the numbers the settings store, so the order of the buttons is
    // part of the stored format: the third button of the filter group is saved as 2. Reordering a
    // list would change the meaning of settings already saved.
    auto *group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton *b : buttons)
        group->addButton(b, id++);
    return group;
}

void check(QButtonGroup *group, int id)
{
    // A number without a button, such as 7 in a group of four, leaves the group as it was.
    if (QAbstractButton *b = group->button(id))
        b->setChecked(true);
}

// Share of the first pane in percent. Panes of 120 and 280 pixels give 120 * 100 / 400 = 30. A
// collapsed first pane gives 1 rather than 0, and a splitter without exactly two panes, or with no
// size yet, counts as 50. The product is taken in 64 bits so that it cannot overflow.
int percentOf(const QSplitter *s)
{
    const QList<int> sizes = s->sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
    return total > 0 ? std::clamp(int(qint64(sizes[0]) * 100 / total), 1, 99) : 50;
}

void setPercent(QSplitter *s, int percent)
{
    const int pc = std::clamp(percent, 1, 99);
    // The sizes are weights that the splitter scales to its real width: 30 percent becomes 3000 to
    // 7000. They are large so that rounding while scaling stays small.
    s->setSizes({pc * 100, (100 - pc) * 100});
}

// Goes through the main window's message box when there is one, so the window can also report
// problems when it runs alone.
void showMessage(const QString &text)
{
    if (FormMain)
        FormMain->My_Message(text);
    else
        Prompter::instance().warning(QStringLiteral("ATENÇÃO"), text);
}

} // namespace

// The order matters: the radio groups exist before values are checked in them, the login workers
// before loadPasswords, and the first load comes before the handlers are connected, so filling the
// controls is not taken for user input.
TFrmPreferencias::TFrmPreferencias(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmPreferencias>())
{
    ui->setupUi(this);
    // Makes it a window of its own even when it has a parent; the parent then still owns it.
    setWindowFlag(Qt::Window);
    FrmPreferencias = this;

    m_organizar = radioGroup(this, {ui->rdgrpOrganizarNovaJanela_0, ui->rdgrpOrganizarNovaJanela_1,
                                    ui->rdgrpOrganizarNovaJanela_2, ui->rdgrpOrganizarNovaJanela_3});
    m_filtro = radioGroup(this, {ui->RadioGroupFiltroIntegral_0, ui->RadioGroupFiltroIntegral_1,
                                 ui->RadioGroupFiltroIntegral_2});
    m_freqVel = radioGroup(this, {ui->RdGroupFreqVelIni_0, ui->RdGroupFreqVelIni_1});
    m_tamanhoFigura = radioGroup(this, {ui->RdGroupTamanhoFigura_0, ui->RdGroupTamanhoFigura_1,
                                        ui->RdGroupTamanhoFigura_2});
    m_posicaoMenu = radioGroup(this, {ui->RdGroupPosicaoMenu_0, ui->RdGroupPosicaoMenu_1, ui->RdGroupPosicaoMenu_2,
                                      ui->RdGroupPosicaoMenu_3});
    m_icones = radioGroup(this, {ui->RadioGroupIconesLaterias_0, ui->RadioGroupIconesLaterias_1,
                                 ui->RadioGroupIconesLaterias_2});
    // SetIniPreferencias does not touch the wing, CPB frequency and picture size controls set
    // here, so what the user enters in them survives hiding and showing the window again.
    ui->GroupRearme->setVisible(false);
    ui->SpinEditAlaCPB->setValue(60);
    ui->RzSpinEdit2->setValue(23);
    ui->NumIOFreqIniCPB->setText(QStringLiteral("10"));
    check(m_tamanhoFigura, 1);
    // Stays disabled until BitBtnBuscaImagemClick has an original picture that can be resized.
    ui->RdGroupTamanhoFigura->setEnabled(false);

    // the login tab: users of the password file, nobody logged in
    ui->GridSenhas->setColumnCount(3);
    // setItemDelegate does not take ownership; the grid as parent deletes the delegate.
    ui->GridSenhas->setItemDelegate(new SenhaDelegate(ui->GridSenhas));
    ui->GridSenhas->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->GridSenhas->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->GridSenhas->verticalHeader()->setVisible(false);
    // Neither the label nor the group box has a double-click signal, so eventFilter watches both
    // for it.
    ui->LabelFonte->installEventFilter(this);
    ui->GroupBoxFonte->installEventFilter(this);
    m_loginWorker = new LoginWorker(this);
    // Must exist before loadPasswords: that fills the grid, and fillGrid ends in
    // updateRemoveButton, which asks the saver whether it is busy.
    m_passwordSaver = new PasswordSaver(this);
    loadPasswords();

    SetIniPreferencias();
    // Without a settings store the load above returns early and the list may have no selection;
    // entry 2 is also the fallback for a stored index out of range.
    if (ui->CmbBoxPrefLinhas->currentIndex() < 0)
        ui->CmbBoxPrefLinhas->setCurrentIndex(2);
    connectHandlers();
    // Starts with nobody logged in: this hides the password grid, disables its buttons and tells
    // the shared state.
    Set_Usuario(0);
}

TFrmPreferencias::~TFrmPreferencias()
{
    // A newer window may have taken over the pointer; then it is left alone.
    if (FrmPreferencias == this)
        FrmPreferencias = nullptr;
}

SettingsStore *TFrmPreferencias::store() const
{
    return SettingsStore::instance();
}

// The one way by which the handlers write a setting. The function passed in edits the live values,
// and listeners are told once after it, so several fields set in one call cause one notification.
// Nothing happens while the controls are being loaded or when there is no store.
void TFrmPreferencias::change(const std::function<void(SettingsValues &)> &f)
{
    if (m_loading || !store())
        return;
    f(store()->values());
    store()->notifyChanged();
}

QString TFrmPreferencias::fontName() const
{
    return store() ? store()->values().gridFontMames : QStringLiteral("Arial");
}

int TFrmPreferencias::fontSize() const
{
    return store() ? store()->values().gridFontSizes : 10;
}

// Copies the stored values into the controls; called from the constructor and on every show.
// Because signals are silent meanwhile, whatever a handler would normally update, such as splitter
// directions, handle widths and the enabled state of the picture buttons, is updated here by
// direct calls.
void TFrmPreferencias::SetIniPreferencias()
{
    if (!store())
        return;
    m_loading = true;
    // No handler runs while the values go into the controls.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    // Covers each child object, so a newly added control is silenced without further work. The
    // blockers live until the function returns.
    for (QObject *o : findChildren<QObject *>())
        blockers.push_back(std::make_unique<QSignalBlocker>(o));
    const SettingsValues &v = store()->values();
    MainStateView *state = MainStateView::instance();

    // The folder the running program works with comes before the stored one, since the two can
    // differ.
    ui->DirectoryEditBase->setText(state ? state->diretorioBase() : v.diretorioBase);
    ui->DirectoryEditAlarmes->setText(FormMain ? FormMain->model()->DiretorioBaseAlarmes : v.diretorioBaseAlarmes);
    ui->DirectoryBackup->setText(v.diretorioBackup);

    // The percentages use the keys of their own splits; only the direction flags below are
    // crossed. The click handler in connectHandlers writes them with the same crossing, so a
    // change to one side needs the same change on the other.
    setPercent(ui->SplitterOpEsquerdo, v.splitterEsquerdo);
    setPercent(ui->SplitterOpCentral, v.splitterCentral);
    setPercent(ui->SplitterOpDireito, v.splitterDireito);
    ui->RadioButtonJanOpEsqV->setChecked(v.splitterEsquerdoV);
    ui->RadioButtonJanOpEsqH->setChecked(!v.splitterEsquerdoV);
    ui->RadioButtonJanOpCentV->setChecked(v.splitterDireitoV);   // the central split's key
    ui->RadioButtonJanOpCentH->setChecked(!v.splitterDireitoV);
    ui->RadioButtonJanOpDirV->setChecked(v.splitterCentralV);    // the right split's key
    ui->RadioButtonJanOpDirH->setChecked(!v.splitterCentralV);
    // Needs the six direction buttons already set, as it reads the splitter directions from them.
    applyModelOrientation();
    check(m_organizar, v.organizaNovaJanela);
    ui->SpinnerEspessSplit->setValue(v.espessSpliter);
    // The spin box cannot pass its value on while blocked, so the handles of the model are sized
    // here.
    for (QSplitter *s : {ui->SplitterOpEsquerdo, ui->SplitterOpCentral, ui->SplitterOpDireito})
        s->setHandleWidth(ui->SpinnerEspessSplit->value());

    ui->RadioButtonEspLin->setChecked(v.ampLin);
    ui->RadioButtonEspLog->setChecked(!v.ampLin);
    ui->RadioButtonHz->setChecked(v.freqHz);
    ui->RadioButtonCPM->setChecked(!v.freqHz);
    ui->SpinEditInclinaTexto->setValue(v.inclinaTexto);
    check(m_filtro, v.tipoFiltroIntegral);
    ui->NumFreqIntegralPreferencial->setText(v.filtroIntegralPreferencial);
    check(m_freqVel, v.freqVel);
    // An index outside the list falls back to 2. In a list of six entries a stored 5 is kept,
    // while 6 or -1 becomes 2.
    ui->CmbBoxPrefLinhas->setCurrentIndex(v.linhaEspectro >= 0 && v.linhaEspectro < ui->CmbBoxPrefLinhas->count()
                                              ? v.linhaEspectro : 2);
    ui->SpinEditFreqPrinc->setValue(v.freqPrincipal);

    loadColours();
    ui->SpinnerEditLinha->setValue(v.espesLinha);
    ui->CheckBoxGrade->setChecked(v.grade);
    ui->SpinnerFonteSize->setValue(v.fonteGrafSize);
    ui->SpinnerCursor->setValue(v.espesCursor);
    ui->CheckBoxMostraFigura->setChecked(v.mostraFigura);
    ui->RadioButtonFiguraCanto->setChecked(v.figuraNoCanto);
    ui->RadioButtonFiguraNoFundo->setChecked(!v.figuraNoCanto);
    updateFiguraButtons();
    const QString figura = state ? state->enderFigura() : v.figuraGrafico;
    // If the picture file is gone, an empty pixmap clears the preview instead of leaving the
    // previous picture standing.
    ui->ImageBuscaFigura->setPixmap(QFileInfo(figura).isFile() ? QPixmap(figura) : QPixmap());

    check(m_posicaoMenu, v.posicaoMenu);
    ui->SpinnerFontInspec->setValue(v.inspecaoFonteSize);

    ui->chckbxUpdate->setChecked(v.atualizacoes);
    check(m_icones, v.iconesLaterias);
    ui->SpinEditAlarPadrao->setValue(v.porCentoAlarme);
    ui->SpinEditRearme->setValue(v.rearme);
    ui->LabelFonte->setText(v.gridFontMames);
    // Five points is the least used for the sample text, as in showEvent; QFont does not accept a
    // size of zero or less.
    ui->LabelFonte->setFont(QFont(v.gridFontMames, std::max(5, v.gridFontSizes)));
    ui->CheckBoxAcelPadrao->setChecked(v.acelPadrao);
    ui->CheckBoxICPPadrao->setChecked(v.icpPadrao);
    ui->NumIOSensiPadrao->setText(v.sensiPadrao);
    ui->EditUnidadePadrao->setText(v.unidadePadrao);
    ui->ChkBoxManterAba->setChecked(v.manterAba);
    ui->ChkBoxJanelaFrente->setChecked(v.janelaFrente);
    ui->SpinEditDecimais->setValue(v.casasDecimais);

    // The triggers hold the state in force, so they are asked first; the stored value serves when
    // there is no main window.
    ui->ChkBoxHabilitaComandoExt->setChecked(FormMain ? FormMain->triggers().comandoExtEnabled() : v.habilitaComandoExt);
    // The blockers are released just after this, at the end of the function. That brings no late
    // signals: what was emitted while blocked is dropped, not queued.
    m_loading = false;
}

// Redraws the six colour buttons from the settings. It reads store() without a test, so callers
// must have checked it, as SetIniPreferencias and chooseColour do.
void TFrmPreferencias::loadColours()
{
    const SettingsValues &v = store()->values();
    const std::pair<QToolButton *, quint32> colours[] = {
        {ui->ColorEditFundoGrafico, v.fundoGrafico}, {ui->ColorEditlinha, v.corLinha},
        {ui->ColorEditFundoTexto, v.fundoTexto},     {ui->ColorEditCursor1, v.cursor1},
        {ui->ColorEditCursor2, v.cursor2},           {ui->ColorEditCursor3, v.cursor3}};
    for (const auto &[button, number] : colours) {
        QPixmap swatch(32, 14);
        swatch.fill(WinColor::toColor(number));
        button->setIcon(QIcon(swatch));
        button->setIconSize(swatch.size());
        // Keeps the number in the settings' own colour format beside the icon, which shows it
        // converted.
        button->setProperty("corWindows", number);
    }
}

// Called once, from the constructor after the first load. Calling it again would connect the
// handlers twice.
void TFrmPreferencias::connectHandlers()
{
    // Folders: applied when the edit ends or a folder is chosen, never while typing.
    connect(ui->DirectoryEditBase, &QLineEdit::editingFinished, this, &TFrmPreferencias::DirectoryEditBaseChange);
    connect(ui->DirectoryEditAlarmes, &QLineEdit::editingFinished, this, &TFrmPreferencias::DirectoryEditAlarmesChange);
    // Shares the handler of the alarm folder, which looks at both edits. editingFinished also
    // comes when the focus leaves an unchanged edit, so the handlers first compare with the value
    // in use.
    connect(ui->DirectoryBackup, &QLineEdit::editingFinished, this, &TFrmPreferencias::DirectoryEditAlarmesChange);
    const std::pair<QToolButton *, QLineEdit *> browse[] = {{ui->DirectoryEditBaseBusca, ui->DirectoryEditBase},
                                                           {ui->DirectoryEditAlarmesBusca, ui->DirectoryEditAlarmes},
                                                           {ui->DirectoryBackupBusca, ui->DirectoryBackup}};
    for (const auto &[button, edit] : browse) {
        connect(button, &QToolButton::clicked, this, [this, edit = edit] {
            const QString chosen = Prompter::instance().folder(tr("Selecione a pasta"), edit->text());
            if (chosen.isEmpty())
                return;
            // setText does not emit editingFinished, so the matching handler is called by hand
            // below.
            edit->setText(SettingsFile::withTrailingSlash(chosen));
            if (edit == ui->DirectoryEditBase)
                DirectoryEditBaseChange();
            else
                DirectoryEditAlarmesChange();
        });
    }
    connect(ui->BtnClearDirBackup, &QPushButton::clicked, this, [this] {
        ui->DirectoryBackup->clear();
        // Clearing by program does not end an edit either, hence the direct call.
        DirectoryEditAlarmesChange();
    });

    // Janelas
    connect(ui->SplitterOpEsquerdo, &QSplitter::splitterMoved, this,
            [this] { modelSplitterMoved(ui->SplitterOpEsquerdo, &SettingsValues::splitterEsquerdo); });
    connect(ui->SplitterOpCentral, &QSplitter::splitterMoved, this,
            [this] { modelSplitterMoved(ui->SplitterOpCentral, &SettingsValues::splitterCentral); });
    connect(ui->SplitterOpDireito, &QSplitter::splitterMoved, this,
            [this] { modelSplitterMoved(ui->SplitterOpDireito, &SettingsValues::splitterDireito); });
    // Every button of the three pairs runs the same code. It reads the V button of each pair, the
    // H button being its opposite, and stores all three flags in one change. The flags are crossed
    // in the same way as when loading.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->RadioButtonJanOpEsqV), static_cast<QAbstractButton *>(ui->RadioButtonJanOpEsqH),
                               static_cast<QAbstractButton *>(ui->RadioButtonJanOpCentV), static_cast<QAbstractButton *>(ui->RadioButtonJanOpCentH),
                               static_cast<QAbstractButton *>(ui->RadioButtonJanOpDirV), static_cast<QAbstractButton *>(ui->RadioButtonJanOpDirH)})
        connect(b, &QAbstractButton::clicked, this, [this] {
            applyModelOrientation();
            change([this](SettingsValues &v) {
                v.splitterEsquerdoV = ui->RadioButtonJanOpEsqV->isChecked();
                v.splitterDireitoV = ui->RadioButtonJanOpCentV->isChecked();
                v.splitterCentralV = ui->RadioButtonJanOpDirV->isChecked();
            });
        });
    connect(m_organizar, &QButtonGroup::idClicked, this, [this](int id) { change([id](SettingsValues &v) { v.organizaNovaJanela = id; }); });
    // The handles of the model change at once, so the user sees the thickness before leaving the
    // tab.
    connect(ui->SpinnerEspessSplit, &QSpinBox::valueChanged, this, [this](int n) {
        for (QSplitter *s : {ui->SplitterOpEsquerdo, ui->SplitterOpCentral, ui->SplitterOpDireito})
            s->setHandleWidth(n);
        change([n](SettingsValues &v) { v.espessSpliter = n; });
    });

    // plain values
    auto spin = [this](QSpinBox *box, int SettingsValues::*field) {
        // valueChanged also fires when the program sets a value, not just when the user does;
        // loading therefore depends on the signal blockers and on m_loading.
        connect(box, &QSpinBox::valueChanged, this, [this, field](int n) { change([field, n](SettingsValues &v) { v.*field = n; }); });
    };
    spin(ui->SpinEditInclinaTexto, &SettingsValues::inclinaTexto);
    // An angle left empty is 45 degrees before the labels turn.
    fillWhenEmpty(ui->SpinEditInclinaTexto, 45);
    spin(ui->SpinEditFreqPrinc, &SettingsValues::freqPrincipal);
    spin(ui->SpinnerEditLinha, &SettingsValues::espesLinha);
    spin(ui->SpinnerFonteSize, &SettingsValues::fonteGrafSize);
    spin(ui->SpinnerCursor, &SettingsValues::espesCursor);
    spin(ui->SpinnerFontInspec, &SettingsValues::inspecaoFonteSize);
    spin(ui->SpinEditAlarPadrao, &SettingsValues::porCentoAlarme);
    spin(ui->SpinEditRearme, &SettingsValues::rearme);
    spin(ui->SpinEditDecimais, &SettingsValues::casasDecimais);
    auto box = [this](QAbstractButton *b, bool SettingsValues::*field) {
        // clicked comes from the user alone; setChecked during a load does not emit it.
        connect(b, &QAbstractButton::clicked, this, [this, b, field] { change([b, field](SettingsValues &v) { v.*field = b->isChecked(); }); });
    };
    box(ui->RadioButtonEspLin, &SettingsValues::ampLin);
    box(ui->RadioButtonEspLog, &SettingsValues::ampLin);
    box(ui->RadioButtonHz, &SettingsValues::freqHz);
    box(ui->RadioButtonCPM, &SettingsValues::freqHz);
    // the partners store the opposite
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->RadioButtonEspLog), static_cast<QAbstractButton *>(ui->RadioButtonCPM)})
        disconnect(b, &QAbstractButton::clicked, this, nullptr);
    connect(ui->RadioButtonEspLog, &QAbstractButton::clicked, this, [this] { change([](SettingsValues &v) { v.ampLin = false; }); });
    connect(ui->RadioButtonCPM, &QAbstractButton::clicked, this, [this] { change([](SettingsValues &v) { v.freqHz = false; }); });
    box(ui->CheckBoxGrade, &SettingsValues::grade);
    box(ui->chckbxUpdate, &SettingsValues::atualizacoes);
    box(ui->CheckBoxAcelPadrao, &SettingsValues::acelPadrao);
    box(ui->CheckBoxICPPadrao, &SettingsValues::icpPadrao);
    box(ui->ChkBoxManterAba, &SettingsValues::manterAba);
    box(ui->ChkBoxJanelaFrente, &SettingsValues::janelaFrente);
    connect(m_filtro, &QButtonGroup::idClicked, this, [this](int id) { change([id](SettingsValues &v) { v.tipoFiltroIntegral = id; }); });
    connect(m_freqVel, &QButtonGroup::idClicked, this, [this](int id) { change([id](SettingsValues &v) { v.freqVel = id; }); });
    connect(m_icones, &QButtonGroup::idClicked, this, [this](int id) { change([id](SettingsValues &v) { v.iconesLaterias = id; }); });
    connect(m_posicaoMenu, &QButtonGroup::idClicked, this, [this](int id) { change([id](SettingsValues &v) { v.posicaoMenu = id; }); });
    // activated reports a choice made by the user, so restoring the index after a language change
    // stores nothing.
    connect(ui->CmbBoxPrefLinhas, &QComboBox::activated, this, [this](int i) { change([i](SettingsValues &v) { v.linhaEspectro = i; }); });
    auto text = [this](QLineEdit *edit, QString SettingsValues::*field) {
        // textEdited ignores texts set by the program. The text is stored trimmed but otherwise as
        // typed, without a check that it is a number.
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &t) { change([field, t](SettingsValues &v) { v.*field = t.trimmed(); }); });
    };
    text(ui->NumFreqIntegralPreferencial, &SettingsValues::filtroIntegralPreferencial);
    text(ui->NumIOSensiPadrao, &SettingsValues::sensiPadrao);
    connect(ui->NumIOFreqIniCPB, &QLineEdit::textEdited, this, [this](const QString &t) {
        // Either decimal sign may be typed and becomes the one of the locale: with a decimal
        // point, "10,5" turns into "10.5". One character replaces one, so the cursor position
        // stays valid; setText would otherwise move the cursor to the end. It does not emit
        // textEdited, so the handler does not call itself.
        const QChar sep = QLocale().decimalPoint().at(0);
        QString fixed = t;
        fixed.replace(QLatin1Char(','), sep).replace(QLatin1Char('.'), sep);
        if (fixed != t) {
            const int pos = ui->NumIOFreqIniCPB->cursorPosition();
            ui->NumIOFreqIniCPB->setText(fixed);
            ui->NumIOFreqIniCPB->setCursorPosition(pos);
        }
    });

    // Gráficos
    const std::pair<QToolButton *, quint32 SettingsValues::*> colours[] = {
        {ui->ColorEditFundoGrafico, &SettingsValues::fundoGrafico}, {ui->ColorEditlinha, &SettingsValues::corLinha},
        {ui->ColorEditFundoTexto, &SettingsValues::fundoTexto},     {ui->ColorEditCursor1, &SettingsValues::cursor1},
        {ui->ColorEditCursor2, &SettingsValues::cursor2},           {ui->ColorEditCursor3, &SettingsValues::cursor3}};
    // The structured bindings are copied into named captures because the lambda outlives this loop
    // and its array.
    for (const auto &[button, field] : colours)
        connect(button, &QToolButton::clicked, this, [this, button = button, field = field] { chooseColour(button, field); });
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->CheckBoxMostraFigura), static_cast<QAbstractButton *>(ui->RadioButtonFiguraCanto),
                               static_cast<QAbstractButton *>(ui->RadioButtonFiguraNoFundo)})
        connect(b, &QAbstractButton::clicked, this, [this] {
            // Position buttons first, then both picture flags together, whichever of the three
            // buttons was clicked.
            updateFiguraButtons();
            change([this](SettingsValues &v) {
                v.mostraFigura = ui->CheckBoxMostraFigura->isChecked();
                v.figuraNoCanto = ui->RadioButtonFiguraCanto->isChecked();
            });
        });
    connect(ui->BitBtnBuscaImagem, &QPushButton::clicked, this, &TFrmPreferencias::BitBtnBuscaImagemClick);
    // Choosing another size starts again from the original picture, so repeated changes do not add
    // up losses.
    connect(m_tamanhoFigura, &QButtonGroup::idClicked, this, [this] { SizePicture(); });

    // Comando Externo
    connect(ui->ChkBoxHabilitaComandoExt, &QCheckBox::clicked, this, [this](bool on) {
        // The switch takes effect in the running triggers at once; the setting is for the next
        // start.
        if (FormMain)
            FormMain->triggers().setComandoExtEnabled(on);
        change([on](SettingsValues &v) { v.habilitaComandoExt = on; });
    });
    connect(ui->BtnCriaArqComando, &QPushButton::clicked, this, &TFrmPreferencias::BtnCriaArqComandoClick);

    // login
    connect(ui->MaskEditSenha, &QLineEdit::textChanged, this, &TFrmPreferencias::MaskEditSenhaChange);
    connect(m_loginWorker, &LoginWorker::levelReady, this, [this](quint64 request, int level) {
        // Results can arrive after the text has changed again. Just the answer to the latest
        // request counts; an older one is dropped.
        if (request == m_loginRequest)
            Set_Usuario(level);
    });
    connect(ui->ComboBoxUsuario, &QComboBox::activated, this, &TFrmPreferencias::ComboBoxUsuarioChange);
    // Fires for changes by the program too, which is why fillGrid and the cell handler block the
    // grid while they write.
    connect(ui->GridSenhas, &QTableWidget::cellChanged, this, &TFrmPreferencias::GridSenhasEditCellDone);
    connect(ui->GridSenhas, &QTableWidget::currentCellChanged, this, &TFrmPreferencias::updateRemoveButton);
    connect(ui->BtnAddSenha, &QToolButton::clicked, this, &TFrmPreferencias::BtnAddSenhaClick);
    connect(ui->BtnRemoveSenha, &QToolButton::clicked, this, &TFrmPreferencias::BtnRemoveSenhaClick);
    connect(ui->BtnSaveSenha, &QToolButton::clicked, this, &TFrmPreferencias::BtnSaveSenhaClick);
    connect(m_passwordSaver, &PasswordSaver::finished, this, &TFrmPreferencias::passwordsSaved);
}

void TFrmPreferencias::chooseColour(QToolButton *button, quint32 SettingsValues::*field)
{
    if (!store())
        return;
    const QColor now = WinColor::toColor(store()->values().*field);
    // The dialog works with plain RGB, so the mask drops the alpha byte of the current colour. An
    // empty result means no choice was made, and the setting stays.
    const std::optional<quint32> rgb = Prompter::instance().colour(tr("Cor"), now.rgb() & 0xFFFFFFu);
    if (!rgb)
        return;
    // Converted back to the stored number format before it is written; loadColours then redraws
    // the buttons from the settings.
    change([&](SettingsValues &v) { v.*field = WinColor::fromColor(QColor::fromRgb(*rgb)); });
    loadColours();
    (void)button;
}

// Applies a new data folder in the order of its checks: unchanged text ends silently, a busy
// program restores the old folder, and a folder that does not exist is refused with its text left
// in the edit. After that the model gets the folder, the main settings apply it, and the settings
// are updated last.
void TFrmPreferencias::DirectoryEditBaseChange()
{
    if (!FormMain)
        return;
    MainModel *model = FormMain->model();
    const QString chosen = SettingsFile::withTrailingSlash(ui->DirectoryEditBase->text().trimmed());
    // Both sides are compared with a trailing slash, so typing the same folder without it is no
    // change.
    if (chosen == model->DiretorioBase)
        return;
    if (model->busy() || FormMain->folders().folderWalksRunning()) {
        // Not while a reading, a backup or a folder walk is using the base folder.
        const QSignalBlocker block(ui->DirectoryEditBase);
        ui->DirectoryEditBase->setText(model->DiretorioBase);
        showMessage(tr("O ZUNO está ocupado; o diretório de dados não foi alterado."));
        return;
    }
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir()) {
        showMessage(tr("Defina um Diretório de Dados"));
        return;
    }
    // The model has to hold the new folder before DefDirBase is called. What goes into the
    // settings is read from the model afterwards.
    model->DiretorioBase = chosen;
    FormMain->mainSettings().DefDirBase();
    change([&](SettingsValues &v) {
        v.diretorioBase = model->DiretorioBase;
        v.diretorioBaseAusente.clear();
    });
}

// Handles the backup folder first, since that needs just the settings, and then the alarm folder,
// which needs the main window. The backup path is stored as typed and checked when the window
// closes.
void TFrmPreferencias::DirectoryEditAlarmesChange()
{
    const QString backup = ui->DirectoryBackup->text().trimmed();
    if (store() && store()->values().diretorioBackup != backup)
        change([&](SettingsValues &v) { v.diretorioBackup = backup; });
    if (!FormMain)
        return;
    MainModel *model = FormMain->model();
    const QString typed = ui->DirectoryEditAlarmes->text().trimmed();
    // An empty edit stands for the data folder, so the comparison and the move question use that
    // folder.
    const QString chosen = typed.isEmpty() ? model->DiretorioBase : typed;
    if (SettingsFile::withTrailingSlash(chosen) == SettingsFile::withTrailingSlash(model->diretorioBaseAlarmes()))
        return;
    // The question appears when alarm files would have to move. Any answer but yes puts the folder
    // in use back into the edit and changes nothing.
    if (SummaryFolder::moveNeeded(model->DiretorioBase, model->diretorioBaseAlarmes(), chosen)
        && Prompter::instance().question(QStringLiteral("ATENÇÃO"),
                                         tr("Os arquivos de alarme serão movidos de %1 para %2. Continuar?")
                                             .arg(model->DiretorioBase, chosen))
               != Prompter::Button::Yes) {
        const QSignalBlocker block(ui->DirectoryEditAlarmes);
        ui->DirectoryEditAlarmes->setText(model->DiretorioBaseAlarmes);
        return;
    }
    // Passes the typed text, not the replacement, so an empty edit is handed over as empty.
    FormMain->mainSettings().changeSummaryFolder(typed);
    {
        const QSignalBlocker block(ui->DirectoryEditAlarmes);
        // Shows the folder as the model holds it after the change, which need not match the typed
        // text letter for letter.
        ui->DirectoryEditAlarmes->setText(model->DiretorioBaseAlarmes);
    }
    change([&](SettingsValues &v) { v.diretorioBaseAlarmes = model->DiretorioBaseAlarmes; });
}

void TFrmPreferencias::modelSplitterMoved(QSplitter *splitter, int SettingsValues::*field)
{
    // Stores a percentage rather than pixels, so the division does not depend on the size of this
    // small model.
    const int pc = percentOf(splitter);
    change([&](SettingsValues &v) { v.*field = pc; });
}

void TFrmPreferencias::applyModelOrientation()
{
    // Qt::Vertical stacks the panes one above the other. Just the V buttons are read; a pair with
    // V unchecked is horizontal.
    ui->SplitterOpEsquerdo->setOrientation(ui->RadioButtonJanOpEsqV->isChecked() ? Qt::Vertical : Qt::Horizontal);
    ui->SplitterOpCentral->setOrientation(ui->RadioButtonJanOpCentV->isChecked() ? Qt::Vertical : Qt::Horizontal);
    ui->SplitterOpDireito->setOrientation(ui->RadioButtonJanOpDirV->isChecked() ? Qt::Vertical : Qt::Horizontal);
}

void TFrmPreferencias::updateFiguraButtons()
{
    // The position of the picture can be chosen while the picture is shown; the choice itself is
    // kept when it is hidden.
    const bool shown = ui->CheckBoxMostraFigura->isChecked();
    ui->RadioButtonFiguraCanto->setEnabled(shown);
    ui->RadioButtonFiguraNoFundo->setEnabled(shown);
}

void TFrmPreferencias::BitBtnBuscaImagemClick()
{
    const QString folder = FormMain ? FormMain->pastaSelecionada() : QString();
    const QString file = Prompter::instance().openFileName(tr("Figuras"), folder, tr("Figuras") + QStringLiteral("|*.bmp"));
    if (file.isEmpty())
        return;
    // Remembers the picture as chosen, so that SizePicture can later make another size from it.
    EnderFiguraOriginal = file;
    ui->RdGroupTamanhoFigura->setEnabled(QFileInfo(file).isFile());
    SizePicture();
}

// Makes the copy used in the graphs from the original picture and stores its path. True when a
// copy was made. Without a picture chosen in this window it does nothing, so a new size does not
// affect a picture stored earlier. Preview and setting change after the copy succeeded, so a
// failure leaves the old picture in force.
bool TFrmPreferencias::SizePicture()
{
    if (!store() || EnderFiguraOriginal.isEmpty())
        return false;
    // Reads the dimensions without decoding the whole picture; an unreadable or missing file gives
    // an invalid size.
    const QSize size = QImageReader(EnderFiguraOriginal).size();
    if (!size.isValid())
        return false;   // not a picture: nothing changes (picture errors are not reported)
    const bool sized = PreferencesRules::pictureIsSized(size.width(), size.height());
    const int side = PreferencesRules::pictureSide(m_tamanhoFigura->checkedId());
    const QString folder = store()->settingsFolder();
    const QString target = PreferencesRules::pictureTarget(folder, EnderFiguraOriginal, false);
    if (!SalvaImagemRedimensionada(EnderFiguraOriginal, target, side, side, false))
        return false;
    // The copy was requested under the plain target name, while the path shown and stored also
    // depends on whether the original counts as sized. The naming here and in
    // SalvaImagemRedimensionada must therefore agree.
    const QString written = PreferencesRules::pictureTarget(folder, EnderFiguraOriginal, sized);
    ui->ImageBuscaFigura->setPixmap(QPixmap(written));
    change([&](SettingsValues &v) { v.figuraGrafico = written; });
    return true;
}

bool TFrmPreferencias::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == ui->LabelFonte || watched == ui->GroupBoxFonte)) {
        LabelFonteDblClick();
        // The double click is consumed; other events go on to the base class.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmPreferencias::LabelFonteDblClick()
{
    const std::optional<Prompter::FontChoice> font =
        Prompter::instance().font(tr("Fonte"), Prompter::FontChoice{fontName(), fontSize()});
    if (!font)
        return;
    // Name and size go in together, so listeners never see a new name with an old size.
    change([&](SettingsValues &v) {
        v.gridFontMames = font->family;
        v.gridFontSizes = font->pointSize;
    });
    ui->LabelFonte->setText(font->family);
    ui->LabelFonte->setFont(QFont(font->family, font->pointSize));
    // the machine register and the report grids take it too; one that is missing is skipped
    const QFont gridFont(font->family, font->pointSize);
    // These windows may not have been created yet.
    if (FrmCadMaquina)
        FrmCadMaquina->fitGridFont(gridFont);
    if (FrmArquivos && FrmArquivos->report())
        FrmArquivos->report()->fitGridFont(gridFont);
}

void TFrmPreferencias::BtnCriaArqComandoClick()
{
    MainStateView *state = MainStateView::instance();
    if (!state)
        return;
    QString error;
    // The command file is made from the current data folder and configuration name; nothing is
    // shown on success.
    if (!ExternalCommand::create(state->diretorioBase(), state->nomeConfig(), &error))
        showMessage(error);
}

// Reloads the controls on every show, so settings changed elsewhere while the window was hidden
// appear.
void TFrmPreferencias::showEvent(QShowEvent *event)
{
    if (store()) {
        // An empty font name or a size below five is repaired in the settings before the load, so
        // the label shows what is stored: a size of 3 becomes 5. It is written directly, without
        // change(), so listeners are not told.
        SettingsValues &v = store()->values();
        if (v.gridFontMames.trimmed().isEmpty())
            v.gridFontMames = QStringLiteral("Arial");
        if (v.gridFontSizes < 5)
            v.gridFontSizes = 5;
    }
    SetIniPreferencias();
    QWidget::showEvent(event);
}

// Checks the three folders in use, then saves the preferences. A failed check reports its folder
// and keeps the window open. A failed save is reported too, but the window closes all the same and
// the changed values stay in memory.
void TFrmPreferencias::closeEvent(QCloseEvent *event)
{
    MainStateView *state = MainStateView::instance();
    const QString base = state ? state->diretorioBase() : (store() ? store()->values().diretorioBase : QString());
    // Without the shared state the alarm folder is taken to be the data folder.
    const QString summary = state ? state->diretorioBaseAlarmes() : base;
    const QString backup = store() ? store()->values().diretorioBackup : QString();
    switch (PreferencesRules::checkFolders(base, summary, backup)) {
    case PreferencesRules::FolderProblem::Dados:
        showMessage(tr("Defina um Diretório de Dados"));
        event->ignore();
        return;
    case PreferencesRules::FolderProblem::Alarmes:
        showMessage(tr("Defina um Diretório de Alarmes"));
        event->ignore();
        return;
    case PreferencesRules::FolderProblem::Backup:
        showMessage(tr("Defina um Diretório de Backup"));
        event->ignore();
        return;
    case PreferencesRules::FolderProblem::None:
        break;
    }
    QString error;
    // The main window saves through its own settings section; alone, the store is saved directly,
    // and having no store counts as saved.
    const bool saved = FormMain ? FormMain->mainSettings().SalvaPreferencias(&error) : (!store() || store()->save(&error));
    if (!saved)
        showMessage(tr("As preferências não foram gravadas: %1").arg(error));
    event->accept();
}

void TFrmPreferencias::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi rewrites the list entries and the font label from the form, so the choice
        // and the font name are kept here and put back after it.
        const int linhas = ui->CmbBoxPrefLinhas->currentIndex();
        const QString texto = ui->LabelFonte->text();
        ui->retranslateUi(this);
        {
            const QSignalBlocker block(ui->CmbBoxPrefLinhas);
            ui->CmbBoxPrefLinhas->setCurrentIndex(linhas);
        }
        ui->LabelFonte->setText(texto);
        // The level words and the headers are translated when the grid is filled, so it is filled
        // again from m_login.
        fillGrid();
    }
    QWidget::changeEvent(event);
}

// ---- login -------------------------------------------------------------------------------

QString TFrmPreferencias::enderSenha() const
{
    // The path held by the running program comes first, then the file in the settings folder. With
    // neither the path is empty, and loadPasswords reads nothing.
    if (MainStateView *state = MainStateView::instance(); state && !state->enderSenha().isEmpty())
        return state->enderSenha();
    return store() && !store()->settingsFolder().isEmpty() ? SettingsFile::senhaPath(store()->settingsFolder()) : QString();
}

void TFrmPreferencias::loadPasswords()
{
    const QString path = enderSenha();
    QString error;
    // Zero stands for no request being waited for, so a late answer no longer matches.
    m_loginRequest = 0;   // a level still being computed belongs to the old list
    // Just a damaged file is reported; other outcomes go on with what m_login then holds.
    if (!path.isEmpty() && m_login.load(path, &error) == UserLogin::LoadStatus::Damaged)
        Prompter::instance().warning(QStringLiteral("ATENÇÃO"), error);
    fillGrid();
    fillUsers();
    ui->GridSenhas->setVisible(false);
}

void TFrmPreferencias::fillGrid()
{
    // Without the block each cell set here would come back through GridSenhasEditCellDone and be
    // written into m_login, and a name would refill the user list as well.
    const QSignalBlocker block(ui->GridSenhas);
    QTableWidget *g = ui->GridSenhas;
    g->setHorizontalHeaderLabels({tr("Nível"), tr("Nome"), tr("Senha")});
    g->setRowCount(m_login.count());
    for (int r = 0; r < m_login.count(); ++r) {
        const UserLogin::Row &row = m_login.row(r);
        // A known level word is shown translated; an unknown one is shown as it stands. The stored
        // word is kept in the item either way.
        auto *nivel = new QTableWidgetItem(UserLogin::levelOf(row.nivel) != 0 ? tr(row.nivel.toLatin1().constData()) : row.nivel);
        nivel->setData(kCanonico, row.nivel);
        if (r == 0)
            nivel->setFlags(nivel->flags() & ~Qt::ItemIsEditable);
        g->setItem(r, 0, nivel);
        g->setItem(r, 1, new QTableWidgetItem(row.nome));
        // No typed text is attached, so the cell handler does not take the mask for a new
        // password.
        g->setItem(r, 2, new QTableWidgetItem(mascara(row.senha)));
    }
    g->resizeColumnsToContents();
    g->resizeRowsToContents();
    // The current row can change while the grid is blocked, so the button is updated by hand.
    updateRemoveButton();
}

void TFrmPreferencias::fillUsers()
{
    // The refill is not a choice by the user. It selects the first user again, also after a
    // rename.
    const QSignalBlocker block(ui->ComboBoxUsuario);
    ui->ComboBoxUsuario->clear();
    ui->ComboBoxUsuario->addItems(m_login.userNames());
    ui->ComboBoxUsuario->setCurrentIndex(0);
}

// Runs on every change of the text. Nobody is logged in while the text is checked; the hash
// rounds run on a worker thread and only the newest text's level is applied, so typing never
// waits for them.
void TFrmPreferencias::MaskEditSenhaChange()
{
    // Log out before asking for the new check, so the rights of an earlier password do not last
    // while the worker computes.
    if (m_level != UserLogin::Nenhum)
        Set_Usuario(UserLogin::Nenhum);
    // The user is passed as a position in the list, so the list must keep the order of
    // m_login.userNames().
    m_loginRequest = m_loginWorker->request(m_login, ui->ComboBoxUsuario->currentIndex(), ui->MaskEditSenha->text());
}

void TFrmPreferencias::ComboBoxUsuarioChange()
{
    // The list always needs a user, as its position goes to the login check.
    if (ui->ComboBoxUsuario->currentIndex() < 0)
        ui->ComboBoxUsuario->setCurrentIndex(0);
    m_loginRequest = 0;   // a level still being computed was for the user chosen before
    ui->MaskEditSenha->clear();
}

// The single place where the login level changes: it updates the mark, the password controls and
// the shared state together. The user's name is passed on just while somebody is logged in.
void TFrmPreferencias::Set_Usuario(int level)
{
    m_level = level;
    ui->btnSenhaOk->setVisible(level != 0);
    updatePasswordEditing();
    if (MainStateView *state = MainStateView::instance())
        state->setUsuario(level, level != 0 ? ui->ComboBoxUsuario->currentText() : QString());
}

void TFrmPreferencias::updatePasswordEditing()
{
    const bool admin = m_level == UserLogin::Administrador;
    // While a save runs the administrator still sees the grid but cannot edit it, so the list does
    // not change under the save.
    const bool editable = admin && !m_passwordSaver->busy();
    ui->BtnSaveSenha->setEnabled(editable);
    ui->BtnAddSenha->setEnabled(editable);
    ui->GridSenhas->setVisible(admin);
    ui->GridSenhas->setEnabled(editable);
    updateRemoveButton();
}

void TFrmPreferencias::updateRemoveButton()
{
    // the administrator's row stays: removing it would make the next user the administrator
    ui->BtnRemoveSenha->setEnabled(m_level == UserLogin::Administrador && !m_passwordSaver->busy()
                                   && m_login.canRemove(ui->GridSenhas->currentRow()));
}

// Takes an edited cell into m_login; the password file itself changes when the save button is
// pressed.
void TFrmPreferencias::GridSenhasEditCellDone(int row, int column)
{
    QTableWidgetItem *item = ui->GridSenhas->item(row, column);
    if (!item)
        return;
    if (column == 0) {
        // Takes the stored word, not the translated text in the cell, so the file does not depend
        // on the language.
        m_login.setNivel(row, item->data(kCanonico).toString());
    } else if (column == 1) {
        m_login.setNome(row, item->text());
        // The login list shows the names, so a rename has to appear there too.
        fillUsers();
    } else if (column == 2) {
        // only a typed password changes it; the mask shown in the cell is no password
        if (!item->data(kSenhaDigitada).isValid())
            return;
        // Read before the role is cleared below. The block keeps the clearing and the new mask
        // from calling this handler again.
        m_login.setSenha(row, item->data(kSenhaDigitada).toString());
        const QSignalBlocker block(ui->GridSenhas);
        // The typed password does not stay in the grid once m_login has it, and the next report
        // for this cell is recognised as no new entry.
        item->setData(kSenhaDigitada, QVariant());
        // The mask follows what m_login now holds, so it is empty if no password is stored.
        item->setText(mascara(m_login.row(row).senha));
    }
    const QSignalBlocker block(ui->GridSenhas);
    ui->GridSenhas->resizeColumnsToContents();
}

void TFrmPreferencias::BtnAddSenhaClick()
{
    // The row is added in memory; grid and login list are rebuilt from m_login so that their row
    // numbers stay the same as its own.
    m_login.addRow();
    fillGrid();
    fillUsers();
}

void TFrmPreferencias::BtnRemoveSenhaClick()
{
    // Tested here as well as by the button's state, since there may be no current row.
    const int row = ui->GridSenhas->currentRow();
    if (!m_login.canRemove(row))
        return;
    const QString text = tr("Remover Linha") + QLatin1Char('\n') + QLatin1Char('"') + m_login.row(row).nome
                         + QStringLiteral("\" ?");
    if (Prompter::instance().question(QStringLiteral("ATENÇÃO"), text) != Prompter::Button::Yes)
        return;
    m_login.removeRow(row);
    fillGrid();
    fillUsers();
}

// The hash rounds run on a worker; the list stays as it is (editing waits) until the file is
// written. Closing the window meanwhile hides it and the save goes on; the program's end waits
// for it.
void TFrmPreferencias::BtnSaveSenhaClick()
{
    // When the save does not start, the controls stay as they are.
    if (!m_passwordSaver->start(m_login, enderSenha()))
        return;
    // Called after the start because it reads busy() to disable editing.
    updatePasswordEditing();
}

void TFrmPreferencias::passwordsSaved()
{
    if (m_passwordSaver->ok())
        m_login = m_passwordSaver->saved();
    else
        showMessage(tr("As senhas não foram gravadas: %1").arg(m_passwordSaver->error()));
    fillGrid();
    // Editing is enabled again from busy(), which must already be false when finished arrives.
    updatePasswordEditing();
}
