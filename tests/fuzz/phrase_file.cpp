// Phrase lists: any bytes parse; what is written from the phrases parses back to the same phrases.
#include "files/core/word/PhraseFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList phrases = PhraseFile::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (PhraseFile::parse(PhraseFile::serialize(phrases)) != phrases)
        abort();
    return 0;
}
