#pragma once
// TFrmImpExpRota: the route transfer window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it (and saves the settings of its edits).
//
// Tab TabValdrena exchanges routes and readings with the portable collectors through their card folder; tab
// "Tablet" exchanges a route's points with a remote base folder. Every operation runs in a worker thread
// (CollectorExchange, RemoteExchange) with copies of its inputs; the panes are fed by queued calls, the other
// buttons are off and the main window refuses to close meanwhile. "Cancela" stops the remote walks between files
// (the data import between points only); the collector operations do not stop part-way.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

namespace Ui { class TFrmImpExpRota; }
namespace RemoteExchange { enum class Operation; struct Options; }

class MainBusyScope;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QThread;
class QToolButton;

class TFrmImpExpRota : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmImpExpRota(QWidget *parent = nullptr);
    ~TFrmImpExpRota() override;

    // Handlers (the buttons and edits call them; tests may call them directly).
    void DirectoryEditColetorChange();
    void ChkBoxApagaAposImportarClick();
    void BtnExportaRotaValdrenaClick();
    void BtnImportaDadosRotaValdrenaClick();
    void BtnApagaDadosClick();
    void DirectoryEditBaseRemotoChange();
    void FileNameEditExportaDadosOrigemChange();
    void FileNameEditRotaExportaOrigemChange();
    void FileNameEditImportDadosOrigemChange();
    void FileNameEditRotaImportaOrigemChange();
    void BtnExportaDadosRotaClick();
    void BtnExportaRotaClick();
    void BtnImportaDadosRotaClick();
    void BtnImportaRotaClick();
    void BtnCancelaImpExpClick();

    // Loads the edits from the settings store (the main window calls it after loading the settings).
    void loadSettings();
    // Puts the edits' folders and files into the settings store (written by the caller).
    void storeSettings();
    // True while an operation runs.
    bool running() const { return m_worker != nullptr; }
    // The notes of the last operation (points skipped, copies failed), for the status pane's hint.
    QString lastNotes() const { return m_notes; }

signals:
    // An operation ended (after the panes were reset).
    void finished();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void retranslate();
    void saveSettings();
    void updateRemoteEnabling();

    // Runs job in a worker thread; done runs in the GUI thread afterwards.
    void start(const QString &status, bool showCancel, std::function<void()> job, std::function<void()> done);
    void end(bool hideCancel);
    // Queued from the worker.
    void showProgress(const QString &counter, int percent, const QString &where);
    void showCount(const QString &text);
    void runRemote(RemoteExchange::Operation op, const QString &route,
                   const std::function<void(RemoteExchange::Options &)> &setup);

    std::unique_ptr<Ui::TFrmImpExpRota> ui;

public:
    // Controls (object names are the component names).
    QTabWidget *PageControlImpExp = nullptr;
    QWidget *TabValdrena = nullptr;
    QWidget *TabTablet = nullptr;
    QLineEdit *DirectoryEditColetor = nullptr;
    QLineEdit *FileNameEditRotaExportaValdrena = nullptr;
    QLineEdit *FileNameEditImportDadosValdrena = nullptr;
    QPushButton *BtnExportaRotaValdrena = nullptr;
    QPushButton *BtnImportaDadosRotaValdrena = nullptr;
    QCheckBox *ChkBoxApagaAposImportar = nullptr;
    QPushButton *BtnApagaDados = nullptr;
    QLabel *LabelAviso[7] = {};
    QLineEdit *FileNameEditExportaDadosOrigem = nullptr;
    QPushButton *BtnExportaDadosRota = nullptr;
    QCheckBox *ChkBoxLimparAposExportar = nullptr;
    QLineEdit *FileNameEditRotaImportaOrigem = nullptr;
    QPushButton *BtnImportaRota = nullptr;
    QLineEdit *FileNameEditImportDadosOrigem = nullptr;
    QPushButton *BtnImportaDadosRota = nullptr;
    QLineEdit *FileNameEditRotaExportaOrigem = nullptr;
    QPushButton *BtnExportaRota = nullptr;
    QLineEdit *DirectoryEditBaseRemoto = nullptr;
    QGroupBox *GroupExportaDados = nullptr;
    QGroupBox *GroupImportaEstrutura = nullptr;
    QGroupBox *GroupImportaDados = nullptr;
    QGroupBox *GroupExportaEstrutura = nullptr;
    QLabel *LabelBaseRemoto = nullptr;
    QPushButton *BtnCancelaImpExp = nullptr;
    QLabel *StatusPaneExporRotaContaDir = nullptr;
    QLabel *StatusPaneImpRotaContaSub = nullptr;
    QProgressBar *ProgressStatusImportRota = nullptr;
    QLabel *StatusPaneExpRotaStatus = nullptr;
    QLabel *StatusPaneDir = nullptr;
    QProgressBar *AnimateImportaExporta = nullptr;

private:
    std::atomic_bool m_cancel{true};
    QThread *m_worker = nullptr;
    std::unique_ptr<MainBusyScope> m_busy;
    bool m_exportDataLocked = false;   // the data export stays off until its route edit changes
    QString m_notes;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmImpExpRota *FrmImpExpRota;
