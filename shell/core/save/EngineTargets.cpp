/*
 * Implements a tab and a channel without widgets, so that acquisition and save can run on the
 * engines alone. Preparing a reading first fixes the tab's data folder and opens its history
 * there; the save later takes both from the tab. The channel owns its tabs and hands out plain
 * pointers to them.
 */
#include "shell/core/save/EngineTargets.h"

#include "platform/core/prompt/Prompter.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/core/history/HistoryFile.h"

#include <QDir>

EngineSaveTab::EngineSaveTab(EngineSaveChannel &channel, const TabSetup &setup) : m_channel(channel), m_setup(setup)
{
    for (int b = 0; b < 3; ++b)
        Alarme.Nome[std::size_t(b)] = Bands::defaultName(b);
    Alarme.Ativo[0] = Alarme.Ativo[1] = true;
}

QString EngineSaveTab::unit() const
{
    return TabSetup::unit(m_setup.modeIndex, m_channel.Unidade);
}

bool EngineSaveTab::fixDataFolder()
{
    const std::optional<QString> folder = m_setup.dataFolder(m_channel.dataRoot, m_channel.Nome);
    if (!folder) {
        // Clearing the folder makes the next valid one count as a change, so the history is opened
        // again.
        m_dataFolder.clear();
        return false;
    }
    if (*folder != m_dataFolder) {
        m_dataFolder = *folder;
        // The history gets its tab, folders, configuration name and bands before it is opened, and
        // only when the folder changes.
        m_history.setTab(m_dataFolder, m_setup.nome());
        m_history.setFolders(m_channel.diretorioBase, m_channel.backupFolder);
        m_history.setNomeConfig(m_channel.nomeConfigStored);
        m_history.setBands(History::bandsFrom(Alarme));
        m_history.AbreHistorico(m_channel.prompter ? *m_channel.prompter : Prompter::instance());
    }
    return true;
}

std::optional<QString> EngineSaveTab::prepareReading(const ReadingInputs &inputs, double dataHora)
{
    fixDataFolder();
    return AcquisitionFrame::prepareReading(inputs, dataHora);
}

void EngineSaveTab::afterSave(bool saved)
{
    if (saved)
        ++savedCount;
    else
        ++failedCount;
}

// ---------------------------------------------------------------------------------------------

EngineSaveChannel::EngineSaveChannel(int nrCanal, const QString &nome) : NrCanal(nrCanal), Nome(nome) {}

EngineSaveChannel::~EngineSaveChannel() = default;

EngineSaveTab &EngineSaveChannel::addTab(const TabSetup &setup)
{
    // Each tab is a separate heap object, so references returned earlier stay valid when the
    // vector grows.
    m_tabs.push_back(std::make_unique<EngineSaveTab>(*this, setup));
    return *m_tabs.back();
}

QList<AcquisitionFrame *> EngineSaveChannel::frames()
{
    QList<AcquisitionFrame *> out;
    for (auto &t : m_tabs)
        out << t.get();
    return out;
}

QList<SaveTab *> EngineSaveChannel::tabs()
{
    QList<SaveTab *> out;
    for (auto &t : m_tabs)
        out << t.get();
    return out;
}
