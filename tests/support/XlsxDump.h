#pragma once
// A workbook as an independent reader sees it: openpyxl (through /usr/bin/python3) lists every
// sheet with its name and its cells, each as [value type, value] (date-times as ISO text).

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>

inline QJsonArray xlsxDump(const QString &path, QString *error = nullptr)
{
    static const char *script = R"PY(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = []
for ws in wb.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            v = c.value
            if v is None:
                continue
            t = type(v).__name__
            if isinstance(v, (datetime.datetime, datetime.date, datetime.time)):
                v = v.isoformat()
            cells[c.coordinate] = [t, v]
    out.append({"name": ws.title, "cells": cells})
print(json.dumps(out))
)PY";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// Runs a Python text with openpyxl available; true when it ended well.
inline bool runPython(const QString &code, const QStringList &args, QString *error = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), code} + args);
    const bool ok = p.waitForFinished(60000) && p.exitCode() == 0;
    if (!ok && error)
        *error = QString::fromUtf8(p.readAllStandardError());
    return ok;
}
