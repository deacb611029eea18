#pragma once
// TFrmLogRota: the route log. Created once, hidden, at start-up; showing and hiding it is the
// main window's business, closing it only hides it. It shows the log of the route window's
// runner (the open route's log, or a log opened through "Abre Relatório de Rota").

#include <QSet>
#include <QWidget>
#include <memory>

namespace Ui { class TFrmLogRota; }

class QLabel;
class QTableWidget;
class QToolButton;
class RouteLog;

class TFrmLogRota : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmLogRota(QWidget *parent = nullptr);
    ~TFrmLogRota() override;

    // Reloads the grid from the log.
    void refresh();
    void ToolButtonVerlogRotaClick();
    void ToolButtonAbreRotaClick();
    void StringGridLogRotaDblClickCell(int row);
    void expandAll(bool expand);
    // The log shown (the route window's); null before the route window exists.
    RouteLog *log() const;

    QTableWidget *StringGridLogRota = nullptr;
    QLabel *StatusPaneArquivo = nullptr;
    QToolButton *ToolButtonVerlogRota = nullptr;
    QToolButton *ToolButtonAbreRota = nullptr;
    QToolButton *ToolButtonExpandir = nullptr;
    QToolButton *ToolButtonContrair = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateExtras();
    void applyCollapsed();

    std::unique_ptr<Ui::TFrmLogRota> ui;
    QString m_openedLog;     // the log last opened through "Abre Relatório de Rota"
    QSet<int> m_collapsed;   // point rows of collapsed nodes
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmLogRota *FrmLogRota;
