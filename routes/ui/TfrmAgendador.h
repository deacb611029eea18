#pragma once
// TfrmAgendador: the measurement scheduler. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it. The table, its file and the clockwork live in ScheduleModel and
// SchedulerRunner (routes/core/scheduler); this window shows them and takes the user's edits.

#include "routes/core/scheduler/SchedulerClock.h"
#include "routes/core/scheduler/SchedulerRunner.h"
#include "routes/core/scheduler/ScheduleTable.h"

#include <QWidget>

class QComboBox;
#include <memory>

namespace Ui { class TfrmAgendador; }
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;

class TfrmAgendador : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAgendador(QWidget *parent = nullptr);
    // With another clock (tests).
    TfrmAgendador(QWidget *parent, const SchedulerClock *clock);
    ~TfrmAgendador() override;

    ScheduleModel &model() { return m_model; }
    SchedulerRunner &runner() { return *m_runner; }

    // The schedule file (full path) and loading it into the window.
    QString NomedaTabela() const { return m_nomeDaTabela; }
    void setNomedaTabela(const QString &path) { m_nomeDaTabela = path; }
    bool Abre_Agenda();
    // Asks to save a changed table; false when the user's save failed or was cancelled.
    bool PerguntaSalvar();
    // "Salvar": checks, asks for the file name, writes.
    bool Salvar();
    // Start-up with the scheduler left active: loads the file and presses BtnPlay; false when
    // the file does not exist or the run did not start. Nobody may be at the screen: a file that
    // cannot be read is listed in the status, never shown in a box.
    bool startFromFile(const QString &path);

    // The base data folder (with a trailing "/").
    QString diretorioBase() const;

signals:
    // The run has ended (the main window goes on with its start-up).
    void agendadorParou();
    // A route row was double-clicked: the route window opens it (full path).
    void abreRota(const QString &path);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    // Abre_Agenda; unattended: a table that cannot be read is listed in the status, not shown in a box.
    bool abreAgenda(bool unattended);
    void retranslate();
    void loadEmailFields();
    void BtnPlayClick(bool down);
    void GridAgendaDblClick(const QModelIndex &index);
    void AbreAgenda(int row);
    void tlbtnRemoverClick();
    void tlbtnAbrirClick();
    void tlbtnFontClick();
    void CheckBoxEnviaremailClick(bool checked);
    void BtnEnviaEmailTesteClick();
    void addStatusRow(const QStringList &row);
    void limpaStatus();
    void copiaStatus();
    void PageControlChange(int index);
    void applyFont(const QFont &font);
    void writeRunSettings(bool running);
    void message(const QString &text);

    std::unique_ptr<Ui::TfrmAgendador> ui;
    std::unique_ptr<SystemSchedulerClock> m_ownClock;
    ScheduleModel m_model;
    std::unique_ptr<SchedulerRunner> m_runner;
    QString m_nomeDaTabela;

    QTabWidget *PageControl = nullptr;
    QTableView *GridAgenda = nullptr;
    QTableWidget *StringGridStatus = nullptr;
    QToolButton *tlbtnAdicionar = nullptr, *tlbtnRemover = nullptr, *tlbtnSalvar = nullptr, *tlbtnAbrir = nullptr,
                *tlbtnLerAgora = nullptr, *tlbtnFont = nullptr, *BtnHelpAgenda = nullptr, *BtnLimpaStatus = nullptr,
                *BtnCopiaStatus = nullptr;
    QPushButton *BtnPlay = nullptr;
    QGroupBox *pnlHelpAgenda = nullptr;
    QLabel *lblHelp1 = nullptr, *lblHelp2 = nullptr, *lblHelp3 = nullptr;
    QLineEdit *lbledtSMTPHost = nullptr, *lbledtPorta = nullptr, *lbledtUsuario = nullptr, *lbledtSenha = nullptr,
              *lbledtDestinatario = nullptr;
    QLabel *lblSMTPHost = nullptr, *lblPorta = nullptr, *lblUsuario = nullptr, *lblSenha = nullptr,
           *lblDestinatario = nullptr, *StatusEmail = nullptr;
    QCheckBox *chckbxAutenticacao = nullptr, *CheckBoxSalvarSenha = nullptr, *CheckBoxEnviaremail = nullptr;
    QComboBox *cmbSeguranca = nullptr;   // SSL/TLS, STARTTLS required, none (item data: SmtpMail::Security)
    QLabel *lblSeguranca = nullptr;
    QPushButton *BtnEnviaEmailTeste = nullptr;
    QList<QAction *> m_statusActions;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmAgendador *frmAgendador;
