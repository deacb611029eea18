#pragma once
// The preview of a prepared report: one page at a time on a grey desk, zoomed by a factor or
// fitted to the whole page or the page width, with page navigation.

#include "platform/core/report/ReportModel.h"

#include <QScrollArea>

namespace Report {

class PreviewCanvas;

class ReportPreview : public QScrollArea
{
    Q_OBJECT
public:
    enum class ZoomMode { Factor, WholePage, PageWidth };

    explicit ReportPreview(QWidget *parent = nullptr);

    void setReport(const Template &prepared);   // keeps the page number where it still exists
    void clear();
    const Template &report() const { return m_report; }

    void setZoom(double factor);                 // 1.0 = 100 %
    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return m_mode; }
    double zoom() const;                         // the factor in effect, fitted modes included

    int pageCount() const;
    int currentPage() const { return m_page; }   // 0-based
    void setPage(int index);
    void firstPage() { setPage(0); }
    void priorPage() { setPage(m_page - 1); }
    void nextPage() { setPage(m_page + 1); }
    void lastPage() { setPage(pageCount() - 1); }

    // The current page as drawn, for tests and screenshots.
    QImage grabPage() const;

signals:
    void pageChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Page Up and Page Down turn the page; the wheel turns it once the page's end (or its top)
    // is reached.
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    friend class PreviewCanvas;
    void relayout();
    const Page *page() const;

    Template m_report;
    int m_page = 0;
    double m_factor = 1.0;
    ZoomMode m_mode = ZoomMode::WholePage;
    PreviewCanvas *m_canvas;
};

} // namespace Report
