#pragma once
// "Importar CSV Tempo": the main window's import of a CSV time-signal file.
//
// Refused while a reading, a save or the scheduler runs (they share the acquisition's busy
// flag, held here for the whole import). A changed open configuration is asked about first
// ("Salvar as Alterações?"); then the file is chosen, every channel window is closed, and the
// import engine (files/core/csv) reads the file line by line. One channel window shows the
// point being imported (its tabs, trend tables and last signals); Esc ends the import after the
// current line. At the end every channel window is closed again and one message tells whether
// the file was imported whole or which lines went to the error file.

#include <QCoreApplication>
#include <QString>

class CsvImport;
class TFormMain;

class MainCsvImport
{
    Q_DECLARE_TR_FUNCTIONS(MainCsvImport)
public:
    enum class Outcome { Imported, WithErrors, Cancelled, Refused, Unreadable };

    // The menu handler: question, dialog, import, message.
    static Outcome ImportarCSVTempoClick(TFormMain &main);
    // The import of a chosen file (no dialog): closes the windows, imports, shows the message.
    static Outcome ImportaCSV(TFormMain &main, const QString &csvPath);

private:
    static void closeAllWindows(TFormMain &main);
    static void showPoint(TFormMain &main, const CsvImport &imp);
};
