/*
 * Gives the acquisition control in-memory windows to drive, so a test can run a whole reading and
 * then check plain fields. The control asks TestMain for its channels and each TestChannel for its
 * frames, and it reads settings from the same public fields that tests fill in beforehand. Blocks
 * go through a real TabSignals engine in TestFrame, while setters store what they are given.
 * Helpers at the end pick the received commands out of the emulator's log and find a spectrum's
 * peak.
 */
#pragma once
// Channel windows, frames and a main window for the acquisition control, made of real tab
// engines: what the windows would show is recorded so the tests can read it.

#include "shell/core/acquisition/AcquisitionControl.h"
#include "tests/peers/link/PeerSupport.h"

#include <QObject>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct TestFrame : QObject, AcquisitionFrame
{
    explicit TestFrame(const TabSetup &s) : setup(s) {}
    TabSignals eng;
    TabSetup setup;
    bool active = true;
    int trend = 0;
    // One entry per block handed to the engine, in order, whatever its status. A clean reading of
    // 4 averages leaves three Intermediate and then Final; a reading stopped during its first
    // block leaves the list empty.
    QList<TabSignals::BlockStatus> shown;
    int finished = 0;
    bool marksDrawn = false;
    bool setupEnabled = true;

    TabSignals &engine() override { return eng; }
    TabSetup tabSetup() const override { return setup; }
    bool isActive() const override { return active; }
    int trendRows() const override { return trend; }
    QObject *context() override { return this; }
    TabSignals::BlockResult GeraGrafico(QByteArrayView line) override
    {
        const auto r = eng.GeraGrafico(line);
        shown << r.status;
        return r;
    }
    TabSignals::BlockResult GeraGraficoSimulado() override
    {
        const auto r = eng.GeraGraficoSimulado();
        shown << r.status;
        return r;
    }
    void finishReading(bool drawMarks) override
    {
        // Counted rather than flagged, so a reading that finishes the same tab twice shows up as
        // 2.
        ++finished;
        marksDrawn = drawMarks;
    }
    void setSetupEnabled(bool e) override { setupEnabled = e; }
};

struct TestChannel : AcquisitionChannel
{
    TestChannel(int nr, const QString &name) : nr(nr), nome(name) {}
    TestFrame &addTab(int mode, int indexFreq, int indexPontos, int averages)
    {
        TabSetup s;
        s.modeIndex = mode;
        s.indexFreq = indexFreq;
        s.indexPontos = indexPontos;
        s.averages = averages;
        // The frame copies the setup, so all fields must be filled in before this line. Each frame
        // has its own heap allocation, which keeps the returned reference valid when later tabs
        // make the vector grow.
        tabs.push_back(std::make_unique<TestFrame>(s));
        return *tabs.back();
    }

    int nr;
    QString nome;
    QString sensi = QStringLiteral("100");
    QString unit = QStringLiteral("g");
    bool accel = true;
    // Selects the last digit of the "I" command: channel 2 sends "I20" when this is false.
    bool icpOn = true;
    // Both input and result: setGainIndex overwrites it without a range check. With automatic gain
    // and an over-range signal it goes from 3 down to 0.
    int gain = 3;
    bool autoGain = false;
    bool cabo = false;
    bool k0 = true;
    std::vector<std::unique_ptr<TestFrame>> tabs;
    QString rpmText;
    bool overVisible = false;
    QString overText;
    // Empty means no answer was ever delivered, which differs from an answer of (false, false).
    std::optional<std::pair<bool, bool>> cableAnswer;   // (short, open) of this channel's cable answer
    QString caption;
    bool settingsOpened = false;
    bool raised = false;
    bool readEnabled = true;
    QList<bool> readEnabledLog;
    bool FlagOver = false;
    bool FlagSubiuGanho = false;
    // Returned by reference, so the caller's writes land directly in the field the test reads.
    bool &flagOver() override { return FlagOver; }
    bool &flagSubiuGanho() override { return FlagSubiuGanho; }

    int nrCanal() const override { return nr; }
    QString nomeCanal() const override { return nome; }
    QString sensiText() const override { return sensi; }
    QString unidade() const override { return unit; }
    bool acelerometro() const override { return accel; }
    bool icp() const override { return icpOn; }
    int gainIndex() const override { return gain; }
    void setGainIndex(int index) override { gain = index; }
    bool ganhoAuto() const override { return autoGain; }
    bool verificaCabo() const override { return cabo; }
    bool useK0() const override { return k0; }
    QList<AcquisitionFrame *> frames() override
    {
        // Built anew on each call in the order tabs were added; the pointers stay owned by the
        // channel.
        QList<AcquisitionFrame *> out;
        for (auto &t : tabs)
            out << t.get();
        return out;
    }
    void setEditRPM(const QString &text) override { rpmText = text; }
    QString editRPM() const override { return rpmText; }
    void setStatusOver(bool visible, const QString &text) override
    {
        overVisible = visible;
        overText = text;
    }
    void setCableAnswer(bool shorted, bool open) override { cableAnswer = {shorted, open}; }
    void setCaption(const QString &c) override { caption = c; }
    void openSettings() override { settingsOpened = true; }
    void setReadEnabled(bool e) override
    {
        readEnabled = e;
        readEnabledLog << e;
    }
    void bringToFront() override { raised = true; }
};

struct TestMain : AcquisitionMain
{
    std::vector<std::unique_ptr<TestChannel>> chans;
    // Lies below base, and its last part is the "Maquina" that a test expects as the caption
    // folder.
    QString selected = QStringLiteral("/dados/base/Maquina/");
    QString base = QStringLiteral("/dados/base/");
    bool repeatDown = false;
    QStringList messages;
    bool acquireEnabled_ = true;
    bool acquireDown = false;
    bool stopDown = false;
    bool saveEnabled = true;
    QString comando;
    QString captionFolder;

    TestChannel &add(int nr, const QString &name)
    {
        chans.push_back(std::make_unique<TestChannel>(nr, name));
        return *chans.back();
    }
    QList<AcquisitionChannel *> channels() override
    {
        QList<AcquisitionChannel *> out;
        for (auto &c : chans)
            out << c.get();
        return out;
    }
    QString selectedFolder() const override { return selected; }
    QString diretorioBase() const override { return base; }
    bool repeat() const override { return repeatDown; }
    bool acquireEnabled() const override { return acquireEnabled_; }
    void setAcquireEnabled(bool e) override { acquireEnabled_ = e; }
    void setAcquireDown(bool d) override { acquireDown = d; }
    void setStopDown(bool d) override { stopDown = d; }
    void setSaveEnabled(bool e) override { saveEnabled = e; }
    void setPanes(const QString &, const QString &c) override { comando = c; }
    void setCaptionFolder(const QString &f) override { captionFolder = f; }
    void message(const QString &text) override { messages << text; }
    // Kept apart from messages so a test can tell an unattended reading's notices from an attended
    // one's boxes.
    QStringList notices;
    void notice(const QString &text) override { notices << text; }
};

// The commands the emulator received, in order, without the connection set-up lines.
inline QStringList receivedCommands(const Emulator &emu)
{
    // Set-up commands such as the first "R" are in the list too, so tests compare its tail or
    // allow for them in counts.
    QStringList out;
    for (const QString &line : emu.log())
        if (line.startsWith("RX "))
            out << line.mid(3);
    return out;
}

inline int largestLine(const std::vector<float> &spec, int from)
{
    // Also covers an empty spectrum. The caller must keep from at zero or above.
    if (int(spec.size()) <= from)
        return -1;
    // The index counts from the start of the spectrum, not from the first line searched: {9, 1, 5,
    // 2} with from 1 gives 2. Equal peaks give the lowest index.
    return int(std::max_element(spec.begin() + from, spec.end()) - spec.begin());
}
