/*
 * Builds a row of four page buttons and a page label that drive a report preview and mirror its
 * state. A click goes straight to the preview's navigation; the bar keeps no page number of its
 * own. The preview answers a real page change with pageChanged, and refresh then reads the page
 * and the count back from it.
 */
#include "platform/ui/report/ReportPageBar.h"

#include "platform/ui/report/ReportPreview.h"
#include "platform/ui/window/TrText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace Report {

ReportPageBar::ReportPageBar(ReportPreview *preview, QWidget *parent) : QWidget(parent), m_preview(preview)
{
    setObjectName(QStringLiteral("ReportPageBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, row](const char *name, const QString &text, const char *hint, void (ReportPreview::*go)()) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        TrText::set(b, "Report::ReportPageBar", hint, "toolTip");
        connect(b, &QToolButton::clicked, m_preview, go);
        row->addWidget(b);
        return b;
    };
    // The hints are only marked for translation here; the lookup happens at run time, so they can
    // follow a language change.
    m_first = button("BtnPrimeiraPagina", QStringLiteral("|<"), QT_TRANSLATE_NOOP("Report::ReportPageBar", "Primeira página"),
                     &ReportPreview::firstPage);
    m_prior = button("BtnPaginaAnterior", QStringLiteral("<"), QT_TRANSLATE_NOOP("Report::ReportPageBar", "Página anterior"),
                     &ReportPreview::priorPage);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("LabelPagina"));
    row->addWidget(m_label);
    m_next = button("BtnProximaPagina", QStringLiteral(">"), QT_TRANSLATE_NOOP("Report::ReportPageBar", "Próxima página"),
                    &ReportPreview::nextPage);
    m_last = button("BtnUltimaPagina", QStringLiteral(">|"), QT_TRANSLATE_NOOP("Report::ReportPageBar", "Última página"),
                    &ReportPreview::lastPage);
    connect(m_preview, &ReportPreview::pageChanged, this, &ReportPageBar::refresh);
    // The signal tells only of later changes, so the first state is read here.
    refresh();
}

void ReportPageBar::refresh()
{
    const int n = m_preview->pageCount();
    const int p = m_preview->currentPage();
    // Pages count from 0: index 0 of 3 reads as page 1 of 3. With no pages the label is empty and
    // all four buttons go off.
    m_label->setText(n > 0 ? tr("Página %1 de %2").arg(p + 1).arg(n) : QString());
    m_first->setEnabled(p > 0);
    m_prior->setEnabled(p > 0);
    m_next->setEnabled(p + 1 < n);
    m_last->setEnabled(p + 1 < n);
}

void ReportPageBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        TrText::retranslate(this);
        // The label is composed from numbers in refresh, so it has to be built again in the new
        // language.
        refresh();
    }
    QWidget::changeEvent(event);
}

} // namespace Report
