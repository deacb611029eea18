/*
 * Defines the constant tables for scales, sampling, gains, inspection conditions and motor
 * bearings, with lookups that check their index. Other code refers to entries by position, so the
 * order of each table is part of its meaning. An index outside a table gives 0, an empty text or
 * nullptr instead of an error. The motor tables are put together by one function per maker on the
 * first call of motorMakers and stay unchanged after that.
 */
#include "common/core/Geral.h"

#include <QCoreApplication>

const std::array<float, EscalaCount> Escala = {
    0.005f, 0.01f, 0.02f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f,
    100.0f, 200.0f, 500.0f, 1000.0f, 2000.0f, 5000.0f, 10000.0f, 20000.0f, 50000.0f,
    100000.0f, 200000.0f, 500000.0f, 1000000.0f};

// The intervals fall as the index rises, so a higher index means a higher maximum frequency: 8 ms
// gives 50 Hz, 0.02 ms gives 20 kHz.
const std::array<float, SamplingIntervalCount> SamplingIntervals = {
    8.0f, 4.0f, 2.0f, 0.8f, 0.4f, 0.2f, 0.08f, 0.04f, 0.02f, 0.01f};

// Runs parallel to entries 0..8 of SamplingIntervals; a change to one table has to be made in the
// other as well.
const std::array<const char *, 9> MaxFrequencyTexts = {
    "50Hz", "100Hz", "200Hz", "500Hz", "1kHz", "2kHz", "5kHz", "10kHz", "20kHz"};

// Each gain is 2 to the power of its index, so index 3 gives 8.
const std::array<std::uint8_t, InputGainCount> InputGains = {1, 2, 4, 8, 16, 32};

double maxFrequencyHz(int indexFreq)
{
    if (indexFreq < 0 || indexFreq >= SamplingIntervalCount)
        return 0.0;
    // The factor 2.5 is the number of samples per period at the maximum frequency, above the 2
    // that the sampling theorem asks for; 1000 turns milliseconds into Hz. Index 4 has 0.4 ms,
    // that is 2500 samples per second, and gives about 1000 Hz.
    return 1000.0 / (2.5 * double(SamplingIntervals[std::size_t(indexFreq)]));
}

int blockLength(int indexPontos)
{
    if (indexPontos < 0 || indexPontos > 5)
        return 0;
    // The length is always a power of two: index 0 gives 1024 samples and index 5 gives 32768. The
    // range check also keeps the shift count valid.
    return 1 << (indexPontos + 10);
}

// ---------------------------------------------------------------------------------------------

namespace {

// Marked for translation here; translated when asked for.
const char *const conditionTexts[InspectionConditionCount] = {
    QT_TRANSLATE_NOOP("Geral", "NÃO VERIFICADO"),
    QT_TRANSLATE_NOOP("Geral", "BOM"),
    QT_TRANSLATE_NOOP("Geral", "ACEITAVEL"),
    QT_TRANSLATE_NOOP("Geral", "ATENÇÃO"),
    QT_TRANSLATE_NOOP("Geral", "RUIM"),
};

} // namespace

QString conditionText(int code)
{
    if (code < 0 || code >= InspectionConditionCount)
        return QString();
    // Looked up at each call, so the result follows the translator installed at that moment; a
    // kept copy would not change with the language.
    return QCoreApplication::translate("Geral", conditionTexts[code]);
}

QString conditionSourceText(int code)
{
    if (code < 0 || code >= InspectionConditionCount)
        return QString();
    // The accented letters in the table are UTF-8, so a Latin-1 conversion would spoil them.
    return QString::fromUtf8(conditionTexts[code]);
}

int conditionCode(const QString &text)
{
    for (int c = 0; c < InspectionConditionCount; ++c) {
        // Both texts are tried so that a condition written in Portuguese is still recognised under
        // another language. The match is exact, including case and accents; a text from a third
        // language gives -1.
        if (text == conditionText(c) || text == conditionSourceText(c))
            return c;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------

namespace {

using Slots = std::array<int, 4>;

// Rotor slot counts by frame index (2 / 4 / 6 / 8 poles), shared by several makers.
const Slots wegSlots[16] = {
    {18, 30, 30, 30}, {18, 28, 28, 28}, {22, 44, 44, 24}, {18, 44, 44, 44},
    {28, 44, 33, 33}, {28, 44, 33, 44}, {28, 40, 40, 44}, {28, 40, 54, 54},
    {28, 54, 58, 58}, {28, 54, 58, 58}, {40, 58, 56, 56}, {40, 58, 56, 56},
    {40, 58, 58, 56}, {40, 58, 58, 56}, {40, 58, 58, 56}, {40, 58, 58, 56}};

// The arrays run parallel: position i in each of them and in wegSlots describes one frame size, so
// a size added or removed must change them all together with the count 16. The name is a parameter
// because other makers start from the same table.
MotorMaker makeWeg(const QString &name)
{
    const char *sizes[16] = {"63", "71", "80", "90S-L", "100L", "112M", "132 S M ML", "160M - L",
                             "180M - L", "200M - L", "225 S/M", "250 S/M", "280 S/M", "315 S/M",
                             "315 B", "355 M/L"};
    const char *de[16] = {"6201", "6203", "6204", "6205", "6206", "6307", "6308", "6309",
                          "6311", "6312", "6314", "6314", "6316", "6314", "6314", "6314"};
    const char *nde[16] = {"6201", "6202", "6203", "6204", "6205", "6206", "6207", "6209",
                           "6211", "6212", "6314", "6314", "6316", "6314", "6314", "6314"};
    const char *optDe[16] = {"", "", "", "", "", "", "", "", "", "", "", "", "",
                             "6319", "NU322", "NU322"};
    const char *optNde[16] = {"", "", "", "", "", "", "", "", "", "", "", "", "",
                              "6316", "6319", "6319"};
    MotorMaker m;
    m.name = name;
    for (int i = 0; i < 16; ++i)
        m.frames.push_back({QString::fromLatin1(sizes[i]), QString::fromLatin1(de[i]),
                            QString::fromLatin1(nde[i]), QString::fromLatin1(optDe[i]),
                            QString::fromLatin1(optNde[i]), wegSlots[i]});
    return m;
}

// This maker has 14 sizes, no optional bearings and no slot counts; the zeros stand for "no
// value".
MotorMaker makeAbb()
{
    const char *sizes[14] = {"63", "71", "80", "90", "100", "112", "132", "160", "180", "200",
                             "225", "250", "280", "315"};
    const char *de[14] = {"6202-2Z", "6203-2Z", "6204-2Z", "6205-2Z", "6206-2Z", "6306-2Z",
                          "6208-2Z", "6309", "6310", "6312", "6313", "6315", "6316", "6316"};
    const char *nde[14] = {"6201-2Z", "6202-2Z", "6203-2Z", "6204-2Z", "6205-2Z", "6206-2Z",
                           "6208-2Z", "6209", "6209", "6210", "6212", "6213", "6316", "6316"};
    MotorMaker m;
    m.name = QStringLiteral("ABB");
    for (int i = 0; i < 14; ++i)
        m.frames.push_back({QString::fromLatin1(sizes[i]), QString::fromLatin1(de[i]),
                            QString::fromLatin1(nde[i]), QString(), QString(), Slots{0, 0, 0, 0}});
    return m;
}

// The list starts one size lower than the WEG one, at "56", so equal indices do not mean equal
// sizes between the two makers.
MotorMaker makeEberle()
{
    const char *sizes[16] = {"56", "63", "71", "80", "90 S/L", "100L", "112M", "132 S/M",
                             "160 M/L", "180 M/L", "200 M/L", "225 S/M", "250 S/M", "280 S/M",
                             "315 S/M", "355 M/L"};
    const char *de[16] = {"6200", "6201", "6203", "6204", "6205", "6206", "6307", "6308",
                          "6309", "6311", "6312", "6313", "6314", "6314", "6314", "6316"};
    const char *opt[16] = {"", "", "", "", "", "", "", "", "", "", "",
                           "NU313", "NU314", "NU316", "NU319", "NU322"};
    MotorMaker m;
    m.name = QStringLiteral("Eberle");
    for (int i = 0; i < 16; ++i) {
        const QString d = QString::fromLatin1(de[i]);
        // Both ends carry the same bearing except in frame 6, "112M", which has 6307 at the drive
        // end and 6306 at the other.
        const QString n = i == 6 ? QStringLiteral("6306") : d;
        m.frames.push_back({QString::fromLatin1(sizes[i]), d, n, QString(),
                            QString::fromLatin1(opt[i]), wegSlots[i]});
    }
    return m;
}

MotorMaker makeToshiba()
{
    const char *sizes[15] = {"63", "71", "80", "90 S/L", "100L", "112M", "132 S/M", "160 M/L",
                             "180 M/L", "200 M/L", "225 S/M", "250 S/M", "280 S/M", "315 S/M",
                             "355 M/L"};
    const char *de[15] = {"6201", "6203", "6204", "6205", "6206", "6306", "6308", "6309",
                          "6310", "6312", "6313", "6314", "6314", "6315", "6316"};
    const char *nde[15] = {"6201", "6203", "6204", "6205", "6205/6206", "6205", "6305", "6309",
                           "6310", "6312", "6313", "6314", "6314", "6315", "6316"};
    const char *optDe[15] = {"", "", "", "", "", "", "", "", "", "", "", "", "", "NU319", "NU322"};
    const char *optNde[15] = {"", "", "", "", "", "", "", "", "", "", "", "", "", "NU322", "6322"};
    MotorMaker m;
    m.name = QStringLiteral("Toshiba");
    // The slot row is i + 1 because this list lacks Eberle's leading "56": size "63" is index 0
    // here and 1 there, and both take wegSlots[1]. The last index, 14, reaches the last row, 15.
    for (int i = 0; i < 15; ++i)
        m.frames.push_back({QString::fromLatin1(sizes[i]), QString::fromLatin1(de[i]),
                            QString::fromLatin1(nde[i]), QString::fromLatin1(optDe[i]),
                            QString::fromLatin1(optNde[i]), wegSlots[i + 1]});
    return m;
}

// The order of the push_back calls fixes the maker index that motorFrame takes, so a maker
// inserted in the middle would shift those after it.
std::vector<MotorMaker> makeMotorMakers()
{
    std::vector<MotorMaker> makers;
    makers.push_back(makeWeg(QStringLiteral("WEG")));
    makers.push_back(makeAbb());
    makers.push_back(makeWeg(QStringLiteral("Voges")));
    MotorMaker siemens = makeWeg(QStringLiteral("Siemens"));
    const char *siemensNde[4] = {"6307", "6309", "6311", "6312"};
    // Siemens is a copy of the WEG table with four non-drive-end bearings replaced, in frames 6 to
    // 9: frame 6, "132 S M ML", goes from 6207 to 6307.
    for (int i = 0; i < 4; ++i)
        siemens.frames[std::size_t(6 + i)].nonDriveEnd = QString::fromLatin1(siemensNde[i]);
    makers.push_back(siemens);
    makers.push_back(makeEberle());
    makers.push_back(makeToshiba());
    return makers;
}

} // namespace

const std::vector<MotorMaker> &motorMakers()
{
    // Built once, on first use; C++ makes this initialisation safe between threads. The vector is
    // const and lives until the program ends, so references and frame pointers taken from it stay
    // valid.
    static const std::vector<MotorMaker> makers = makeMotorMakers();
    return makers;
}

const MotorFrame *motorFrame(int maker, int frame)
{
    const auto &makers = motorMakers();
    if (maker < 0 || maker >= int(makers.size()))
        return nullptr;
    const auto &frames = makers[std::size_t(maker)].frames;
    // The number of frames differs between makers, so the limit comes from the chosen one: frame
    // 14 exists for Toshiba but gives nullptr for ABB. Negative values are refused before the cast
    // to an unsigned type would make them huge.
    if (frame < 0 || frame >= int(frames.size()))
        return nullptr;
    return &frames[std::size_t(frame)];
}
