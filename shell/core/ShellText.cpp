/*
 * Computes the version text, a window position and the updater's argument from the values passed
 * in, keeping no state between calls.
 */
#include "shell/core/ShellText.h"

#include <QStringList>

namespace ShellText {

QString versaoPrograma(const QString &fileVersion)
{
    const QStringList parts = fileVersion.trimmed().split(QLatin1Char('.'));
    QStringList out;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Text that is no plain number counts as 0, like a missing part: "2.5a" gives "2.0.0".
        const uint n = i < parts.size() ? parts.at(i).trimmed().toUInt(&ok) : 0;
        out << QString::number(ok ? n : 0u);
    }
    return out.join(QLatin1Char('.'));
}

QPoint clampToScreen(const QRect &frame, const QRect &screen)
{
    int x = frame.left();
    int y = frame.top();
    // QRect::right() is left + width - 1, hence the + 1: on a screen 1920 wide from 0, an 800 wide
    // window at 1500 moves to 1120.
    if (x + frame.width() > screen.right() + 1)
        x = screen.right() + 1 - frame.width();
    if (y + frame.height() > screen.bottom() + 1)
        y = screen.bottom() + 1 - frame.height();
    // Tested last, so a window larger than the screen keeps its top left corner visible.
    if (x < screen.left())
        x = screen.left();
    if (y < screen.top())
        y = screen.top();
    return QPoint(x, y);
}

QString argumentoAtualizador(const QString &versao, const QString &base)
{
    QString digits = versao;
    digits.remove(QLatin1Char('.'));
    const QStringList parts{
        digits,
        base + QStringLiteral("/Programas/ZUNO.exe"), QStringLiteral("ZUNOUpdate.exe"),
        base + QStringLiteral("/versaozuno.txt"), QStringLiteral("VersaoZUNO.txt"),
        base + QStringLiteral("/detalhesupdatezuno.txt"), QStringLiteral("DetalhesUpdateZUNO.txt"),
        QStringLiteral("WizModernImage-IS.bmp"),
    };
    return parts.join(QLatin1Char(' '));
}

} // namespace ShellText
