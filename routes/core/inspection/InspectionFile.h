#pragma once
// The inspection checklists of a machine: the file "<machine folder>/<folder name>.INSP1".
//
// {"Tabelas": [{"Titulo": text, "Linhas": [[item, code, observation, date, inspector], ...]}, ...]}
// code: the inspection condition 0..4 (common/core/Geral.h), -1 for none of them; date: the
// date-time number as text (DayTime, either decimal separator read) or "0" for none. "Linhas"
// is left out for a table without item rows; a file without tables holds an empty object.
//
// Reading is guarded key by key: a missing key or a value of another type gives its default;
// a row that is not a list of values is kept as it stands and written back unchanged.

#include "platform/core/json/JsonFile.h"

#include <QList>
#include <QString>
#include <optional>

namespace InspectionFile {

struct Row
{
    QString item;
    int condicao = 0;                   // 0..4, or -1 (kept as read otherwise)
    QString obs;
    QString data = QStringLiteral("0"); // the stored date text; "0" for none
    QString inspetor;
    std::optional<Json> ilegivel;       // a row that could not be read, kept as it stands

    bool legivel() const { return !ilegivel.has_value(); }
    // The date-time number of the last check; 0 for none.
    double dataValor() const;
    void setData(double dayTime);
    bool operator==(const Row &) const = default;
};

struct Table
{
    QString titulo;
    QList<Row> linhas;
    bool operator==(const Table &) const = default;
};

using Book = QList<Table>;

Book fromJson(const Json &doc);
Json toJson(const Book &book);

enum class Status { Ok, Missing, Damaged };
// Missing or damaged (not JSON, or not an object): no tables, and for a damaged file a message.
Status read(const QString &path, Book &book, QString *error = nullptr);
// Atomic; false with a message when the file could not be written (the old one stays).
[[nodiscard]] bool save(const QString &path, const Book &book, QString *error = nullptr);

// "<folder>/<folder name>.INSP1" of a machine folder.
QString pathFor(const QString &machineFolder);

// Code of a condition text in the shown language or in Portuguese, letter case ignored; -1 for
// any other text.
int codeOfText(const QString &text);

} // namespace InspectionFile
