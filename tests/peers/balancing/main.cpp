// Main of the balancing peer tests: the whole run drives the balancing window, so a
// QApplication (offscreen under ctest) stands in for the shared QCoreApplication main.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
