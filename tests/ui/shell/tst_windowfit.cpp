// Every window of zuno and relatorio on a screen of 1600 x 1000 pixels (or the size $ZUNO_TEST_SCREEN
// names: ctest also runs it at 1366 x 768), in the three languages: each
// control whole inside its window, no tool-bar action in the overflow, no cut text, and no window
// larger than the screen's available area.
#include "WindowFitRun.h"

#include "tests/support/OffscreenScreen.h"

class TestWindowFit : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void everyWindowFitsInEveryLanguage() { WindowFitRun::everyWindowFitsInEveryLanguage(); }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    offscreenScreen(dir, QSize(1600, 1000));
    QApplication app(argc, argv);
    TestWindowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit.moc"
