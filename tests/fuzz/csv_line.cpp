// Fuzz target: the CSV time-signal reader (lines of a file, then each line parsed), with the
// invariants the import relies on: a line taken as good has all its samples, a point name and a
// location that stays below the base folder.

#include "files/core/csv/CsvLine.h"

#include <QBuffer>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    Csv::LineReader reader(buf, 4096);
    QByteArray line;
    bool tooLong = false;
    while (reader.next(line, &tooLong)) {
        if (line.size() > 4096 || (tooLong && !line.isEmpty()))
            std::abort();
        const TValCSV r = Csv::LeLinhaCSV(line);
        if (r.Erro)
            continue;
        if (r.Amostras < 1 || r.Dados.size() != std::size_t(r.Amostras) || r.Ponto.trimmed().isEmpty())
            std::abort();
        if (!(r.Tempo_Max > 0.0f) || r.RPM < 0.0f)
            std::abort();
        for (const QString &part : r.Caminho.split(QLatin1Char('\\'))) {
            if (part.trimmed() == QLatin1String("..") || part == QLatin1String("."))
                std::abort();
            for (QChar c : part)
                if (c.unicode() < 0x20)
                    std::abort();
        }
        for (float v : r.Dados)
            if (!std::isfinite(v))
                std::abort();
        const Csv::Choices ch = Csv::choices(r.Amostras, r.Tempo_Max, r.Unidade);
        if (ch.ok() && (ch.indexPontos > 5 || ch.indexFreq > 7 || (r.Unidade == 0 && ch.indexFreq > 4)))
            std::abort();
    }
    return 0;
}
