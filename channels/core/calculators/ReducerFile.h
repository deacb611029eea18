#pragma once
// The reducer file (.bdred): INI text in Windows-1252 with CRLF lines. Section "Redutor"
// holds "Estagio<i>ND1" and "Estagio<i>ND2" per stage; section "RolRedutor" holds
// "Marca<i><j>", "Tipo<i><j>", "QtEle<i><j>", "FTF<i><j>", "BSF<i><j>", "BPFO<i><j>" and
// "BPFI<i><j>" per bearing entry, i and j counted from 0 and written in decimal.

#include "common/core/Geral.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class IniFile;

namespace ReducerFile {

// Every stage and every bearing entry, the empty ones included. Stage and bearing numbers
// are written straight after each other, so (1, 11) and (11, 1) would share a key: such a
// reducer is refused (nullopt, and *error says why).
std::optional<IniFile> toIni(const std::vector<Tredutor> &stages, QString *error = nullptr);
[[nodiscard]] bool save(const QString &path, const std::vector<Tredutor> &stages, QString *error = nullptr);

// The stages of a file: stage i is read while its "Estagio<i>ND1" key exists, bearing j
// while "Marca<i><j>" is not empty; trailing empty stages are dropped, each stage gets one
// empty bearing after its bearings and the list one empty stage at its end. Speeds are 0
// (the caller recomputes the chain).
std::vector<Tredutor> fromIni(const IniFile &ini);
// A file that cannot be read gives nullopt and a message.
std::optional<std::vector<Tredutor>> load(const QString &path, QString *error = nullptr);

} // namespace ReducerFile
