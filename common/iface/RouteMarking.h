#pragma once
// What the save of an acquisition does in route mode: the route entry of the point last
// opened from the route tree is marked read with its alarm state and value, the tree and
// its counters are refreshed and the route log gets the point's lines. The route window
// implements this interface and registers itself; until it does, the registered instance is
// a null object that is never in route mode, so a save marks nothing.

#include <QString>
#include <array>
#include <vector>

// One saved reading of a point as the route file and the route log take it.
struct RouteReading
{
    static constexpr int BandCount = 15;

    // One tab of the point's channel windows.
    struct Tab
    {
        QString tabName;                           // Norma.Nome
        QString channelName;                       // the channel window's point name
        QString unit;                              // Norma.Unidade, shown after each band value
        bool saved = false;                        // this tab's signal file and history row were written
        std::array<QString, BandCount> bandNames;
        std::array<float, BandCount> values{};     // Dados.Bandas
        std::array<int, BandCount> states{};       // FlagAlarme: 0 none, 1 alarm 1, 2 alarm 2
    };

    bool allSaved = false;        // every tab with a new reading was saved
    int highestAlarm = 0;         // highest AlarmeFrame of the saved tabs: 0 none read, 1 no alarm, 2, 3
    bool hasValue = false;        // a velocity tab was saved
    double value = 0.0;           // its RMS (the last velocity tab)
    double dataHora = 0.0;        // when the point was saved (date-time float)
    std::vector<Tab> tabs;
};

class RouteMarking
{
public:
    enum class Previous {
        Proceed,   // not in route mode, the point was not read yet, or its earlier reading stays
        Replace,   // the earlier reading of the point is replaced: its trend rows are removed
        Cancel     // the user cancelled: nothing is saved
    };

    virtual ~RouteMarking() = default;

    // Before anything is written: a point already read (and in alarm) asks whether the earlier
    // reading is replaced.
    virtual Previous checkPoint() { return Previous::Proceed; }
    // The same for a save started without a person (command file, scheduler): an
    // implementation that asks overrides it so that nobody is asked (the earlier reading stays
    // and the new one is added).
    virtual Previous checkPointUnattended() { return checkPoint(); }
    // After the signal files, history rows and the alarm-state file: the route entry, the
    // tree and the route log. A route file that cannot be written is reported by the
    // implementation; the save itself goes on.
    virtual void markPoint(const RouteReading &) {}

    // The registered instance; never null (a null object until the route window registers).
    static RouteMarking &instance()
    {
        static RouteMarking none;
        return s_instance ? *s_instance : none;
    }
    static void setInstance(RouteMarking *marking) { s_instance = marking; }   // not owned

private:
    static inline RouteMarking *s_instance = nullptr;
};
