/*
 * Runs a queued list of window factories one by one while showing progress. Callers queue work
 * with Add, then call Execute, which announces each step through showStep before running its
 * factory, so the text names the window being built.
 */
#include "shell/ui/TfrmSplash.h"

#include "shell/core/ShellText.h"
#include "shell/ui/KeepOnScreen.h"
#include "shell/ui/Version.h"
#include "ui_TfrmSplash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>

TfrmSplash::TfrmSplash(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmSplash>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ui->LabelVersao->setText(VersaoPrograma());
}

// Defined here because unique_ptr needs the complete Ui::TfrmSplash to delete it.
TfrmSplash::~TfrmSplash() = default;

void TfrmSplash::Add(const QString &caption, const QString &className, std::function<QWidget *()> create, int tempo)
{
    Item item;
    item.Text = tr("Criando : ") + (caption.isEmpty() ? className : caption);
    item.className = className;
    item.InstanceClass = std::move(create);
    item.Tempo = tempo;
    m_items.push_back(std::move(item));
}

void TfrmSplash::Clear()
{
    m_items.clear();
}

QString TfrmSplash::stepText() const
{
    return ui->lbStep->text();
}

int TfrmSplash::stepPosition() const
{
    return ui->prgbStep->value();
}

void TfrmSplash::showStep(int position, const QString &text)
{
    // With 3 items the closing step passes 4: the bar stays at 3, while stepChanged still carries
    // 4.
    ui->prgbStep->setValue(qMin(position, ui->prgbStep->maximum()));
    ui->lbStep->setText(text);
    // Paints at once, since the factory that follows blocks the event loop.
    if (isVisible())
        repaint();
    emit stepChanged(position, text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmSplash::Execute()
{
    ui->prgbStep->setMaximum(count());
    show();
    showStep(0, tr("Inicializando..."));
    int position = 0;
    // Factories and stepChanged handlers must not call Add or Clear, which would alter the list
    // being walked.
    for (Item &item : m_items) {
        ++position;
        showStep(position, item.Text);
        if (QCoreApplication::closingDown())
            break;
        // A factory may return null; otherwise its window starts hidden.
        if (QWidget *w = item.InstanceClass())
            w->hide();
    }
    showStep(count() + 1, tr("Finalizando..."));
}

void TfrmSplash::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    keepOnScreen(this, m_clamping);
}
