/*
 * Builds a report from a chosen .docx template, adding a block of texts, photo and charts each
 * time the user sends data. A report runs through three buttons: the first loads the template into
 * m_doc and fixes m_report, the second appends and saves, the third lets go of the document and
 * opens the file. setOpen keeps the buttons in that order. Beside this, two phrase lists are read
 * by setSettings, edited in grids and written back by SalvaFrases; selecting a phrase fills the
 * edit whose text goes into the next block.
 */
#include "files/ui/TFrmWord.h"

#include "ui_TFrmWord.h"

#include "common/iface/SettingsStore.h"
#include "common/iface/SettingsValues.h"
#include "files/core/word/PhraseFile.h"
#include "files/core/word/ReportBlock.h"
#include "platform/core/prompt/Prompter.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

TFrmWord *FrmWord = nullptr;

namespace {

// Encodes in memory, as a Docx::Picture carries the file's bytes with its extension and pixel
// size. A null image gives an empty picture.
Docx::Picture png(const QImage &image)
{
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes, QStringLiteral("png"), image.size()};
}

} // namespace

TFrmWord::TFrmWord(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmWord>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmWord = this;

    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    LabelConfig = label("LabelConfig");
    LabelTituloRelatorio = label("LabelTituloRelatorio");
    LabelNorma = label("LabelNorma");
    auto button = [this](const char *name) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    BtnRelatorio = button("BtnRelatorio");
    BtnEnviaRelatorio = button("BtnEnviaRelatorio");
    BtnFimRelWord = button("BtnFimRelWord");

    // The edit and grid pointers come in by reference, so the lambda fills the members directly.
    // The edit has to be made before the grid, because makeGrid connects the grid's selection to
    // it.
    auto group = [this](const char *name, QLineEdit *&edit, const char *editName, QTableWidget *&grid, const char *gridName) {
        auto *g = new QGroupBox(this);
        g->setObjectName(QLatin1String(name));
        edit = new QLineEdit(g);
        edit->setObjectName(QLatin1String(editName));
        grid = makeGrid(gridName, edit);
        grid->setParent(g);
        auto *l = new QVBoxLayout(g);
        l->addWidget(edit);
        l->addWidget(grid, 1);
        return g;
    };
    GroupBoxDiagnostico = group("GroupBoxDiagnostico", EditDiagnostico, "EditDiagnostico", GridWordDiag, "GridWordDiag");
    GroupBoxRecomenda = group("GroupBoxRecomenda", EditRecomenda, "EditRecomenda", GridWordRecomenda, "GridWordRecomenda");

    auto *opts = new QGroupBox(this);
    opts->setObjectName(QStringLiteral("ChkGrpOpcoesWord"));
    ChkGrpOpcoesWord = opts;
    auto *optLayout = new QGridLayout(opts);
    // The index is the meaning of a box: 0 photo, 1 spectrum, 2 time signal, 3 trend.
    // BtnEnviaRelatorioClick and retranslate rely on this order. Three boxes fit in a row, so
    // number 3 lands in row 1, column 0.
    for (int i = 0; i < 4; ++i) {
        m_options[i] = new QCheckBox(opts);
        m_options[i]->setObjectName(QStringLiteral("ChkOpcaoWord%1").arg(i));
        optLayout->addWidget(m_options[i], i / 3, i % 3);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BtnRelatorio);
    buttons->addWidget(BtnEnviaRelatorio);
    buttons->addWidget(BtnFimRelWord);
    buttons->addStretch();
    auto *labels = new QVBoxLayout;
    labels->addWidget(LabelConfig);
    labels->addWidget(LabelTituloRelatorio);
    labels->addWidget(LabelNorma);
    auto *phrases = new QHBoxLayout;
    phrases->addWidget(GroupBoxDiagnostico);
    phrases->addWidget(GroupBoxRecomenda);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(buttons);
    outer->addLayout(labels);
    outer->addWidget(opts);
    outer->addLayout(phrases, 1);
    resize(640, 480);

    connect(BtnRelatorio, &QToolButton::clicked, this, &TFrmWord::BtnRelatorioClick);
    connect(BtnEnviaRelatorio, &QToolButton::clicked, this, &TFrmWord::BtnEnviaRelatorioClick);
    connect(BtnFimRelWord, &QToolButton::clicked, this, &TFrmWord::BtnFimRelWordClick);
    openDocument = [this](const QString &path) {
        // Without a program for the type the finished report would vanish without a word.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            Prompter::instance().information(tr("Word"), tr("Nenhum programa abriu o relatório. Ele foi gravado em:")
                                                             + QLatin1Char('\n') + QDir::toNativeSeparators(path));
    };
    setOpen(false);
    retranslate();
}

TFrmWord::~TFrmWord()
{
    if (FrmWord == this)
        FrmWord = nullptr;
}

// Builds a one-column list tied to its edit. A row without an item clears the edit, while row -1,
// meaning no current cell, leaves it alone. Text typed into the edit does not flow back into the
// list.
QTableWidget *TFrmWord::makeGrid(const char *name, QLineEdit *edit)
{
    auto *grid = new QTableWidget(1, 1, this);
    grid->setObjectName(QLatin1String(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    // Selecting a row puts its phrase into the edit above the list.
    connect(grid, &QTableWidget::currentCellChanged, edit, [grid, edit](int row, int) {
        if (const QTableWidgetItem *it = grid->item(row, 0)) edit->setText(it->text());
        else if (row >= 0) edit->clear();
    });
    // The list always ends with an empty row to type a new phrase into.
    connect(grid, &QTableWidget::itemChanged, grid, [grid](QTableWidgetItem *) { editingDone(grid); });
    return grid;
}

// Adds a row once the last one holds text: with 3 rows last is 2, and last + 2 makes 4. A grid
// without rows gets one, since last is then -1. New rows have no items, so this does not set off
// itemChanged again. Rows emptied in the middle are left standing, and gridPhrases skips them.
void TFrmWord::editingDone(QTableWidget *grid)
{
    const int last = grid->rowCount() - 1;
    const QTableWidgetItem *it = last >= 0 ? grid->item(last, 0) : nullptr;
    if (last < 0 || (it && !it->text().isEmpty())) grid->setRowCount(last + 2);
    grid->resizeRowsToContents();
}

// Signals are blocked because each setItem would otherwise run editingDone in the middle of the
// fill. The spare row and the row heights are therefore handled here: 3 phrases give 4 rows, an
// empty list gives 1.
void TFrmWord::loadGrid(QTableWidget *grid, const QStringList &phrases)
{
    const QSignalBlocker block(grid);
    grid->clearContents();
    grid->setRowCount(int(phrases.size()) + 1);
    for (int i = 0; i < phrases.size(); ++i) grid->setItem(i, 0, new QTableWidgetItem(phrases[i]));
    grid->resizeRowsToContents();
}

QStringList TFrmWord::gridPhrases(const QTableWidget *grid)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem *it = grid->item(r, 0); it && !it->text().isEmpty()) out << it->text();
    return out;
}

// Without settings or a settings folder the lists stay as they are, and SalvaFrases later has
// nothing to write and reports success.
void TFrmWord::setSettings(SettingsStore *settings)
{
    m_settings = settings;
    m_phraseFolder = settings ? settings->settingsFolder() : QString();
    if (m_phraseFolder.isEmpty()) return;
    loadGrid(GridWordRecomenda, PhraseFile::read(QDir(m_phraseFolder).filePath(QStringLiteral("Recomenda.txt"))));
    loadGrid(GridWordDiag, PhraseFile::read(QDir(m_phraseFolder).filePath(QStringLiteral("Diagnostico.txt"))));
}

bool TFrmWord::SalvaFrases(QString *error)
{
    if (m_phraseFolder.isEmpty()) return true;
    return PhraseFile::write(QDir(m_phraseFolder).filePath(QStringLiteral("Diagnostico.txt")), gridPhrases(GridWordDiag), error)
           && PhraseFile::write(QDir(m_phraseFolder).filePath(QStringLiteral("Recomenda.txt")),
                                gridPhrases(GridWordRecomenda), error);
}

void TFrmWord::setLabels(const QString &config, const QString &point, const QString &measurement)
{
    LabelConfig->setText(config);
    LabelTituloRelatorio->setText(point);
    LabelNorma->setText(measurement);
}

void TFrmWord::setConfigLabel(const QString &config) { LabelConfig->setText(config); }

// Switches between the two states: either a template can be opened, or data can be sent and the
// report finished.
void TFrmWord::setOpen(bool open)
{
    BtnRelatorio->setEnabled(!open);
    BtnEnviaRelatorio->setEnabled(open);
    BtnFimRelWord->setEnabled(open);
}

// Works on a local document and hands it to m_doc only after the first save has succeeded, so a
// cancelled dialog or an error leaves the window's state as it was. The template's folder is
// remembered even if the user stops later.
void TFrmWord::BtnRelatorioClick()
{
    Prompter &p = Prompter::instance();
    QString startDocs = m_settings ? m_settings->values().dirIniDocs : QString();
    const QString templ = p.openFileName(tr("Abrir Modelo Word"), startDocs, tr("Arquivos Word") + QStringLiteral(" (*.docx)"));
    if (templ.isEmpty()) return;
    if (m_settings) m_settings->values().dirIniDocs = QFileInfo(templ).absolutePath();
    Docx::Package doc;
    QString error;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = doc.load(templ, &error);
    QGuiApplication::restoreOverrideCursor();
    if (!loaded) {
        p.error(tr("Word"), error);
        return;
    }
    const QFileInfo ti(templ);
    // completeBaseName cuts just the last extension, so modelo.v2.docx suggests
    // modelo.v2_relatorio.docx beside the template (with the suffix untranslated).
    const QString suggested = ti.absoluteDir().filePath(ti.completeBaseName() + tr("_relatorio") + QStringLiteral(".docx"));
    QString report = p.saveFileName(tr("Salvar Relatório"), suggested, tr("Arquivos Word") + QStringLiteral(" (*.docx)"));
    if (report.isEmpty()) return;
    // The extension is added before the comparison with the template; otherwise typing modelo
    // beside modelo.docx would pass the test and then overwrite it.
    if (!report.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive)) report += QStringLiteral(".docx");
    // The absolute paths catch the same name chosen again. The canonical paths also catch a
    // symbolic link to the template, but they are empty for a file that does not exist, hence the
    // exists test.
    if (QFileInfo(report).absoluteFilePath() == ti.absoluteFilePath()
        || (QFileInfo::exists(report) && QFileInfo(report).canonicalFilePath() == ti.canonicalFilePath())) {
        p.error(tr("Word"), tr("O relatório não pode ser gravado sobre o modelo."));
        return;
    }
    if (!doc.save(report, &error)) {
        p.error(tr("Word"), error);
        return;
    }
    m_doc = std::move(doc);
    m_report = report;
    setOpen(true);
}

// Collects one block from the labels, the edits and the active frame, appends it and saves the
// complete report. Without a frame the block keeps its default alarm and gets no charts.
void TFrmWord::BtnEnviaRelatorioClick()
{
    if (!m_doc.isLoaded()) return;
    Prompter &p = Prompter::instance();
    Docx::ReportBlock b;
    b.config = LabelConfig->text();
    b.point = LabelTituloRelatorio->text();
    b.measurement = LabelNorma->text();
    b.diagnosis = EditDiagnostico->text();
    b.recommendation = EditRecomenda->text();
    b.alarmWord = tr("Alarme");
    const std::optional<WordFrameData> frame = activeFrame ? activeFrame() : std::nullopt;
    if (frame) b.alarm = frame->alarme;

    if (m_options[0]->isChecked()) {
        b.photoWanted = true;
        const QString start = m_settings ? m_settings->values().dirIniFotos : QString();
        const QString photo = p.openFileName(tr("Foto da Máquina"), start, tr("fotos") + QStringLiteral(" (*.jpg *.jpeg)"));
        if (photo.isEmpty()) {
            // Cancelling the photo does not cancel the block: it is still appended, but the charts
            // are left out.
            b.photoCancelled = true;
        } else {
            if (m_settings) m_settings->values().dirIniFotos = QFileInfo(photo).absolutePath();
            QFile f(photo);
            // The reader is asked just for the pixel size; the photo's own bytes go into the
            // report without being encoded again.
            QImageReader reader(photo);
            if (f.open(QIODevice::ReadOnly)) b.photo = {f.readAll(), QStringLiteral("jpg"), reader.size()};
        }
    }
    if (frame && !b.photoCancelled) {
        // QT_TR_NOOP marks the words for translation and tr looks them up at run time. Mode 2
        // gives "Espectro de Velocidade"; mode 3 has no entry here and leaves the caption empty.
        static const char *modes[] = {QT_TR_NOOP("Envelope"), QT_TR_NOOP("Aceleração"), QT_TR_NOOP("Velocidade")};
        if (m_options[1]->isChecked())
            b.charts.push_back({png(frame->espectro), frame->mode >= 0 && frame->mode < 3
                                                          ? QStringLiteral("Espectro de ") + tr(modes[frame->mode])
                                                          : QString()});
        if (m_options[2]->isChecked()) b.charts.push_back({png(frame->tempo), tr("Sinal no Tempo")});
        if (m_options[3]->isChecked()) b.charts.push_back({png(frame->tendencia), tr("Curva de Tendência")});
    }
    // Kept for the case that saving fails. Without going back to it, the failed block would slip
    // into the report with the next successful send.
    const Docx::Package before = m_doc;
    Docx::appendBlock(m_doc, b);
    QString error;
    if (!m_doc.save(m_report, &error)) {
        m_doc = before;   // what is on disk
        p.error(tr("Word"), error);
    }
}

// Nothing is saved here, since each send has already written the file. m_report is kept, so
// reportPath still names the finished report.
void TFrmWord::BtnFimRelWordClick()
{
    setOpen(false);
    m_doc = Docx::Package();
    if (!m_report.isEmpty() && openDocument) openDocument(m_report);
}

void TFrmWord::retranslate()
{
    setWindowTitle(tr("Word"));
    // The placeholders go in just while the first label is empty, so a language change does not
    // wipe out texts given by setLabels.
    if (LabelConfig->text().isEmpty()) setLabels(tr("Config"), tr("Título"), tr("Norma"));
    BtnRelatorio->setText(tr("Abrir Modelo Word"));
    BtnRelatorio->setToolTip(tr("Abrir Modelo Word"));
    BtnEnviaRelatorio->setText(tr("Enviar dados"));
    BtnEnviaRelatorio->setToolTip(tr("Enviar dados"));
    BtnFimRelWord->setText(tr("Finalizar Relatório"));
    BtnFimRelWord->setToolTip(tr("Finalizar Relatório"));
    // The header declares these members as plain QWidget pointers; the casts hold because the
    // constructor makes them all as QGroupBox.
    static_cast<QGroupBox *>(GroupBoxDiagnostico)->setTitle(tr("Diagnóstico"));
    static_cast<QGroupBox *>(GroupBoxRecomenda)->setTitle(tr("Recomendações"));
    static_cast<QGroupBox *>(ChkGrpOpcoesWord)->setTitle(tr("Incluir"));
    m_options[0]->setText(tr("Foto da Máquina"));
    m_options[1]->setText(tr("Espectro"));
    m_options[2]->setText(tr("Sinal no Tempo"));
    m_options[3]->setText(tr("Curva de Tendência"));
}

// An open report survives closing: m_doc and m_report are untouched, and sending can go on once
// the window is shown again.
void TFrmWord::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
}

void TFrmWord::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}
