#pragma once
// A main window for the save made of real tab engines in a temporary base folder: a saved
// configuration file, a summary folder, channel windows whose tabs are fed sample lines in
// the collector's code.

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/save/EngineTargets.h"
#include "shell/core/save/SaveAll.h"
#include "signal/core/history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#ifndef ZUNO_PRINTTO_QSTRING   // the peer support header brings its own
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
#endif

struct TestSaveHost : SaveHost
{
    std::vector<std::unique_ptr<EngineSaveChannel>> chans;
    QString base, summary, config;
    bool mudou = false;
    bool termo = false;
    float temperatura = 0.0f;
    bool saveEnabled = true;
    int saveAsCalls = 0;
    std::function<void()> onSaveAs;
    QStringList messages;
    QStringList unattended;   // messages of saves nobody watches (status bar and log)

    QList<SaveChannel *> channels() override
    {
        QList<SaveChannel *> out;
        for (auto &c : chans)
            out << c.get();
        return out;
    }
    QString diretorioBase() const override { return base; }
    QString summaryFolder() const override { return summary; }
    QString nomeConfig() const override { return config; }
    bool mudouConfig() const override { return mudou; }
    void salvaConfigComo() override
    {
        ++saveAsCalls;
        if (onSaveAs)
            onSaveAs();
    }
    bool termometro() const override { return termo; }
    float temperaturaMain() const override { return temperatura; }
    QString monitorName() const override { return QStringLiteral("Máquina Virtual"); }
    void setSaveEnabled(bool e) override { saveEnabled = e; }
    void message(const QString &text) override { messages << text; }
    void unattendedMessage(const QString &text) override { unattended << text; }
};

// One sample line of NP samples in the collector's code: a sine of `counts` amplitude with
// `cycles` periods per block.
inline QByteArray codedBlock(int np, double counts, double cycles)
{
    QByteArray line;
    line.reserve(2 * np);
    for (int i = 0; i < np; ++i) {
        const int v = int(std::lround(counts * std::sin(2.0 * M_PI * cycles * i / np)));
        const int n = v + 2047;
        line.append(char(48 + n / 64));
        line.append(char(48 + n % 64));
    }
    return line;
}

inline double dayAt(int day, int hour, int minute, int second)
{
    return DayTime::fromDateTime(QDateTime(QDate(2026, 3, day), QTime(hour, minute, second)));
}

inline int historyRows(const QString &path)
{
    const History::ReadResult r = History::read(path);
    return int(r.rows.size());
}

// Files of a kind anywhere below a folder.
inline QStringList filesBelow(const QString &folder, const QString &pattern)
{
    QStringList out;
    QDir d(folder);
    for (const QFileInfo &fi : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (fi.isDir())
            out << filesBelow(fi.filePath(), pattern);
        else if (QDir::match(pattern, fi.fileName()))
            out << fi.filePath();
    }
    return out;
}

// A base folder with the configuration Plant/Pump 1/Pump 1.CFG9 and a separate summary folder.
struct SaveRig
{
    SaveRig()
    {
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_decimals = NumberFormat::decimals();
        m_sep = NumberFormat::decimalSeparator();
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(u'.');

        host.base = dir.filePath("base") + '/';
        host.summary = dir.filePath("resumo") + '/';
        QDir().mkpath(host.base + "Plant/Pump 1");
        QDir().mkpath(host.summary);
        host.config = host.base + "Plant/Pump 1/Pump 1.CFG9";
        QFile f(host.config);
        if (f.open(QIODevice::WriteOnly))
            f.write("{}\n");
    }
    ~SaveRig()
    {
        NumberFormat::setDecimals(m_decimals);
        NumberFormat::setDecimalSeparator(m_sep);
        QLocale::setDefault(m_locale);
    }

    QString dataRoot() const { return host.base + "Plant/Pump 1/"; }
    QString alarmFile() const { return host.summary + "Plant/Pump 1/Pump 1.json"; }

    EngineSaveChannel &addChannel(int nr, const QString &name)
    {
        host.chans.push_back(std::make_unique<EngineSaveChannel>(nr, name));
        EngineSaveChannel &ch = *host.chans.back();
        ch.dataRoot = dataRoot();
        ch.diretorioBase = host.base;
        ch.backupFolder = dir.filePath("backup") + '/';
        ch.nomeConfigStored = QStringLiteral("Plant\\Pump 1\\Pump 1.CFG9");
        ch.prompter = &prompter;
        return ch;
    }

    static EngineSaveTab &addTab(EngineSaveChannel &ch, int mode)
    {
        TabSetup s;
        s.modeIndex = mode;
        s.indexFreq = 4;     // 1 kHz
        s.indexPontos = 0;   // 1024 samples
        s.averages = 1;
        return ch.addTab(s);
    }

    // One whole reading of a tab (one average) taken at the given date.
    static bool read(EngineSaveChannel &ch, EngineSaveTab &tab, double dataHora, double counts = 600)
    {
        ReadingInputs in;
        in.sensi = 100.0f;
        in.gainIndex = ch.Ganho;
        in.accelerometer = ch.Acel;
        if (tab.prepareReading(in, dataHora))
            return false;
        const TabSignals::BlockResult r = tab.engine().GeraGrafico(codedBlock(tab.tabSetup().np(), counts, 37));
        return r.status == TabSignals::BlockStatus::Final;
    }

    QTemporaryDir dir;
    TestSaveHost host;
    ScriptedPrompter prompter;
    SaveAll save{host, nullptr, &prompter};

private:
    QLocale m_locale;
    int m_decimals = 2;
    QChar m_sep;
};
