// demo-history <configuration.CFG9> [channel] [tab]
//
// Writes a year of monthly readings of one tab of a configuration into its data folder (the
// configuration's folder / channel name / tab name): one signal file per month synthesised
// by the virtual machine, with an unbalance that grows through the year, and the tab's
// history with one row per reading. Existing readings of the same dates are replaced; the
// history is made anew.

#include "channels/core/simulator/VirtualMachine.h"
#include "common/core/DayTime.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/TabSetup.h"
#include "signal/core/TabSignals.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/core/files/EngineReading.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/files/TabSettings.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/TabHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// Fills one tab's data folder with twelve synthetic monthly readings. The configuration supplies
// the tab's settings, its bands and the folder. For each month the virtual machine makes a signal,
// a new TabSignals processes it, and the result goes first to a signal file and then to a history
// row. Both come from the same engine object, so its values must be complete before either is
// written. Any failure goes through one helper that prints the reason and gives exit code 1;
// months already written stay on disk.
int fail(const QString &why)
{
    std::fprintf(stderr, "demo-history: %s\n", qPrintable(why));
    return 1;
}

} // namespace

// Checks the arguments and the configuration before it touches the disk, then prepares the history
// once and runs the monthly loop. Dates, seeds and levels are fixed, so a second run aims at the
// same readings instead of adding others.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return fail(QStringLiteral("usage: demo-history <configuration.CFG9> [channel 1..] [tab 1..]"));
    const QString configPath = QFileInfo(args.at(1)).absoluteFilePath();
    // Numbered from 1 on the command line and from 0 here: "2" gives index 1. "0" or a text that
    // is no number gives -1, which the range test below refuses.
    const int channelIndex = args.size() > 2 ? args.at(2).toInt() - 1 : 0;
    const int tabIndex = args.size() > 3 ? args.at(3).toInt() - 1 : 0;

    const auto doc = JsonFile::read(configPath);
    if (!doc.ok())
        return fail(doc.error);
    const Json &canais = doc.value["Canais"];
    if (!canais.is_array() || channelIndex < 0 || channelIndex >= int(canais.size()))
        return fail(QStringLiteral("no such channel"));
    const Json &channel = canais[std::size_t(channelIndex)];
    const Json &abas = channel["Abas"];
    if (!abas.is_array() || tabIndex < 0 || tabIndex >= int(abas.size()))
        return fail(QStringLiteral("no such tab"));
    TabSettings::Settings settings;
    TabSettings::apply(abas[std::size_t(tabIndex)], settings);
    const QString channelName = QString::fromStdString(channel.value("Nome", std::string("Canal")));
    // Without a stored number the channel's position counts, from 1.
    const int nrCanal = channel.value("Nr_Canal", channelIndex + 1);
    const QString storedConfig = QString::fromStdString(doc.value.value("NomeConfig", std::string()));

    TabSetup setup;
    setup.modeIndex = settings.norma;
    setup.indexFreq = settings.freqMax;
    setup.indexPontos = settings.nroPontos;
    // With one average a single block completes the reading; the loop below generates one block
    // per month and demands the status Final after it.
    setup.averages = 1;
    const std::optional<QString> folder = setup.dataFolder(QFileInfo(configPath).absolutePath(), channelName);
    if (!folder)
        return fail(QStringLiteral("the channel name cannot name a folder"));
    QDir().mkpath(*folder);
    // The parent of the configuration's folder: for /data/plant/a.CFG9 it is /data. The paths
    // printed at the end are relative to it.
    const QString base = QFileInfo(QFileInfo(configPath).absolutePath()).absolutePath();

    TabHistory history;
    history.setTab(*folder, setup.nome());
    history.setFolders(base, QString());
    history.setNomeConfig(storedConfig);
    history.setBands(History::bandsFrom(settings.alarme));
    // The name is asked for only after the tab and folders are set. Removing the file before the
    // loop leaves no old rows among the twelve new ones.
    QFile::remove(history.nomeHistorico());
    ScriptedPrompter prompter;   // nothing to ask: every question would be answered No

    VirtualMachine vm;
    vm.LeNivel = true;           // no pacing
    vm.sensorPoint = {1, 2};
    vm.rpm = VirtualMachine::kDefaultRpm;
    ReadingInputs inputs;
    // The same 100 is passed as text to readingFromEngine below; change both together.
    inputs.sensi = 100.0f;
    const TNorma norma = setup.norma(QString::fromStdString(channel.value("Unidade", std::string("g"))));
    const QDateTime first(QDate(2025, 1, 10), QTime(9, 30));
    QTextStream out(stdout);
    for (int k = 0; k < 12; ++k) {
        // An unbalance that grows through the year, the rest steady.
        vm.resetLevels();
        // The two levels climb from 10 to 76 and from 8 to 52 between the first month and the last
        // (k = 11).
        vm.setLevel(VirtualMachine::DesbalMLA, 10 + 6 * k);
        vm.setLevel(VirtualMachine::DesbalMLO, 8 + 4 * k);
        // A seed of its own for each month, 1000 to 1011, so the months differ from one another
        // but repeat from run to run.
        vm.setSeed(std::uint32_t(1000 + k));
        // Counted from the first date each time. The 137 seconds per month vary the time of day: k
        // = 11 adds 1507 s, which gives 10 Dec 2025, 09:55:07. demo-inspection sets its round by
        // this last reading, so the two dates belong together.
        const double date = DayTime::fromDateTime(first.addMonths(k).addSecs(k * 137));
        TabSignals engine;
        // A returned value is the reason for a refusal; an empty one means that the reading has
        // started.
        if (const auto refused = engine.Inicia_Leitura(setup, inputs, date))
            return fail(*refused);
        std::vector<int> marks;
        vm.GeraSeno(norma, nrCanal, 1, true, marks, engine.Adquirido.Sinal);
        // The marks belong to the block just generated and must be in place before it is
        // processed.
        engine.Tabela_K0 = marks;
        if (engine.GeraGraficoSimulado().status != TabSignals::BlockStatus::Final)
            return fail(QStringLiteral("the block was not processed"));
        // Needs the spectrum that the processing above has left in AmpF, and must run before the
        // history row and the printed line use Bandas.
        Bands::computeBandValues(settings.alarme, engine.Dados.AmpF, engine.Dados.Bandas);
        engine.Dados.RPM = float(vm.rpm);
        // Cycles through 36.0 to 38.0 in steps of 0.5 and starts again at k = 5 and k = 10.
        engine.Dados.Temperatura = 36.0f + 0.5f * float(k % 5);
        SignalFile::Reading r = SignalFile::readingFromEngine(engine, setup, storedConfig, QStringLiteral("100"), {});
        // Joined without a separator, so one of the two parts has to bring it.
        const QString path = *folder + r.nome;
        QString error;
        if (!SignalFile::write(path, r, &error))
            return fail(error);
        // Comes after the signal file, so a row is added only for a reading whose file was
        // written.
        if (!history.SalvaLinhaHistorico(TabHistory::Reading::from(engine.Dados), prompter))
            return fail(QStringLiteral("the history row could not be written"));
        out << QDir(base).relativeFilePath(path) << "  RMS " << engine.Dados.Bandas[0] << Qt::endl;
    }
    out << QDir(base).relativeFilePath(history.nomeHistorico()) << Qt::endl;
    return 0;
}
