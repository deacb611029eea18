/*
 * Builds a fixed-size box from the maker's texts and paints the mark above them. The constructor
 * stacks three panels: the mark, the web address with the company, and the postal address with the
 * telephone; a text panel with nothing to show is hidden. MarkPanel calls the static paintMark at
 * every repaint, and a click on the address link ends in Label1Click.
 */
#include "designer/ui/TfrmAbout.h"

#include "designer/core/RelatorioStart.h"
#include "platform/ui/window/MakerMark.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

class MarkPanel : public QFrame
{
public:
    explicit MarkPanel(QWidget *parent) : QFrame(parent) { setObjectName(QStringLiteral("RzPanel1")); }

protected:
    // The gradient runs from a 20 % lighter button colour down to the plain one. It is filled
    // first, as it covers the whole panel and would hide a mark painted earlier.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, palette().color(QPalette::Button).lighter(120));
        g.setColorAt(1, palette().color(QPalette::Button));
        p.fillRect(rect(), g);
        TfrmAbout::paintMark(p, true);
    }
};

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("VALDRENA - QD470 - ") + GetBuildInfo());
    setFixedSize(379, 237);
    const Relatorio::MakerInfo &maker = Relatorio::makerInfo();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The only stretched row takes what the others leave: 237 - 93 - 56 = 88 pixels with both text
    // panels shown, enough for polygons ending at y 66, and more when one is hidden.
    layout->addWidget(new MarkPanel(this), 1);

    auto *panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedHeight(93);
    auto *l1 = new QVBoxLayout(panel1);
    auto *label1 = new QLabel(maker.webAddress, panel1);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setCursor(Qt::PointingHandCursor);
    label1->setAlignment(Qt::AlignCenter);
    label1->setVisible(!maker.webAddress.isEmpty());
    connect(label1, &QLabel::linkActivated, this, [this] { Label1Click(); });
    // linkActivated comes only from an anchor in the text, so the plain address is replaced by
    // one; escaping keeps an ampersand or quote from breaking the markup.
    if (!maker.webAddress.isEmpty())
        label1->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(maker.webAddress.toHtmlEscaped()));
    auto *label2 = new QLabel(maker.company, panel1);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignCenter);
    label2->setVisible(!maker.company.isEmpty());
    l1->addWidget(label1);
    l1->addWidget(label2);
    panel1->setVisible(!maker.webAddress.isEmpty() || !maker.company.isEmpty());
    layout->addWidget(panel1);

    auto *panel2 = new QFrame(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedHeight(56);
    auto *l2 = new QVBoxLayout(panel2);
    for (const QString &text : {maker.postalAddress, maker.telephone}) {
        auto *l = new QLabel(text, panel2);
        l->setVisible(!text.isEmpty());
        l2->addWidget(l);
    }
    panel2->setVisible(!maker.postalAddress.isEmpty() || !maker.telephone.isEmpty());
    layout->addWidget(panel2);

    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

QString TfrmAbout::GetBuildInfo()
{
    return Relatorio::programVersionText();
}

void TfrmAbout::paintMark(QPainter &painter, bool transparentText)
{
    // The name ends before the right edge of the box (379 wide).
    MakerMark::paint(painter, 379, transparentText ? QColor() : QGuiApplication::palette().color(QPalette::Button));
}

void TfrmAbout::Label1Click()
{
    const QString web = Relatorio::makerInfo().webAddress;
    // fromUserInput also takes an address without a scheme.
    if (!web.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(web));
}
