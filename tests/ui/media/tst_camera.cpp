/*
 * Runs the camera window against a fake CameraSource and a ScriptedPrompter, so device loss,
 * failed starts and cancelled dialogs can be staged without hardware. The test pushes frames or
 * unplugs devices through the raw source pointer, and the result is read back from the window's
 * widgets, its CameraControl and the fake's own record of calls. Each test gets a new window and
 * source from init. Frames are drawn later from the event loop, so picture checks have to wait for
 * it. One last test uses the real backend and is skipped where no video device exists.
 */
#include "files/ui/TFrmCamera.h"
#include "platform/core/prompt/Prompter.h"

#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A camera source the test drives: devices, sizes and frames on demand.
class TestSource : public CameraSource
{
public:
    QStringList names{QStringLiteral("Cam A"), QStringLiteral("Cam B")};
    QList<QSize> sizes{{640, 480}, {1280, 720}};
    // Index of the running device, or -1 while stopped; a refused start leaves it as it was.
    int started = -1;
    QList<int> resolutionCalls;
    bool failStart = false;

    QStringList devices() const override { return names; }
    bool start(int device) override
    {
        if (failStart) return false;
        started = device;
        return true;
    }
    void stop() override { started = -1; }
    // Sizes exist only while a device runs, so the resolution list can be filled only after a
    // successful start.
    QList<QSize> resolutions() const override { return started >= 0 ? sizes : QList<QSize>{}; }
    bool setResolution(int index) override
    {
        resolutionCalls << index;
        return true;
    }
    void emitFrame(const QImage &img) { emit frame(img); }
    void unplugAll()
    {
        // The list is emptied before the signal, so a handler that asks devices() again already
        // sees none.
        names.clear();
        emit devicesChanged();
    }
};

// A size with a zero side gives a null image, and fill then does nothing.
QImage filled(QSize size, QColor colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

} // namespace

class TstCamera : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Prompter::setInstance(&prompter);
        prompter.answers.clear();
        prompter.calls.clear();
        auto src = std::make_unique<TestSource>();
        // The window takes ownership of the source, so this pointer is valid only until cleanup
        // destroys win.
        source = src.get();
        win = std::make_unique<TFrmCamera>(nullptr, std::move(src));
    }
    void cleanup()
    {
        // The window goes first, while the scripted prompter is still installed for anything it
        // may ask on closing.
        win.reset();
        Prompter::setInstance(nullptr);
    }

    void framesDrawnOnlyTheNewestAndNoneEmpty()
    {
        QVERIFY(win->IniciaVideo());
        auto *image = win->findChild<QLabel *>(QStringLiteral("ImageCamera"));
        QSignalSpy drawn(win->control(), &CameraControl::frameReady);
        source->emitFrame(filled({320, 240}, Qt::red));
        source->emitFrame(filled({320, 240}, Qt::blue));   // arrives before the first is drawn
        QTRY_COMPARE(drawn.count(), 1);
        QCOMPARE(drawn[0][0].value<QImage>().pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(!image->pixmap().isNull());

        // The label is emptied so that drawing a null frame, or the old blue one again, would show
        // up below.
        image->clear();
        source->emitFrame(QImage());
        source->emitFrame(filled({0, 240}, Qt::green).copy(0, 0, 0, 240));
        // Drawing is deferred, so the count would still be 1 without this wait even if an empty
        // frame had been accepted.
        QTest::qWait(20);
        QCOMPARE(drawn.count(), 1);
        QVERIFY(image->pixmap().isNull());
    }

    void storedIndexBeyondTheListTakesTheLastCamera()
    {
        // With two cameras the valid indexes are 0 and 1, so a stored 7 must start device 1.
        win->control()->CameraSelect = 7;
        QVERIFY(win->IniciaVideo());
        QCOMPARE(source->started, 1);
        auto *combo = win->findChild<QComboBox *>(QStringLiteral("ComboBoxCamera"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentIndex(), 1);
        auto *res = win->findChild<QComboBox *>(QStringLiteral("ComboBoxResCan"));
        QCOMPARE(res->count(), 2);
        QCOMPARE(res->itemText(1), QStringLiteral("1280 x 720"));
    }

    void removingTheLastCameraStopsAndHides()
    {
        // The spy is set before the start, so its two signals are true from the start and false
        // from the unplugging.
        QSignalSpy active(win->control(), &CameraControl::activeChanged);
        QVERIFY(win->IniciaVideo());
        // Without showing the window first, the later check that it is hidden would prove nothing.
        win->show();
        source->unplugAll();
        QVERIFY(!win->VideoAtivo());
        QVERIFY(!win->isVisible());
        QCOMPARE(active.count(), 2);
        QCOMPARE(active.last()[0].toBool(), false);
        QCOMPARE(source->started, -1);
        QVERIFY(!win->findChild<QWidget *>(QStringLiteral("BtnSavaFoto"))->isEnabled());
        QVERIFY(!win->IniciaVideo());   // nothing to start now
    }

    void cameraChangeRestartsAndKeepsTheButtonState()
    {
        QSignalSpy active(win->control(), &CameraControl::activeChanged);
        QVERIFY(win->IniciaVideo());
        win->control()->selectCamera(1);
        QCOMPARE(source->started, 1);
        QVERIFY(win->VideoAtivo());
        // Only the last signal is compared, because a restart may report a stop in between.
        QCOMPARE(active.last()[0].toBool(), true);   // the main window's button follows the capture

        source->failStart = true;
        win->control()->selectCamera(0);
        QVERIFY(!win->VideoAtivo());
        QCOMPARE(active.last()[0].toBool(), false);
    }

    void resolutionChosenWhileStoppedChangesNothing()
    {
        QVERIFY(win->IniciaVideo());
        // Starting may already have set a resolution, so the record is emptied to count just what
        // follows.
        source->resolutionCalls.clear();
        win->FechaVideo();
        auto *res = win->findChild<QComboBox *>(QStringLiteral("ComboBoxResCan"));
        res->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which stands for a choice by the user, so the
        // test emits it itself.
        emit res->activated(1);
        QCOMPARE(win->control()->CameraResolucao, 0);
        QVERIFY(source->resolutionCalls.isEmpty());

        QVERIFY(win->IniciaVideo());
        emit res->activated(1);
        QCOMPARE(win->control()->CameraResolucao, 1);
        QCOMPARE(source->resolutionCalls.last(), 1);
    }

    void savePhotoWritesA640x480JpegIntoTheDataFolder()
    {
        QTemporaryDir data;
        win->dataFolder = [&] { return data.path(); };
        QVERIFY(win->IniciaVideo());
        source->emitFrame(filled({1280, 720}, Qt::darkGreen));
        QTRY_VERIFY(!win->currentPicture().isNull());
        const QString target = data.filePath(QStringLiteral("foto"));
        // The answer has no extension; the check below expects the save to add it, turning foto
        // into foto.jpg.
        prompter.push(target);
        win->BtnSavaFotoClick();
        QCOMPARE(prompter.calls.size(), 1);
        QVERIFY(prompter.calls[0].text.startsWith(data.path()));
        QImageReader reader(target + QStringLiteral(".jpg"));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(640, 480));

        prompter.push(QString());   // cancelled: nothing written
        win->BtnSavaFotoClick();
        QCOMPARE(QDir(data.path()).entryList(QDir::Files).size(), 1);
    }

    void realBackendSmoke()
    {
        if (QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
            QSKIP("no camera device");
        TFrmCamera real;
        // A device that exists but cannot be opened is no failure here; what must hold is that
        // nothing is active afterwards.
        if (real.IniciaVideo()) {
            QVERIFY(real.VideoAtivo());
            real.FechaVideo();
        }
        QVERIFY(!real.VideoAtivo());
    }

private:
    ScriptedPrompter prompter;
    TestSource *source = nullptr;
    std::unique_ptr<TFrmCamera> win;
};

QTEST_MAIN(TstCamera)
#include "tst_camera.moc"
