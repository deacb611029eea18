#pragma once
// The history reports of the file browser: the "Relatório" options drop-down of its tool bar, the
// statistics chart with the route folder list at its right, and the report grid with its print
// panel at its bottom. The browser places the three areas; this object owns what is in them.

#include <QObject>
#include <QStringList>

class QWidget;

class ReportPane : public QObject
{
    Q_OBJECT
public:
    explicit ReportPane(QWidget *browser);
    ~ReportPane() override;

    QWidget *optionsButton() const { return m_options; }   // ControlDropDownArquivos
    QWidget *sidePanel() const { return m_side; }          // RChartCresce, PanelRelDir / MemoListaDir
    QWidget *gridPanel() const { return m_grid; }          // GridRelatorio and its print panel

    // The folder last selected in the browser (full path): the source of "Usar Diretório".
    void setSourceFolder(const QString &folder);
    // The route folder list (MemoListaDir), one folder a line, relative to the base data folder.
    QStringList reportFolders() const;
    void setReportFolders(const QStringList &folders);

private:
    QWidget *m_options = nullptr;
    QWidget *m_side = nullptr;
    QWidget *m_grid = nullptr;
    QString m_source;
    QStringList m_folders;
};
