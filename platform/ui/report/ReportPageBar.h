#pragma once
// The page buttons of a report preview: first, previous, next and last page, and "page n of m".
// They follow the preview's page and its page count.

#include <QWidget>

class QLabel;
class QToolButton;

namespace Report {

class ReportPreview;

class ReportPageBar : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPageBar(ReportPreview *preview, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    ReportPreview *m_preview;
    QToolButton *m_first, *m_prior, *m_next, *m_last;
    QLabel *m_label;
};

} // namespace Report
