#pragma once
// JSON files of the system (configurations, histories, routes, inspections, registers,
// schedules, alarm-state files).
//
// Written whole and indented, every character outside ASCII as \uXXXX, key order kept.
// Readers look keys up by name, each in its own guarded step. Saving is atomic.
// A file that cannot be parsed is left in place and reported, never replaced by an empty one.

#include "platform/core/json/JsonFwd.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace JsonFile {

struct ReadResult
{
    Status status = Status::Missing;
    Json value;          // the document when status is Ok
    QString error;       // a message for the user otherwise (names the file)
    bool ok() const { return status == Status::Ok; }
};

ReadResult read(const QString &path);
ReadResult parse(const QByteArray &bytes);

// The exact bytes the system writes for a document.
std::string dump(const Json &doc);
// Appends the text of a value as dump writes it when the value sits at the given level of
// nesting (0 for the document itself): to splice it into a file at that place.
void appendDump(std::string &out, const Json &value, int level);
// Who may read the saved file: the default permissions, or the owner alone (a file that
// holds a password).
enum class Access { Default, OwnerOnly };
// Atomic save; false with a message in *error when the file could not be written
// (the old file, if any, is then unchanged).
[[nodiscard]] bool save(const QString &path, const Json &doc, QString *error = nullptr, Access access = Access::Default);

// Copies a damaged file aside as <path><suffix> (suffix "" picks ".damaged", ".damaged2", ...)
// and returns the new path, or an empty text with *error on failure. The original stays.
QString copyAside(const QString &path, const QString &suffix = QString(), QString *error = nullptr);

// Guarded reads: a missing key, or a value of another type, gives the default.
const Json *member(const Json &obj, std::string_view key);
QString str(const Json &obj, std::string_view key, const QString &def = QString());
double num(const Json &obj, std::string_view key, double def = 0.0);   // numbers, and texts holding "." or "," numbers
int integer(const Json &obj, std::string_view key, int def = 0);      // also floats and number texts, cut to whole
bool boolean(const Json &obj, std::string_view key, bool def = false); // also numbers: 0 false, others true

inline Json fromQString(const QString &s) { return Json(s.toStdString()); }
inline QString toQString(const Json &j) { return j.is_string() ? QString::fromStdString(j.get<std::string>()) : QString(); }

} // namespace JsonFile
