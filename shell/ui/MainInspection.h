#pragma once
// The main window's inspection export: collecting the inspection files below a folder
// (BuscaArquivoInspec, "Buscando" in StatusPaneDir) and exporting ListaInspec into a workbook
// (ExportaInspecExcel), which is then opened. The data-folder tree's "Exporta Inspeção", the
// file browser and the route window reach it through InspectionExporter. Owned by the main
// window.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class DataTreePanel;
class MainModel;
class QLabel;
class TFormMain;

class MainInspection : public QObject
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    // StatusPaneDir goes next into the status bar; the tree's "Exporta Inspeção" (when there is
    // a tree) exports its selected folder.
    MainInspection(TFormMain &main, MainModel *model, DataTreePanel *tree);

    // Adds every inspection file below Dir to ListaInspec ("Buscando" in StatusPaneDir).
    void BuscaArquivoInspec(const QString &Dir);
    // Exports ListaInspec into the workbook NomeExcel (empty: the user chooses where) on a
    // worker, then opens it; false when no export was started (none chosen, one running).
    bool ExportaInspecExcel(const QString &NomeExcel);
    // "Exporta Inspeção" of a folder: ListaInspec emptied, filled from the folder, exported.
    void exportInspectionFolder(const QString &folder);
    // Opens a written workbook (QDesktopServices; tests replace it).
    std::function<void(const QString &)> openWorkbook;
    std::array<int, 5> Conta_Condicao{};   // items per condition code of the last export
    QLabel *StatusPaneDir = nullptr;

private:
    TFormMain &m;
    MainModel *m_model;
    QObject *m_inspectionExport = nullptr;  // the export's watcher while one runs
};
