/*
 * Picking a folder in the tree starts a worker thread that loads its rows; the finished handler,
 * back in the GUI thread, gives them to the paint box and redraws with the spin values. A new
 * selection raises the cancel flag of the load before it and advances m_generation, so the rows of
 * an overtaken load are freed unseen. The tree, the paint box and m_threads belong to the GUI
 * thread, while a worker touches its folder name, flag and result.
 */
#include "balancing/ui/TFrmCascata.h"

#include "ui_TFrmCascata.h"

#include "balancing/ui/CascadePaintBox.h"

#include <QCloseEvent>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

TFrmCascata *FrmCascata = nullptr;

TFrmCascata::TFrmCascata(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmCascata>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmCascata = this;

    auto *layout = new QVBoxLayout(ui->PanelPaintBox);
    layout->setContentsMargins(3, 3, 3, 3);
    m_paint = new CascadePaintBox(ui->PanelPaintBox);
    layout->addWidget(m_paint);

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QString());
    ui->TreeDirCascata->setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c)
        ui->TreeDirCascata->hideColumn(c);
    ui->TreeDirCascata->setHeaderHidden(true);
    connect(ui->TreeDirCascata->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    selectFolder(m_model->filePath(current));
            });
    ui->SplitterCascata->setSizes({28, 72});
    // Every edit of the texts redraws, an emptied one too (the spin box reports only valid texts).
    for (QSpinBox *s : {ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4, ui->SpinEdit5}) {
        connect(s, &QSpinBox::textChanged, this, &TFrmCascata::Desenha);
        connect(s->findChild<QLineEdit *>(), &QLineEdit::textChanged, this, &TFrmCascata::Desenha);
    }
}

TFrmCascata::~TFrmCascata()
{
    if (m_cancel)
        *m_cancel = true;
    // The flag is only a request, so the destructor blocks here until the workers have really
    // ended.
    for (QThread *t : m_threads)
        t->wait();
    if (FrmCascata == this)
        FrmCascata = nullptr;
}

void TFrmCascata::setDiretorioBase(const QString &folder)
{
    const QModelIndex root = m_model->index(folder);
    if (!root.isValid())
        return;
    // Rooting the tree at the parent keeps the base folder itself visible as a row. Making it
    // current then loads it through currentChanged.
    ui->TreeDirCascata->setRootIndex(root.parent());
    ui->TreeDirCascata->setCurrentIndex(root);
}

void TFrmCascata::selectFolder(const QString &folder)
{
    // The rows of the previous folder go at once; a load still running is told to stop and its
    // result is dropped when it arrives.
    if (m_cancel)
        *m_cancel = true;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    // The handler keeps this number by value. If folder A got 1 and folder B then gets 2, A's
    // handler finds 1 != 2 and drops its rows.
    const int generation = ++m_generation;
    m_paint->setData({});
    auto cancel = m_cancel;
    auto *result = new Cascade::Data;
    QThread *t = QThread::create([folder, cancel, result] { *result = Cascade::loadFolder(folder, cancel.get()); });
    m_threads.push_back(t);
    connect(t, &QThread::finished, this, [this, t, result, generation] {
        m_threads.erase(std::remove(m_threads.begin(), m_threads.end(), t), m_threads.end());
        t->deleteLater();
        // Ownership is taken before the generation test, so a dropped result is freed too.
        std::unique_ptr<Cascade::Data> data(result);
        if (generation != m_generation)
            return;
        // The count is read before the rows are moved out.
        const int rows = int(data->rows.size());
        m_paint->setData(std::move(*data));
        Desenha();
        emit loaded(rows);
    });
    t->start();
}

void TFrmCascata::Desenha()
{
    // An emptied spin box still returns its last valid value, so the text is what has to be
    // tested.
    if (ui->SpinEdit2->text().trimmed().isEmpty()) {
        m_paint->setView(std::nullopt);
        return;
    }
    Cascade::ViewSettings v;
    v.orientation = ui->SpinEdit3->value();
    v.tilt = ui->SpinEdit4->value();
    v.zoom = ui->SpinEdit5->value();
    v.ampFactor = ui->SpinEdit2->value();
    v.freqFactor = ui->SpinEdit1->value();
    m_paint->setView(v);
}

void TFrmCascata::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void TFrmCascata::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
    emit closed();
}
