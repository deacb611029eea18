// The offscreen platform with one screen of a given size (the plugin's own default is 800 x 600):
// the size comes from $ZUNO_TEST_SCREEN ("1366x768"), else the fallback. Call before QApplication;
// the settings file lives in dir, which must outlive the application.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

inline QSize offscreenScreen(QTemporaryDir &dir, QSize fallback)
{
    QSize size = fallback;
    if (const QByteArray wanted = qgetenv("ZUNO_TEST_SCREEN"); !wanted.isEmpty()) {
        const QList<QByteArray> wh = wanted.split('x');
        if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
            size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write(QStringLiteral(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96}]})")
                    .arg(size.width())
                    .arg(size.height())
                    .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    return size;
}
