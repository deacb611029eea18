#pragma once
// TFrmRelatorioBal: the balance report. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.
//
// The user picks a template (.fr3) of the template folder and a result file (.BalDados) of the data folder;
// the report is built from both (MontaRelatorio), shown in the preview and exported to PDF. The additional
// fields follow the template's category "Dados Adicionais", one field per variable, without a limit.

#include "balancing/core/BalanceReport.h"
#include "platform/core/report/ReportModel.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class TFrmRelatorioBal; }
namespace Report { class ReportPreview; }
class QFileSystemWatcher;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TFrmRelatorioBal : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmRelatorioBal(QWidget *parent = nullptr);
    ~TFrmRelatorioBal() override;

    // Opens an exported PDF (the desktop's viewer unless a test sets another).
    // A data folder renamed in the data tree: a template or data folder at or below it follows.
    void followRenamedFolder(const QString &from, const QString &to);
    void setPdfOpener(std::function<void(const QString &path)> opener) { m_opener = std::move(opener); }

    // FileSearch: items of list for the entries of folder matching mask (case ignored), with their
    // full path as the item's data; with inDir the subfolders too.
    static void FileSearch(const QString &folder, const QString &mask, QTreeWidget *list, bool inDir);

    void DirectoryModeloRelatorioChange();
    void DirectoryDadosChange();
    void MontaRelatorio();
    void MontaPreview();
    void TlbtnReDoClick();
    void tlbtnGeraRelatorioClick();
    void tlbtnEditarRelatorioClick();
    void cmbxZoomChange(int index);
    void btnAbrirDadosClick();
    void btnSalvarDadosClick();
    void btnImagemClick();
    void spbtnLimparImagemClick();
    // FormClose (program end): lists, report and preview are cleared.
    void FormClose();

    const BalanceReport::TRelatorio &relatorio() const { return Relatorio; }
    const Report::Template &report() const { return m_report; }
    QString templatePath() const { return m_templatePath; }
    QString dataPath() const { return m_dataPath; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void listClicked(QTreeWidgetItem *item, bool templates);
    void LeDadosBalanceamento();
    void createFields(const QStringList &labels);
    QList<BalanceReport::Campo> fields() const;
    void setFolder(bool templates, const QString &folder);
    // A path typed into one of the folder fields and confirmed.
    void folderTyped(bool templates);
    void updateDesignerButton();

    std::unique_ptr<Ui::TFrmRelatorioBal> ui;
    Report::ReportPreview *frxPreview = nullptr;
    QFileSystemWatcher *m_watch = nullptr;
    std::function<void(const QString &)> m_opener;

    BalanceReport::TRelatorio Relatorio;
    Report::Template m_report;
    QString m_templatePath;
    QString m_dataPath;
    QString FiguraRotor;
    QList<QLineEdit *> m_fields;
    QString m_dirRel;
    QString m_dirDados;
    bool m_askingFolder = false;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmRelatorioBal *FrmRelatorioBal;
