/*
 * Applies one set of alarm settings to many configurations, either a whole folder or the files
 * ticked in a list that belongs to someone else. A click on the button checks the options, asks
 * for confirmation and starts a worker thread; a click during the run asks it to stop. m_thread is
 * non-null exactly from that start until finishRun, which cleans up on the panel's own thread,
 * shows the results and emits runFinished. The cancel flag and the report are shared with the
 * worker, and the report is read after the thread has ended. The ticks live in the panel, and a
 * delegate installed on the list draws and toggles them.
 */
#include "files/ui/GlobalAlarmPanel.h"

#include "common/iface/MainState.h"
#include "common/iface/RouteHost.h"
#include "common/ui/NumIO.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/window/TrText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int kListed = 10;

// Twelve items give ten lines and "... e mais 2"; ten items or fewer are shown without the extra
// line.
QString listed(const QStringList &items)
{
    QStringList shown = items.mid(0, kListed);
    if (items.size() > kListed)
        shown << GlobalAlarmPanel::tr("... e mais %1").arg(items.size() - kListed);
    return shown.join(QLatin1Char('\n'));
}

// Has to equal the class name, because the texts marked with QT_TR_NOOP inside the class are
// collected for translation under that context.
constexpr const char *kContext = "GlobalAlarmPanel";

// items and ids are parallel lists, so ids needs an entry for each item. chosen is compared with
// the ids and not with the position, while the object names are numbered by position.
QButtonGroup *radioGroup(QWidget *owner, QVBoxLayout *layout, const char *name, const char *title,
                         const QList<const char *> &items, const QList<int> &ids, int chosen)
{
    auto *box = TrText::made(new QGroupBox(owner), kContext, title);
    box->setObjectName(QLatin1String(name));
    auto *v = new QVBoxLayout(box);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = TrText::made(new QRadioButton(box), kContext, items[i]);
        b->setObjectName(QLatin1String(name) + QString::number(i));
        b->setChecked(ids[i] == chosen);
        group->addButton(b, ids[i]);
        v->addWidget(b);
    }
    layout->addWidget(box);
    return group;
}

} // namespace

// Check boxes on the browser's list, without touching its model: the state lives in the panel.
class GlobalAlarmPanel::CheckDelegate : public QStyledItemDelegate
{
public:
    CheckDelegate(GlobalAlarmPanel *panel, QObject *parent) : QStyledItemDelegate(parent), m_panel(panel) {}

protected:
    // The box is added to the style option at paint time, with the state asked from the panel, so
    // the list's model needs no check state of its own.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!checkable(index))
            return;
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        option->checkState = m_panel->isTicked(m_panel->pathOf(index)) ? Qt::Checked : Qt::Unchecked;
    }

    // Returning true consumes the event. A mouse press returns false here, so the view still
    // selects the row as usual, and the tick changes on the release.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (!checkable(index))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        bool toggle = false;
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
            const auto *me = static_cast<QMouseEvent *>(event);
            QStyleOptionViewItem opt = option;
            // The style computes the box's rectangle from the option, so the option must first
            // carry the check indicator set in initStyleOption.
            initStyleOption(&opt, index);
            const QWidget *w = option.widget;
            const QStyle *style = w ? w->style() : QApplication::style();
            const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w);
            if (me->button() != Qt::LeftButton || !box.contains(me->position().toPoint()))
                return false;
            if (event->type() == QEvent::MouseButtonDblClick)
                return true;   // a double click on the box is no activation
            toggle = true;
        } else if (event->type() == QEvent::KeyPress) {
            // A key acts on the given index as a whole, so no position is tested.
            const int key = static_cast<QKeyEvent *>(event)->key();
            toggle = key == Qt::Key_Space || key == Qt::Key_Select;
        }
        if (!toggle)
            return false;
        const QString path = m_panel->pathOf(index);
        m_panel->setTicked(path, !m_panel->isTicked(path));
        return true;
    }

private:
    bool checkable(const QModelIndex &index) const
    {
        if (!index.isValid() || index.column() != 0)
            return false;
        const QString path = m_panel->pathOf(index);
        // A directory whose name happens to end in ".cfg9" gets no box.
        return path.endsWith(QLatin1String(".CFG9"), Qt::CaseInsensitive) && !QFileInfo(path).isDir();
    }

    GlobalAlarmPanel *m_panel;
};

GlobalAlarmPanel::GlobalAlarmPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelAlaGlobal"));
    auto *layout = new QVBoxLayout(this);

    ButtonDefAlaGlobal = new QPushButton(tr("OK"), this);
    ButtonDefAlaGlobal->setObjectName(QStringLiteral("ButtonDefAlaGlobal"));
    // As a checkable button it flips before its handler runs; the handler receives the new state
    // and must raise the button again when nothing is started.
    ButtonDefAlaGlobal->setCheckable(true);
    layout->addWidget(ButtonDefAlaGlobal);

    // The ids do not follow the display order: Acel. is 1, Vel. is 2 and Enve. is 0. The last
    // argument, 2, therefore preselects Vel., and options() hands on the id.
    m_norma = radioGroup(this, layout, "RadioGroupNorma", QT_TR_NOOP("Norma"),
                         {QT_TR_NOOP("Acel."), QT_TR_NOOP("Vel."), QT_TR_NOOP("Enve.")}, {1, 2, 0}, 2);
    m_modo = radioGroup(this, layout, "RadioGroupModoAlarme", QT_TR_NOOP("Alarme"),
                        {QT_TR_NOOP("RMS"), QT_TR_NOOP("Pico Max."), QT_TR_NOOP("F. Crista")}, {0, 1, 2}, 0);

    CheckBoxAtivaAlaGeral = TrText::made(new QCheckBox(this), kContext, QT_TR_NOOP("Ativa"));
    CheckBoxAtivaAlaGeral->setObjectName(QStringLiteral("CheckBoxAtivaAlaGeral"));
    CheckBoxAtivaAlaGeral->setChecked(true);
    layout->addWidget(CheckBoxAtivaAlaGeral);

    const auto levelRow = [&](const char *name, const char *caption) {
        auto *row = new QHBoxLayout;
        auto *label = TrText::made(new QLabel(this), kContext, caption);
        auto *edit = new NumIO(this);
        edit->setObjectName(QLatin1String(name));
        label->setBuddy(edit);
        row->addWidget(label);
        row->addWidget(edit);
        layout->addLayout(row);
        return edit;
    };
    DefAlaGlobalBandaNivel1 = levelRow("DefAlaGlobalBandaNivel1", QT_TR_NOOP("Alarme 1"));
    DefAlaGlobalBandaNivel2 = levelRow("DefAlaGlobalBandaNivel2", QT_TR_NOOP("Alarme 2"));

    auto *filterRow = new QHBoxLayout;
    ChkBoxFiltro = TrText::made(new QCheckBox(this), kContext, QT_TR_NOOP("Ajustar Filtro"));
    ChkBoxFiltro->setObjectName(QStringLiteral("ChkBoxFiltro"));
    NumIOFiltro = new NumIO(this);
    NumIOFiltro->setObjectName(QStringLiteral("NumIOFiltro"));
    NumIOFiltro->setText(QStringLiteral("5"));
    // Matches the unchecked filter box; ChkBoxFiltroClick keeps the two in step afterwards.
    NumIOFiltro->setEnabled(false);
    filterRow->addWidget(ChkBoxFiltro);
    filterRow->addWidget(NumIOFiltro);
    filterRow->addWidget(TrText::made(new QLabel(this), kContext, QT_TR_NOOP("Hz")));
    layout->addLayout(filterRow);

    ChkBoxNaoAlteraPrevio = TrText::made(new QCheckBox(this), kContext, QT_TR_NOOP("Não Alterar Valores Anteriores"));
    ChkBoxNaoAlteraPrevio->setObjectName(QStringLiteral("ChkBoxNaoAlteraPrevio"));
    ChkBoxNaoAlteraPrevio->setChecked(true);
    layout->addWidget(ChkBoxNaoAlteraPrevio);

    ChckBoxTodoDiretorio = TrText::made(new QCheckBox(this), kContext, QT_TR_NOOP("Todo Diretório"));
    ChckBoxTodoDiretorio->setObjectName(QStringLiteral("ChckBoxTodoDiretorio"));
    ChckBoxTodoDiretorio->setChecked(true);
    layout->addWidget(ChckBoxTodoDiretorio);

    PanelContaMudaAlarme = new QLabel(this);
    PanelContaMudaAlarme->setObjectName(QStringLiteral("PanelContaMudaAlarme"));
    PanelContaMudaAlarme->setFrameShape(QFrame::Panel);
    PanelContaMudaAlarme->setFrameShadow(QFrame::Sunken);
    layout->addWidget(PanelContaMudaAlarme);
    layout->addStretch(1);

    showCounter(0);
    showRunning(false);

    // The handlers hang on clicked, which setChecked does not emit, so state set by the program
    // never starts a run or changes the list.
    connect(ButtonDefAlaGlobal, &QPushButton::clicked, this, &GlobalAlarmPanel::ButtonDefAlaGlobalClick);
    connect(ChckBoxTodoDiretorio, &QCheckBox::clicked, this, &GlobalAlarmPanel::ChckBoxTodoDiretorioClick);
    connect(ChkBoxFiltro, &QCheckBox::clicked, this, &GlobalAlarmPanel::ChkBoxFiltroClick);
}

// The worker's code holds a pointer to this panel, so the thread must have ended before the panel
// goes. The wait lasts until the run notices the flag. finishRun is not reached on this path,
// because its queued call is dropped together with the panel, and so no results are shown.
GlobalAlarmPanel::~GlobalAlarmPanel()
{
    if (m_thread) {
        m_cancel->store(true);
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    // The list may live longer than the panel, and the delegate points back to the panel, so the
    // list gets its former delegate back.
    showChecks(false);
}

// A running change is not affected, since it works on its own copy of the folder taken at the
// start.
void GlobalAlarmPanel::setFolder(const QString &folder) { m_folder = folder; }

void GlobalAlarmPanel::attachList(QAbstractItemView *list)
{
    // Done while m_list is still the old list, which would otherwise keep the check delegate. The
    // ticks made there are forgotten as well.
    showChecks(false);
    m_list = list;
    showChecks(!ChckBoxTodoDiretorio->isChecked());
}

// Sets the flag and returns without waiting; a run in progress still ends through finishRun. After
// a finished run the flag is a leftover that nobody reads, as each run makes a new one.
void GlobalAlarmPanel::stop()
{
    if (m_cancel)
        m_cancel->store(true);
    showChecks(false);
}

bool GlobalAlarmPanel::isTicked(const QString &path) const
{
    return m_ticked.contains(QDir::cleanPath(path));
}

// Paths are cleaned before they are compared, so "a//b.CFG9" and "a/b.CFG9" are one entry, and a
// file ticked twice is handed to the run once.
void GlobalAlarmPanel::setTicked(const QString &path, bool ticked)
{
    const QString p = QDir::cleanPath(path);
    if (ticked && !m_ticked.contains(p))
        m_ticked << p;
    else if (!ticked)
        m_ticked.removeAll(p);
    // No model data changed, so the view would not repaint by itself.
    if (m_list)
        m_list->viewport()->update();
}

// A file system model supplies the full path. For other models the shown text is taken as a file
// name in m_folder: "/d/a" and "X.CFG9" give "/d/a/X.CFG9". m_folder must then be the folder the
// list displays.
QString GlobalAlarmPanel::pathOf(const QModelIndex &index) const
{
    const QString path = index.data(QFileSystemModel::FilePathRole).toString();
    if (!path.isEmpty())
        return QDir::cleanPath(path);
    return QDir::cleanPath(m_folder + QLatin1Char('/') + index.data(Qt::DisplayRole).toString());
}

void GlobalAlarmPanel::showChecks(bool on)
{
    if (!m_list) {
        // The delegate is a child of the list and goes with it, so without a list just the pointer
        // is dropped.
        m_checks = nullptr;
        return;
    }
    if (on && !m_checks) {
        // Remembered so that it can be put back; the view does not own its delegates.
        m_listDelegate = m_list->itemDelegate();
        m_checks = new CheckDelegate(this, m_list);
        m_list->setItemDelegate(m_checks);
    } else if (!on && m_checks) {
        // Put back only while ours is still installed, so that a delegate set by someone else in
        // the meantime is left in place.
        if (m_list->itemDelegate() == m_checks)
            m_list->setItemDelegate(m_listDelegate);
        m_checks->deleteLater();
        m_checks = nullptr;
    }
    // Switching the boxes off forgets the ticks, so switching them on again starts with none.
    if (!on)
        m_ticked.clear();
    m_list->viewport()->update();
}

void GlobalAlarmPanel::ChckBoxTodoDiretorioClick()
{
    showChecks(!ChckBoxTodoDiretorio->isChecked());
}

void GlobalAlarmPanel::ChkBoxFiltroClick()
{
    NumIOFiltro->setEnabled(ChkBoxFiltro->isChecked());
}

// Collected on the panel's thread before the run, because the worker may not touch widgets. Levels
// and filter are passed as the text typed, and the filter text is filled in even when its box is
// unchecked.
GlobalAlarms::Options GlobalAlarmPanel::options() const
{
    GlobalAlarms::Options o;
    o.norma = m_norma->checkedId();
    o.band = m_modo->checkedId();
    o.ativa = CheckBoxAtivaAlaGeral->isChecked();
    o.nivel1 = DefAlaGlobalBandaNivel1->text();
    o.nivel2 = DefAlaGlobalBandaNivel2->text();
    o.ajustarFiltro = ChkBoxFiltro->isChecked();
    o.filtro = NumIOFiltro->text();
    o.naoAlterarPrevio = ChkBoxNaoAlteraPrevio->isChecked();
    return o;
}

// Changes the look of the button and nothing else; whether a run exists is decided by m_thread.
void GlobalAlarmPanel::showRunning(bool running)
{
    ButtonDefAlaGlobal->setText(running ? tr("Cancelar") : tr("OK"));
    QPalette pal = ButtonDefAlaGlobal->palette();
    pal.setColor(QPalette::ButtonText, running ? QColor(Qt::red) : QColor(0, 128, 0));
    ButtonDefAlaGlobal->setPalette(pal);
}

void GlobalAlarmPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        TrText::retranslate(this);
        // The button and counter texts depend on the current state, so they are built again from
        // it after the fixed texts.
        showRunning(running());
        showCounter(m_shownTabs);
    }
    QWidget::changeEvent(event);
}

void GlobalAlarmPanel::showCounter(int tabs)
{
    // Kept so that a language change can rebuild the text with the same number.
    m_shownTabs = tabs;
    PanelContaMudaAlarme->setText(tr("Arquivos Lidos") + QStringLiteral("= ") + QString::number(tabs));
}

void GlobalAlarmPanel::release()
{
    ButtonDefAlaGlobal->setChecked(false);
    showRunning(false);
}

void GlobalAlarmPanel::ButtonDefAlaGlobalClick(bool down)
{
    if (m_thread) {
        // Released while the change runs: stop before the next configuration.
        m_cancel->store(true);
        // The click has just raised the button. It is pressed again and disabled until finishRun,
        // so it shows the run as active and takes no second request.
        ButtonDefAlaGlobal->setChecked(true);
        ButtonDefAlaGlobal->setEnabled(false);
        return;
    }
    if (!down)
        return;
    Prompter &p = Prompter::instance();
    const QString attention = tr("ATENÇÃO");
    const GlobalAlarms::Options o = options();
    if (const QString refused = GlobalAlarms::refusal(o); !refused.isEmpty()) {
        p.warning(attention, refused);
        release();
        return;
    }
    const bool whole = ChckBoxTodoDiretorio->isChecked();
    QStringList files;
    QString question;
    if (whole) {
        if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir()) {
            p.warning(attention, tr("Selecione uma pasta na árvore."));
            release();
            return;
        }
        QString shown = QDir::toNativeSeparators(QDir::cleanPath(m_folder));
        if (!shown.endsWith(QDir::separator()))
            shown += QDir::separator();
        question = tr("Definir esses alarmes para todos os arquivos da pasta ") + shown + QStringLiteral("?");
    } else {
        // Ticked files that have disappeared since are left out, and the number in the question
        // counts those that remain.
        for (const QString &f : m_ticked)
            if (QFileInfo(f).isFile())
                files << f;
        if (files.isEmpty()) {
            p.warning(attention, tr("Marque na lista os arquivos de configuração a alterar."));
            release();
            return;
        }
        question = tr("Definir esses alarmes para os arquivos marcados na lista (%1)?").arg(files.size());
    }
    if (p.question(tr("Confirmação"), question) != Prompter::Button::Yes) {
        release();
        return;
    }
    // Asked after the confirmation, so that an operation begun while the question was open is
    // noticed too.
    if (const MainStateView *state = MainStateView::instance(); state && state->busy()) {
        p.warning(attention, tr("Aguarde o fim da operação em andamento."));
        release();
        return;
    }

    // The open configuration and its unsaved state are noted at the start; the worker gets a copy,
    // and finishRun uses the same path for reopening.
    m_open = {};
    if (const MainStateView *state = MainStateView::instance()) {
        m_open.path = state->nomeConfig();
        m_open.changed = state->mudouConfig();
    }
    // Held as a member because the run outlasts this method; finishRun releases it.
    m_busy = std::make_unique<MainBusyScope>();
    // A fresh flag and report for each run, shared with the worker so that they live as long as
    // either side needs them.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_result = std::make_shared<GlobalAlarms::RunReport>();
    showCounter(0);
    showRunning(true);

    const QString folder = m_folder;
    // Folder, files and options are captured by value, so changes to the controls or ticks during
    // the run have no effect on it.
    m_thread = QThread::create([this, whole, folder, files, o, open = m_open, cancel = m_cancel, result = m_result] {
        // The folder is searched in the worker, so a large tree does not block the window.
        const QStringList list = whole ? GlobalAlarms::configurations(folder) : files;
        *result = GlobalAlarms::run(list, o, open, cancel.get(), [this](int tabs, const QString &) {
            // The panel waits for this thread before it goes, so it outlives every call.
            QMetaObject::invokeMethod(this, [this, tabs] { showCounter(tabs); }, Qt::QueuedConnection);
        });
    });
    // Connected before the start so that even a very short run is noticed. The signal comes from
    // the worker thread and is queued to the panel's thread, where finishRun may use widgets.
    connect(m_thread, &QThread::finished, this, &GlobalAlarmPanel::finishRun);
    m_thread->start();
}

void GlobalAlarmPanel::finishRun()
{
    // The finished signal is emitted shortly before the thread has really ended, and deleting a
    // QThread that still runs is fatal.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // The busy state ends before the configuration is reopened and before any message is shown.
    m_busy.reset();
    m_report = *m_result;
    // Counter updates queued by the worker were delivered before this call, so the final number is
    // not overwritten by an older one.
    showCounter(m_report.tabs);
    // Needed after a stop request, which disabled the button.
    ButtonDefAlaGlobal->setEnabled(true);
    release();

    Prompter &p = Prompter::instance();
    if (m_report.reopen)
        RouteHost::instance().abreConfig(m_open.path);
    if (!m_report.skippedOpen.isEmpty())
        p.information(tr("Def. Alarmes Globais"),
                      tr("A configuração aberta %1 tem alterações não salvas e não foi alterada. "
                         "Salve-a e repita a operação para ela.")
                          .arg(QDir::toNativeSeparators(m_report.skippedOpen)));
    // Both kinds of failure share one message, each list cut by listed().
    if (!m_report.failed.isEmpty() || !m_report.historyErrors.isEmpty()) {
        QStringList lines;
        if (!m_report.failed.isEmpty())
            lines << tr("Configurações não alteradas:") << listed(m_report.failed);
        if (!m_report.historyErrors.isEmpty())
            lines << tr("Históricos não atualizados:") << listed(m_report.historyErrors);
        p.warning(tr("Def. Alarmes Globais"), lines.join(QLatin1Char('\n')));
    }
    // Emitted after the messages, and after a stopped run as well, but not for a click that was
    // refused or declined.
    emit runFinished();
}
