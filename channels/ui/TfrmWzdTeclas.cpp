#include "channels/ui/TfrmWzdTeclas.h"

#include "platform/core/io/AtomicWrite.h"
#include "platform/core/prompt/Prompter.h"
#include "ui_TfrmWzdTeclas.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenuBar>
#include <QResizeEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

TfrmWzdTeclas *frmWzdTeclas = nullptr;

namespace {

// A key as the list writes it ("Alt+R" gives "Alt + R"); a '+' key keeps its own sign.
QString listText(const QKeySequence &key)
{
    if (key.isEmpty())
        return QString();
    const QString t = QKeySequence(key[0]).toString(QKeySequence::PortableText);
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char('+') && i > 0 && i + 1 < t.size())
            out += QStringLiteral(" + ");
        else
            out += t.at(i);
    }
    return out;
}

// The key cell's editor: a drop-down of the fifteen key texts in which a text may also be typed.
class KeyDelegate : public QStyledItemDelegate
{
public:
    KeyDelegate(TfrmWzdTeclas *editor, QObject *parent) : QStyledItemDelegate(parent), m_editor(editor) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        if (index.column() != 1)
            return nullptr;
        auto *combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("EditorTecla"));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMaxVisibleItems(12);
        combo->addItems(Shortcuts::keyList());
        m_editor->vlstedtTeclasGetEditText(index.row() + 1);
        QObject::connect(combo, &QComboBox::editTextChanged, m_editor,
                         [e = m_editor](const QString &text) { e->vlstedtTeclasSetEditText(text); });
        return combo;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *combo = static_cast<QComboBox *>(editor);
        const QSignalBlocker b(combo);
        combo->setEditText(index.data().toString());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &) const override
    {
        m_editor->vlstedtTeclasValidate(static_cast<QComboBox *>(editor)->currentText());
    }

private:
    TfrmWzdTeclas *m_editor;
};

} // namespace

TfrmWzdTeclas::TfrmWzdTeclas(QWidget *parent) : TfrmWzdTeclas(nullptr, {}, QString(), parent) {}

TfrmWzdTeclas::TfrmWzdTeclas(QWidget *actionOwner, const QHash<QString, QAction *> &actions,
                             const QString &settingsFolder, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmWzdTeclas>()), m_actionOwner(actionOwner), m_folder(settingsFolder)
{
    for (auto it = actions.begin(); it != actions.end(); ++it)
        m_actions.insert(it.key(), it.value());
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmWzdTeclas = this;

    QWizard *w = ui->jvwzdTeclas;
    w->setWindowFlags(Qt::Widget);
    const QList<int> ids = w->pageIds();
    m_firstPage = ids.value(0, -1);
    w->setStartId(ids.value(1, m_firstPage));   // the first showing opens on the list
    connect(w, &QWizard::accepted, this, [this] {
        if (jvwzdTeclasFinishButtonClick())
            accept();
        else
            ui->jvwzdTeclas->show();
    });
    connect(w, &QWizard::rejected, this, &QDialog::reject);

    QTableWidget *t = ui->vlstedtTeclas;
    t->setItemDelegate(new KeyDelegate(this, t));
    t->setColumnWidth(0, 198);
    t->setColumnWidth(1, 86);
    t->setEditTriggers(QAbstractItemView::AllEditTriggers);
    if (m_actionOwner)
        m_actionOwner->installEventFilter(this);
    FormCreate();
    retranslateWizardButtons();
}

TfrmWzdTeclas::~TfrmWzdTeclas()
{
    if (frmWzdTeclas == this)
        frmWzdTeclas = nullptr;
}

QString TfrmWzdTeclas::fileName() const
{
    if (m_folder.isEmpty())
        return QString();
    QString f = m_folder;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f + QStringLiteral("Teclas.cfg");
}

void TfrmWzdTeclas::FormCreate()
{
    // The defaults are the keys the menus were made with: a first start without the file lists
    // and keeps them.
    m_rows = Shortcuts::defaultRows();
    takeKeysInForce();
    const QString path = fileName();
    QFile f(path);
    if (!path.isEmpty() && f.exists() && f.open(QIODevice::ReadOnly)) {
        m_rows = Shortcuts::read(f.readAll(), m_rows);
        applyToActions();
    }
    fillList();
}

void TfrmWzdTeclas::takeKeysInForce()
{
    if (!m_actionOwner)
        return;
    const QStringList names = Shortcuts::actionNames();
    for (int i = 0; i < names.size() && i < m_rows.size(); ++i)
        if (QAction *a = action(names.at(i)))
            m_rows[i].key = listText(a->shortcut());
}

void TfrmWzdTeclas::fillList()
{
    QTableWidget *t = ui->vlstedtTeclas;
    const QSignalBlocker b(t);
    t->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        auto *label = new QTableWidgetItem(m_rows.at(i).label);
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
        t->setItem(i, 0, label);
        t->setItem(i, 1, new QTableWidgetItem(m_rows.at(i).key));
    }
}

void TfrmWzdTeclas::applyToActions()
{
    if (!m_actionOwner)
        return;
    const QStringList names = Shortcuts::actionNames();
    for (int i = 0; i < names.size() && i < m_rows.size(); ++i) {
        QAction *a = action(names.at(i));
        if (!a)
            continue;   // an action the main window does not have (yet)
        a->setShortcut(QKeySequence::fromString(Shortcuts::conversionText(m_rows.at(i).key), QKeySequence::PortableText));
    }
    resolveMnemonicClashes();
}

void TfrmWzdTeclas::resolveMnemonicClashes()
{
    if (!m_actionOwner)
        return;
    // An Alt+letter given to an action is also a menu's mnemonic: Qt would find the key
    // ambiguous and run neither. The action wins; that menu title loses its mnemonic (the menu
    // stays reachable by mouse).
    QList<QKeySequence> taken;
    for (const QString &name : Shortcuts::actionNames())
        if (QAction *a = action(name); a && !a->shortcut().isEmpty())
            taken << a->shortcut();
    for (QMenuBar *bar : m_actionOwner->findChildren<QMenuBar *>()) {
        for (QAction *menu : bar->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
            if (mnemonic.isEmpty() || !taken.contains(mnemonic))
                continue;
            QString title = menu->text();
            title.replace(QLatin1String("&&"), QStringLiteral("\x01"));
            title.remove(QLatin1Char('&'));
            title.replace(QStringLiteral("\x01"), QLatin1String("&&"));
            menu->setText(title);
        }
        // the bar grabs its mnemonics again when it lays out its items
        QResizeEvent relayout(bar->size(), bar->size());
        QCoreApplication::sendEvent(bar, &relayout);
    }
}

bool TfrmWzdTeclas::eventFilter(QObject *watched, QEvent *event)
{
    // the main window's titles come back with their mnemonics after a change of language
    if (watched == m_actionOwner && event->type() == QEvent::LanguageChange)
        QTimer::singleShot(0, this, [this] { resolveMnemonicClashes(); });
    return QDialog::eventFilter(watched, event);
}

bool TfrmWzdTeclas::jvwzdTeclasFinishButtonClick()
{
    applyToActions();
    const QString path = fileName();
    if (path.isEmpty())
        return true;
    QString error;
    if (!AtomicWrite::writeFile(path, Shortcuts::write(m_rows), &error)) {
        Prompter::instance().warning(tr("ATENÇÃO"), error);
        return false;
    }
    return true;
}

int TfrmWzdTeclas::exec()
{
    // The editor opens on the keys the actions answer now.
    takeKeysInForce();
    fillList();
    ui->jvwzdTeclas->show();
    const int result = QDialog::exec();
    // the next showing starts on the first page
    ui->jvwzdTeclas->setStartId(m_firstPage);
    ui->jvwzdTeclas->restart();
    return result;
}

void TfrmWzdTeclas::vlstedtTeclasGetEditText(int row)
{
    swap.getEditText(row, m_rows);
    swap.NewKey = swap.OldKey;
    swap.NewIndex = row;
}

void TfrmWzdTeclas::vlstedtTeclasSetEditText(const QString &text)
{
    swap.setEditText(text, m_rows);
}

void TfrmWzdTeclas::vlstedtTeclasValidate(const QString &text)
{
    if (text != swap.NewKey)
        swap.setEditText(text, m_rows);
    if (swap.NewKey == swap.OldKey) {   // not modified
        swap = Shortcuts::KeySwap{};
        return;
    }
    swap.validate(m_rows);
    fillList();
}

void TfrmWzdTeclas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Rows bind by position: their labels follow the language (and are written in it).
        const QStringList labels = Shortcuts::labels();
        for (qsizetype i = 0; i < m_rows.size() && i < labels.size(); ++i)
            m_rows[i].label = labels.at(i);
        fillList();
        retranslateWizardButtons();
    }
    QDialog::changeEvent(event);
}

void TfrmWzdTeclas::retranslateWizardButtons()
{
    // Qt keeps the wizard's buttons in the language they were made in, and has no Spanish for them.
    QWizard *w = ui->jvwzdTeclas;
    w->setButtonText(QWizard::BackButton, QCoreApplication::translate("QWizard", "< &Back"));
    w->setButtonText(QWizard::NextButton, QCoreApplication::translate("QWizard", "&Next >"));
    w->setButtonText(QWizard::FinishButton, QCoreApplication::translate("QWizard", "&Finish"));
    w->setButtonText(QWizard::CancelButton, QCoreApplication::translate("QWizard", "Cancel"));
}
