#pragma once
// Importing a CSV time-signal file into the data folders, without widgets.
//
// The first line is a header and is skipped. Every further line is one signal (CsvLine.h). The
// lines of one point (same location and point name, one after another) become one channel
// whose name is the point's; each change of unit within the point starts the next tab. Every
// signal is resampled onto its tab's grid, its spectrum computed by the tab engine, and saved
// as the tab's signal file with its history row in <location>/<point>/<tab name>/; after a
// line whose point, location or unit changed, the configuration "<location>/Ponto <point>.CFG9"
// is written with the point's tabs.
//
// A line that cannot be imported (damaged, a value beyond single precision, unsupported sample
// count or frequency, a location outside the base folder, a folder or file that cannot be
// written, a signal file of the same second already present) is listed in the error file
// "<csv without extension>Erro.TXT" (UTF-8, CRLF) by its location as the import resolves it
// (the base folder in place of "\Hierarquia\") followed by its point name, each entry once,
// written again after every new entry. The import is a success only when that list stays empty.

#include "channels/core/channel/ChannelConfig.h"
#include "channels/core/config/ConfigFile.h"
#include "common/core/Geral.h"
#include "signal/core/TabSetup.h"

#include <QCoreApplication>
#include <QFile>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Prompter;
class TabHistory;
class TabSignals;

namespace Csv { class LineReader; }

struct CsvImportSettings
{
    QString diretorioBase;       // DiretorioBase: "\Hierarquia\" stands for it
    QString backupFolder;     // where history housekeeping puts files (empty: the trash)
    ConfigLink link;          // the link written into every configuration
    QString versao;           // "Versao" of the configurations
    QRect windowGeometry;     // where the point's channel window is stored (empty: none)
};

class CsvImport
{
    Q_DECLARE_TR_FUNCTIONS(CsvImport)
public:
    enum class LineStatus { Imported, Faulty, End };

    // One tab of the point being imported.
    struct Tab
    {
        TabSetup setup;
        TAlarme alarme;
        std::unique_ptr<TabSignals> engine;
        std::unique_ptr<TabHistory> history;
        QString dataFolder;
        int readings = 0;
        Tab();
        ~Tab();
    };

    // quiet receives the history's own notes (never asks anything).
    CsvImport(const CsvImportSettings &settings, Prompter &quiet);
    ~CsvImport();

    // NomeListaErroCSV: the CSV's path with its extension replaced by "Erro.TXT".
    static QString errorListName(const QString &csvPath);

    // Opens the file and skips its header line; false with *error when it cannot be read.
    bool open(const QString &csvPath, QString *error = nullptr);
    // Imports the next line.
    LineStatus importNext();
    // Every line until the end, or until stopped() answers true (checked after each line).
    // afterLine runs after every line (the window shows the point, processes events).
    void run(const std::function<bool()> &stopped = {}, const std::function<void(LineStatus)> &afterLine = {});

    bool success() const { return m_errors.isEmpty() && m_errorFileProblem.isEmpty(); }
    const QStringList &ListaErroCSV() const { return m_errors; }
    QString NomeListaErroCSV() const { return m_errorPath; }
    // Set when the error file itself could not be written.
    QString errorFileProblem() const { return m_errorFileProblem; }
    int importedLines() const { return m_imported; }

    // The point being imported: its configuration (NomeConfig, empty before the first point and
    // after the end), location folder, name and tabs.
    QString NomeConfig() const { return m_configPath; }
    QString pointFolder() const { return m_folder; }
    QString pointName() const { return m_point; }
    const std::vector<std::unique_ptr<Tab>> &tabs() const { return m_tabs; }
    int tabIndex() const { return m_tabIndex; }
    float pointRpm() const { return m_rpm; }

    // The configuration of the point as it is written.
    ChannelConfig channelConfig() const;

private:
    bool importRecord(const TValCSV &r, QString *why);
    bool saveTab(Tab &tab, const TValCSV &r, QString *why);
    bool saveConfig(QString *why);
    void RegistraErroCSV(const QString &entry);
    QString entryOf(const QByteArray &line, qint64 lineNumber) const;

    CsvImportSettings m_settings;
    Prompter &m_quiet;
    QFile m_file;
    std::unique_ptr<Csv::LineReader> m_reader;
    QString m_errorPath;
    QStringList m_errors;
    QString m_errorFileProblem;
    int m_imported = 0;

    // last line
    QString m_caminho;
    QString m_point;
    int m_unit = -1;
    QString m_folder;       // absolute, with a trailing "/"
    QString m_configPath;
    float m_rpm = 0.0f;
    std::vector<std::unique_ptr<Tab>> m_tabs;
    int m_tabIndex = 0;
};
