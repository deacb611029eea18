// Received bytes in chunks of any size through the line assembler and the reply parser.
// The first byte picks the chunk size; a second pass checks that splitting the same bytes
// differently ends in the same state.
#include "common/iface/InstrumentProtocol.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/link/ReplyParser.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct Outcome
{
    InstrumentLinkState s;
    int progress;
};

Outcome feed(const QByteArray &data, int chunk, int expected)
{
    LinkModel model;
    ReplyParser parser(model);
    model.s.ContaRecebeSerial = expected;
    for (qsizetype at = 0; at < data.size(); at += chunk)
        parser.Separa_Comando(QByteArrayView(data).sliced(at, qMin<qsizetype>(chunk, data.size() - at)));
    const InstrumentLinkState &s = model.s;
    if (s.Bat < 0 || s.Bat > 100 || model.progressSinal() < 0 || model.progressSinal() > 100)
        std::abort();
    if (s.BufferResposta.contains('\r') || s.BufferResposta.contains('\n'))
        std::abort();
    if (s.Versao_Hardware != 0 && identificationFor(s.Versao_Hardware).isEmpty())
        std::abort();
    return {s, model.progressSinal()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int chunk = 1 + data[0] % 64;
    const int expected = data[1] % 4 == 0 ? 0 : 1024 << (data[1] % 6);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const Outcome a = feed(bytes, chunk, expected);
    const Outcome b = feed(bytes, int(bytes.size()) + 1, expected);
    // Line-level results do not depend on how the bytes were cut.
    if (a.s.RespostaOk != b.s.RespostaOk || a.s.StrDadosMain != b.s.StrDadosMain || a.s.EcoRecebido != b.s.EcoRecebido
        || a.s.Versao_Hardware != b.s.Versao_Hardware || a.s.FimPontos != b.s.FimPontos || a.s.Over != b.s.Over
        || a.s.Bat != b.s.Bat || a.s.ContaMediaRotacao != b.s.ContaMediaRotacao
        || a.s.BufferResposta != b.s.BufferResposta)
        std::abort();
    return 0;
}
