/*
 * Pins down the fixed tables behind sampling, scales, motors and condition texts, and the length
 * limits of the record fields. The table tests compare entries by index with values written out
 * here and also ask just past the ends, where the lookups must answer with 0, a null pointer, an
 * empty text or -1. The condition test installs a translator for part of its run and has to take
 * it out again before it checks the source language a second time.
 */
#include "common/core/Geral.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// A catalogue that answers the condition texts in English.
class EnglishConditions : public QTranslator
{
public:
    // The null QString returned for a foreign context or an unknown text tells Qt that there is no
    // translation, and it falls back to the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Geral") != 0)
            return QString();
        // Sources arrive as UTF-8 bytes; decoded as Latin-1, the accented NÃO and ATENÇÃO would
        // not match.
        const QString s = QString::fromUtf8(source);
        if (s == QStringLiteral("NÃO VERIFICADO")) return QStringLiteral("NOT CHECKED");
        if (s == QStringLiteral("BOM")) return QStringLiteral("GOOD");
        if (s == QStringLiteral("ATENÇÃO")) return QStringLiteral("ALERT");
        return QString();
    }
    // A QTranslator without loaded data reports itself as empty, and installTranslator returns
    // false for an empty one, which would end the condition test at its ASSERT.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(Tables, SamplingIntervalsScalesAndGains)
{
    const double hz[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 40000};
    // The tolerance is relative to the value: 0.00005 Hz at 50 Hz, 0.04 Hz at 40 kHz. The hz list
    // needs a value for each interval, as the loop runs to SamplingIntervalCount.
    for (int i = 0; i < SamplingIntervalCount; ++i)
        EXPECT_NEAR(maxFrequencyHz(i), hz[i], hz[i] * 1e-6) << i;
    EXPECT_EQ(maxFrequencyHz(10), 0.0);
    EXPECT_EQ(maxFrequencyHz(-1), 0.0);
    EXPECT_EQ(SamplingIntervals[9], 0.01f);              // 40 kHz: no list item
    EXPECT_EQ(QString::fromLatin1(MaxFrequencyTexts[8]), QStringLiteral("20kHz"));

    EXPECT_EQ(blockLength(0), 1024);
    // Code 5 is 1024 doubled five times; code 6 is past the end and gives 0 rather than a length.
    EXPECT_EQ(blockLength(5), 32768);
    EXPECT_EQ(blockLength(6), 0);

    for (int k = 1; k < EscalaCount; ++k)
        EXPECT_GT(Escala[std::size_t(k)], Escala[std::size_t(k - 1)]);
    EXPECT_EQ(Escala[0], 0.005f);
    EXPECT_EQ(Escala[7], 1.0f);
    EXPECT_EQ(Escala[25], 1000000.0f);
    EXPECT_EQ(InputGains, (std::array<std::uint8_t, 6>{1, 2, 4, 8, 16, 32}));
}

TEST(Tables, MotorTables)
{
    const auto &makers = motorMakers();
    // ASSERT, not EXPECT: the loops below index makers with 0 to 5, so a shorter list must end the
    // test here.
    ASSERT_EQ(makers.size(), 6u);
    const std::pair<const char *, std::size_t> counts[] = {{"WEG", 16}, {"ABB", 14}, {"Voges", 16},
                                                           {"Siemens", 16}, {"Eberle", 16}, {"Toshiba", 15}};
    for (std::size_t m = 0; m < 6; ++m) {
        EXPECT_EQ(makers[m].name, QString::fromLatin1(counts[m].first));
        EXPECT_EQ(makers[m].frames.size(), counts[m].second);
    }

    struct Row { int maker, frame; const char *size, *de, *nde, *optDe, *optNde; std::array<int, 4> rotor; };
    const Row rows[] = {
        {0, 0, "63", "6201", "6201", "", "", {18, 30, 30, 30}},
        {0, 12, "280 S/M", "6316", "6316", "", "", {40, 58, 58, 56}},
        {0, 13, "315 S/M", "6314", "6314", "6319", "6316", {40, 58, 58, 56}},
        {0, 15, "355 M/L", "6314", "6314", "NU322", "6319", {40, 58, 58, 56}},
        {1, 5, "112", "6306-2Z", "6206-2Z", "", "", {0, 0, 0, 0}},
        {1, 13, "315", "6316", "6316", "", "", {0, 0, 0, 0}},
        {2, 2, "80", "6204", "6203", "", "", {22, 44, 44, 24}},
        {3, 5, "112M", "6307", "6206", "", "", {28, 44, 33, 44}},
        {3, 6, "132 S M ML", "6308", "6307", "", "", {28, 40, 40, 44}},
        {3, 9, "200M - L", "6312", "6312", "", "", {28, 54, 58, 58}},
        {4, 6, "112M", "6307", "6306", "", "", {28, 40, 40, 44}},
        {4, 10, "200 M/L", "6312", "6312", "", "", {40, 58, 56, 56}},
        {4, 12, "250 S/M", "6314", "6314", "", "NU314", {40, 58, 58, 56}},
        {4, 15, "355 M/L", "6316", "6316", "", "NU322", {40, 58, 58, 56}},
        {5, 0, "63", "6201", "6201", "", "", {18, 28, 28, 28}},
        {5, 4, "100L", "6206", "6205/6206", "", "", {28, 44, 33, 44}},
        {5, 13, "315 S/M", "6315", "6315", "NU319", "NU322", {40, 58, 58, 56}},
        {5, 14, "355 M/L", "6316", "6316", "NU322", "6322", {40, 58, 58, 56}},
    };
    for (const Row &r : rows) {
        const MotorFrame *f = motorFrame(r.maker, r.frame);
        ASSERT_NE(f, nullptr);
        // Adds the row, such as 4/12, to failures in this pass; the compared texts alone would not
        // tell which frame they came from.
        SCOPED_TRACE(testing::Message() << r.maker << "/" << r.frame);
        EXPECT_EQ(f->size, QString::fromLatin1(r.size));
        EXPECT_EQ(f->driveEnd, QString::fromLatin1(r.de));
        EXPECT_EQ(f->nonDriveEnd, QString::fromLatin1(r.nde));
        EXPECT_EQ(f->optionalDriveEnd, QString::fromLatin1(r.optDe));
        EXPECT_EQ(f->optionalNonDriveEnd, QString::fromLatin1(r.optNde));
        EXPECT_EQ(f->rotorSlots, r.rotor);
    }
    // Optional bearings only inside each maker's range.
    const std::pair<int, int> ranges[] = {{13, 15}, {99, -1}, {13, 15}, {13, 15}, {11, 15}, {13, 14}};
    // {99, -1} is an empty range: no index is both at least 99 and at most -1, so ABB frames must
    // have no optional bearing. The non-drive end is the one tested because the drive end can be
    // blank inside a range, as in Eberle frame 12, which has just NU314.
    for (int m = 0; m < 6; ++m) {
        for (int i = 0; i < int(makers[std::size_t(m)].frames.size()); ++i) {
            const MotorFrame *f = motorFrame(m, i);
            const bool inRange = i >= ranges[m].first && i <= ranges[m].second;
            EXPECT_EQ(!f->optionalNonDriveEnd.isEmpty(), inRange) << m << "/" << i;
        }
    }
    // ABB has 14 frames, so 14 is the first index past its last one, 13; likewise 6 is the first
    // past the six makers.
    EXPECT_EQ(motorFrame(1, 14), nullptr);
    EXPECT_EQ(motorFrame(6, 0), nullptr);
    EXPECT_EQ(motorFrame(-1, 0), nullptr);
}

TEST(Tables, ConditionTextFollowsTheLanguageOfTheMoment)
{
    EXPECT_EQ(conditionText(0), QStringLiteral("NÃO VERIFICADO"));
    EXPECT_EQ(conditionText(3), QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(conditionText(5), QString());
    EXPECT_EQ(conditionText(-1), QString());

    // Qt keeps just the pointer, so this object must outlive its installation.
    EnglishConditions english;
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    EXPECT_EQ(conditionText(0), QStringLiteral("NOT CHECKED"));
    EXPECT_EQ(conditionText(2), QStringLiteral("ACEITAVEL"));          // no translation: the source
    EXPECT_EQ(conditionSourceText(0), QStringLiteral("NÃO VERIFICADO"));
    // Grid texts of either language map back to their code.
    EXPECT_EQ(conditionCode(QStringLiteral("ALERT")), 3);
    EXPECT_EQ(conditionCode(QStringLiteral("ATENÇÃO")), 3);
    EXPECT_EQ(conditionCode(QStringLiteral("RUIM")), 4);
    EXPECT_EQ(conditionCode(QStringLiteral("ruim")), -1);
    EXPECT_EQ(conditionCode(QString()), -1);
    // Removed while english still exists, so the next line shows that conditionText looks its text
    // up again instead of keeping the English answer.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(conditionText(0), QStringLiteral("NÃO VERIFICADO"));
}

TEST(Records, ShortTextsKeepTheirLimits)
{
    TMarca mark;
    mark.Coment = QString(60, QLatin1Char('c'));
    EXPECT_EQ(mark.Coment.size(), 50);
    TRol rol;
    rol.Marca = QStringLiteral("SKFX");
    rol.Tipo = QStringLiteral("6205-2Z/C3 extra long");
    EXPECT_EQ(rol.Marca.text(), QStringLiteral("SKF"));
    // The limit is 15 characters: 6205-2Z/C3 takes 10, the blank and extr fill the rest.
    EXPECT_EQ(rol.Tipo.text(), QStringLiteral("6205-2Z/C3 extr"));
    TAlarme alarm;
    // U+00E7 takes two bytes in UTF-8 but is one QChar, so the limit of 25 counts characters, not
    // bytes.
    alarm.Nome[14] = QString(30, QChar(0x00E7));
    EXPECT_EQ(alarm.Nome[14].size(), 25);
    EXPECT_TRUE(alarm.Nome[0].isEmpty());
    TSWizard wiz;
    wiz.Nome = QStringLiteral("Motor");
    EXPECT_EQ(wiz.Nome, QStringLiteral("Motor"));
}
