/*
 * Compares the text and window-position helpers of ShellText with literal results, without opening
 * a window or contacting a server.
 */
#include "shell/core/ShellText.h"

#include <QList>
#include <gtest/gtest.h>

TEST(ShellText, VersionShowsThreeNumbers)
{
    // A fourth part is dropped and absent parts become 0, so even empty text gives three numbers.
    const QList<std::pair<QString, QString>> cases = {
        {"3.2.1.57", "3.2.1"}, {"0.1.0.0", "0.1.0"}, {"10.20.30", "10.20.30"}, {"4", "4.0.0"}, {"", "0.0.0"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(ShellText::versaoPrograma(in), out) << in.toStdString();
}

TEST(ShellText, WindowsAreKeptInsideTheScreen)
{
    // QRect::right() is 1023 here, one less than the width; the furthest corner for a 300x200
    // frame is 1024 - 300 = 724 and 768 - 200 = 568.
    const QRect screen(0, 0, 1024, 768);
    struct Case { QRect frame; QPoint expected; };
    const QList<Case> cases = {
        {{10, 20, 300, 200}, {10, 20}},       // inside: untouched
        {{-50, -5, 300, 200}, {0, 0}},        // negative left and top
        {{900, 700, 300, 200}, {724, 568}},   // sticks out right and bottom
        {{724, 568, 300, 200}, {724, 568}},   // touching the edges
        {{-10, 10, 2000, 200}, {0, 10}},      // wider than the screen: left edge wins
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShellText::clampToScreen(c.frame, screen), c.expected);
}

TEST(ShellText, UpdaterArgument)
{
    // The version loses its dots, and the address is passed without a trailing slash because one
    // is inserted before each file name.
    EXPECT_EQ(ShellText::argumentoAtualizador("3.2.1", "https://h"),
              "321 https://h/Programas/ZUNO.exe ZUNOUpdate.exe https://h/versaozuno.txt VersaoZUNO.txt "
              "https://h/detalhesupdatezuno.txt DetalhesUpdateZUNO.txt WizModernImage-IS.bmp");
}
