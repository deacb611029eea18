/*
 * Turns a type key and a text into a grid of modules with libzint, and counts a template's visible
 * bar codes against the limit per report. Encoding first refuses the input it can judge itself,
 * then lets libzint decide on the rest and unpacks the resulting bits into a BarSymbol. The calls
 * keep no state between them, so they can be made in any order.
 */
#include "platform/core/report/BarCode.h"

#include <QCoreApplication>
#include <memory>
#include <zint.h>

namespace Report {

const QList<BarTypeInfo> &barTypes()
{
    static const QList<BarTypeInfo> types = {{"code128", "Code 128", true},
                                             {"code39", "Code 39", true},
                                             {"ean13", "EAN-13", true},
                                             {"qr", "QR Code", false}};
    return types;
}

const BarTypeInfo *barType(const QString &key)
{
    for (const BarTypeInfo &t : barTypes())
        if (key == QLatin1String(t.key))
            return &t;
    return nullptr;
}

QString BarSymbol::rowText(int row) const
{
    QString s;
    s.reserve(columns);
    for (int c = 0; c < columns; ++c)
        s += at(row, c) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

namespace {

// Gives libzint's number for a key, or 0 for an unknown one. The keys here must also be in
// barTypes(): encodeBarCode dereferences barType(type) without a check once a key has got through.
int symbology(const QString &key)
{
    if (key == QLatin1String("code128")) return BARCODE_CODE128;
    if (key == QLatin1String("code39")) return BARCODE_CODE39;
    if (key == QLatin1String("ean13")) return BARCODE_EANX;
    if (key == QLatin1String("qr")) return BARCODE_QRCODE;
    return 0;
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool encodeBarCode(const QString &typeKey, const QString &text, BarSymbol &out, QString *error)
{
    // Cleared before the checks, so a refused text leaves an empty symbol and not the one of an
    // earlier call.
    out = BarSymbol();
    const QString type = typeKey.isEmpty() ? QStringLiteral("code128") : typeKey;
    const int kind = symbology(type);
    if (!kind)
        return fail(error, QCoreApplication::translate("ReportBarCode", "Tipo de código de barras desconhecido: %1").arg(type));
    if (text.isEmpty())
        return fail(error, QCoreApplication::translate("ReportBarCode", "O código de barras não tem texto."));
    // EAN-13 takes twelve digits (the check digit is added) or thirteen with a right check digit;
    // an add-on after "+" is not offered.
    if (kind == BARCODE_EANX && (text.contains(QLatin1Char('+')) || text.size() < 12))
        return fail(error, QCoreApplication::translate("ReportBarCode", "Um EAN-13 tem 12 ou 13 algarismos."));
    const QByteArray data = text.toUtf8();
    // The limit is in UTF-8 bytes, not characters: 2001 letters "ã" take 4002 bytes and are
    // refused.
    if (data.size() > 4000)
        return fail(error, QCoreApplication::translate("ReportBarCode", "O texto do código de barras é longo demais."));

    // The deleter frees the symbol on every return below, the failing ones included.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s)
        return fail(error, QCoreApplication::translate("ReportBarCode", "Memória insuficiente para o código de barras."));
    s->symbology = kind;
    s->input_mode = UNICODE_MODE;
    const int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
    // Results below ZINT_ERROR are warnings and still give a symbol. The arg() with three texts
    // fills all places in one pass, so a "%2" inside the user's text is left as it is.
    if (rc >= ZINT_ERROR || s->rows <= 0 || s->width <= 0)
        return fail(error, QCoreApplication::translate("ReportBarCode", "O texto \"%1\" não cabe em um código %2: %3")
                               .arg(text, QString::fromLatin1(barType(type)->caption), QString::fromUtf8(s->errtxt)));
    out.rows = s->rows;
    out.columns = s->width;
    out.linear = barType(type)->linear;
    out.modules.resize(size_t(out.rows) * size_t(out.columns));
    // encoded_data packs eight modules into a byte, lowest bit first: column 10 is bit 2 of byte 1
    // (10 >> 3 = 1, 10 & 7 = 2).
    for (int r = 0; r < out.rows; ++r)
        for (int c = 0; c < out.columns; ++c)
            out.modules[size_t(r) * size_t(out.columns) + size_t(c)] = (s->encoded_data[r][c >> 3] >> (c & 7)) & 1;
    out.humanText = QString::fromUtf8(reinterpret_cast<const char *>(s->text));
    return true;
}

int barCodeCount(const Template &t)
{
    int n = 0;
    for (const Page *p : t.reportPages())
        for (const Object &o : p->objects)
            if (o.kind == ObjectKind::BarCode && o.visible)
                ++n;
    return n;
}

QString barCodeLimitError(const Template &t)
{
    const int n = barCodeCount(t);
    if (n <= kMaxBarCodes)
        return QString();
    return QCoreApplication::translate("ReportBarCode", "O relatório tem %1 códigos de barras; o limite é %2 por relatório.")
        .arg(n)
        .arg(kMaxBarCodes);
}

QString barCodeOverLimitText()
{
    return QCoreApplication::translate("ReportBarCode", "Código de barras além do limite de %1 por relatório.").arg(kMaxBarCodes);
}

} // namespace Report
