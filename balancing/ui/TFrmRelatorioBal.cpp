/*
 * Pairs a report template with a balancing data file, shows the filled report in a preview and
 * writes it as a PDF. A click in either list stores a path and runs MontaRelatorio, which loads
 * the template into m_report, builds one edit per additional variable, fills Relatorio from the
 * data file and renders both through MontaPreview. Text typed in the edits reaches Relatorio only
 * when the redo or PDF button collects it. Folder changes, whether typed, browsed, restored from
 * settings or caused by a rename, go through setFolder, which keeps edit, watcher, settings and
 * list in step.
 */
#include "balancing/ui/TFrmRelatorioBal.h"

#include "ui_TFrmRelatorioBal.h"

#include "balancing/core/BalanceFiles.h"
#include "common/core/ReportVariables.h"
#include "common/iface/ReportDesigner.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ReportPrepare.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/ReportPageBar.h"
#include "platform/ui/report/ReportPreview.h"
#include "platform/ui/report/ReportRenderer.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

TFrmRelatorioBal *FrmRelatorioBal = nullptr;

namespace {
// List items show the bare file name; the absolute path that listClicked needs travels under this
// role.
constexpr int kPathRole = Qt::UserRole;
// Positions in cmbxZoom, so they must follow the order of its items: 0 to 3 are fixed factors, 4
// is the whole page, 5 the page width.
constexpr int kZoomWholePage = 4;
constexpr int kZoom100 = 3;

// The size test keeps a lone "/" intact, while "/data//" becomes "/data". The members m_dirRel and
// m_dirDados hold this form, so plain string comparison works on them.
QString withoutSlash(QString folder)
{
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}
} // namespace

// The order matters: the preview must exist before the first zoom, and m_watch before the first
// setFolder, which uses it. The edits, lists and buttons are connected last, so filling them here
// triggers no handler.
TFrmRelatorioBal::TFrmRelatorioBal(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmRelatorioBal>()),
      m_opener([this](const QString &path) {
          // Without a program for PDF files the report would vanish without a word.
          if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
              Prompter::instance().information(tr("Relatório"),
                                               tr("Nenhum programa abriu o relatório. Ele foi gravado em:")
                                                   + QLatin1Char('\n') + QDir::toNativeSeparators(path));
      })
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmRelatorioBal = this;

    frxPreview = new Report::ReportPreview(ui->GroupBoxPreview);
    frxPreview->setObjectName(QStringLiteral("frxPreview"));
    ui->layoutPreview->insertWidget(0, frxPreview, 1);
    ui->layoutBarra->addWidget(new Report::ReportPageBar(frxPreview, ui->GroupBoxPreview));
    ui->GroupBoxImagem->setVisible(false);   // no variable carries the part picture

    {
        const QSignalBlocker b(ui->cmbxZoom);
        ui->cmbxZoom->setCurrentIndex(kZoomWholePage);
    }
    // The combo is not connected yet, so choosing the entry above changes nothing in the preview;
    // the handler is called by hand.
    cmbxZoomChange(kZoomWholePage);

    // Until the main window's folder watch takes over, the window watches its two folders itself.
    m_watch = new QFileSystemWatcher(this);
    // Two separate tests rather than an else, because both lists may show the same folder and then
    // both need refilling. Comparing as QDir accepts different spellings of one path.
    connect(m_watch, &QFileSystemWatcher::directoryChanged, this, [this](const QString &dir) {
        if (QDir(dir) == QDir(ui->DirectoryModeloRelatorio->text()))
            DirectoryModeloRelatorioChange();
        if (QDir(dir) == QDir(ui->DirectoryDados->text()))
            DirectoryDadosChange();
    });

    // Each folder falls back in steps: its own stored value, then the stored base folder, then the
    // home folder, which also serves when there is no settings store.
    QString base = QDir::homePath();
    QString dirRel, dirDados;
    if (SettingsStore *store = SettingsStore::instance()) {
        const SettingsValues &v = store->values();
        if (!v.diretorioBase.isEmpty())
            base = v.diretorioBase;
        dirRel = v.balDirRel;
        dirDados = v.balDirDados;
    }
    setFolder(true, dirRel.isEmpty() ? base : dirRel);
    setFolder(false, dirDados.isEmpty() ? base : dirDados);

    connect(ui->DirectoryModeloRelatorio, &QLineEdit::editingFinished, this,
            [this] { folderTyped(true); });
    connect(ui->DirectoryDados, &QLineEdit::editingFinished, this, [this] { folderTyped(false); });
    connect(ui->btnDirectoryModeloRelatorio, &QToolButton::clicked, this, [this] {
        const QString f = Prompter::instance().folder(tr("Modelos de Relatório"), ui->DirectoryModeloRelatorio->text());
        if (!f.isEmpty())
            setFolder(true, f);
    });
    connect(ui->btnDirectoryDados, &QToolButton::clicked, this, [this] {
        const QString f = Prompter::instance().folder(tr("Lista de Dados de Balanceamento"), ui->DirectoryDados->text());
        if (!f.isEmpty())
            setFolder(false, f);
    });
    connect(ui->lstvwRelatorio, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { listClicked(item, true); });
    connect(ui->lstvwDados, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { listClicked(item, false); });
    connect(ui->TlbtnReDo, &QToolButton::clicked, this, &TFrmRelatorioBal::TlbtnReDoClick);
    connect(ui->tlbtnGeraRelatorio, &QToolButton::clicked, this, &TFrmRelatorioBal::tlbtnGeraRelatorioClick);
    connect(ui->tlbtnEditarRelatorio, &QToolButton::clicked, this, &TFrmRelatorioBal::tlbtnEditarRelatorioClick);
    connect(ui->cmbxZoom, &QComboBox::currentIndexChanged, this, &TFrmRelatorioBal::cmbxZoomChange);
    connect(ui->btnAbrirDados, &QToolButton::clicked, this, &TFrmRelatorioBal::btnAbrirDadosClick);
    connect(ui->btnSalvarDados, &QToolButton::clicked, this, &TFrmRelatorioBal::btnSalvarDadosClick);
    connect(ui->btnImagem, &QToolButton::clicked, this, &TFrmRelatorioBal::btnImagemClick);
    connect(ui->spbtnLimparImagem, &QToolButton::clicked, this, &TFrmRelatorioBal::spbtnLimparImagemClick);
    updateDesignerButton();
}

TFrmRelatorioBal::~TFrmRelatorioBal()
{
    // The pointer names the window built last. The test keeps the end of an older window from
    // clearing the pointer to a newer one.
    if (FrmRelatorioBal == this)
        FrmRelatorioBal = nullptr;
}

// Called again from showEvent, because a designer may be registered after this window was built.
void TFrmRelatorioBal::updateDesignerButton()
{
    ui->tlbtnEditarRelatorio->setEnabled(ReportDesigner::instance() != nullptr);
}

// Takes over a path typed by hand. Only a changed path that is a folder, or that the user agreed
// to create, goes on to setFolder; on refusal or failure the edit returns to the folder in use.
void TFrmRelatorioBal::folderTyped(bool templates)
{
    // A question box takes the focus: the edit then reports editing finished a second time.
    if (m_askingFolder)
        return;
    QLineEdit *edit = templates ? ui->DirectoryModeloRelatorio : ui->DirectoryDados;
    const QString current = templates ? m_dirRel : m_dirDados;
    // Brought to the same form as setFolder stores, so that typing "/rel/" while "/rel" is in use
    // does not count as a change.
    const QString dir = withoutSlash(QDir::fromNativeSeparators(edit->text().trimmed()));
    const auto restore = [&] {
        const QSignalBlocker b(edit);
        edit->setText(current);
    };
    if (dir == current)
        return;
    if (dir.isEmpty()) {
        restore();
        return;
    }
    const QFileInfo info(dir);
    if (!info.isDir()) {
        // A mistyped path must not leave a stray folder behind: creating it is the user's choice.
        if (info.exists()) {
            Prompter::instance().warning(windowTitle(),
                                         tr("\"%1\" não é uma pasta.").arg(QDir::toNativeSeparators(dir)));
            restore();
            return;
        }
        m_askingFolder = true;
        const Prompter::Button answer = Prompter::instance().question(
            windowTitle(), tr("A pasta \"%1\" não existe. Deseja criá-la?").arg(QDir::toNativeSeparators(dir)));
        m_askingFolder = false;
        if (answer != Prompter::Button::Yes) {
            restore();
            return;
        }
        if (!QDir().mkpath(dir)) {
            Prompter::instance().error(windowTitle(),
                                       tr("Não foi possível criar a pasta \"%1\".").arg(QDir::toNativeSeparators(dir)));
            restore();
            return;
        }
    }
    setFolder(templates, dir);
}

// Stores the folder without trailing slash, moves the watch to it, records it in the settings and
// refills the list. It refills even when the folder is unchanged.
void TFrmRelatorioBal::setFolder(bool templates, const QString &folder)
{
    const QString dir = withoutSlash(QDir::fromNativeSeparators(folder));
    QDir().mkpath(dir);   // errors show as an empty list
    QLineEdit *edit = templates ? ui->DirectoryModeloRelatorio : ui->DirectoryDados;
    const QString old = templates ? m_dirRel : m_dirDados;
    (templates ? m_dirRel : m_dirDados) = dir;
    {
        const QSignalBlocker b(edit);
        edit->setText(dir);
    }
    // The old folder stays watched while the other list still shows it. With both lists on "/a",
    // moving the templates to "/b" must keep "/a" watched for the data list.
    if (!old.isEmpty() && old != dir && m_watch->directories().contains(old)
        && old != (templates ? ui->DirectoryDados : ui->DirectoryModeloRelatorio)->text())
        m_watch->removePath(old);
    // A folder shared by both lists is added once, and one that could not be created is not added
    // at all.
    if (QFileInfo(dir).isDir() && !m_watch->directories().contains(dir))
        m_watch->addPath(dir);
    if (SettingsStore *store = SettingsStore::instance()) {
        // The settings hold the folder with a closing slash, the members without: "/rel" is stored
        // as "/rel/" and stripped again when the next window reads it. The root "/" is not
        // doubled.
        const QString stored = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
        (templates ? store->values().balDirRel : store->values().balDirDados) = stored;
    }
    if (templates)
        DirectoryModeloRelatorioChange();
    else
        DirectoryDadosChange();
}

// Keeps both lists on their folders when one of them, or a folder above it, is renamed. Call it
// after the rename on disk: setFolder creates a missing target, which would occupy the new name.
void TFrmRelatorioBal::followRenamedFolder(const QString &from, const QString &to)
{
    const QString f = QDir::cleanPath(from);
    for (const bool templates : {true, false}) {
        const QString current = QDir::cleanPath(templates ? m_dirRel : m_dirDados);
        // The added slash limits the match to real subfolders: "/a/b" does not catch "/a/bc".
        // Renaming "/a/b" to "/a/c" with "/a/b/rel" in use keeps the tail "/rel" and gives
        // "/a/c/rel".
        if (current.compare(f, Qt::CaseInsensitive) == 0)
            setFolder(templates, to);
        else if (current.startsWith(f + QLatin1Char('/'), Qt::CaseInsensitive))
            setFolder(templates, QDir::cleanPath(to) + current.mid(f.size()));
    }
}

// Appends to the list without clearing it, which lets the recursion for inDir collect into one
// list; callers clear it first. Name filters ignore case by default, so "x.FR3" is found too.
void TFrmRelatorioBal::FileSearch(const QString &folder, const QString &mask, QTreeWidget *list, bool inDir)
{
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList({mask}, QDir::Files | QDir::Hidden | QDir::System,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : entries) {
        auto *item = new QTreeWidgetItem(list, {fi.fileName()});
        item->setData(0, kPathRole, fi.absoluteFilePath());
    }
    if (inDir)
        for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            FileSearch(sub.absoluteFilePath(), mask, list, true);
}

// Only the list is rebuilt. m_templatePath keeps the last choice, so a refill by the folder watch
// leaves the current report on screen.
void TFrmRelatorioBal::DirectoryModeloRelatorioChange()
{
    ui->lstvwRelatorio->clear();
    FileSearch(ui->DirectoryModeloRelatorio->text(), QStringLiteral("*.fr3"), ui->lstvwRelatorio, false);
}

void TFrmRelatorioBal::DirectoryDadosChange()
{
    ui->lstvwDados->clear();
    FileSearch(ui->DirectoryDados->text(), QStringLiteral("*.BalDados"), ui->lstvwDados, false);
}

// FormClose empties both lists, so they are filled again each time the window is shown.
void TFrmRelatorioBal::showEvent(QShowEvent *event)
{
    DirectoryModeloRelatorioChange();
    DirectoryDadosChange();
    updateDesignerButton();
    QWidget::showEvent(event);
}

void TFrmRelatorioBal::listClicked(QTreeWidgetItem *item, bool templates)
{
    if (!item)
        return;
    FiguraRotor.clear();
    (templates ? m_templatePath : m_dataPath) = item->data(0, kPathRole).toString();
    MontaRelatorio();
}

// Replaces the edits of the previous template. The labels double as keys: fields() reads them back
// from the captions to match stored values.
void TFrmRelatorioBal::createFields(const QStringList &labels)
{
    for (QLineEdit *e : std::as_const(m_fields)) {
        // removeRow deletes the edit together with its caption, so the pointers in m_fields dangle
        // until the list is cleared just below.
        ui->layoutCampos->removeRow(e);
    }
    m_fields.clear();
    int n = 0;
    for (const QString &label : labels) {
        auto *edit = new QLineEdit(ui->PanelCampos);
        edit->setObjectName(QStringLiteral("Campo%1").arg(++n));
        auto *caption = new QLabel(label, ui->PanelCampos);
        caption->setToolTip(label);
        caption->setBuddy(edit);
        ui->layoutCampos->addRow(caption, edit);
        // Children added to a parent that is already visible stay hidden until shown.
        caption->show();
        edit->show();
        m_fields.append(edit);
    }
}

QList<BalanceReport::Campo> TFrmRelatorioBal::fields() const
{
    QList<BalanceReport::Campo> out;
    for (QLineEdit *e : m_fields) {
        auto *label = qobject_cast<QLabel *>(ui->layoutCampos->labelForField(e));
        out.append({label ? label->text() : QString(), e->text()});
    }
    return out;
}

// Rebuilds everything from the two files, so texts typed in the edits are replaced. The edits must
// be created before LeDadosBalanceamento, which takes its labels from them and writes the values
// back into them.
void TFrmRelatorioBal::MontaRelatorio()
{
    FiguraRotor.clear();
    if (m_templatePath.isEmpty() || m_dataPath.isEmpty()) {
        ui->imgPeca->clear();
        ui->LabelNomeFigura->setText(QStringLiteral("-"));
        return;
    }
    m_report.clear();
    QString error;
    if (!Report::loadTemplate(m_templatePath, m_report, &error)) {
        // Preview and edits are emptied so that nothing of the previous template stays beside the
        // failed one.
        frxPreview->clear();
        createFields({});
        Prompter::instance().warning(windowTitle(), error);
        return;
    }
    ui->btnAbrirDados->setEnabled(true);
    ui->btnSalvarDados->setEnabled(true);
    createFields(m_report.variableNames(ReportVariables::kCategoryDadosAdicionais));
    {
        // Blocked so that the zoom is applied once, by the direct call below, whether or not the
        // index changes. Every rebuild returns to 100 %.
        const QSignalBlocker b(ui->cmbxZoom);
        ui->cmbxZoom->setCurrentIndex(kZoom100);
    }
    cmbxZoomChange(kZoom100);
    LeDadosBalanceamento();
    Relatorio.ImagemPeca = FiguraRotor;
    MontaPreview();
    ui->GroupBoxPreview->setTitle(QFileInfo(m_templatePath).completeBaseName());
}

void TFrmRelatorioBal::LeDadosBalanceamento()
{
    BalanceFiles::BalDados dados;
    BalanceFiles::DadosAdicionais adicionais;
    QString error;
    QStringList labels;
    for (const BalanceReport::Campo &c : fields())
        labels << c.nome;
    // An unreadable file still gives a report: a fresh BalDados drops whatever a failed load may
    // have left, and the edits stay available for typing.
    if (!BalanceFiles::loadBalDados(m_dataPath, dados, &error)) {
        Prompter::instance().warning(windowTitle(), error);
        dados = BalanceFiles::BalDados();
    } else {
        BalanceFiles::loadDados(m_dataPath, adicionais);
    }
    Relatorio = BalanceReport::fromBalDados(dados, adicionais, labels, false);
    // Values go to the edits by position, relying on Campos following the order of labels; the
    // double bound covers lists of different length.
    for (int i = 0; i < m_fields.size() && i < Relatorio.Campos.size(); ++i)
        m_fields[i]->setText(Relatorio.Campos[i].texto);
}

// Relatorio must be up to date before this call. It runs repeatedly on the same m_report, so apply
// has to overwrite the values of the run before.
void TFrmRelatorioBal::MontaPreview()
{
    BalanceReport::apply(m_report, Relatorio);
    frxPreview->setReport(Report::prepare(m_report).report);
}

// Redraws with the typed texts and the chosen picture without reading the files again; the
// measured data are those of the last LeDadosBalanceamento.
void TFrmRelatorioBal::TlbtnReDoClick()
{
    if (m_templatePath.isEmpty() || m_dataPath.isEmpty() || m_report.pages.isEmpty())
        return;
    Relatorio.Campos = fields();
    Relatorio.ImagemPeca = FiguraRotor;
    MontaPreview();
}

void TFrmRelatorioBal::tlbtnGeraRelatorioClick()
{
    if (m_report.pages.isEmpty())
        return;
    QString path = Prompter::instance().saveFileName(
        tr("Relatório"), QDir(ui->DirectoryDados->text()).filePath(QStringLiteral("*.pdf")),
        tr("Arquivo de Relatório") + QStringLiteral(" (*.pdf)"));
    if (path.isEmpty())
        return;
    // "report" becomes "report.pdf"; a name that already has a suffix is left alone.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // Collected again here, so the PDF holds texts typed since the last redo even where the
    // preview does not show them yet.
    Relatorio.Campos = fields();
    BalanceReport::apply(m_report, Relatorio);
    QString error;
    if (!Report::exportPdf(Report::prepare(m_report).report, path, &error, QFileInfo(m_templatePath).completeBaseName())) {
        Prompter::instance().error(tr("Relatório"), error);
        return;
    }
    if (m_opener)
        m_opener(path);
}

void TFrmRelatorioBal::tlbtnEditarRelatorioClick()
{
    if (ReportDesigner *designer = ReportDesigner::instance())
        designer->editTemplate(m_templatePath);
}

// Index 2 gives 0.75 and index 5 the page width; an index outside the list, such as -1 for no
// selection, leaves the zoom unchanged.
void TFrmRelatorioBal::cmbxZoomChange(int index)
{
    using Mode = Report::ReportPreview::ZoomMode;
    static const double factors[] = {0.25, 0.5, 0.75, 1.0};
    if (index >= 0 && index < 4)
        frxPreview->setZoom(factors[index]);
    else if (index == kZoomWholePage)
        frxPreview->setZoomMode(Mode::WholePage);
    else if (index == kZoomWholePage + 1)
        frxPreview->setZoomMode(Mode::PageWidth);
}

void TFrmRelatorioBal::btnAbrirDadosClick()
{
    // Additional data are stored in .Dados files and in result files themselves.
    const QString path = Prompter::instance().openFileName(
        tr("Abrir dados adicionais"), ui->DirectoryDados->text(),
        tr("Arquivo de Dados de Balanceamento") + QStringLiteral(" (*.Dados *.BalDados)"));
    if (path.isEmpty())
        return;
    BalanceFiles::DadosAdicionais dados;
    QString error;
    if (!BalanceFiles::loadDados(path, dados, &error)) {
        Prompter::instance().warning(tr("Abrir dados adicionais"), error);
        return;
    }
    // Values are matched by caption and the first match wins. An edit whose label is not in the
    // file is emptied, and entries without an edit are ignored. The preview follows on the next
    // redo.
    for (QLineEdit *e : std::as_const(m_fields)) {
        auto *label = qobject_cast<QLabel *>(ui->layoutCampos->labelForField(e));
        QString value;
        for (const auto &kv : dados)
            if (label && kv.first == label->text()) {
                value = kv.second;
                break;
            }
        e->setText(value);
    }
}

void TFrmRelatorioBal::btnSalvarDadosClick()
{
    QString path = Prompter::instance().saveFileName(
        tr("Salvar dados adicionais"), QDir(ui->DirectoryDados->text()).filePath(QStringLiteral("*.BalDados")),
        tr("Arquivo de Dados de Balanceamento") + QStringLiteral(" (*.BalDados)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(BalanceFiles::kExtBalDados);
    BalanceFiles::DadosAdicionais dados;
    QStringList skipped;
    // The captions become keys of the file, so a label that cannot serve as one is set aside and
    // reported once the rest has been saved.
    for (const BalanceReport::Campo &c : fields()) {
        if (BalanceReport::isStorableLabel(c.nome))
            dados.append({c.nome, c.texto});
        else
            skipped << c.nome;
    }
    QString error;
    if (!BalanceFiles::saveDados(path, dados, &error)) {
        Prompter::instance().error(tr("Salvar dados adicionais"), error);
        return;
    }
    if (!skipped.isEmpty())
        Prompter::instance().warning(
            tr("Salvar dados adicionais"),
            tr("Estes campos não foram salvos, pois o nome não pode ser uma chave do arquivo:") + QLatin1Char('\n')
                + skipped.join(QLatin1Char('\n')));
}

void TFrmRelatorioBal::btnImagemClick()
{
    const QString path = Prompter::instance().openFileName(tr("Imagem da Peça"), QString(),
                                                           tr("Imagens") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp)"));
    if (path.isEmpty())
        return;
    const QPixmap pic(path);
    if (pic.isNull())
        return;
    // Only the path is kept; it enters the report on the next redo, since MontaRelatorio clears
    // it. The thumbnail fits a 64 by 64 box: 800 by 400 pixels become 64 by 32.
    FiguraRotor = path;
    ui->imgPeca->setPixmap(pic.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->LabelNomeFigura->setText(QFileInfo(path).completeBaseName());
}

void TFrmRelatorioBal::spbtnLimparImagemClick()
{
    FiguraRotor.clear();
    ui->imgPeca->clear();
    ui->LabelNomeFigura->setText(QStringLiteral("-"));
    // With both files chosen this is a full rebuild, so the edits return to the values stored in
    // the data file.
    MontaRelatorio();
}

// The chosen paths and the edits stay. With m_report emptied, redo and PDF do nothing until a
// click in a list loads the template again.
void TFrmRelatorioBal::FormClose()
{
    ui->lstvwRelatorio->clear();
    ui->lstvwDados->clear();
    m_report.clear();
    frxPreview->clear();
}

void TFrmRelatorioBal::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
