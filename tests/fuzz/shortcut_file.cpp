// Fuzz target: the shortcut editor's "Teclas.cfg" reader: always fifteen rows, and what it read
// is written and read back to the same rows whenever the texts fit the single-byte code page
// (and the written bytes do not happen to form UTF-8 beyond ASCII, which a reader takes as UTF-8).

#include "channels/core/shortcuts/ShortcutList.h"
#include "platform/core/ini/Windows1252.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Shortcuts::Rows rows = Shortcuts::read(bytes, Shortcuts::defaultRows());
    if (rows.size() != Shortcuts::Count)
        std::abort();
    bool fits = true;
    for (const Shortcuts::Row &r : rows) {
        const QString text = r.label + r.key;
        if (Windows1252::decode(Windows1252::encode(text)) != text || text.contains(QLatin1Char('\r'))
            || text.contains(QLatin1Char('\n')) || r.label.contains(QLatin1Char('=')))
            fits = false;
    }
    const QByteArray written = Shortcuts::write(rows);
    bool ascii = true;
    for (char c : written)
        ascii = ascii && (unsigned char)c < 0x80;
    if (fits && (ascii || !QByteArrayView(written).isValidUtf8())) {
        if (Shortcuts::read(written, Shortcuts::defaultRows()) != rows)
            std::abort();
    }
    return 0;
}
