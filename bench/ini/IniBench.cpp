// IniFile on signal-style files: one 65,536-character line of sample codes beside
// ordinary keys (the figure to beat is 5 ms per parse), and the same block in the
// 1,028-character chunks the signal files are written in.
#include "platform/core/ini/IniFile.h"

#include <benchmark/benchmark.h>

namespace {

// Repeatable filler made of single-byte codes. 7919 leaves 7 when divided by 184, and 7 shares no
// factor with 184, so the codes pass through all 184 values before they repeat.
QByteArray sampleCodes(int characters)
{
    QByteArray line;
    line.reserve(characters);
    for (int i = 0; i < characters; ++i) {
        const int d = (i * 7919) % 184;
        // Values below 93 become bytes 34 to 126 and the others 160 to 250, so no control
        // character or line end can cut the value. Index 1 gives 7 and byte 41; index 14 gives 98
        // and byte 165. The equals sign is among the codes, so a value can hold more of them after
        // the one that ends its key.
        line.append(char(d < 93 ? d + 34 : d + 67));
    }
    return line;
}

QByteArray header()
{
    // The escape \xe1 ends at the q because q is no hex digit; a letter from a to f there would be
    // taken into it. The fraction in Data is 25,689 seconds, the 07:08:09 in Nome.
    QByteArray bytes = "[Geral]\r\nNomeConfig=M\xe1quina 1\\Ponto A.CFG9\r\nNome=240305_070809.ZUNO8\r\n"
                       "Data=45356,2973263889\r\nSensi=100\r\nGanho=1\r\nPico=12,5\r\nRMS=3,2\r\nRPM=1785\r\n"
                       "Temperatura=41,20\r\nNorma=2\r\nNP=5\r\nFQ=4\r\nAcel=1\r\n\r\n[Notas]\r\n";
    for (int i = 0; i < 4; ++i) {
        // The #13 is plain text and not a carriage return byte, so each note stays on one line.
        bytes += "Nota" + QByteArray::number(i) + "=Nota de teste " + QByteArray::number(i) + "#13segunda linha\r\n";
        bytes += "X" + QByteArray::number(i) + "=500\r\nY" + QByteArray::number(i) + "=40\r\n";
    }
    bytes += "\r\n[Fase]\r\nK00=" + sampleCodes(1026) + "\r\nK01=" + sampleCodes(174) + "\r\n";
    return bytes;
}

QByteArray oneLineFile()
{
    return header() + "\r\n[Tempo]\r\nSinal1=" + sampleCodes(65536) + "\r\n";
}

QByteArray chunkedFile()
{
    const QByteArray codes = sampleCodes(65536);
    QByteArray bytes = header() + "\r\n[Tempo]\r\n";
    int pos = 0;
    for (int key = 1; pos < codes.size(); ++key) {
        // The first piece has 1,028 characters and the next 62 have 1,024, which leaves 1,020 for
        // key 64. mid stops at the end of the data, and pos then passes the size and ends the
        // loop.
        const int len = key == 1 ? 1028 : 1024;
        bytes += "Sinal" + QByteArray::number(key) + "=" + codes.mid(pos, len) + "\r\n";
        pos += len;
    }
    return bytes;
}

void parseOnly(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        IniFile ini;
        ini.loadFromBytes(bytes);
        benchmark::DoNotOptimize(ini);
    }
    // Lets the framework report bytes per second, which makes files of different size comparable.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void parseAndReadSamples(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        IniFile ini;
        ini.loadFromBytes(bytes);
        QString all;
        // Runs once for the one-line file and 64 times for the chunked one, so the two figures
        // differ by the cost of the extra keys and joins.
        for (const QString &key : ini.keys("Tempo"))
            all += ini.value("Tempo", key);
        benchmark::DoNotOptimize(all);
        benchmark::DoNotOptimize(ini.valueDouble("Geral", "Pico", 0.0));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// The file is built as an argument, before the timed loop starts, and the temporary lives until
// parseOnly returns.
void BM_IniParseOneLine(benchmark::State &state) { parseOnly(state, oneLineFile()); }
void BM_IniParseAndReadOneLine(benchmark::State &state) { parseAndReadSamples(state, oneLineFile()); }
void BM_IniParseAndReadChunked(benchmark::State &state) { parseAndReadSamples(state, chunkedFile()); }

void BM_IniWriteChunked(benchmark::State &state)
{
    const QString codes = QString::fromLatin1(sampleCodes(65536));
    for (auto _ : state) {
        // A new object per iteration, so the keys are added afresh instead of replacing old
        // values. Making the key names and cutting the pieces is timed too.
        IniFile ini;
        ini.setValue("Geral", "Nome", "240305_070809.ZUNO8");
        int pos = 0;
        for (int key = 1; pos < codes.size(); ++key) {
            const int len = key == 1 ? 1028 : 1024;
            ini.setValue("Tempo", QStringLiteral("Sinal%1").arg(key), codes.mid(pos, len));
            pos += len;
        }
        benchmark::DoNotOptimize(ini.toBytes());
    }
}

} // namespace

BENCHMARK(BM_IniParseOneLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniParseAndReadOneLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniParseAndReadChunked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniWriteChunked)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
