/*
 * Converts and scales pictures for storage. Each public function loads or takes an image, scales
 * it if needed, flattens transparency when the result is a JPEG, and passes it to writeImage(),
 * which encodes in memory before AtomicWrite touches the disk. Failures come back as false, with a
 * text in *error where the caller gave one.
 */
#include "common/ui/Pictures.h"

#include "platform/core/io/AtomicWrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {

constexpr int JpegQuality = 90;

class Text
{
    Q_DECLARE_TR_FUNCTIONS(Geral)
};

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// path with its last extension replaced by ext (".jpg", ".bmp").
QString changeExtension(const QString &path, const QString &ext)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The dot is searched in the file name only, so a dot in a folder name does no harm:
    // "a.b/foto.bmp" becomes "a.b/foto.jpg". A name whose only dot comes first, such as ".foto",
    // keeps it and gets the extension appended.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString dir = path.left(path.size() - name.size());
    return dir + stem + ext;
}

// The picture is encoded in memory first, so that the file is written in one atomic step.
bool writeImage(const QImage &image, const QString &path, const char *format, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "jpg") == 0)
        writer.setQuality(JpegQuality);
    // An encoding failure returns here, before the target file has been touched.
    if (!writer.write(image))
        return fail(error, Text::tr("Não foi possível gravar %1: %2").arg(path, writer.errorString()));
    return AtomicWrite::writeFile(path, bytes, error);
}

bool writeBytes(const QByteArray &bytes, const QString &path, QString *error)
{
    return AtomicWrite::writeFile(path, bytes, error);
}

// JPEG keeps no alpha: flatten onto white so transparent parts do not turn black.
QImage opaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        QRgb *d = reinterpret_cast<QRgb *>(flat.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(s[x]);
            // The source is premultiplied, so adding 255 - alpha to each channel blends it over
            // white. Black at alpha 128 gives 0 + 127 = 127, and a fully transparent pixel gives
            // 255. A premultiplied channel is not above its alpha, so the sum stays within 255.
            d[x] = qRgb(qRed(s[x]) + 255 - a, qGreen(s[x]) + 255 - a, qBlue(s[x]) + 255 - a);
        }
    }
    return flat;
}

} // namespace

bool BmpParaJpg(const QString &bitmapPath)
{
    if (!QFileInfo::exists(bitmapPath))
        return true;
    QImageReader reader(bitmapPath);
    // The format is taken from the file's content, so a wrong extension does not stop the read.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    return writeImage(opaque(image), changeExtension(bitmapPath, QStringLiteral(".jpg")), "jpg",
                      nullptr);
}

bool SalvaImagemRedimensionada(const QString &source, const QString &target, int height, int width,
                               bool jpeg, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, Text::tr("Não foi possível abrir %1: %2").arg(source, in.errorString()));
    // The source is read whole and closed before anything is written, so target may be the same
    // file.
    const QByteArray bytes = in.readAll();
    in.close();
    QImage image;
    if (!image.loadFromData(bytes))
        return fail(error, Text::tr("%1 não é uma imagem válida.").arg(source));

    // One small side is enough: 32 x 500 is copied as it is. This comes before the size check, so
    // width and height do not matter for such a picture, and neither does jpeg.
    if (image.width() <= 32 || image.height() <= 32) {
        if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
            return true;
        return writeBytes(bytes, target, error);
    }
    if (width <= 0 || height <= 0)
        return fail(error, Text::tr("Tamanho de imagem inválido: %1 x %2.").arg(width).arg(height));

    const QImage scaled = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The JPEG goes to target exactly as named; only the bitmap branch changes the extension.
    if (jpeg)
        return writeImage(opaque(scaled), target, "jpg", error);
    return writeImage(scaled, changeExtension(target, QStringLiteral(".bmp")), "bmp", error);
}

bool Sava_JPG(const QString &S, const QImage &Picture, QString *error)
{
    if (Picture.isNull())
        return fail(error, Text::tr("Não há imagem para gravar."));
    // A picture already at 640 x 480 skips the scaling and keeps its pixels as they are.
    const QImage scaled = Picture.size() == QSize(640, 480)
        ? Picture
        : Picture.scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return writeImage(opaque(scaled), S, "jpg", error);
}
