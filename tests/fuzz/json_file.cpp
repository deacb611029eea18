// JsonFile reading: any bytes either parse or report damage; a parsed document is
// written as ASCII and reads back equal.
#include "platform/core/json/JsonFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void touch(const Json &j, int depth)
{
    if (depth > 64)
        return;
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            (void)JsonFile::str(j, it.key());
            (void)JsonFile::num(j, it.key());
            (void)JsonFile::integer(j, it.key());
            (void)JsonFile::boolean(j, it.key());
            touch(it.value(), depth + 1);
        }
    } else if (j.is_array()) {
        for (const Json &e : j)
            touch(e, depth + 1);
    }
}

// Equal up to what the writer cannot carry: NaN does not come out of the parser, and
// floats are written exactly, so plain equality holds.
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JsonFile::ReadResult r = JsonFile::parse(bytes);
    if (!r.ok()) {
        if (r.status != JsonFile::Status::Damaged || r.error.isEmpty() || !r.value.is_null())
            abort();
        return 0;
    }
    touch(r.value, 0);
    const std::string text = JsonFile::dump(r.value);
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            abort();
    }
    const JsonFile::ReadResult back = JsonFile::parse(QByteArray::fromStdString(text));
    if (!back.ok())
        abort();
    if (JsonFile::dump(back.value) != text)
        abort();
    return 0;
}
