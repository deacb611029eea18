#pragma once
// What a collector can do, from its hardware code, and how a tab's frequency and
// line-count lists follow it. Windows of every subsystem apply these; the link
// decides the code.

#include <QByteArray>
#include <QStringList>

struct InstrumentCapabilities
{
    enum class Display { Hidden, Shown, Unchanged };

    int numeroCanais = 8;
    bool mede20kHz = true;
    bool mede64kLinhas = true;
    bool batteryBar = false;
    Display thermometer = Display::Unchanged;
    bool orbit = true;
    bool balancing = true;
    bool cableCheck = false;   // the channel window's cable check box, codes above 11
};

// Hardware code of the simulator chosen as the link.
inline constexpr int kHardwareSimulator = 100;

inline InstrumentCapabilities capabilitiesFor(int code)
{
    using D = InstrumentCapabilities::Display;
    InstrumentCapabilities c;   // "any other code": 8 channels, everything allowed
    switch (code) {
    case 6: c = {4, false, false, true, D::Hidden, false, false, false}; break;
    case 7: c = {4, false, true, true, D::Hidden, false, true, false}; break;
    case 9: c = {2, false, false, false, D::Hidden, false, true, false}; break;
    case 10: c = {2, false, true, false, D::Hidden, true, true, false}; break;
    case 11: c = {2, true, true, false, D::Unchanged, true, true, false}; break;
    case 12: c = {8, false, true, false, D::Hidden, true, true, false}; break;
    case 13: c = {2, true, true, false, D::Hidden, true, true, false}; break;
    case kHardwareSimulator: c = {2, true, true, false, D::Hidden, true, true, false}; break;
    default: break;
    }
    c.cableCheck = code > 11;
    return c;
}

// Identification answers ("ATT=" + model) and their codes, in the order they are tested.
struct IdentificationAnswer { const char *key; int code; };
inline constexpr IdentificationAnswer kIdentificationAnswers[] = {
    {"ATT=QD510", 12}, {"ATT=QD512", 13}, {"ATT=K3A", 6}, {"ATT=K3B", 7},
    {"ATT=M4C5", 9},   {"ATT=M4C6", 10},  {"ATT=M4C7", 11},
};
inline QByteArray identificationFor(int code)
{
    for (const auto &a : kIdentificationAnswers)
        if (a.code == code)
            return QByteArray(a.key);
    return {};
}

// Maximum-frequency list of a tab ("50Hz" .. "10kHz", and "20kHz" when allowed).
// Returns the new current index.
inline int adjustFrequencyList(QStringList &items, int current, bool allow20kHz)
{
    if (allow20kHz) {
        if (items.size() < 9)
            items.append(QStringLiteral("20kHz"));
    } else if (items.size() > 8) {
        items.removeAt(8);
        if (current == 8 || current >= items.size())
            current = -1;
        if (current < 0)
            current = 7;
    }
    return current;
}

// Line-count list of a tab ("2k" .. "16k", and "32k", "64k" when allowed).
inline int adjustLineList(QStringList &items, int current, bool allow64k)
{
    if (allow64k) {
        if (items.size() == 4)
            items << QStringLiteral("32k") << QStringLiteral("64k");
    } else if (items.size() == 6) {
        items.removeAt(5);
        items.removeAt(4);
        if (current >= 4)
            current = -1;
        if (current < 0)
            current = 3;
    }
    return current;
}
