// The balance report's data: a result file into the report record and the record into the
// report variables (names, order, formats), additional fields without a limit, and nothing left
// over from an earlier file.
#include "balancing/core/BalanceReport.h"
#include "common/core/NumberFormat.h"
#include "common/core/ReportVariables.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/report/ReportPrepare.h"

#include <gtest/gtest.h>

namespace BF = BalanceFiles;
namespace BR = BalanceReport;

namespace {

// Parses the bytes in memory, so a test can state a whole result file as a literal and needs no
// file on disk. The ini object lives only for the call; the returned record is what the tests
// keep.
BF::BalDados read(const QByteArray &text)
{
    IniFile ini(IniFile::Encoding::Windows1252);
    ini.loadFromBytes(text);
    return BF::readBalDados(ini);
}

// Looks a variable up by name and returns the first match with its quoting undone, so the tests
// compare plain text such as 12,50. An absent name gives "<missing>" and not an empty string,
// because an empty text is a valid result: "OS" below must exist and be empty.
QString value(const QList<Report::Variable> &vars, const QString &name)
{
    for (const Report::Variable &v : vars)
        if (v.name == name)
            return Report::literalValue(v.value);
    return QStringLiteral("<missing>");
}

// The numbers mix both decimal signs on purpose: PesoRotor has a comma, RPMBalanceamento and
// ResidualPlano a point, and both must be read. Planes 1 and 2 mostly hold different values, so a
// swapped plane shows up as a wrong text; the two ISOG ideals are equal and can't show it.
const QByteArray kResult = "[Dados]\r\nPesoRotor=12,5\r\nRPMTrabalho=1780\r\nRPMBalanceamento=1750.4\r\n"
                           "Raio1=100\r\nRaio2=120,25\r\nResidualRotorKg=6,3\r\nResidualPlano=3.15\r\n"
                           "UmPlano=0\r\nMiligramas=1\r\nPlanoUsado=1\r\n"
                           "[Gramas]\r\nInicial1=10\r\nFinal1=1,5\r\nIdeal1=2\r\nInicial2=20\r\nFinal2=2,5\r\nIdeal2=3\r\n"
                           "[Fase]\r\nInicial1=45\r\nFinal1=90\r\nInicial2=135\r\nFinal2=180\r\n"
                           "[gmm]\r\nInicial1=1000\r\nFinal1=150\r\nIdeal1=200\r\nInicial2=2000\r\nFinal2=250\r\nIdeal2=300\r\n"
                           "[ISOG]\r\nInicial1=16\r\nFinal1=2,5\r\nIdeal1=6,3\r\nInicial2=40\r\nFinal2=6,3\r\nIdeal2=6,3\r\n";

class BalanceReportTest : public ::testing::Test
{
protected:
    // The separator is shared state outside the fixture and the expected texts contain commas, so
    // it is set before each test and given up again in TearDown.
    void SetUp() override { NumberFormat::setDecimalSeparator(QLatin1Char(',')); }
    void TearDown() override { NumberFormat::setDecimalSeparator(QChar()); }
};

} // namespace

TEST_F(BalanceReportTest, VariablesInContractOrderWithTheirValues)
{
    // The labels decide which additional fields appear and in which order, while the pairs supply
    // the texts. "OS" is a label without a pair, so it must still become a variable, with an empty
    // text. The apostrophe in the client's name tests that quotes survive the trip.
    const BR::TRelatorio r = BR::fromBalDados(read(kResult), {{"Cliente", "D'Ávila"}}, {"Cliente", "OS"}, false);
    const QList<Report::Variable> vars = BR::variables(r);

    QStringList names;
    for (const Report::Variable &v : vars)
        names << v.name;
    // The whole list is compared, so a missing, extra or moved name fails: one heading, the fixed
    // names, the second heading, then the labels in the order given.
    QStringList expected = {" Balanceamento"};
    expected << ReportVariables::balanceamento() << " Dados Adicionais" << "Cliente" << "OS";
    EXPECT_EQ(names, expected);

    // Expected texts are the file's values with two decimals, 1780 becoming 1780,00. Some file
    // values feed two variables: Final1 of [Gramas], 1,5, must appear as both "Peso Final 1" and
    // "Atual Gramas 1".
    const std::pair<const char *, const char *> cases[] = {
        {"RPM Trabalho", "1780,00"}, {"RPM Balanceamento", "1750,40"}, {"Peso Rotor", "12,50"},
        {"Raio 1", "100,00"}, {"Raio 2", "120,25"}, {"Residual por Plano", "3,15"}, {"Residual Rotor Kg", "6,30"},
        {"Ângulo Inicial 1", "45,00"}, {"Ângulo Inicial 2", "135,00"}, {"Ângulo Final 1", "90,00"},
        {"Ângulo Final 2", "180,00"}, {"Peso Inicial 1", "10,00"}, {"Peso Inicial 2", "20,00"},
        {"gmm Inicial 1", "1000,00"}, {"gmm Inicial 2", "2000,00"}, {"ISOG Inicial 1", "16,00"},
        {"ISOG Inicial 2", "40,00"}, {"Peso Final 1", "1,50"}, {"Peso Final 2", "2,50"},
        {"Ideal Gramas 1", "2,00"}, {"Ideal Gramas 2", "3,00"}, {"Atual Gramas 1", "1,50"},
        {"Atual Gramas 2", "2,50"}, {"Ideal ISOG 1", "6,30"}, {"Ideal ISOG 2", "6,30"},
        {"Atual ISOG 1", "2,50"}, {"Atual ISOG 2", "6,30"}, {"Ideal gmm 1", "200,00"}, {"Ideal gmm 2", "300,00"},
        {"Atual gmm 1", "150,00"}, {"Atual gmm 2", "250,00"}, {"Miligramas", "True"},
        {"Cliente", "D'Ávila"}, {"OS", ""},
    };
    for (const auto &[name, text] : cases)
        EXPECT_EQ(value(vars, QString::fromUtf8(name)), QString::fromUtf8(text)) << name;
    // Numbers and texts are quoted literals (a quote doubled); the flag is a bare literal.
    for (const Report::Variable &v : vars) {
        if (!v.isCategory() && v.name != "Miligramas") {
            EXPECT_TRUE(v.value.startsWith('\'') && v.value.endsWith('\'')) << v.name.toStdString();
        }
    }

    // The same record is rendered again after the separator changes. The text follows the
    // separator in force when variables() runs, since the record holds numbers and not formatted
    // text.
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(value(BR::variables(r), "Peso Rotor"), "12.50");
}

TEST_F(BalanceReportTest, NothingIsLeftFromAnEarlierFile)
{
    const BR::TRelatorio first = BR::fromBalDados(read(kResult), {}, {}, false);
    // Stops the test if the first file did not load its residual; otherwise the zero expected from
    // the second file would prove nothing.
    ASSERT_FLOAT_EQ(first.ResidualporPlano, 3.15f);
    // The second file covers three situations: a key that is absent (ResidualPlano, Miligramas),
    // one that isn't a number (abc) and one that is valid. The first two must fall back to zero or
    // False, and the valid one must still be read after the bad one.
    const BR::TRelatorio second = BR::fromBalDados(read("[Dados]\r\nPesoRotor=abc\r\nRaio1=7.5\r\n"), {}, {}, false);
    EXPECT_EQ(value(BR::variables(second), "Residual por Plano"), "0,00");
    EXPECT_EQ(value(BR::variables(second), "Peso Rotor"), "0,00");
    EXPECT_EQ(value(BR::variables(second), "Raio 1"), "7,50");
    EXPECT_EQ(value(BR::variables(second), "Miligramas"), "False");
}

TEST_F(BalanceReportTest, AdditionalFieldsHaveNoLimit)
{
    QStringList labels;
    BF::DadosAdicionais dados;
    // Numbering starts at 1, so the tenth field, "Campo 10", sits at index 9.
    for (int i = 1; i <= 10; ++i) {
        labels << QStringLiteral("Campo %1").arg(i);
        dados.append({QStringLiteral("Campo %1").arg(i), QStringLiteral("texto %1").arg(i)});
    }
    const BR::TRelatorio r = BR::fromBalDados(read(kResult), dados, labels, false);
    // The size is asserted and not merely expected because the next check indexes element 9.
    ASSERT_EQ(r.Campos.size(), 10);
    EXPECT_EQ(r.Campos[9], (BR::Campo{"Campo 10", "texto 10"}));
    EXPECT_EQ(value(BR::variables(r), "Campo 10"), "texto 10");
}

TEST_F(BalanceReportTest, StorableLabels)
{
    // A label has to survive as the key of an ini line. An equals sign would end the key early,
    // and a leading bracket or semicolon would make the line a section or a comment. The same
    // characters further in are harmless, so "a;b" and "x[1]" pass. Blank labels and line breaks
    // are refused.
    const std::pair<const char *, bool> cases[] = {
        {"Cliente", true}, {"Ordem de Serviço", true}, {"a;b", true}, {"x[1]", true},
        {"a=b", false}, {"[Seção", false}, {";comentário", false}, {"duas\nlinhas", false}, {"", false}, {"  ", false},
    };
    for (const auto &[label, ok] : cases)
        EXPECT_EQ(BR::isStorableLabel(QString::fromUtf8(label)), ok) << label;
}
