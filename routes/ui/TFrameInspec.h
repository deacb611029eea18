#pragma once
// TFrameInspec: one checklist table of the selected machine, a view of the table MyIndex of an
// InspectionBook. Row 0 of the grid holds the headers; the date and inspector columns are
// kept but not shown. What may be edited follows the logged user's level (MainStateView);
// every edit is written at once by the book.

#include <QFrame>
#include <memory>

namespace Ui { class TFrameInspec; }
class InspectionBook;

class TFrameInspec : public QFrame
{
    Q_OBJECT
public:
    TFrameInspec(InspectionBook *book, int index, QWidget *parent = nullptr);
    ~TFrameInspec() override;

    int MyIndex = 0;

    // The grid and the title from the book; the given grid row becomes current.
    void refresh(int currentRow = -1);
    int currentRow() const;
    // Column widths from the grid width, hidden columns, row heights and the table font.
    void AutoGridSize();
    // Editors and the frame's tool bar by the user's level.
    void applyLevel();

    // A small round picture of a condition's colour (images 0 to 4 of the condition buttons).
    static QIcon conditionIcon(int code);

signals:
    void titleChanged(int index, const QString &title);
    // A change could not be written: the reason.
    void saveFailed(const QString &error);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int level() const;
    void GridInspEditCellDone(int row, int column);
    void report(bool ok, const QString &error);

    std::unique_ptr<Ui::TFrameInspec> ui;
    InspectionBook *m_book;
    bool m_rowsPending = false;
};
