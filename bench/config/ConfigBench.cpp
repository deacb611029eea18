// Saving and opening a measurement configuration of 8 channels with 6 tabs each, as the
// main window does it, without window creation: the channel settings come from and go to
// plain records. Saving includes the tabs' history headers.

#include "channels/core/config/ConfigController.h"
#include "common/core/NumberFormat.h"
#include "shell/core/MainModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times ConfigController against a host that keeps its channels in a vector instead of windows.
// Setup fills the host with eight channels and gives the controller a temporary folder; saving
// reads the channels through the ConfigHost calls and opening writes them back the same way. The
// last benchmark leaves controller and disk out and measures the JSON conversion alone.
struct Host : ConfigHost
{
    std::vector<ChannelConfig> windows;
    ConfigLink l;
    QString selected;
    int channelCount() const override { return int(windows.size()); }
    // Hands out a copy. The index is not checked, so it must be below channelCount().
    ChannelConfig channelConfig(int i) const override { return windows[std::size_t(i)]; }
    // Must run before applyChannel() reaches a new index. Growing adds default channels; shrinking
    // drops the last ones.
    void setChannelCount(int n) override { windows.resize(std::size_t(n)); }
    // The vector is the whole store, so the text argument is ignored, as is the flag in
    // applyLink().
    void applyChannel(int i, const ChannelConfig &c, const QString &) override { windows[std::size_t(i)] = c; }
    ConfigLink link() const override { return l; }
    void applyLink(const ConfigLink &x, bool) override { l = x; }
    QString versionText() const override { return QStringLiteral("1.0.0.0"); }
    QString selectedDataFolder() const override { return selected; }
};

ChannelConfig channel(int n)
{
    ChannelConfig c;
    // Channel numbers start at 1 while the index starts at 0.
    c.nrCanal = n + 1;
    c.nome = QStringLiteral("Mancal %1 Saída").arg(n + 1);
    c.rpm = QStringLiteral("1780.00");
    c.abas.resize(6);
    for (int t = 0; t < 6; ++t) {
        TabSettings::Settings &s = c.abas[std::size_t(t)];
        s.norma = t % 3;
        s.freqMax = 4;
        s.nroPontos = t % 6;
        s.filtro = QStringLiteral("2");
        // Band b covers 10b to 10b + 8, so band 1 runs from 10 to 18 and neighbouring bands never
        // overlap.
        for (int b = 0; b < BandCount; ++b) {
            s.alarme.Nome[std::size_t(b)] = QStringLiteral("Banda %1").arg(b);
            s.alarme.Ativo[std::size_t(b)] = true;
            s.alarme.FreqInf[std::size_t(b)] = 10 * b;
            s.alarme.FreqSup[std::size_t(b)] = 10 * b + 8;
            s.alarme.Nivel1[std::size_t(b)] = 1.5f;
            s.alarme.Nivel2[std::size_t(b)] = 3.25f;
        }
    }
    for (int r = 0; r < 4; ++r)
        c.rolamento.push_back(TRol{QStringLiteral("SKF"), QStringLiteral("62%1").arg(r), 9, 398, 2357, 3585, 5415});
    c.fsinc = {{QStringLiteral("1"), QStringLiteral("Rotação")}, {QStringLiteral("2"), QStringLiteral("Desalinhamento")}};
    return c;
}

struct Setup
{
    Setup()
    {
        // Set before the channels are built, because they hold numbers as text, such as "1780.00".
        NumberFormat::setDecimalSeparator(QLatin1Char('.'));
        QDir(dir.path()).mkpath(QStringLiteral("base/Maquina"));
        // The closing slash matters: the machine folder is appended to this text directly below.
        state.DiretorioBase = dir.filePath(QStringLiteral("base")) + QLatin1Char('/');
        host.selected = state.DiretorioBase + QStringLiteral("Maquina");
        host.l.usb = true;
        for (int i = 0; i < 8; ++i)
            host.windows.push_back(channel(i));
        path = host.selected + QStringLiteral("/Ponto.CFG9");
    }
    // Declared first and so destroyed last: the folder is still there while the other members are
    // taken down.
    QTemporaryDir dir;
    MainModel state;
    Host host;
    ScriptedPrompter prompter;
    // Members are built in the order of declaration, so host, state and prompter must stay above
    // the controller, which takes them by reference.
    ConfigController controller{host, state, prompter};
    QString path;
};

void BM_SaveConfig8x6(benchmark::State &st)
{
    Setup s;
    for (auto _ : st) {
        // Each pass saves to the same path, so from the second one on the file is already there.
        if (!s.controller.SalvaConfig(s.path, true))
            st.SkipWithError("save failed");
    }
    // The size of the last saved file, shown next to the time so that a change in format is
    // noticed.
    st.counters["bytes"] = double(QFileInfo(s.path).size());
}
BENCHMARK(BM_SaveConfig8x6)->Unit(benchmark::kMillisecond);

void BM_OpenConfig8x6(benchmark::State &st)
{
    Setup s;
    // Opening needs a file, and this one is written outside the timing. If that fails there is
    // nothing to measure.
    if (!s.controller.SalvaConfig(s.path, true)) {
        st.SkipWithError("save failed");
        return;
    }
    for (auto _ : st) {
        // The channels go back into the host they were saved from, which already has eight, so the
        // vector need not grow.
        if (!s.controller.AbreConfig(s.path))
            st.SkipWithError("open failed");
    }
}
BENCHMARK(BM_OpenConfig8x6)->Unit(benchmark::kMillisecond);

// The document alone: channel objects to JSON text and back.
void BM_ConfigDocumentOnly8x6(benchmark::State &st)
{
    Setup s;
    // Filled before the loop: turning the channel records into JSON objects is not part of this
    // figure.
    ConfigDocument doc;
    for (const ChannelConfig &c : s.host.windows)
        doc.canais.push_back(ChannelConfigIO::toJson(c));
    for (auto _ : st) {
        const std::string text = JsonFile::dump(ConfigFile::toJson(doc));
        const ConfigFile::Parsed p = ConfigFile::parse(QByteArray::fromStdString(text));
        // One record takes all eight channels in turn, so it ends up with the settings of the
        // last.
        ChannelConfig c;
        for (const Json &o : p.doc->canais)
            ChannelConfigIO::apply(o, c);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_ConfigDocumentOnly8x6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
