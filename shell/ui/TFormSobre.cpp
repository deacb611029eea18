/*
 * Fills, paints and places a fixed-size dialog that serves both as about box and as progress box.
 * The constructor turns the maker's data into label texts; if none of them has content it switches
 * to the program's own texts and a link to the manual. That choice is kept in m_programTexts, so a
 * language change rewrites the same kind of text. Clicks on the link label arrive through the
 * event filter, and LabelWebClick opens the web address or, without one, the manual.
 */
#include "shell/ui/TFormSobre.h"

#include "platform/core/io/ProgramData.h"
#include "platform/ui/window/MakerMark.h"
#include "shell/core/ShellText.h"
#include "shell/ui/KeepOnScreen.h"
#include "shell/ui/Version.h"
#include "ui_TFormSobre.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

TFormSobre::TFormSobre(QWidget *parent, const MakerInfo &maker)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TFormSobre>()), m_web(maker.webAddress.trimmed())
{
    ui->setupUi(this);
    setWindowTitle(caption());
    setFixedSize(kWidth, kHeight);
    // The box in the button-highlight colour; the maker's name stands on the button face.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Light));
    setPalette(pal);
    setAutoFillBackground(true);

    // Empty parts are left out before joining, so a lone telephone number gets no leading spaces.
    QStringList contact;
    for (const QString &text : {maker.postalAddress.trimmed(), maker.telephone.trimmed()})
        if (!text.isEmpty())
            contact << text;
    ui->Label1->setText(maker.company.trimmed());
    ui->Label2->setText(contact.join(QStringLiteral("  ")));
    ui->LabelWeb->setText(m_web);
    // A build without the maker's contact tells what the program is, its version, and links
    // its manual, so that the lower panel is never blank.
    if (ui->Label1->text().isEmpty() && ui->Label2->text().isEmpty() && m_web.isEmpty()) {
        m_programTexts = true;
        // The manual is located before the texts are filled, because fillProgramTexts offers the
        // link only when m_manual is set.
        m_manual = ProgramData::locate(ShellText::helpFileName());
        fillProgramTexts();
    }
    // Runs after the texts are final: without a web address and without a manual the link label is
    // still empty here and is hidden.
    for (QLabel *label : {ui->Label1, ui->Label2, ui->LabelWeb})
        label->setVisible(!label->text().isEmpty());
    ui->LabelWeb->installEventFilter(this);
}

TFormSobre::~TFormSobre() = default;

void TFormSobre::fillProgramTexts()
{
    ui->Label1->setText(tr("Análise de vibrações, balanceamento e rotas de inspeção"));
    ui->Label2->setText(tr("Versão %1 (Qt %2)").arg(VersaoPrograma(), QString::fromLatin1(qVersion())));
    if (!m_manual.isEmpty()) {
        ui->LabelWeb->setText(tr("Manual do programa"));
        ui->LabelWeb->setToolTip(QDir::toNativeSeparators(m_manual));
    }
}

void TFormSobre::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi can put the form's own texts back, so the caption and the program's texts
        // are set again after it.
        ui->retranslateUi(this);
        setWindowTitle(caption());
        if (m_programTexts)
            fillProgramTexts();
    }
}

QString TFormSobre::caption()
{
    return QStringLiteral("Sistema Zuno - ") + VersaoPrograma();
}

void TFormSobre::asAboutBox()
{
    ui->lbStep->hide();
    ui->prgbStep->hide();
}

void TFormSobre::paintEvent(QPaintEvent *event)
{
    // The base class paints first so that the mark lies on top of the background.
    QDialog::paintEvent(event);
    QPainter painter(this);
    MakerMark::paint(painter, width(), palette().color(QPalette::Button));
}

void TFormSobre::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the main window the first time it shows.
    if (!m_placed && parentWidget()) {
        // Later shows keep the place the user moved the box to.
        m_placed = true;
        const QWidget *main = parentWidget()->window();
        move(main->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

void TFormSobre::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    keepOnScreen(this, m_clamping);
}

bool TFormSobre::eventFilter(QObject *watched, QEvent *event)
{
    // A click counts when the left button is released inside the label; dragging off it before
    // releasing cancels the click.
    if (watched == ui->LabelWeb && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && ui->LabelWeb->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        LabelWebClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormSobre::LabelWebClick()
{
    // fromUserInput also accepts an address typed without its scheme.
    if (!m_web.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(m_web));
    else if (!m_manual.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_manual));
}
