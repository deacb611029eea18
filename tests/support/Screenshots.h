// Where the window tests keep their screenshots for a reviewer: <build>/test-output/screenshots.
#pragma once

#include <QDir>
#include <QString>

inline QString screenshotPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(ZUNO_SCREENSHOTS));
    return QDir(QStringLiteral(ZUNO_SCREENSHOTS)).filePath(name);
}
