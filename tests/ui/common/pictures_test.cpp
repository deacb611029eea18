/*
 * Runs the picture-saving functions on real files and reads the results back from disk. A painted
 * two-colour image is the usual input, and the outcome is judged by the format and size found in
 * the file's contents, so a misleading extension cannot hide a wrong format. The two slots ending
 * in _data supply rows, and the slot of the same name without that ending runs once for each row.
 * Every test works in its own temporary folder, so no file carries over to the next.
 */
#include "common/ui/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The left half is red, the upper right quarter blue and the lower right stays transparent. With
// an odd width the extra column goes to the right: 33 gives 16 red and 17 on the other side.
QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the part that is not painted must be cleared first.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::blue);
    return img;
}

// A file that cannot be opened reads as empty, just like an empty one, so check that it exists
// before comparing two results.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Stored { QByteArray format; QSize size; };

Stored inspect(const QString &path)
{
    QImageReader r(path);
    // Ignores the extension: a target called "saida.png" may hold a JPEG, and that is what has to
    // be reported.
    r.setDecideFormatFromContent(true);
    return {r.format(), r.size()};
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void savaJpgIsAlways640x480_data();
    void savaJpgIsAlways640x480();
    void savaJpgKeepsTheOldFileOnFailure();
    void scaledPicture_data();
    void scaledPicture();
    void scaledPictureErrors();
    void bitmapToJpeg();
};

void PicturesTest::savaJpgIsAlways640x480_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("tiny") << QSize(10, 10);
    QTest::newRow("thin") << QSize(20, 200);
    QTest::newRow("wide") << QSize(2000, 100);
    QTest::newRow("exact") << QSize(640, 480);
    QTest::newRow("large") << QSize(1920, 1080);
}

void PicturesTest::savaJpgIsAlways640x480()
{
    QFETCH(QSize, size);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("Máquina.jpg"));
    // The target already exists, so every row also tests replacing a file.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old photo");
    old.close();

    QString error;
    QVERIFY2(Sava_JPG(path, picture(size.width(), size.height()), &error), qPrintable(error));
    const Stored s = inspect(path);
    QCOMPARE(s.format, QByteArray("jpeg"));
    QCOMPARE(s.size, QSize(640, 480));
    // The left half stays red after stretching.
    const QImage back(path);
    // x = 100 lies in the red half (below 320). A picture fitted with its proportions kept would
    // miss it: 20x200 would be only 48 pixels wide at height 480. The limits are loose because
    // JPEG changes colours slightly.
    const QColor c = back.pixelColor(100, 240);
    QVERIFY(c.red() > 200 && c.green() < 60 && c.blue() < 60);
    // Written once: no temporary files left beside it.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("Máquina.jpg")});
}

void PicturesTest::savaJpgKeepsTheOldFileOnFailure()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("foto.jpg"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old photo");
    old.close();
    QString error;
    QVERIFY(!Sava_JPG(path, QImage(), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(path), QByteArray("old photo"));
    QVERIFY(!Sava_JPG(tmp.filePath(QStringLiteral("no/such/folder/foto.jpg")), picture(50, 50), &error));
    QVERIFY(!error.isEmpty());
}

void PicturesTest::scaledPicture_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("unchanged");
    // The first two rows have a side of 32 or less and are expected as they were, whatever the
    // jpeg flag says; in the last two both sides exceed 32.
    QTest::newRow("20x200 unchanged") << QSize(20, 200) << true << QByteArray("png") << QSize(20, 200) << true;
    QTest::newRow("200x32 unchanged") << QSize(200, 32) << false << QByteArray("png") << QSize(200, 32) << true;
    // QSize takes the width first, so this is the height 128 and width 64 passed in the call.
    QTest::newRow("33x33 stretched jpeg") << QSize(33, 33) << true << QByteArray("jpeg") << QSize(64, 128) << false;
    QTest::newRow("300x50 stretched bmp") << QSize(300, 50) << false << QByteArray("bmp") << QSize(64, 128) << false;
}

void PicturesTest::scaledPicture()
{
    QFETCH(QSize, source);
    QFETCH(bool, jpeg);
    QFETCH(QByteArray, format);
    QFETCH(QSize, stored);
    QFETCH(bool, unchanged);
    QTemporaryDir tmp;
    const QString src = tmp.filePath(QStringLiteral("fundo.png"));
    QVERIFY(picture(source.width(), source.height()).save(src, "png"));
    const QString target = tmp.filePath(QStringLiteral("saida.png"));
    QString error;
    // height 128, width 64
    QVERIFY2(SalvaImagemRedimensionada(src, target, 128, 64, jpeg, &error), qPrintable(error));
    // A bitmap goes under the target's name with the extension ".bmp".
    const QString written = (!unchanged && !jpeg) ? tmp.filePath(QStringLiteral("saida.bmp")) : target;
    QVERIFY(QFileInfo::exists(written));
    const Stored s = inspect(written);
    QCOMPARE(s.format, format);
    QCOMPARE(s.size, stored);
    if (unchanged)
        QCOMPARE(readFile(written), readFile(src));
}

void PicturesTest::scaledPictureErrors()
{
    QTemporaryDir tmp;
    const QString target = tmp.filePath(QStringLiteral("t.jpg"));
    QString error;
    QVERIFY(!SalvaImagemRedimensionada(tmp.filePath(QStringLiteral("nada.png")), target, 64, 64, true, &error));
    QVERIFY(!error.isEmpty());
    const QString garbage = tmp.filePath(QStringLiteral("lixo.png"));
    QFile g(garbage);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("not a picture at all");
    g.close();
    // Cleared so that the message of the first failure cannot satisfy the second check.
    error.clear();
    QVERIFY(!SalvaImagemRedimensionada(garbage, target, 64, 64, true, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(target));
}

// The JPEG appears beside the bitmap with its size kept, also when the extension is in capitals,
// and the bitmap remains.
void PicturesTest::bitmapToJpeg()
{
    QTemporaryDir tmp;
    const QString bmp = tmp.filePath(QStringLiteral("Espectro.BMP"));
    QVERIFY(picture(120, 90).save(bmp, "bmp"));
    QVERIFY(BmpParaJpg(bmp));
    const Stored s = inspect(tmp.filePath(QStringLiteral("Espectro.jpg")));
    QCOMPARE(s.format, QByteArray("jpeg"));
    QCOMPARE(s.size, QSize(120, 90));
    QVERIFY(QFileInfo::exists(bmp));
    // Nothing happens for a missing bitmap.
    QVERIFY(BmpParaJpg(tmp.filePath(QStringLiteral("nada.bmp"))));
    // The call above returned true, so success alone does not mean that a JPEG was written.
    QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("nada.jpg"))));
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
