#pragma once
// The JSON value type of the system's files, declared without the parser. A header that only
// names Json (parameters, results, pointers) includes this; a file that reads, builds or holds
// a value includes JsonFile.h, which brings the whole library.

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;

namespace JsonFile {
enum class Status { Ok, Missing, Unreadable, Damaged };
} // namespace JsonFile
