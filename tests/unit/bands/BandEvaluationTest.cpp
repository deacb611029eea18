// Band values, alarm states, relay requests, scheduler texts and the band editor's rules.
#include "signal/core/bands/AlarmSink.h"
#include "signal/core/bands/BandEditor.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/core/bands/GetAlarme.h"
#include "signal/core/bands/LevelText.h"
#include "signal/core/bands/RelayRequest.h"

#include "common/core/NumberFormat.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

// Builds an alarm record with one watched band, the other slots keeping their defaults. The band
// argument is the array index, which also goes into the name, so index 4 is called "B4" although
// the editor calls it band 5. The limits are spectrum lines, not Hz, and both belong to the band.
TAlarme watched(int band, float n1, float n2, int inf = 0, int sup = 0, bool rele = false)
{
    TAlarme a;
    a.Ativo[std::size_t(band)] = true;
    a.Rele[std::size_t(band)] = rele;
    a.Nivel1[std::size_t(band)] = n1;
    a.Nivel2[std::size_t(band)] = n2;
    a.FreqInf[std::size_t(band)] = inf;
    a.FreqSup[std::size_t(band)] = sup;
    a.Nome[std::size_t(band)] = QStringLiteral("B%1").arg(band);
    return a;
}

// Recomputes a band value independently of the tested code: 0.366 times the root of the summed
// squares, with both end lines included. The sum runs in double so that long ranges lose little
// precision. The caller must keep the range inside the array, as nothing is cut here.
float expected(const std::vector<float> &amp, int from, int to)
{
    double s = 0;
    for (int k = from; k <= to; ++k)
        s += double(amp[std::size_t(k)]) * amp[std::size_t(k)];
    return float(0.366 * std::sqrt(s));
}

class BandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Level and scheduler texts depend on these shared settings; the expected strings assume a
        // comma and two decimals.
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        NumberFormat::setDecimals(2);
    }
    void TearDown() override { NumberFormat::setDecimalSeparator(QChar()); }
};

// Stands in for the scheduler and records what it is sent. Texts are appended, so repeated reports
// pile up and a test must clear the list between checks; the running flag lets a test play a
// stopped scheduler.
struct FakeScheduler : AlarmSink
{
    bool running = true;
    QStringList status;
    bool isRunning() const override { return running; }
    void appendAlarmTexts(const QStringList &texts) override { status += texts; }
};

} // namespace

TEST_F(BandsTest, StatesAgainstTheTwoLevels)
{
    // The states are 0 for none, 1 above level 1 and 2 above level 2, with level 2 taking
    // precedence: 5.0 against levels 1.0 and 0.0 gives 2. A level of 0 is a real threshold, not a
    // switched-off one. NaN compares false with any level and so ends as 0.
    struct Case { float value, n1, n2; std::uint8_t state; const char *why; };
    const Case cases[] = {
        {0.5f, 1.0f, 2.0f, 0, "below level 1"},
        {1.0f, 1.0f, 2.0f, 0, "at level 1: strict"},
        {1.5f, 1.0f, 2.0f, 1, "between"},
        {2.0f, 1.0f, 2.0f, 1, "at level 2: strict (the summary folder's files use >=)"},
        {2.01f, 1.0f, 2.0f, 2, "above level 2"},
        {5.0f, 0.0f, 0.0f, 2, "both levels 0 and a positive value: alarm 2"},
        {0.0f, 0.0f, 0.0f, 0, "both levels 0 and a zero value: equal is not above"},
        {5.0f, 0.0f, 2.0f, 2, "level 1 of 0, above level 2"},
        {1.0f, 0.0f, 2.0f, 1, "level 1 of 0 alarms a positive value"},
        {5.0f, 1.0f, 0.0f, 2, "level 2 of 0 alarms a positive value"},
        {5.0f, -1.0f, 2.0f, 2, "negative level 1, above level 2"},
        {0.0f, 0.001f, 0.004f, 0, "zero value"},
        {0.005f, 0.001f, 0.004f, 2, "small levels still count"},
        {std::nanf(""), 1.0f, 2.0f, 0, "not a number"},
        {3.0f, 2.5f, 2.0f, 2, "levels stored reversed: above the lower level 2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Bands::frameLevelState(c.value, c.n1, c.n2), c.state) << c.why;
}

TEST_F(BandsTest, BandValuesOverTheSpectrum)
{
    std::vector<float> amp(64);
    std::iota(amp.begin(), amp.end(), 1.0f);
    struct Case { int inf, sup; bool active; float value; const char *why; };
    const Case cases[] = {
        {10, 20, true, expected(amp, 10, 20), "inclusive range"},
        {5, 5, true, 0.366f * 6.0f, "one line"},
        {0, 63, true, expected(amp, 0, 63), "the whole spectrum"},
        {20, 10, true, 0.0f, "reversed limits"},
        {60, 64, true, 0.0f, "upper limit beyond the last line (maximum frequency lowered)"},
        {64, 70, true, 0.0f, "both beyond"},
        {-5, 3, true, expected(amp, 0, 3), "negative lower limit counts from line 0"},
        {10, 20, false, 0.0f, "not watched"},
    };
    for (const Case &c : cases) {
        TAlarme a;
        a.Ativo[7] = c.active;
        a.FreqInf[7] = c.inf;
        a.FreqSup[7] = c.sup;
        // The margin grows with the value, as float rounding does: the whole spectrum gives about
        // 109, which allows about 0.01, while values up to 1 are held to 0.0001.
        EXPECT_NEAR(Bands::bandValue(a, 7, amp), c.value, 1e-4f * std::max(1.0f, c.value)) << c.why;
    }

    // Exclusions zero their lines (cut to the array) before the bands are summed.
    TAlarme a = watched(3, 1, 2, 0, 63);
    a.ExclAtivo[0] = true;
    a.ExclInf[0] = -3;
    a.ExclSup[0] = 9;
    a.ExclAtivo[1] = false;      // inactive range: untouched
    a.ExclInf[1] = 20;
    a.ExclSup[1] = 30;
    a.ExclAtivo[2] = true;       // reversed: nothing
    a.ExclInf[2] = 40;
    a.ExclSup[2] = 35;
    a.ExclAtivo[3] = true;       // beyond the end: cut
    a.ExclInf[3] = 60;
    a.ExclSup[3] = 1000;
    // Exclusions are applied in place, so the test works on a copy and keeps the untouched
    // spectrum to build the expected one from.
    std::vector<float> excl = amp;
    Bands::applyExclusions(a, excl);
    std::vector<float> want = amp;
    std::fill(want.begin(), want.begin() + 10, 0.0f);
    std::fill(want.begin() + 60, want.end(), 0.0f);
    EXPECT_EQ(excl, want);

    Bands::Values v{};
    // Sets a marker in the first slot before the call. The first three slots hold overall values
    // that come from elsewhere, and computing the bands must leave them as they are.
    v[0] = 9.0f;
    // Takes the spectrum with the exclusions already applied; given the raw one, band 3 would
    // count the cleared lines. Band 4 isn't watched and gets 0.
    Bands::computeBandValues(a, excl, v);
    EXPECT_EQ(v[0], 9.0f);   // the overall values are not touched
    EXPECT_NEAR(v[3], expected(want, 0, 63), 1e-3f);
    EXPECT_EQ(v[4], 0.0f);
}

TEST_F(BandsTest, EvaluationGivesTheWorstStateAndOneRelayRequest)
{
    TAlarme a;
    for (int b : {0, 1, 2, 3, 7}) {
        a.Ativo[std::size_t(b)] = true;
        a.Nivel1[std::size_t(b)] = 1.0f;
        a.Nivel2[std::size_t(b)] = 2.0f;
        a.Nome[std::size_t(b)] = QStringLiteral("Banda %1").arg(b);
    }
    // Relays are set on indices 1, 3 and 7 and left off index 2, so that the crest case can reach
    // alarm 2 without asking for the relay.
    a.Rele[3] = true;
    a.Rele[7] = true;
    a.Rele[1] = true;

    // The frame is the worst flag plus one: 1 for no alarm, 2 for level 1, 3 for level 2. The
    // relay needs a level 2 alarm on a band whose own relay flag is set. Flags not listed in a
    // case are zero-filled, so the comparison also proves that the other values stayed quiet.
    struct Case { Bands::Values values; std::uint8_t frame; bool relay; std::array<std::uint8_t, 15> flags; };
    Bands::Values none{}, one{}, two{}, crest{}, unwatched{};
    one[0] = 1.5f;
    two[3] = 3.0f;
    two[7] = 2.5f;
    // Adds a level 1 alarm beside two level 2 alarms, so the frame has to take the maximum and not
    // the first alarm it meets.
    two[0] = 1.2f;
    crest[2] = 4.0f;           // crest factor judged like any value; no relay on it
    unwatched[5] = 100.0f;     // band 5 is not watched
    const Case cases[] = {
        {none, 1, false, {}},
        {one, 2, false, {1}},
        {two, 3, true, {1, 0, 0, 2, 0, 0, 0, 2}},
        {crest, 3, false, {0, 0, 2}},
        {unwatched, 1, false, {}},
    };
    for (const Case &c : cases) {
        const Bands::Evaluation e = Bands::evaluate(a, c.values);
        EXPECT_EQ(e.alarmeFrame, c.frame);
        EXPECT_EQ(e.relay, c.relay);
        EXPECT_EQ(e.flags, c.flags);
    }

    // A relay band watched with both levels 0: a positive value is alarm 2 and switches the
    // relay; a value of 0 is above neither level.
    TAlarme zero = watched(4, 0, 0, 0, 10, true);
    Bands::Values big{};
    big[4] = 50.0f;
    EXPECT_TRUE(Bands::evaluate(zero, big).relay);
    EXPECT_EQ(Bands::evaluate(zero, big).alarmeFrame, 3);
    // An all-zero set of values equals both levels, and since the comparison is strict nothing is
    // raised. An idle machine therefore doesn't switch the relay even with levels of 0.
    EXPECT_FALSE(Bands::evaluate(zero, Bands::Values{}).relay);
    EXPECT_EQ(Bands::evaluate(zero, Bands::Values{}).alarmeFrame, 1);

    // Two relay bands above level 2: the request is queued, never sent from inside the
    // evaluation, and delivered once.
    RelayRequest relay;
    // Counts the signals that really arrive, which is how the test tells a queued request from a
    // delivered one.
    int delivered = 0;
    QObject::connect(&relay, &RelayRequest::relayRequested, [&delivered] { ++delivered; });
    const Bands::Evaluation e = Bands::evaluate(a, two);
    EXPECT_TRUE(relay.requestFor(e));
    // A second request while the first is still pending must merge with it; otherwise the counter
    // would reach 2 below.
    relay.requestFor(e);
    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(relay.isPending());
    // Delivery needs the event loop. A plain test has none running, so the queue is emptied by
    // hand, after which the pending mark must be gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(relay.isPending());
    // A level 1 alarm alone makes no request. The loop is run again to show that nothing was
    // queued in spite of the false result.
    EXPECT_FALSE(relay.requestFor(Bands::evaluate(a, one)));
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 1);
}

TEST_F(BandsTest, ColoursAndEditorHighlight)
{
    // Takes the frame number 1 to 3, not the flag 0 to 2. Frame 1 has no colour of its own, and
    // the empty optional leaves that choice to the caller.
    EXPECT_EQ(Bands::frameColour(3), std::optional<std::uint32_t>(3158271));
    EXPECT_EQ(Bands::frameColour(2), std::optional<std::uint32_t>(55295));
    EXPECT_EQ(Bands::frameColour(1), std::nullopt);

    TAlarme a = watched(4, 1.0f, 2.0f, 0, 10);
    a.Ativo[5] = true;
    a.Nivel1[5] = 1.0f;
    a.Nivel2[5] = 2.0f;
    // Only the band shown in the editor (band 5 = index 4) colours its fields.
    EXPECT_TRUE(Bands::editorHighlight(a, 4, 1.5f).level1);
    // At 1.5 the value lies between 1.0 and 2.0, so level 1 lights up and level 2 does not.
    EXPECT_FALSE(Bands::editorHighlight(a, 4, 1.5f).level2);
    EXPECT_TRUE(Bands::editorHighlight(a, 4, 2.5f).level2);
    EXPECT_FALSE(Bands::editorHighlight(a, 4, 0.5f).level1);
    // The highlight also depends on the band being watched: with the same levels, 2.5 lit level 2
    // before and now lights nothing.
    a.Ativo[4] = false;
    EXPECT_FALSE(Bands::editorHighlight(a, 4, 2.5f).level1);
}

TEST_F(BandsTest, SchedulerGetsSixTextsPerValueInAlarm)
{
    TAlarme a;
    for (int b : {3, 7, 9}) {
        a.Ativo[std::size_t(b)] = true;
        a.Nivel1[std::size_t(b)] = 1.0f;
        a.Nivel2[std::size_t(b)] = 2.0f;
    }
    a.Nome[3] = QStringLiteral("Engrenamento");
    a.Nome[7] = QStringLiteral("Rolamento");
    Bands::Values v{};
    v[3] = 1.5f;
    v[7] = 2.25f;
    // Band 9 is watched but stays below level 1, so it must add no texts and must not be counted.
    v[9] = 0.5f;
    const Bands::Evaluation e = Bands::evaluate(a, v);

    FakeScheduler scheduler;
    // The result counts the values reported, not the texts: two alarms make twelve entries. Within
    // a group the order is point, band name, value, level 1, level 2 and alarm, and the groups
    // follow the band index. A reader of the flat list relies on that fixed stride of six.
    EXPECT_EQ(Bands::reportAlarms(&scheduler, QStringLiteral("Motor LA"), a, v, e), 2);
    EXPECT_EQ(scheduler.status,
              (QStringList{"Motor LA", "Engrenamento", "1,50", "1,00", "2,00", "Alarme 1",
                           "Motor LA", "Rolamento", "2,25", "1,00", "2,00", "Alarme 2"}));

    // Emptied first, so that an empty list afterwards proves the stopped scheduler received
    // nothing.
    scheduler.status.clear();
    scheduler.running = false;
    EXPECT_EQ(Bands::reportAlarms(&scheduler, QStringLiteral("Motor LA"), a, v, e), 0);
    EXPECT_TRUE(scheduler.status.isEmpty());
    // No scheduler at all is a permitted state and gives 0, the same as a stopped one.
    EXPECT_EQ(Bands::reportAlarms(nullptr, QStringLiteral("Motor LA"), a, v, e), 0);
}

TEST_F(BandsTest, BandChecksBeforeWatching)
{
    // The checks run in the order levels, frequencies, name. Equal levels and equal limits pass,
    // so a band of one line is allowed. Levels must be positive here, although the evaluation
    // itself accepts 0, where a positive value would already count as an alarm.
    struct Case { double n1, n2, lo, hi; QString name; Bands::BandCheck check; };
    const Case cases[] = {
        {1, 2, 10, 20, "Rol", Bands::BandCheck::Ok},
        {1, 1, 10, 10, "Rol", Bands::BandCheck::Ok},
        {5, 3, 10, 20, "Rol", Bands::BandCheck::Levels},
        {0, 0, 10, 20, "Rol", Bands::BandCheck::Levels},
        {0, 3, 10, 20, "Rol", Bands::BandCheck::Levels},
        {-1, 3, 10, 20, "Rol", Bands::BandCheck::Levels},
        {1, 2, 30, 20, "Rol", Bands::BandCheck::Frequencies},
        {1, 2, -1, 20, "Rol", Bands::BandCheck::Frequencies},
        {1, 2, 10, 20, "", Bands::BandCheck::Name},
        {1, 2, 10, 20, "  ", Bands::BandCheck::Name},
        {5, 3, 30, 20, "", Bands::BandCheck::Levels},   // the first failing check wins
    };
    for (const Case &c : cases)
        EXPECT_EQ(Bands::validateBand(c.n1, c.n2, c.lo, c.hi, c.name), c.check) << c.n1 << " " << c.n2;
    EXPECT_EQ(Bands::checkMessage(Bands::BandCheck::Levels), QStringLiteral("Ajuste os Níveis de Alarmes da Banda"));
    EXPECT_EQ(Bands::checkMessage(Bands::BandCheck::Frequencies), QStringLiteral("Ajuste as Freqüências da Banda"));
    EXPECT_EQ(Bands::checkMessage(Bands::BandCheck::Name), QStringLiteral("Defina um nome para esta Banda"));
    EXPECT_TRUE(Bands::checkMessage(Bands::BandCheck::Ok).isEmpty());
}

TEST_F(BandsTest, LevelsAndLimitsProposedByTheEditor)
{
    // The percentage is applied twice in a row: 2.0 x 1.6 = 3.2 for level 1, then 3.2 x 1.6 = 5.12
    // for level 2.
    const Bands::Levels l = Bands::levelsFrom(2.0f, 60);
    EXPECT_FLOAT_EQ(l.nivel1, 3.2f);
    EXPECT_FLOAT_EQ(l.nivel2, 5.12f);

    // The zero counts as a reading: the mean is 6 / 4 = 1.5, not 6 / 3 = 2. With 50 % that gives
    // levels of 2.25 and 3.375. An empty column has no mean and returns no levels, so the caller
    // must test the result before using it.
    const std::vector<float> column{1.0f, 2.0f, 3.0f, 0.0f};
    const auto m = Bands::levelsFromMean(column, 50);
    ASSERT_TRUE(m.has_value());
    EXPECT_FLOAT_EQ(m->nivel1, 1.5f * 1.5f);
    EXPECT_FLOAT_EQ(m->nivel2, 1.5f * 2.25f);
    EXPECT_FALSE(Bands::levelsFromMean({}, 50).has_value());

    struct Case { int c1, c2; Bands::Limits limits; };
    const Case cases[] = {
        {300, 120, {120, 300}},
        {0, 80, {20, 80}},      // high-pass 2 Hz at 0.1 Hz per line
        {0, 0, {20, 10000}},    // upper 0 becomes 1000 Hz
    };
    for (const Case &c : cases) {
        const Bands::Limits got = Bands::limitsFromCursors(c.c1, c.c2, 2.0, 0.1);
        EXPECT_EQ(got.inf, c.limits.inf);
        EXPECT_EQ(got.sup, c.limits.sup);
    }
}

TEST_F(BandsTest, RemovingABandMovesTheLaterOnesDown)
{
    TAlarme a;
    // Gives the bands different names, limits and levels, so a field left behind during the shift
    // would be noticed. The relay flags alternate, so neighbouring bands always differ in them.
    for (int b = 3; b < 15; ++b) {
        a.Ativo[std::size_t(b)] = true;
        a.Rele[std::size_t(b)] = b % 2;
        a.Nome[std::size_t(b)] = QStringLiteral("N%1").arg(b);
        a.FreqInf[std::size_t(b)] = b * 10;
        a.FreqSup[std::size_t(b)] = b * 10 + 5;
        a.Nivel1[std::size_t(b)] = float(b);
        a.Nivel2[std::size_t(b)] = float(2 * b);
        a.ExclInf[std::size_t(b)] = b;
        a.ExclAtivo[std::size_t(b)] = true;
    }
    TAlarme last = a;
    // Removing the last band has nothing to move; it must simply clear slot 14 and leave the
    // earlier ones alone.
    Bands::removeBand(last, 14);
    for (int b = 3; b < 14; ++b)
        EXPECT_EQ(last.Nome[std::size_t(b)], a.Nome[std::size_t(b)]);
    EXPECT_FALSE(last.Ativo[14]);
    EXPECT_TRUE(last.Nome[14].isEmpty());
    EXPECT_EQ(last.Nivel2[14], 0.0f);

    TAlarme mid = a;
    // Slots 6 to 14 each move down by one and slot 14 is cleared. All the arrays describing a band
    // have to move together: the relay of slot 5 was on and must now be off, as it was for band 6.
    // A mismatch would switch a relay for the wrong band.
    Bands::removeBand(mid, 5);
    EXPECT_EQ(mid.Nome[4], a.Nome[4]);
    EXPECT_EQ(mid.Nome[5], a.Nome[6]);
    EXPECT_EQ(mid.FreqInf[5], a.FreqInf[6]);
    EXPECT_EQ(mid.Nivel1[13], a.Nivel1[14]);
    EXPECT_EQ(mid.Rele[5], a.Rele[6]);
    EXPECT_FALSE(mid.Ativo[14]);
    EXPECT_EQ(mid.ExclInf, a.ExclInf);   // excluded ranges stay

    TAlarme overall = a;
    // The indices below 3 are overall values, not bands the user can remove, so the names must
    // stay as they were.
    Bands::removeBand(overall, 2);
    EXPECT_EQ(overall.Nome, a.Nome);
}

TEST_F(BandsTest, BandDrawingZones)
{
    TAlarme a = watched(3, 1.0f, 2.0f, 100, 200);
    const Bands::Drawing d = Bands::bandDrawing(a, 50);
    ASSERT_EQ(d.zones.size(), 3u);
    EXPECT_EQ(d.zones[0].colour, 7405514u);
    EXPECT_EQ(d.zones[1].colour, 9434879u);
    EXPECT_EQ(d.zones[2].colour, 8421616u);
    EXPECT_FLOAT_EQ(d.zones[2].bottom, 2.0f);
    EXPECT_FLOAT_EQ(d.zones[2].top, 3.0f);
    EXPECT_EQ(d.zones[1].lineFrom, 100);
    EXPECT_EQ(d.zones[1].lineTo, 200);
    ASSERT_EQ(d.labels.size(), 1u);
    // The label counts bands from 1, so array index 3, the first after the three overall values,
    // is drawn as 1.
    EXPECT_EQ(d.labels[0].label, 1);
    EXPECT_EQ(d.labels[0].text, QStringLiteral("B3"));
    EXPECT_FLOAT_EQ(d.maxBanda, 3.0f);
}

TEST_F(BandsTest, LevelTextsKeepTheirValue)
{
    struct Case { int decimals; float value; QString text; };
    // The configured decimals are a minimum, and more are added when the value needs them. With a
    // fixed two decimals, 0.004 would read 0,00, and a level taken back from that text would be 0
    // and alarm on any positive value. Very small values are written out in full, without an
    // exponent.
    const Case cases[] = {
        {2, 0.004f, "0,004"},
        {2, 2.5f, "2,50"},
        {0, 2.5f, "2,5"},
        {0, 3.0f, "3"},
        {2, 0.0f, "0,00"},
        {2, 1234.5f, "1234,50"},
        {2, 0.1f, "0,10"},
        {3, 12.0625f, "12,0625"},
        {2, 1.0f / 3.0f, "0,3333333"},       // at most 7 significant digits
        {2, 0.0000123f, "0,0000123"},
    };
    for (const Case &c : cases) {
        NumberFormat::setDecimals(c.decimals);
        EXPECT_EQ(Bands::levelText(c.value), c.text) << c.value;
    }
    // TearDown restores the separator but not the decimals, so the test puts the usual two back
    // itself.
    NumberFormat::setDecimals(2);
}

TEST_F(BandsTest, OneEvaluationOfAReadingAboveLevel2)
{
    // A spectrum whose band 5 (index 4) lies above level 2 and band 6 between the levels.
    std::vector<float> amp(2048, 0.0f);
    std::fill(amp.begin() + 100, amp.begin() + 110, 1.0f);   // 0.366 x sqrt(10) = 1.157
    std::fill(amp.begin() + 500, amp.begin() + 502, 1.0f);   // 0.366 x sqrt(2) = 0.518
    // The limits 90 to 120 are wider than the ten filled lines; the zeros around them add nothing
    // to the sum, so the value stays 1.157.
    TAlarme a = watched(4, 0.5f, 1.0f, 90, 120, true);
    a.Ativo[5] = true;
    a.Nivel1[5] = 0.5f;
    a.Nivel2[5] = 1.0f;
    a.FreqInf[5] = 400;
    a.FreqSup[5] = 600;
    a.Nome[5] = QStringLiteral("B5");
    a.Ativo[6] = true;          // reaches past the spectrum: value 0, no alarm
    a.Nivel1[6] = 0.1f;
    a.Nivel2[6] = 0.2f;
    a.FreqInf[6] = 2000;
    a.FreqSup[6] = 2048;

    Bands::Values v{};
    v[0] = 0.3f;
    FakeScheduler scheduler;
    RelayRequest relay;
    int delivered = 0;
    QObject::connect(&relay, &RelayRequest::relayRequested, [&delivered] { ++delivered; });

    // Runs the whole chain in one call: it fills the band values in v, evaluates them, sends the
    // texts to the scheduler and hands the result to the relay. The overall value placed in v[0]
    // beforehand must come through unchanged.
    const Bands::Evaluation e = Bands::getAlarme(a, amp, v, QStringLiteral("Mancal"), &scheduler, &relay);
    EXPECT_NEAR(v[4], 0.366f * std::sqrt(10.0f), 1e-5f);
    EXPECT_NEAR(v[5], 0.366f * std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(v[6], 0.0f);
    EXPECT_EQ(v[0], 0.3f);
    EXPECT_EQ(e.flags[4], 2);
    EXPECT_EQ(e.flags[5], 1);
    EXPECT_EQ(e.flags[6], 0);
    EXPECT_EQ(e.alarmeFrame, 3);
    EXPECT_EQ(Bands::frameColour(e.alarmeFrame), std::optional<std::uint32_t>(3158271));
    // Two values in alarm with six texts each; the band that reaches past the spectrum adds none.
    EXPECT_EQ(scheduler.status.size(), 12);
    // Even through the full chain the relay signal waits for the event loop, so a slot connected
    // to it can't run in the middle of an evaluation.
    EXPECT_EQ(delivered, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 1);
}
