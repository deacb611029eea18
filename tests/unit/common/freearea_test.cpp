#include "common/core/FreeArea.h"

#include <gtest/gtest.h>

namespace {

// The main window's area at 1366 x 768 with the simulator standing at its right side.
const QRect kArea(0, 0, 1366, 600);
const QRect kSimulator(718, 40, 648, 420);

struct PartCase
{
    const char *what;
    QRect covered;
    QRect expected;
};

TEST(FreeArea, LargestPartBesideAboveOrBelowTheCoveredRectangle)
{
    const PartCase cases[] = {
        {"nothing covered", QRect(), kArea},
        {"covered outside the area", QRect(2000, 0, 100, 100), kArea},
        {"simulator on the right", kSimulator, QRect(0, 0, 718, 600)},
        {"simulator on the left", QRect(0, 0, 500, 300), QRect(500, 0, 866, 600)},
        {"a strip at the bottom", QRect(0, 500, 1366, 300), QRect(0, 0, 1366, 500)},
        {"a strip at the top", QRect(-10, -10, 1400, 110), QRect(0, 100, 1366, 500)},
        {"the whole area", QRect(-5, -5, 2000, 2000), QRect()},
    };
    for (const PartCase &c : cases)
        EXPECT_EQ(FreeArea::largestPart(kArea, c.covered), c.expected) << c.what;
}

struct InsideCase
{
    const char *what;
    QRect window;
    QRect expected;
};

TEST(FreeArea, KeepInsideMovesThenShrinksButNeverBelowLeast)
{
    const QRect free(0, 0, 718, 600);
    const QSize least(300, 200);
    const InsideCase cases[] = {
        {"already inside", QRect(10, 20, 400, 300), QRect(10, 20, 400, 300)},
        {"widened under the simulator", QRect(100, 30, 1010, 500), QRect(0, 30, 718, 500)},
        {"pushed right", QRect(600, 0, 400, 300), QRect(318, 0, 400, 300)},
        {"above and left of the area", QRect(-50, -40, 200, 100), QRect(0, 0, 300, 200)},
        {"maximised over the whole area", kArea, free},
        {"least larger than free", QRect(40, 40, 900, 700), QRect(0, 0, 718, 600)},
    };
    for (const InsideCase &c : cases)
        EXPECT_EQ(FreeArea::keepInside(c.window, free, least), c.expected) << c.what;
    // A least size the free part cannot hold: from its top-left corner, overflowing right and down.
    EXPECT_EQ(FreeArea::keepInside(QRect(200, 200, 100, 100), free, QSize(800, 650)), QRect(0, 0, 800, 650));
}

TEST(FreeArea, NewWindowsCascadeToTheCornerAndStartAgain)
{
    const QRect free(0, 0, 718, 600);
    EXPECT_EQ(FreeArea::newWindow(free, 0, 30), QRect(0, 0, 718, 600));
    EXPECT_EQ(FreeArea::newWindow(free, 1, 30), QRect(30, 30, 688, 570));
    EXPECT_EQ(FreeArea::newWindow(free, 3, 30), QRect(90, 90, 628, 510));
    EXPECT_EQ(FreeArea::newWindow(free, 4, 30), QRect(0, 0, 718, 600));
    EXPECT_EQ(FreeArea::newWindow(free, 5, 30), QRect(30, 30, 688, 570));
    // The free part beside a simulator standing on the left: from that part's corner.
    EXPECT_EQ(FreeArea::newWindow(QRect(500, 0, 866, 600), 1, 30), QRect(530, 30, 836, 570));
}

TEST(FreeArea, TilesShareTheFreePartOrCascadeWhenAShareWouldSqueezeTheWindows)
{
    const QRect free(0, 0, 718, 600);
    // Two one above the other, each at least 250 px tall: shared, the last one takes the rest.
    EXPECT_EQ(FreeArea::tile(free, 2, false, QSize(300, 250), 30),
              (QList<QRect>{QRect(0, 0, 718, 300), QRect(0, 300, 718, 300)}));
    EXPECT_EQ(FreeArea::tile(QRect(10, 0, 701, 600), 2, true, QSize(300, 250), 30),
              (QList<QRect>{QRect(10, 0, 350, 600), QRect(360, 0, 351, 600)}));
    // Four windows of 450 px least height in 600 px: cascaded downwards, each as wide as the
    // free part and none below its least height.
    const QList<QRect> cascade = FreeArea::tile(free, 4, false, QSize(500, 450), 30);
    ASSERT_EQ(cascade.size(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(cascade[k], QRect(0, 30 * k, 718, 510)) << k;
    // Only one step keeps the least height: the windows take turns at two places.
    EXPECT_EQ(FreeArea::tile(free, 3, false, QSize(680, 560), 30),
              (QList<QRect>{QRect(0, 0, 718, 570), QRect(0, 30, 718, 570), QRect(0, 0, 718, 570)}));
    // A least size as large as the free part: still one step, so that both title bars show,
    // and nothing reaches outside the free part.
    EXPECT_EQ(FreeArea::tile(QRect(10, 20, 718, 600), 2, true, free.size(), 30),
              (QList<QRect>{QRect(10, 20, 718, 570), QRect(10, 50, 718, 570)}));
    EXPECT_TRUE(FreeArea::tile(free, 0, true, QSize(1, 1), 30).isEmpty());
}

} // namespace
