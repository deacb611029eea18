/*
 * Keeps a set of tabs in step with the tables of one inspection book. Opening a file or adding or
 * closing a table changes the book first; rebuildTabs then creates, drops and renumbers the frames
 * to match. A tab's position is its table's index in the book, and the frames read their rows
 * through that index. A login change ends in Set_Usuario_Rota, a settings change in the button
 * placement and the table font. Error texts from the book and from the frames meet in showError.
 */
#include "routes/ui/InspectionPanel.h"

#include "ui_InspectionPanel.h"

#include "common/core/DayTime.h"
#include "common/core/Geral.h"
#include "common/iface/MainState.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TFrameInspec.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QStyle>
#include <QTabBar>

InspectionPanel::InspectionPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::InspectionPanel>())
{
    ui->setupUi(this);
    // The position in this array is the condition code: buttons[0] sends code 0 and buttons[4]
    // code 4. changeEvent repeats the same order for the tool tips, so both lists must change
    // together.
    QToolButton *buttons[] = {ui->BtnInspecNaoVerificado, ui->BtnInspecBom, ui->BtnInspecAceitavel, ui->BtnInspecAtencao,
                              ui->BtnInspecRuim};
    for (int code = 0; code < InspectionConditionCount; ++code) {
        buttons[code]->setIcon(TFrameInspec::conditionIcon(code));
        buttons[code]->setIconSize(QSize(32, 32));
        buttons[code]->setToolTip(conditionText(code));
        connect(buttons[code], &QToolButton::clicked, this, [this, code] { Set_Condicao(code); });
    }
    ui->GlyphStatusUsuario->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(16, 16));
    connect(ui->BtnInsertRecord, &QToolButton::clicked, this, &InspectionPanel::BtnInsertRecordClick);
    connect(ui->BtnSave, &QToolButton::clicked, this, &InspectionPanel::SalvaInspec);
    connect(ui->PageControlInspec, &QTabWidget::tabCloseRequested, this, &InspectionPanel::closeTab);

    if (MainStateView *state = MainStateView::instance())
        state->onUsuarioChanged(this, [this] { Set_Usuario_Rota(); });
    auto follow = [this] {
        if (SettingsStore *store = SettingsStore::instance()) {
            AlinhaMenu(store->values().posicaoMenu);
            AjustaFonteInspec(store->values().inspecaoFonteSize);
        }
    };
    if (SettingsStore *store = SettingsStore::instance())
        store->onChanged(this, follow);
    // The callback only reports later changes, so the values already in the store are applied once
    // by hand.
    follow();
    // m_posicao is still -1 when there is no settings store, because AlinhaMenu has not run; the
    // buttons then go to the left.
    if (m_posicao < 0)
        AlinhaMenu(2);
    Set_Usuario_Rota();
}

InspectionPanel::~InspectionPanel() = default;

void InspectionPanel::changeEvent(QEvent *event)
{
    // The tool tips come from conditionText and not from the form, so retranslateUi alone would
    // leave them in the old language.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        QToolButton *buttons[] = {ui->BtnInspecNaoVerificado, ui->BtnInspecBom, ui->BtnInspecAceitavel,
                                  ui->BtnInspecAtencao, ui->BtnInspecRuim};
        for (int code = 0; code < InspectionConditionCount; ++code)
            buttons[code]->setToolTip(conditionText(code));
    }
    QWidget::changeEvent(event);
}

// Without a main state the level is 0, which is treated as nobody logged in.
int InspectionPanel::level() const
{
    MainStateView *state = MainStateView::instance();
    return state ? state->nivelUsuario() : 0;
}

// Null for an index outside the tabs, such as the -1 of an empty tab widget; callers test for it.
TFrameInspec *InspectionPanel::frame(int tab) const
{
    return qobject_cast<TFrameInspec *>(ui->PageControlInspec->widget(tab));
}

QLabel *InspectionPanel::userPane() const
{
    return ui->StatusPaneUsuario;
}

QLabel *InspectionPanel::userGlyph() const
{
    return ui->GlyphStatusUsuario;
}

int InspectionPanel::tabCount() const
{
    return ui->PageControlInspec->count();
}

// An empty text shows nothing, so callers may pass the error on without testing it first.
void InspectionPanel::showError(const QString &error)
{
    if (!error.isEmpty())
        Prompter::instance().warning(QStringLiteral("ATENÇÃO"), error);
}

void InspectionPanel::AbreInspec(const QString &path)
{
    QString error;
    // Only a damaged file is reported. The tabs are rebuilt whatever the status, so they always
    // show what the book now holds.
    if (m_book.open(path, &error) == InspectionFile::Status::Damaged)
        showError(error);
    rebuildTabs();
    if (tabCount() > 0)
        ui->PageControlInspec->setCurrentIndex(0);
    Set_Usuario_Rota();
}

// Reuses the frames already there: surplus tabs go from the end, missing ones are appended, and
// each frame gets its position as MyIndex before it is refreshed. With tables 0, 1, 2 and tab 1
// closed, the frame that had index 2 now stands at 1 and must read table 1.
void InspectionPanel::rebuildTabs()
{
    QTabWidget *pages = ui->PageControlInspec;
    const int n = m_book.tableCount();
    while (pages->count() > n) {
        QWidget *w = pages->widget(pages->count() - 1);
        pages->removeTab(pages->count() - 1);
        // removeTab only takes the page out of the tab widget; the frame itself has to be deleted
        // here.
        delete w;
    }
    for (int k = 0; k < n; ++k) {
        TFrameInspec *f = frame(k);
        if (!f) {
            f = new TFrameInspec(&m_book, k, pages);
            connect(f, &TFrameInspec::titleChanged, this,
                    [this](int index, const QString &title) { ui->PageControlInspec->setTabText(index, title); });
            connect(f, &TFrameInspec::saveFailed, this, &InspectionPanel::showError);
            pages->addTab(f, QString());
        }
        f->MyIndex = k;
        f->refresh(1);
        pages->setTabText(k, m_book.tables().at(k).titulo);
    }
}

bool InspectionPanel::SalvaInspec()
{
    QString error;
    const bool ok = m_book.save(&error);
    if (!ok)
        showError(error);
    return ok;
}

void InspectionPanel::Set_Condicao(int code)
{
    const int tab = ui->PageControlInspec->currentIndex();
    TFrameInspec *f = frame(tab);
    if (!f || level() < 1)
        return;
    // The book works on its own current position, so the selected table and row are handed over
    // before the condition is set.
    m_book.setCurrent(tab, f->currentRow());
    MainStateView *state = MainStateView::instance();
    QString error;
    m_book.setCondicao(code, level(), state ? state->nomeUsuario() : QString(), DayTime::now(), &error);
    showError(error);
    // The table just changed is redrawn first. The position is then read back from the book, so
    // tab and row follow if setCondicao moved it.
    f->refresh();
    ui->PageControlInspec->setCurrentIndex(m_book.currentTable());
    if (TFrameInspec *now = frame(m_book.currentTable()))
        now->refresh(m_book.currentRow());
}

void InspectionPanel::BtnInsertRecordClick()
{
    QString error;
    const int k = m_book.addTable(level(), &error);
    showError(error);
    // A negative index means that no table was added, so the tabs stay as they are.
    if (k < 0)
        return;
    rebuildTabs();
    ui->PageControlInspec->setCurrentIndex(k);
}

void InspectionPanel::closeTab(int index)
{
    // Needs level 2, and an index the book knows, since the title is read from it next.
    if (level() < 2 || index < 0 || index >= m_book.tableCount())
        return;
    const QString title = m_book.tables().at(index).titulo;
    if (Prompter::instance().question(QStringLiteral("ATENÇÃO"), tr("Remover a tabela \"%1\"?").arg(title))
        != Prompter::Button::Yes)
        return;
    QString error;
    m_book.removeTable(index, level(), &error);
    showError(error);
    QWidget *w = ui->PageControlInspec->widget(index);
    ui->PageControlInspec->removeTab(index);
    delete w;
    // The frames behind the removed tab still carry their old indexes until this renumbers them.
    // If the book kept the table, this also appends a frame for it again.
    rebuildTabs();
}

void InspectionPanel::AlinhaMenu(int position)
{
    auto *grid = qobject_cast<QGridLayout *>(layout());
    auto *box = qobject_cast<QBoxLayout *>(ui->ToolbarEstadoInsp->layout());
    if (!grid || !box)
        return;
    // Set only after both layouts are found, so -1 keeps meaning "not placed yet". A position of 7
    // is clamped to 3, below the pages; position 1 gives row 2, column 2 with the buttons stacked
    // from top to bottom.
    m_posicao = std::clamp(position, 0, 3);
    grid->removeWidget(ui->ToolbarEstadoInsp);
    grid->removeWidget(ui->PageControlInspec);
    // pages in the middle; the buttons above, right, left or below them
    static constexpr struct { int row, column; QBoxLayout::Direction direction; } places[] = {
        {1, 1, QBoxLayout::LeftToRight}, {2, 2, QBoxLayout::TopToBottom},
        {2, 0, QBoxLayout::TopToBottom}, {3, 1, QBoxLayout::LeftToRight}};
    grid->addWidget(ui->PageControlInspec, 2, 1);
    grid->addWidget(ui->ToolbarEstadoInsp, places[m_posicao].row, places[m_posicao].column);
    box->setDirection(places[m_posicao].direction);
}

void InspectionPanel::AjustaFonteInspec(int pointSize)
{
    QFont f = ui->PageControlInspec->font();
    f.setPointSize(std::clamp(pointSize, 6, 72));
    ui->PageControlInspec->setFont(f);
    // New letters need new row heights, so each frame measures its grid again.
    for (int k = 0; k < tabCount(); ++k)
        if (TFrameInspec *fr = frame(k))
            fr->AutoGridSize();
}

void InspectionPanel::Set_Usuario_Rota()
{
    const int lv = level();
    MainStateView *state = MainStateView::instance();
    // Level 0 clears the name and hides the glyph; the administrator's bar needs level 2. The
    // frames then set again which cells can be edited.
    ui->StatusPaneUsuario->setText(lv != 0 && state ? state->nomeUsuario() : QString());
    ui->GlyphStatusUsuario->setVisible(lv != 0);
    ui->ToolbarInspec->setVisible(lv >= 2);
    for (int k = 0; k < tabCount(); ++k)
        if (TFrameInspec *f = frame(k))
            f->applyLevel();
}
