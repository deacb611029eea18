#pragma once
// The history reports of the file browser: the "Relatório" options drop-down of its tool bar, the
// statistics chart with the route folder list at its right, and the report grid with its print
// panel at its bottom. The browser places the three areas; this object owns what is in them.
//
// The walk and the rows come from the report engine (files/core/report); this object gathers the
// options, pumps the interface between files so that "Cancelar" works, and sends the rows to the
// grid or into a spreadsheet file that is then opened.

#include "files/core/report/HistoryReport.h"
#include "platform/ui/grid/GridPrinter.h"

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class QWidget;
class RChart;
class ReportGridModel;

class ReportPane : public QObject
{
    Q_OBJECT
public:
    explicit ReportPane(QWidget *browser);
    ~ReportPane() override;

    QWidget *optionsButton() const { return m_options; }   // ControlDropDownArquivos
    QWidget *sidePanel() const { return m_side; }          // RChartCresce, PanelRelDir / MemoListaDir
    QWidget *gridPanel() const { return m_grid; }          // GridRelatorio and its print panel
    QWidget *optionsPanel() const { return m_panel; }      // the drop-down's "Opções"
    // A font chosen in the preferences: the grid takes it and fits its columns.
    void fitGridFont(const QFont &font);
    // The browser's analysis mode: a click on a report row opens its reading as a double click.
    std::function<bool()> browserAnalysisMode;

    // The folder last selected in the browser (full path): the source of "Usar Diretório".
    void setSourceFolder(const QString &folder);
    // The route folder list (MemoListaDir), one folder a line, relative to the base data folder.
    QStringList reportFolders() const;
    void setReportFolders(const QStringList &folders);
    // The base data folder; while none is set here, the main window's.
    void setDiretorioBase(const QString &folder) { m_base = folder; }

    // ---- report run ----------------------------------------------------------------------
    enum class Target { Excel, Calc, Grid };
    // A target button was pressed: starts the report, or stops the one running.
    void CriaRelatorioClick(Target target);
    bool isRunning() const { return m_running; }
    HistReport::Options options() const;
    ReportTableModel *model() const { return m_model; }
    HistReport::Counters counters() const { return m_counters; }
    // The spreadsheet written by the last run to a spreadsheet target.
    QString lastSpreadsheet() const { return m_lastSheet; }

    // How a written spreadsheet is opened (QDesktopServices by default); tests replace it.
    using Opener = std::function<bool(const QString &path)>;
    static void setOpener(Opener opener);

    // ---- handlers ----------------------------------------------------------------------------
    void ControlDropDownArquivosDropDown();
    void cmbxReportChange();
    void CheckApenasAlaClick();
    void RdBtnUsarListaClick();
    void GridRelatorioClickCell(int row, int column);
    void GridRelatorioDblClickCell(int row, int column);
    void ButtonCopyRelClick();
    void ButtonSalvaExcelClick();
    void ButtonSalvaHtmlClick();
    void ButtonPanelPrintClick();
    void ButtonPreviewClick();
    void ButtonImprimirClick();
    void MontaGraficoEstatistica(const HistReport::Statistics &stats);
    // The growth fit of a row of the growth report: its readings, the fitted cubic and its ten
    // samples as bars. A row without a fit leaves the chart empty.
    void MontaGraficoCrescimento(int row);
    GridPrintOptions AjustaImpressao() const;

    // Sheet columns of a kind: the visible grid columns, those of "Relatório Padrão 2" in the
    // spreadsheet order "Ponto", "g (PP)", "m/s2 (Pk)", "mm/s (RMS)".
    static std::vector<int> sheetColumns(HistReport::Kind kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // Texts for the browser's status panes (named after its labels: StatusPaneStatus,
    // StatusPaneLidos, StatusPaneErro, StatusPaneArquivo).
    void statusChanged(const QString &pane, const QString &text);
    void finished();

private:
    void buildOptions(QWidget *browser);
    void buildSide(QWidget *browser);
    void buildGrid(QWidget *browser);
    void retranslate();
    void setStatus(const QString &pane, const QString &text);
    void setTargetsRunning(Target target, bool running);
    bool writeSpreadsheet(const ReportTableModel &model, const std::vector<int> &columns, const QString &path,
                          QString *error) const;
    QString diretorioBase() const;
    void openReading(int row, int column);
    void resizeColumns();

    QPointer<QWidget> m_browser;
    QGroupBox *m_optionsGroup = nullptr;
    QLabel *m_labelInicio = nullptr, *m_labelFim = nullptr;
    QToolButton *m_copyRel = nullptr, *m_salvaExcel = nullptr, *m_salvaHtml = nullptr;
    QToolButton *m_preview = nullptr, *m_imprimir = nullptr;
    QWidget *m_options = nullptr;
    QWidget *m_side = nullptr;
    QWidget *m_grid = nullptr;
    QFrame *m_panel = nullptr;
    QString m_source;
    QString m_base;

    QComboBox *m_kind = nullptr;
    QCheckBox *m_niveis = nullptr, *m_soMaqAla = nullptr, *m_apenasAla = nullptr, *m_ultima = nullptr;
    QCheckBox *m_acel = nullptr, *m_vel = nullptr, *m_env = nullptr;
    QRadioButton *m_usarDir = nullptr, *m_usarLista = nullptr;
    QDateEdit *m_inicio = nullptr, *m_fim = nullptr;
    QPushButton *m_excel = nullptr, *m_calc = nullptr, *m_abaixo = nullptr;
    QString m_excelCaption, m_calcCaption, m_abaixoCaption;

    RChart *m_chart = nullptr;
    QLabel *m_legend = nullptr;
    // The statistics the legend shows (none while it shows a growth row): the legend is
    // written again in a new language.
    std::optional<HistReport::Statistics> m_legendStats;
    void showStatisticsLegend();
    QFrame *m_listPanel = nullptr;
    QPlainTextEdit *m_list = nullptr;

    QTableView *m_view = nullptr;
    ReportTableModel *m_model = nullptr;
    ReportGridModel *m_gridModel = nullptr;
    QWidget *m_toolBar = nullptr;
    QFrame *m_printPanel = nullptr;
    QToolButton *m_printToggle = nullptr;
    QRadioButton *m_paisagem = nullptr, *m_retrato = nullptr;
    QCheckBox *m_hora = nullptr, *m_data = nullptr, *m_paginas = nullptr, *m_borda = nullptr, *m_ajustar = nullptr,
              *m_centrado = nullptr;

    HistReport::Kind m_gridKind = HistReport::Kind::Padrao2;   // kind of the rows in the grid
    HistReport::Counters m_counters;
    bool m_running = false;
    bool m_cancel = false;
    int m_clickedRow = -1;
    QString m_lastSheet;
};
