/*
 * Lets the user edit a table of files to be read at intervals, run it, follow the results and set
 * up mail notices. The model holds the rows, the font and the mail settings; the runner works on
 * that same model, and the widgets write into it through their signals. Loading goes the other
 * way: the file replaces the model's document, then the widgets are filled from it with their
 * signals blocked. A run starts when BtnPlay goes down, by hand or from startFromFile(), and needs
 * a table without unsaved changes. The runner answers through signals for status rows, mail state
 * and its stopping.
 */
#include "routes/ui/TfrmAgendador.h"

#include "platform/core/json/JsonFile.h"
#include "ui_TfrmAgendador.h"

#include "common/core/Codecs.h"
#include "common/core/StoredPath.h"
#include "common/iface/MainState.h"
#include "common/iface/RouteHost.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/scheduler/ScheduleEstimate.h"
#include "routes/ui/ScheduleDelegate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmAgendador *frmAgendador = nullptr;

namespace {

QToolButton *toolButton(QWidget *parent, const char *name, bool checkable = false)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCheckable(checkable);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QLineEdit *labeledEdit(QFormLayout *form, QWidget *parent, const char *name, QLabel **label)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    *label = new QLabel(parent);
    form->addRow(*label, edit);
    return edit;
}

} // namespace

// The null clock makes the other constructor create one of its own.
TfrmAgendador::TfrmAgendador(QWidget *parent) : TfrmAgendador(parent, nullptr) {}

TfrmAgendador::TfrmAgendador(QWidget *parent, const SchedulerClock *clock)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmAgendador>())
{
    // Only a clock created here belongs to the window; one passed in remains the caller's.
    if (!clock) {
        m_ownClock = std::make_unique<SystemSchedulerClock>();
        clock = m_ownClock.get();
    }
    // Has to exist before build(), which connects the runner's signals and already asks its engine
    // for the remaining time.
    m_runner = std::make_unique<SchedulerRunner>(m_model, *clock);
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    build();
    retranslate();
    frmAgendador = this;
    AlarmSink::setInstance(m_runner.get());
}

TfrmAgendador::~TfrmAgendador()
{
    // The runner is destroyed with the members, after this body, so the global pointer to it must
    // go first. Both globals are compared before clearing, so that another window's registration
    // survives.
    if (AlarmSink::instance() == m_runner.get())
        AlarmSink::setInstance(nullptr);
    if (frmAgendador == this)
        frmAgendador = nullptr;
}

void TfrmAgendador::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBarAgenda"));
    tlbtnAdicionar = toolButton(this, "tlbtnAdicionar");
    tlbtnRemover = toolButton(this, "tlbtnRemover");
    tlbtnSalvar = toolButton(this, "tlbtnSalvar");
    tlbtnAbrir = toolButton(this, "tlbtnAbrir");
    tlbtnLerAgora = toolButton(this, "tlbtnLerAgora");
    tlbtnFont = toolButton(this, "tlbtnFont");
    BtnHelpAgenda = toolButton(this, "BtnHelpAgenda", true);
    BtnLimpaStatus = toolButton(this, "BtnLimpaStatus");
    BtnCopiaStatus = toolButton(this, "BtnCopiaStatus");
    BtnPlay = new QPushButton(this);
    BtnPlay->setObjectName(QStringLiteral("BtnPlay"));
    BtnPlay->setCheckable(true);
    for (QWidget *w : std::initializer_list<QWidget *>{tlbtnAdicionar, tlbtnRemover, tlbtnSalvar, tlbtnAbrir, BtnPlay,
                                                       tlbtnLerAgora, tlbtnFont, BtnHelpAgenda})
        bar->addWidget(w);
    // A widget on a tool bar is shown and hidden through its action.
    m_statusActions = {bar->addWidget(BtnLimpaStatus), bar->addWidget(BtnCopiaStatus)};
    layout->addWidget(bar);

    pnlHelpAgenda = new QGroupBox(this);
    pnlHelpAgenda->setObjectName(QStringLiteral("pnlHelpAgenda"));
    auto *help = new QVBoxLayout(pnlHelpAgenda);
    lblHelp1 = new QLabel(pnlHelpAgenda);
    lblHelp2 = new QLabel(pnlHelpAgenda);
    lblHelp3 = new QLabel(pnlHelpAgenda);
    help->addWidget(lblHelp1);
    help->addWidget(lblHelp2);
    help->addWidget(lblHelp3);
    pnlHelpAgenda->hide();
    layout->addWidget(pnlHelpAgenda);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    GridAgenda = new QTableView(PageControl);
    GridAgenda->setObjectName(QStringLiteral("GridAgenda"));
    GridAgenda->setModel(&m_model);
    // The delegate is a child of the grid and is deleted with it; the view does not own the model,
    // which is a member of the window.
    GridAgenda->setItemDelegate(new ScheduleDelegate(GridAgenda));
    GridAgenda->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    GridAgenda->setSelectionBehavior(QAbstractItemView::SelectItems);
    GridAgenda->setSelectionMode(QAbstractItemView::SingleSelection);
    PageControl->addTab(GridAgenda, QString());

    // The single row is the empty one that addStatusRow() fills first, and it writes eight cells
    // to match the eight columns.
    StringGridStatus = new QTableWidget(1, 8, PageControl);
    StringGridStatus->setObjectName(QStringLiteral("StringGridStatus"));
    StringGridStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridStatus->verticalHeader()->hide();
    PageControl->addTab(StringGridStatus, QString());

    auto *mail = new QWidget(PageControl);
    mail->setObjectName(QStringLiteral("TabNotificacoes"));
    auto *form = new QFormLayout(mail);
    lbledtSMTPHost = labeledEdit(form, mail, "lbledtSMTPHost", &lblSMTPHost);
    lbledtPorta = labeledEdit(form, mail, "lbledtPorta", &lblPorta);
    cmbSeguranca = new QComboBox(mail);
    cmbSeguranca->setObjectName(QStringLiteral("cmbSeguranca"));
    // The position in this list fixes the index under which retranslate() sets the text. The enum
    // value travels as item data, so the model and the loading of the fields never depend on the
    // position.
    for (SmtpMail::Security sec : {SmtpMail::Security::ImplicitTls, SmtpMail::Security::StartTlsRequired,
                                   SmtpMail::Security::None})
        cmbSeguranca->addItem(QString(), int(sec));
    lblSeguranca = new QLabel(mail);
    form->addRow(lblSeguranca, cmbSeguranca);
    lbledtUsuario = labeledEdit(form, mail, "lbledtUsuario", &lblUsuario);
    lbledtSenha = labeledEdit(form, mail, "lbledtSenha", &lblSenha);
    lbledtSenha->setEchoMode(QLineEdit::Password);
    lbledtDestinatario = labeledEdit(form, mail, "lbledtDestinatario", &lblDestinatario);
    chckbxAutenticacao = new QCheckBox(mail);
    chckbxAutenticacao->setObjectName(QStringLiteral("chckbxAutenticacao"));
    CheckBoxSalvarSenha = new QCheckBox(mail);
    CheckBoxSalvarSenha->setObjectName(QStringLiteral("CheckBoxSalvarSenha"));
    CheckBoxEnviaremail = new QCheckBox(mail);
    CheckBoxEnviaremail->setObjectName(QStringLiteral("CheckBoxEnviaremail"));
    BtnEnviaEmailTeste = new QPushButton(mail);
    BtnEnviaEmailTeste->setObjectName(QStringLiteral("BtnEnviaEmailTeste"));
    StatusEmail = new QLabel(mail);
    StatusEmail->setObjectName(QStringLiteral("StatusEmail"));
    for (QWidget *w : std::initializer_list<QWidget *>{chckbxAutenticacao, CheckBoxSalvarSenha, CheckBoxEnviaremail,
                                                       BtnEnviaEmailTeste, StatusEmail})
        form->addRow(w);
    PageControl->addTab(mail, QString());
    layout->addWidget(PageControl);

    loadEmailFields();

    // Table
    connect(tlbtnAdicionar, &QToolButton::clicked, this, [this] {
        // The new row gets its remaining time at once instead of waiting for an edit or a run.
        const int row = m_model.addRow();
        m_runner->engine().CalculaRestante(row);
    });
    connect(tlbtnRemover, &QToolButton::clicked, this, &TfrmAgendador::tlbtnRemoverClick);
    connect(tlbtnSalvar, &QToolButton::clicked, this, &TfrmAgendador::Salvar);
    connect(tlbtnAbrir, &QToolButton::clicked, this, &TfrmAgendador::tlbtnAbrirClick);
    connect(tlbtnLerAgora, &QToolButton::clicked, this, [this] {
        // With no current cell the first row is read.
        m_runner->engine().readNow(GridAgenda->currentIndex().isValid() ? GridAgenda->currentIndex().row() : 0);
    });
    connect(tlbtnFont, &QToolButton::clicked, this, &TfrmAgendador::tlbtnFontClick);
    connect(BtnHelpAgenda, &QToolButton::toggled, pnlHelpAgenda, &QWidget::setVisible);
    // Connected to toggled and not to clicked, so that setChecked() in startFromFile() starts a
    // run just as a click does. The price is that each place that only resets the button has to
    // block its signals.
    connect(BtnPlay, &QPushButton::toggled, this, &TfrmAgendador::BtnPlayClick);
    connect(GridAgenda, &QTableView::doubleClicked, this, &TfrmAgendador::GridAgendaDblClick);
    connect(PageControl, &QTabWidget::currentChanged, this, &TfrmAgendador::PageControlChange);
    connect(&m_model, &ScheduleModel::rowEdited, this, [this](int row) {
        ScheduleRow &r = m_model.rows()[std::size_t(row)];
        // A row whose file does not exist cannot take part.
        if (r.ativo && (r.arquivo.isEmpty() || !QFileInfo(StoredPath::resolveInside(diretorioBase(), r.arquivo).path).isFile())) {
            // The flag is changed directly in the row, past the model's editing interface, so the
            // view learns of it only through the dataChanged emitted here by hand.
            r.ativo = false;
            emit m_model.dataChanged(m_model.index(row, 0), m_model.index(row, 0));
        }
        m_runner->engine().CalculaRestante(row);
        GridAgenda->resizeColumnsToContents();
    });

    // Run
    connect(m_runner.get(), &SchedulerRunner::statusRowAdded, this, &TfrmAgendador::addStatusRow);
    connect(m_runner.get(), &SchedulerRunner::emailStatus, StatusEmail, &QLabel::setText);
    connect(m_runner.get(), &SchedulerRunner::stopped, this, &TfrmAgendador::agendadorParou);
    connect(BtnLimpaStatus, &QToolButton::clicked, this, &TfrmAgendador::limpaStatus);
    connect(BtnCopiaStatus, &QToolButton::clicked, this, &TfrmAgendador::copiaStatus);

    // Notices
    connect(lbledtSMTPHost, &QLineEdit::textChanged, this, [this](const QString &t) { m_model.email().host = t; });
    connect(lbledtPorta, &QLineEdit::textChanged, this, [this](const QString &t) { m_model.email().porta = t; });
    connect(lbledtUsuario, &QLineEdit::textChanged, this, [this](const QString &t) { m_model.email().usuario = t; });
    connect(lbledtSenha, &QLineEdit::textChanged, this, [this](const QString &t) { m_model.email().senha = t; });
    connect(lbledtDestinatario, &QLineEdit::textChanged, this, [this](const QString &t) { m_model.email().destino = t; });
    connect(chckbxAutenticacao, &QCheckBox::toggled, this, [this](bool on) { m_model.email().autentica = on; });
    connect(cmbSeguranca, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_model.email().seguranca = SmtpMail::Security(cmbSeguranca->itemData(i).toInt());
    });
    connect(CheckBoxSalvarSenha, &QCheckBox::toggled, this, [this](bool on) { m_model.email().salvaSenha = on; });
    // clicked is emitted for the user's action and not for setChecked(), so the checks with their
    // message boxes do not run when a file is loaded.
    connect(CheckBoxEnviaremail, &QCheckBox::clicked, this, &TfrmAgendador::CheckBoxEnviaremailClick);
    connect(BtnEnviaEmailTeste, &QPushButton::clicked, this, &TfrmAgendador::BtnEnviaEmailTesteClick);

    // The table font of the settings until a schedule file brings its own.
    if (const SettingsStore *store = SettingsStore::instance()) {
        const SettingsValues &v = store->values();
        m_model.setFont(v.agendadorFonteName, v.agendadorFonteSize);
        applyFont(QFont(v.agendadorFonteName, v.agendadorFonteSize));
    }
    // Reading on demand from the tool bar is offered only during a run; BtnPlayClick() switches
    // the button along with the state.
    tlbtnLerAgora->setEnabled(false);
    // The tabs were added before currentChanged was connected, so the handler is called once by
    // hand to hide the status buttons on the first tab.
    PageControlChange(0);
    m_runner->engine().CalculaRestante(0);
    GridAgenda->resizeColumnsToContents();
}

void TfrmAgendador::retranslate()
{
    setWindowTitle(tr("Agenda de Medidas"));
    tlbtnAdicionar->setText(tr("Adicionar"));
    tlbtnRemover->setText(tr("Remover"));
    tlbtnSalvar->setText(tr("Salvar"));
    tlbtnAbrir->setText(tr("Abrir"));
    tlbtnLerAgora->setText(tr("Ler Agora"));
    tlbtnFont->setText(tr("Fonte"));
    tlbtnFont->setToolTip(tr("Tamanho dos caracteres"));
    BtnHelpAgenda->setText(tr("Ajuda "));
    BtnLimpaStatus->setText(tr("Limpar histórico"));
    BtnCopiaStatus->setText(tr("Copiar"));
    // Text and icon follow the button's state, so a change of language during a run keeps showing
    // the pause.
    BtnPlay->setText(BtnPlay->isChecked() ? tr("Pausa") : tr("Inicia"));
    BtnPlay->setIcon(style()->standardIcon(BtnPlay->isChecked() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    pnlHelpAgenda->setTitle(tr("Funções da Agenda"));
    lblHelp1->setText(tr("- Dois cliques para abrir Configuração"));
    lblHelp2->setText(tr("- Dois cliques na linha vazia para adicionar Configuração"));
    lblHelp3->setText(tr("- Dois Cliques na coluna ") + QLatin1Char('"') + tr("Restante") + QLatin1Char('"')
                      + tr(" para ler agora"));
    // The column titles come from the model; the signal makes the view ask for them again.
    emit m_model.headerDataChanged(Qt::Horizontal, 0, ScheduleModel::ColumnCount - 1);
    PageControl->setTabText(0, tr("Tabela"));
    PageControl->setTabText(1, tr("Status"));
    PageControl->setTabText(2, tr("Notificações"));
    lblSMTPHost->setText(tr("SMTP Host"));
    lblPorta->setText(tr("Porta"));
    lblUsuario->setText(tr("Usuario"));
    lblSenha->setText(tr("Senha"));
    lblDestinatario->setText(tr("Destinatario(s)"));
    chckbxAutenticacao->setText(tr("Meu servidor requer autenticação"));
    lblSeguranca->setText(tr("Segurança"));
    // The indices 0, 1 and 2 must keep the order in which build() adds the entries.
    cmbSeguranca->setItemText(0, tr("SSL/TLS (porta 465)"));
    cmbSeguranca->setItemText(1, tr("STARTTLS obrigatório"));
    cmbSeguranca->setItemText(2, tr("Nenhuma (a senha vai sem criptografia)"));
    CheckBoxSalvarSenha->setText(tr("Salvar Senha"));
    CheckBoxEnviaremail->setText(tr("Enviar email a cada notificação"));
    BtnEnviaEmailTeste->setText(tr("Envia Email Teste"));
}

void TfrmAgendador::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // A language change can arrive before build() has created the widgets, and retranslate()
        // uses them without checking.
        if (BtnPlay)
            retranslate();
    }
    QWidget::changeEvent(event);
}

void TfrmAgendador::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window: the object and its runner live on, so a run is not ended by
    // it.
    event->ignore();
    hide();
}

QString TfrmAgendador::diretorioBase() const
{
    const MainStateView *state = MainStateView::instance();
    // Without a main state the engine's folder serves, which is the one last handed over through
    // setDiretorioBase().
    return state ? state->diretorioBase() : m_runner->engine().diretorioBase();
}

void TfrmAgendador::message(const QString &text) { Prompter::instance().warning(tr("ATENÇÃO"), text); }

void TfrmAgendador::loadEmailFields()
{
    const ScheduleEmail &e = m_model.document().email;
    // The handlers of these fields write into the very settings being read here through the
    // reference. Unblocked, a password that is not to be saved would be lost: the field is set to
    // empty, and textChanged would copy that empty text over the password in the model.
    const QSignalBlocker b1(lbledtSMTPHost), b2(lbledtPorta), b3(lbledtUsuario), b4(lbledtSenha),
        b5(lbledtDestinatario), b6(chckbxAutenticacao), b7(CheckBoxSalvarSenha), b8(CheckBoxEnviaremail),
        b9(cmbSeguranca);
    lbledtUsuario->setText(e.usuario);
    CheckBoxSalvarSenha->setChecked(e.salvaSenha);
    lbledtSenha->setText(e.salvaSenha ? e.senha : QString());
    lbledtDestinatario->setText(e.destino);
    lbledtPorta->setText(e.porta);
    lbledtSMTPHost->setText(e.host);
    chckbxAutenticacao->setChecked(e.autentica);
    // Looked up by enum value; a value not in the list gives -1, which leaves the box without a
    // selection.
    cmbSeguranca->setCurrentIndex(cmbSeguranca->findData(int(e.seguranca)));
    CheckBoxEnviaremail->setChecked(e.enviar);
}

// ---------------------------------------------------------------------------------------------
// Files

bool TfrmAgendador::Abre_Agenda() { return abreAgenda(false); }

bool TfrmAgendador::abreAgenda(bool unattended)
{
    // The file is read into a local document, so a failed load leaves the current table, fonts and
    // mail settings as they were. The path comes from m_nomeDaTabela: callers set it beforehand
    // and put the previous one back when false is returned.
    ScheduleDocument doc;
    QString error;
    if (!ScheduleFile::load(m_nomeDaTabela, &doc, &error)) {
        if (!unattended) {
            message(error);
            return false;
        }
        // A start that resumes the run may find nobody at the screen: the status list and the
        // log say why the table was not opened, and the program's start goes on.
        qWarning("scheduler: %s", qUtf8Printable(error));
        const QDateTime now = QDateTime::currentDateTime();
        // The eight texts correspond to the columns of the status table, with the path second, the
        // state fourth and the error fifth. The state is translated in the runner's context so
        // that it reads like the runner's own rows.
        m_runner->addRow({QLocale().toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                              + now.time().toString(QStringLiteral("HH:mm:ss")),
                          QDir::toNativeSeparators(m_nomeDaTabela), QString(),
                          QCoreApplication::translate("SchedulerRunner", "Não Lido"), error, QString(), QString(),
                          QString()});
        return false;
    }
    m_model.setDocument(std::move(doc));
    m_runner->engine().setDiretorioBase(diretorioBase());
    applyFont(QFont(m_model.document().fonteName, m_model.document().fonteSize));
    loadEmailFields();
    // The switch of the notices sees the loaded settings; a start without a person gets no message.
    if (CheckBoxEnviaremail->isChecked()) {
        const ScheduleEmail &e = m_model.document().email;
        // The same conditions as in CheckBoxEnviaremailClick(), but without messages. A password
        // is required only with authentication, and there must be at least one recipient; a single
        // invalid address among several is enough to switch the notices off.
        bool ok = EmailValido(e.usuario) && (!e.autentica || !e.senha.isEmpty()) && !e.porta.trimmed().isEmpty()
            && !e.host.trimmed().isEmpty() && !SmtpMail::splitAddresses(e.destino).isEmpty();
        for (const QString &a : SmtpMail::splitAddresses(e.destino))
            ok = ok && EmailValido(a);
        if (!ok) {
            const QSignalBlocker block(CheckBoxEnviaremail);
            CheckBoxEnviaremail->setChecked(false);
            // Written by hand, because changing the check box in code does not reach the model.
            m_model.email().enviar = false;
        }
    }
    for (int i = 0; i < m_model.rowCount(); ++i)
        m_runner->engine().CalculaRestante(i);
    GridAgenda->resizeColumnsToContents();
    // Comes last, so that whatever the steps above changed counts as the loaded state. Notices
    // switched off here, for instance, do not lead to a question about saving.
    m_model.setSalvou(true);
    return true;
}

bool TfrmAgendador::Salvar()
{
    const int bad = ScheduleFile::invalidSpeedRow(m_model.rows());
    if (bad >= 0) {
        message(tr("Verifique os valores na linha ") + QString::number(bad + 1));
        GridAgenda->setCurrentIndex(m_model.index(bad, ScheduleModel::ColRpmMin));
        return false;
    }
    // The pattern is appended directly, so the base folder has to bring its own trailing
    // separator.
    const QString start = m_nomeDaTabela.isEmpty() ? diretorioBase() + QStringLiteral("*.zunosch") : m_nomeDaTabela;
    QString path = Prompter::instance().saveFileName(tr("Salvar"), start,
                                                     tr("Arquivos Agendamento") + QStringLiteral(" ZUNO|*.zunosch"));
    if (path.isEmpty())
        return false;
    // Only a name without a suffix is completed: "medidas" becomes "medidas.zunosch", while
    // "medidas.v2" already has the suffix "v2" and stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".zunosch");
    QString error;
    if (!ScheduleFile::save(path, m_model.document(), &error)) {
        message(error);
        return false;
    }
    // Name and saved mark change only after the file has been written; a cancelled or failed save
    // leaves both as they were.
    m_nomeDaTabela = path;
    m_model.setSalvou(true);
    return true;
}

bool TfrmAgendador::PerguntaSalvar()
{
    if (m_model.salvou())
        return true;
    const auto answer = Prompter::instance().question(tr("A Tabela do Agendador foi alterada"), tr("Salvar as Alterações"),
                                                      {Prompter::Button::Yes, Prompter::Button::No},
                                                      Prompter::Button::Yes);
    // True means that the caller may go on: nothing was changed, the user declined to save, or the
    // save succeeded. False remains for a wanted save that was cancelled or failed.
    return answer != Prompter::Button::Yes || Salvar();
}

void TfrmAgendador::tlbtnAbrirClick()
{
    PerguntaSalvar();
    const QString path = Prompter::instance().openFileName(tr("Abrir"), diretorioBase(),
                                                           tr("Arquivos Agendamento") + QStringLiteral(" ZUNO|*.zunosch"));
    if (path.isEmpty())
        return;
    // Abre_Agenda() reads its path from the member, so the new one is set first and taken back if
    // the load fails. Otherwise the next save would propose a file that was never opened.
    const QString previous = m_nomeDaTabela;
    m_nomeDaTabela = path;
    if (!Abre_Agenda())
        m_nomeDaTabela = previous;
}

bool TfrmAgendador::startFromFile(const QString &path)
{
    // A missing file ends the start without a message or a status row; a file that exists but
    // cannot be loaded is reported by abreAgenda().
    if (!QFileInfo::exists(path))
        return false;
    const QString previous = m_nomeDaTabela;
    m_nomeDaTabela = path;
    if (!abreAgenda(true)) {
        m_nomeDaTabela = previous;
        return false;
    }
    // This emits toggled and so runs BtnPlayClick(true). The table has just been marked as saved,
    // so the start is not turned back for unsaved changes, but the runner can still refuse; the
    // result is therefore read from the runner and not assumed.
    BtnPlay->setChecked(true);
    return m_runner->running();
}

// ---------------------------------------------------------------------------------------------
// Table

void TfrmAgendador::GridAgendaDblClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    if (index.column() == ScheduleModel::ColRestante) {
        m_runner->engine().readNow(row);
    } else if (index.column() == ScheduleModel::ColArquivo) {
        const QString file = m_model.rows()[std::size_t(row)].arquivo;
        // An empty name is tested before the outcome of this resolution, so a row without a file
        // leads to choosing one and not to a refusal. Otherwise the suffix, compared without
        // regard to case, decides between configuration and route; other suffixes do nothing.
        const StoredPath::Inside inside = StoredPath::resolveInside(diretorioBase(), file);
        const QString path = inside.path;
        if (file.isEmpty())
            AbreAgenda(row);
        else if (!inside.ok())
            message(inside.refusal);
        else if (QFileInfo(path).suffix().compare(QLatin1String("CFG9"), Qt::CaseInsensitive) == 0)
            RouteHost::instance().abreConfig(path);
        else if (QFileInfo(path).suffix().compare(QLatin1String("ROTA8"), Qt::CaseInsensitive) == 0)
            emit abreRota(path);
    }
    GridAgenda->setCurrentIndex(m_model.index(row, ScheduleModel::ColPeriodo));
    GridAgenda->resizeColumnsToContents();
}

void TfrmAgendador::AbreAgenda(int row)
{
    const QString base = diretorioBase();
    const QString path = Prompter::instance().openFileName(
        tr("Abrir"), base,
        tr("Arquivos Configuração") + QStringLiteral("|*.CFG9|") + tr("Arquivos de Rota") + QStringLiteral("|*.ROTA8"));
    if (path.isEmpty())
        return;
    // The path is stored relative to the base folder where relativeTo() yields one; an empty
    // result falls back to the stored form of the full path.
    QString relative = StoredPath::relativeTo(base, path);
    if (relative.isEmpty())
        relative = StoredPath::toStored(path);
    // Compared in the stored form, so this has to come after the conversion above; a file already
    // in the table is refused and the row stays unchanged.
    if (m_model.holdsFile(relative)) {
        message(tr("O Aquivo") + QStringLiteral(" \"") + relative + QStringLiteral("\" ") + tr("já se encontra na lista"));
        return;
    }
    m_model.setRowFile(row, relative, ScheduleEstimate::estimateText(base, relative));
    GridAgenda->resizeColumnsToContents();
}

void TfrmAgendador::tlbtnRemoverClick()
{
    // With no current cell the last row is removed.
    m_model.removeRow(GridAgenda->currentIndex().isValid() ? GridAgenda->currentIndex().row() : m_model.rowCount() - 1);
}

void TfrmAgendador::tlbtnFontClick()
{
    const std::optional<Prompter::FontChoice> chosen =
        Prompter::instance().font(windowTitle(), {GridAgenda->font().family(), GridAgenda->font().pointSize()});
    if (!chosen)
        return;
    const QFont font(chosen->family, chosen->pointSize);
    // The choice goes to three places: the model's document, which is saved with the schedule, the
    // two tables on screen, and the settings values from which build() takes its initial font. A
    // cancelled dialog changes none of them.
    m_model.setFont(font.family(), font.pointSize());
    applyFont(font);
    if (SettingsStore *store = SettingsStore::instance()) {
        store->values().agendadorFonteName = font.family();
        store->values().agendadorFonteSize = font.pointSize();
    }
}

void TfrmAgendador::applyFont(const QFont &font)
{
    GridAgenda->setFont(font);
    StringGridStatus->setFont(font);
    GridAgenda->resizeColumnsToContents();
}

void TfrmAgendador::PageControlChange(int index)
{
    // Adding and removing belong to the table tab, clearing and copying to the status tab; on the
    // notices tab neither pair is available.
    tlbtnAdicionar->setEnabled(index == 0);
    tlbtnRemover->setEnabled(index == 0);
    for (QAction *a : m_statusActions)
        a->setVisible(index == 1);
}

// ---------------------------------------------------------------------------------------------
// Run

void TfrmAgendador::BtnPlayClick(bool down)
{
    if (down && !m_model.salvou()) {
        {
            // The button is put back up with its signals blocked, since toggled would call this
            // method again with false and record a stop in the settings. The block ends before the
            // save dialog opens. Saving does not start the run: the user presses the button again.
            const QSignalBlocker block(BtnPlay);
            BtnPlay->setChecked(false);
        }
        Salvar();
        return;
    }
    m_runner->engine().setDiretorioBase(diretorioBase());
    // On refusal the button goes up silently and the method ends before the settings are written,
    // so the file keeps recording the last state that really took effect.
    if (!m_runner->setRunning(down)) {
        const QSignalBlocker block(BtnPlay);
        BtnPlay->setChecked(false);
        return;
    }
    BtnPlay->setText(down ? tr("Pausa") : tr("Inicia"));
    BtnPlay->setIcon(style()->standardIcon(down ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    tlbtnLerAgora->setEnabled(down);
    writeRunSettings(down);
}

void TfrmAgendador::writeRunSettings(bool running)
{
    SettingsStore *store = SettingsStore::instance();
    if (!store)
        return;
    QString file = m_nomeDaTabela;
    const QString base = diretorioBase();
    // Inside the base folder only the rest of the path is kept: with base "C:/Dados/" and file
    // "c:/dados/agenda.zunosch", the first 9 characters are cut and "agenda.zunosch" remains. A
    // file elsewhere keeps its full path.
    if (!base.isEmpty() && file.startsWith(base, Qt::CaseInsensitive))
        file = file.mid(base.size());
    // The values in memory are updated even when there is no settings file to write to.
    store->values().agendadorAtivo = running;
    store->values().agendadorArquivo = StoredPath::toStored(file);
    // These two keys are the scheduler's own: the preferences writer leaves them as they are.
    const QString path = store->settingsFile();
    if (path.isEmpty())
        return;
    // The existing file is loaded before the two keys are set, so that saving keeps its other
    // entries. If no file exists yet, one is created with these two keys.
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    if (QFileInfo::exists(path) && !ini.load(path))
        return;   // an unreadable settings file is not replaced by two keys
    ini.setBool(QStringLiteral("Agendador"), QStringLiteral("Ativo"), running);
    ini.setValue(QStringLiteral("Agendador"), QStringLiteral("Arquivo"), store->values().agendadorArquivo);
    // Unwritten, the next start would not resume (or would resume) the run against the user's
    // choice: the status list says so (a box would stop an unattended start).
    if (QString error; !ini.save(path, &error)) {
        const QDateTime now = QDateTime::currentDateTime();
        m_runner->addRow({QLocale().toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                              + now.time().toString(QStringLiteral("HH:mm:ss")),
                          QDir::toNativeSeparators(path), QString(),
                          running ? tr("Agendador ativo não gravado") : tr("Agendador parado não gravado"), error,
                          QString(), QString(), QString()});
    }
}

void TfrmAgendador::addStatusRow(const QStringList &row)
{
    // The last row is always the empty one to be filled next.
    const int r = StringGridStatus->rowCount() - 1;
    // value() gives an empty text beyond the end of the list, so a row with fewer than eight texts
    // is still filled completely.
    for (int c = 0; c < 8; ++c)
        StringGridStatus->setItem(r, c, new QTableWidgetItem(row.value(c)));
    // Restores the empty last row. Starting with one row, r is 0: row 0 is filled and row 1 added
    // for the next call.
    StringGridStatus->insertRow(r + 1);
    StringGridStatus->resizeColumnsToContents();
}

void TfrmAgendador::limpaStatus()
{
    // Going down to 0 discards the items, and back to 1 provides the empty row again. Without it
    // addStatusRow() would compute row -1 and the next entry would be lost.
    StringGridStatus->setRowCount(0);
    StringGridStatus->setRowCount(1);
    m_runner->clearStatus();
}

void TfrmAgendador::copiaStatus()
{
    QStringList lines;
    for (int r = 0; r < StringGridStatus->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < StringGridStatus->columnCount(); ++c) {
            const QTableWidgetItem *item = StringGridStatus->item(r, c);
            // Cells without an item count as empty text, which keeps the columns aligned. The text
            // is separated by tabs and line feeds, and the empty last row is copied as well, as a
            // line of seven tabs.
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------------------------------------
// Notices

void TfrmAgendador::CheckBoxEnviaremailClick(bool checked)
{
    if (!checked) {
        m_model.email().enviar = false;
        return;
    }
    // Takes the tick back in the box and in the model before the message appears, so the notices
    // are already off while the box waits for an answer. Afterwards the cursor goes to the field
    // to be corrected, if one was given.
    auto refuse = [this](const QString &text, QWidget *focus) {
        const QSignalBlocker block(CheckBoxEnviaremail);
        CheckBoxEnviaremail->setChecked(false);
        m_model.email().enviar = false;
        message(text);
        if (focus)
            focus->setFocus();
    };
    const QString user = lbledtUsuario->text().trimmed();
    auto invalid = [this](const QString &a) { return tr("O email") + QLatin1Char(' ') + a + QLatin1Char(' ') + tr("não é válido"); };
    // The checks run one after another and stop at the first failure, so the user sees one message
    // at a time. They read the fields on screen, which can differ from the model: a password not
    // meant to be saved is not shown after loading.
    if (user.isEmpty())
        return refuse(tr("Defina o usuário de email"), nullptr);
    if (!EmailValido(user))
        return refuse(invalid(user), lbledtUsuario);
    if (chckbxAutenticacao->isChecked() && lbledtSenha->text().isEmpty())
        return refuse(tr("Informe a Senha de email"), lbledtSenha);
    if (lbledtPorta->text().trimmed().isEmpty())
        return refuse(tr("Defina uma Porta de Comunicação"), lbledtPorta);
    if (lbledtSMTPHost->text().trimmed().isEmpty())
        return refuse(tr("Informe o SMTP"), lbledtSMTPHost);
    const QStringList recipients = SmtpMail::splitAddresses(lbledtDestinatario->text());
    if (recipients.isEmpty())
        return refuse(tr("Informe o(s) destinatário(s)"), lbledtDestinatario);
    // Each recipient has to pass; the first invalid one is named in the message and rejects the
    // whole list.
    for (const QString &a : recipients) {
        if (!EmailValido(a))
            return refuse(invalid(a), lbledtDestinatario);
    }
    // Reached only after all checks have passed.
    m_model.email().enviar = true;
}

void TfrmAgendador::BtnEnviaEmailTesteClick()
{
    // The test only asks that the fields be filled and, with authentication, that there be a
    // password. It does not depend on the notices being switched on.
    if (lbledtUsuario->text().trimmed().isEmpty() || lbledtDestinatario->text().trimmed().isEmpty()
        || (chckbxAutenticacao->isChecked() && lbledtSenha->text().isEmpty()) || lbledtPorta->text().trimmed().isEmpty()
        || lbledtSMTPHost->text().trimmed().isEmpty()) {
        message(tr("Faltam dados"));
        return;
    }
    const QString text = QStringLiteral("Essa mensagem foi gerada pelo ZUNO\r\nSistema Zuno - Valdrena\r\n"
                                        "Como teste do monitor QD510");
    // Disabled until the result is back, so that a second click cannot start another message while
    // this one is being sent.
    BtnEnviaEmailTeste->setEnabled(false);
    const SmtpMail::Result r = m_runner->sendMail(text);
    BtnEnviaEmailTeste->setEnabled(true);
    if (r.ok) {
        StatusEmail->setText(tr("Enviado com sucesso"));
    } else {
        // The label is emptied so that the success of an earlier test does not remain beside the
        // failure message; the cause, if there is one, follows on its own line in the box.
        StatusEmail->clear();
        message(tr("Falha no envio") + (r.error.isEmpty() ? QString() : QStringLiteral("\n") + r.error));
    }
}
