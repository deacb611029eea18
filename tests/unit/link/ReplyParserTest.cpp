// The reply parser and line assembler, fed the way the links feed them.
#include "common/core/NumberFormat.h"
#include "common/iface/InstrumentProtocol.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/link/ReplyParser.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The parser writes its results into the model's state and s is an alias of that state, so a test
// can preset a field and read it back directly. Members are initialised in declaration order, so
// model has to stay above parser and s.
struct Fixture
{
    LinkModel model;
    ReplyParser parser{model};
    InstrumentLinkState &s = model.s;
};

struct LineCase
{
    const char *name;
    QByteArray line;   // without its carriage return
    bool answer;       // sets RespostaOk
    std::function<void(Fixture &)> check;
};

// Expected texts are written with a point and converted to the separator the model formats with,
// so the comparison also holds under a locale with a decimal comma, where "20.0 C" becomes "20,0
// C".
QString celsius(const char *text) { return QString::fromLatin1(text).replace('.', NumberFormat::decimalSeparator()); }

} // namespace

TEST(ReplyParser, EachAnswerSetsItsFlagAndValue)
{
    // These three lines begin with the letters of a short answer but are 307, 256 and 214
    // characters long, and must be taken as sample data. Samples can spell an answer by chance, so
    // matching the first letters alone would change the hardware, end-of-data or over-range state
    // in the middle of a block.
    const QByteArray longKeyLine = QByteArray("ATT=K3A") + QByteArray(300, '0');
    const QByteArray pronto = QByteArray("PRONTO") + QByteArray(250, 'P');
    const QByteArray over = QByteArray("OVER") + QByteArray(210, '0');   // the samples -25, -669, ...
    // The battery rows follow twice the distance above 50, floored at zero: 75 gives 50, 60 gives
    // 20, and both 50 and 40 give 0. Malformed battery and speed values still count as answers but
    // leave the field alone, hence the expected 77 and -1, which the loop presets.
    const LineCase cases[] = {
        {"cable open", "CABO EM ABERTO", true, [](Fixture &f) { EXPECT_TRUE(f.s.FlagCaboAberto); EXPECT_FALSE(f.s.FlagCaboCurto); }},
        {"cable short lower case", "cabo em curto", true, [](Fixture &f) { EXPECT_TRUE(f.s.FlagCaboCurto); }},
        {"cable open short form", "CABOABERTO", true, [](Fixture &f) { EXPECT_TRUE(f.s.FlagCaboAberto); }},
        {"cable short form", "CABO CURTO", true, [](Fixture &f) { EXPECT_TRUE(f.s.FlagCaboCurto); }},
        {"cable ok", "CABO OK", true, [](Fixture &f) { EXPECT_FALSE(f.s.FlagCaboAberto || f.s.FlagCaboCurto); }},
        {"temperature 20.0", "TEMP3942", true, [](Fixture &f) {
             // 0x3942 is 14658; times 0.02 that is 293.16, and less 273.16 it is 20.0 degrees.
             EXPECT_NEAR(f.s.TemperaturaMain, 0x3942 * 0.02 - 273.16, 1e-3);
             EXPECT_EQ(f.model.temperatureText(), celsius("20.0 C"));
         }},
        {"temperature zero", "TEMP0000", true, [](Fixture &f) { EXPECT_EQ(f.model.temperatureText(), "--.- C"); EXPECT_EQ(f.s.TemperaturaMain, 0); }},
        {"temperature 7FFF", "TEMP7FFF", true, [](Fixture &f) { EXPECT_EQ(f.model.temperatureText(), "--.- C"); }},
        {"temperature not hex", "TEMP1XYZ", true, [](Fixture &f) { EXPECT_EQ(f.model.temperatureText(), "--.- C"); }},
        {"battery 100", "BAT=100", true, [](Fixture &f) { EXPECT_EQ(f.s.Bat, 100); EXPECT_EQ(f.model.batteryColor(), "blue"); }},
        {"battery 075", "BAT=075", true, [](Fixture &f) { EXPECT_EQ(f.s.Bat, 50); EXPECT_EQ(f.model.batteryColor(), "lime"); }},
        {"battery 060", "BAT=060", true, [](Fixture &f) { EXPECT_EQ(f.s.Bat, 20); EXPECT_EQ(f.model.batteryColor(), "red"); }},
        {"battery 050", "BAT=050", true, [](Fixture &f) { EXPECT_EQ(f.s.Bat, 0); }},
        {"battery 040", "BAT=040", true, [](Fixture &f) { EXPECT_EQ(f.s.Bat, 0); }},
        {"battery malformed", "BAT=x7", true, [](Fixture &f) { EXPECT_EQ(f.s.Bat, 77); }},
        {"gain adjusting shows the gain of the index", "AJUSTANDO GANHO1=2", true,
         [](Fixture &f) { EXPECT_EQ(f.model.statusComunica(), "Ganho = 4"); }},
        {"gain adjusting other character", "AJUSTANDO GANHO1=9", true,
         [](Fixture &f) { EXPECT_EQ(f.model.statusComunica(), "Ganho = 9"); }},
        {"identification QD510", "ATT=QD510", true, [](Fixture &f) {
             EXPECT_EQ(f.s.Versao_Hardware, 12);
             EXPECT_EQ(f.model.statusComando(), "");
             EXPECT_EQ(f.model.caps.numeroCanais, 8);
         }},
        {"identification QD512", "ATT=QD512", true, [](Fixture &f) { EXPECT_EQ(f.s.Versao_Hardware, 13); }},
        {"identification K3A", "ATT=K3A", true, [](Fixture &f) { EXPECT_EQ(f.s.Versao_Hardware, 6); EXPECT_EQ(f.model.caps.numeroCanais, 4); }},
        {"identification K3B", "ATT=K3B", true, [](Fixture &f) { EXPECT_EQ(f.s.Versao_Hardware, 7); }},
        {"identification M4C5", "ATT=M4C5", true, [](Fixture &f) { EXPECT_EQ(f.s.Versao_Hardware, 9); }},
        {"identification M4C6", "ATT=M4C6", true, [](Fixture &f) { EXPECT_EQ(f.s.Versao_Hardware, 10); }},
        {"identification M4C7 with blanks", "ATT = M4C7", true, [](Fixture &f) { EXPECT_EQ(f.s.Versao_Hardware, 11); }},
        {"under", "UNDER", true, [](Fixture &f) { EXPECT_TRUE(f.s.Under); EXPECT_FALSE(f.s.Over); }},
        {"over", "OVER", true, [](Fixture &f) { EXPECT_TRUE(f.s.Over); }},
        {"level ok", "NIVEL OK", true, [](Fixture &f) { EXPECT_TRUE(f.s.Nivel_Ok); }},
        {"speed 65536 ticks", "CPM=00010000", true, [](Fixture &f) {
             // The count is hexadecimal: 00010000 is 65536, and 75000000 / 65536 is about 1144.4.
             // ContaMediaRotacao rises to 1 for this reading and for a zero count, but stays 0 for
             // a malformed one.
             EXPECT_FLOAT_EQ(f.s.RotacaoMain, float(75000000.0 / 65536));
             EXPECT_EQ(f.s.ContaMediaRotacao, 1);
         }},
        {"speed zero count", "CPM=00000000", true, [](Fixture &f) { EXPECT_EQ(f.s.RotacaoMain, 0); EXPECT_EQ(f.s.ContaMediaRotacao, 1); }},
        {"speed malformed still an answer", "CPM=00G1", true, [](Fixture &f) { EXPECT_EQ(f.s.RotacaoMain, -1); EXPECT_EQ(f.s.ContaMediaRotacao, 0); }},
        {"waiting", "AGUARDANDO", true, [](Fixture &) {}},
        {"end of data", "PRONTO", true, [](Fixture &f) { EXPECT_TRUE(f.s.FimPontos); }},
        {"converting", "CONVERTENDO", true, [](Fixture &f) { EXPECT_TRUE(f.s.Convertendo_Dados); }},
        {"gain, reset, icp, orbit", "GANHO 1 3", true, [](Fixture &) {}},
        {"reset answer", "RESET", true, [](Fixture &) {}},
        {"line starting RE", "RELE=1", true, [](Fixture &) {}},
        {"icp", "ICP 1 1", true, [](Fixture &) {}},
        {"orbit", "ORBITA", true, [](Fixture &) {}},
        {"echo", "E=0 N=1 F=7 P=2 K=1 G=3", true, [](Fixture &f) { EXPECT_EQ(f.s.EcoRecebido, "E=0 N=1 F=7 P=2 K=1 G=3\r"); }},
        {"progress is no answer", "P=12", false, [](Fixture &f) {
             EXPECT_EQ(f.model.progressSinal(), 41);   // advances, never back to 0
             EXPECT_EQ(f.s.ContadorWDT, 0);              // but keeps the watchdog alive
         }},
        {"unknown line", "#$%&!?~", false, [](Fixture &f) {
             // A line that matches nothing is shown as it came, sets the progress back from 40 to
             // 0 and leaves the watchdog count at 2, so noise doesn't hold off the watchdog.
             EXPECT_EQ(f.model.progressSinal(), 0);
             EXPECT_EQ(f.model.statusComunica(), "#$%&!?~");
             EXPECT_EQ(f.s.ContadorWDT, 2);
         }},
        {"sample line P0", QByteArray(4096, 'P').replace(1, 1, "0"), true, [](Fixture &f) { EXPECT_EQ(f.s.StrDadosMain.size(), 4096); }},
        {"sample line spelling an identification", longKeyLine, true, [longKeyLine](Fixture &f) {
             EXPECT_EQ(f.s.Versao_Hardware, 0);
             EXPECT_EQ(f.s.StrDadosMain, longKeyLine);
         }},
        {"sample line spelling the end of data", pronto, true, [](Fixture &f) { EXPECT_FALSE(f.s.FimPontos); }},
        {"sample line spelling over-range", over, true, [](Fixture &f) {
             EXPECT_FALSE(f.s.Over);
             EXPECT_EQ(f.model.statusComunica(), "");   // never shown as an answer
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Presets that show whether a field was written: the malformed rows must leave 77 and -1,
        // an answer must bring the watchdog count from 2 to 0, and progress starts at 40 so that
        // both an advance and a reset are visible.
        f.s.Bat = 77;
        f.s.RotacaoMain = -1;
        f.s.ContadorWDT = 2;
        f.model.setProgressSinal(40);
        f.parser.Separa_Comando(c.line + "\r");
        EXPECT_EQ(f.s.RespostaOk, c.answer);
        if (c.answer) {
            EXPECT_EQ(f.s.ContadorWDT, 0);
        }
        c.check(f);
    }
}

TEST(ReplyParser, ProgressLinesAdvanceTheBarAndWrapAtHundred)
{
    Fixture f;
    f.model.setProgressSinal(99);
    f.parser.Separa_Comando("P=1\rP=2\r");
    EXPECT_EQ(f.model.progressSinal(), 1);   // 99 -> 100 -> back to 0, then 1
    EXPECT_FALSE(f.s.RespostaOk);
}

// The same stream cut at every chunk size gives the same lines and state.
TEST(ReplyParser, ChunksOfAnySizeAssembleTheSameLines)
{
    QByteArray samples;
    for (int i = 0; i < 300; ++i)
        samples += char(48 + (i % 64)), samples += char(48 + ((i * 7) % 64));
    // Mixes endings with and without a line feed and finishes with empty lines. A line feed after
    // a carriage return must not become the first character of the next line, or TEMP3942, BAT=080
    // and PRONTO would no longer start with their keyword.
    const QByteArray stream = "ATT=K3B\r\nTEMP3942\r\nBAT=080\rE=0 N=1 F=7 P=2 K=1 G=3\r\nCONVERTENDO\r" + samples
                              + "\r\nPRONTO\r\n\r\r";
    // Sizes 1 to 40 one by one cut inside the short lines and between carriage return and line
    // feed; from there they go on in steps of 37 (77, 114, ...).
    for (int size = 1; size <= stream.size(); size += (size < 40 ? 1 : 37)) {
        SCOPED_TRACE(size);
        Fixture f;
        for (int at = 0; at < stream.size(); at += size)
            f.parser.Separa_Comando(QByteArrayView(stream).sliced(at, qMin(size, int(stream.size()) - at)));
        EXPECT_EQ(f.s.Versao_Hardware, 7);
        // 80 is 30 above 50, doubled to 60.
        EXPECT_EQ(f.s.Bat, 60);
        EXPECT_EQ(f.s.EcoRecebido, "E=0 N=1 F=7 P=2 K=1 G=3\r");
        EXPECT_EQ(f.s.StrDadosMain, samples);
        EXPECT_TRUE(f.s.FimPontos);
        EXPECT_TRUE(f.s.BufferResposta.isEmpty());
        EXPECT_EQ(f.model.temperatureText(), celsius("20.0 C"));
    }
}

TEST(ReplyParser, ShortLinesAreDroppedAndReceptionShowsProgress)
{
    Fixture f;
    f.parser.Separa_Comando("A\r\r");
    EXPECT_FALSE(f.s.RespostaOk);
    EXPECT_EQ(f.model.statusComunica(), "");

    f.s.ContaRecebeSerial = 1000;   // 2000 characters expected
    // Without a carriage return the characters stay buffered, and their number against the
    // expected 2000 gives the progress: 500 / 2000 is 25 percent. The next 3000 bring it to 3500,
    // or 175 percent, which is held at 100.
    f.parser.Separa_Comando(QByteArray(500, '0'));
    EXPECT_EQ(f.s.Percent, 25);
    EXPECT_EQ(f.model.progressSinal(), 25);
    f.parser.Separa_Comando(QByteArray(3000, '0'));
    EXPECT_EQ(f.model.progressSinal(), 100);   // limited
}

TEST(ReplyParser, ChunksWhileConvertingKeepTheWatchdogAlive)
{
    Fixture f;
    f.parser.Separa_Comando("CONVERTENDO\r");
    f.s.ContadorWDT = 2;
    // An unfinished chunk clears the count because CONVERTENDO set Convertendo_Dados. The next
    // chunk completes a line of 250 characters, which ends the conversion and clears that flag, so
    // the last 10 characters leave the count at 2.
    f.parser.Separa_Comando(QByteArray(100, '0'));
    EXPECT_EQ(f.s.ContadorWDT, 0);
    f.parser.Separa_Comando(QByteArray(150, '0') + "\r");
    EXPECT_FALSE(f.s.Convertendo_Dados);
    f.s.ContadorWDT = 2;
    f.parser.Separa_Comando(QByteArray(10, '0'));
    EXPECT_EQ(f.s.ContadorWDT, 2);
}

TEST(ReplyParser, ALineLongerThanAnyBlockIsDroppedUpToItsCarriageReturn)
{
    namespace P = InstrumentProtocol;
    const QByteArray longest(P::kMaxLineLength, '0');   // the longest line kept
    const QByteArray flood(P::kMaxLineLength + 1, '0');
    // With the larger chunk the first call holds the flood, its carriage return, all of CABO OK
    // and 6 characters of the longest line, so dropping has to stop inside a call. With 4096 the
    // dropping state has to survive from call to call.
    for (int chunk : {4096, P::kMaxLineLength + 16}) {
        SCOPED_TRACE(chunk);
        const QByteArray stream = flood + "\rCABO OK\r" + longest + "\r";
        Fixture f;
        QStringList panes;
        QObject::connect(&f.model, &LinkModel::statusComunicaChanged, [&](const QString &t) { panes << t; });
        for (qsizetype at = 0; at < stream.size(); at += chunk) {
            f.parser.Separa_Comando(QByteArrayView(stream).sliced(at, qMin<qsizetype>(chunk, stream.size() - at)));
            // The limit holds after each call, also while the overlong line is still arriving, so
            // a stream without carriage returns can't grow the buffer without bound.
            EXPECT_LE(f.s.BufferResposta.size(), P::kMaxLineLength);
        }
        EXPECT_EQ(panes.value(0), "Linha recebida longa demais: descartada");
        EXPECT_EQ(panes.value(1), "CABO OK");   // the line after it is whole
        EXPECT_EQ(f.s.StrDadosMain, longest);
        EXPECT_TRUE(f.s.BufferResposta.isEmpty());
    }
}
