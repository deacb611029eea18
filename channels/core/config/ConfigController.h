#pragma once
// Opening, saving and save-as of measurement configurations, the recent list and the
// configuration picker's open, without widgets. The main window owns one controller and
// implements ConfigHost for it: the controller asks the host for the channel windows'
// settings and the link, and tells it what to create, close and show.
//
// Opening parses the whole file first; the open configuration (NomeConfig), the alarm-state
// file and the data-folder selection change only once the file has been read. Saving writes
// atomically and reports a failure; the changed flag stays set until a save succeeds.

#include "channels/core/config/ConfigFile.h"
#include "common/iface/MainState.h"
#include "platform/core/prompt/Prompter.h"

#include <QString>
#include <QStringList>

class ConfigHost
{
public:
    virtual ~ConfigHost() = default;

    // ---- channel windows -----------------------------------------------------------------
    virtual int channelCount() const = 0;
    // The current settings of window i (TFrmCanal::SalvaConfigCanal).
    virtual ChannelConfig channelConfig(int index) const = 0;
    // Creates windows (NovaJanela) or closes the highest ones until count remain.
    virtual void setChannelCount(int count) = 0;
    // Applies read settings to window i (TFrmCanal::AbreConfigCanal).
    virtual void applyChannel(int index, const ChannelConfig &config, const QString &enderArquivoAudio) = 0;
    // Trims window i's point name in place (save-as).
    virtual void setChannelName(int, const QString &) {}
    // Brings window i to the front with its name edit focused (a name is missing).
    virtual void focusChannelName(int) {}
    // Writes the trend tables of window i back to their history files (save with
    // OverWriteHst false); false with *error when one could not be written.
    virtual bool saveTrendTables(int, QString *) { return true; }

    // ---- link and main window --------------------------------------------------------------
    virtual ConfigLink link() const = 0;
    // hidPresent false: leave the HID item as it is.
    virtual void applyLink(const ConfigLink &link, bool hidPresent) = 0;
    virtual QString versionText() const = 0;
    // The folder selected in the data tree (empty: none).
    virtual QString selectedDataFolder() const = 0;
    virtual void selectDataFolder(const QString &) {}
    // The base folder is selected: open the base-folder drop-down with the tree focused.
    virtual void showDataTree() {}
    // Before opening: temperature cleared, link drop-downs hidden.
    virtual void openingStarted() {}
    // After a successful open: menus, captions, acquire button, link re-chosen.
    virtual void configurationOpened() {}
    // After a successful save-as: caption.
    virtual void configurationSaved() {}
    // The recent list changed: rebuild the "Recentes" menu.
    virtual void recentListChanged(const QStringList &) {}
};

class ConfigController
{
public:
    static constexpr int MaxRecent = 10;

    ConfigController(ConfigHost &host, MainStateView &state, Prompter &prompter);

    // TFormMain.AbreConfig: true when the configuration is now the open one.
    bool AbreConfig(const QString &path);
    // TFormMain.SalvaConfig: writes the configuration of the current windows to path.
    // False (with *error) when nothing could be written; the old file is then unchanged.
    bool SalvaConfig(const QString &path, bool overWriteHst, QString *error = nullptr);
    // Save-as with its checks and dialog ("MenuSalvaConfigClick"); true when written.
    bool MenuSalvaConfigClick();
    // "Salva Configuração": saves the open configuration (save-as when none is open).
    bool actSalvaConfigExecute();
    // "Salvar" of a spectrum's mark menu: the open configuration written without overwriting
    // the history choice; the save-as when none is open. True when written.
    bool salvaConfigMarcas();
    // "Abre Configuração": the open dialog.
    bool actAbreConfigExecute();
    // Opens an entry of the recent list.
    bool MenuRecentesClick(int index);
    // Opens a configuration chosen in the picker (double click or footer button).
    bool openFromPicker(const QString &path);
    // A file named on the command line: a configuration (.CFG9), a history (.HST9: its
    // "NomeConfig"), or a signal (.ZUNO8: the "NomeConfig" of the first history in its folder).
    // On success the recent list is updated. False for other files or when nothing opened.
    // With problem given nothing is shown: the first problem met is written there instead
    // (the caller shows one message for the file).
    bool openForFile(const QString &path, QString *problem = nullptr);
    // AbreConfig for a reading without a person: every message goes to *problem (the first
    // one), none is shown.
    bool openUnattended(const QString &path, QString *problem);
    // The picker's drop-down closed: warns when the selected folder already holds a .CFG9.
    void ControlDropDownDirBaseBeforeDropUp();

    // The open configuration moves to the top of the recent list.
    void AtualizaRecentes();
    QStringList ListaMenuArquivos;   // relative paths without extension, newest first
    void setRecentList(const QStringList &list);

    // Checks of the channel names before a save or a reading: missing, unsafe or repeated
    // names (ignoring case). The message, or an empty text when all can be used.
    QString channelNameProblem() const;

    QString NomeArquivoAlarmes;
    Json Config_Obj;                 // the document of the last successful read or write

    // The configuration's channel object count that failed to read in the last open.
    QList<int> lastUnreadChannels() const { return m_unread; }

    static QString hint();           // the three-line hint of the open messages
    static QString filter();         // file dialog filter

private:
    QString base() const;
    void message(const QString &text);

    ConfigHost &m_host;
    MainStateView &m_state;
    Prompter &m_prompter;
    QList<int> m_unread;
    QString *m_collect = nullptr;   // set while a command-line file is opened
};
