#include "platform/ui/report/RichTextRtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVector>

namespace Report {

namespace {

struct RtfState
{
    bool bold = false, italic = false, underline = false;
    double size = 10;       // points
    Qt::Alignment align = Qt::AlignLeft;
    bool skip = false;      // inside a destination that holds no text
    int ucSkip = 1;         // characters after \uN that stand in for it
};

QTextCharFormat charFormat(const RtfState &s, const Font &base)
{
    QTextCharFormat f;
    f.setFontFamilies({base.family});
    f.setFontPointSize(s.size);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setForeground(QColor::fromString(base.color));
    return f;
}

QChar fromCp1252(int byte)
{
    return QString::fromLatin1(QByteArray(1, char(byte))).at(0);   // Latin-1 covers the common letters
}

} // namespace

void readRtf(const QString &rtf, QTextDocument &doc, const Font &base)
{
    doc.clear();
    QTextCursor cursor(&doc);
    RtfState state;
    state.size = base.size;
    state.bold = base.bold;
    state.italic = base.italic;
    state.underline = base.underline;
    QVector<RtfState> stack;
    bool firstBlock = true;
    auto setAlign = [&] {
        QTextBlockFormat bf = cursor.blockFormat();
        bf.setAlignment(state.align);
        cursor.setBlockFormat(bf);
    };
    if (!rtf.startsWith(QLatin1String("{\\rtf"))) {
        // A plain text body.
        cursor.insertText(rtf, charFormat(state, base));
        return;
    }
    QString pending;
    auto flush = [&] {
        if (!pending.isEmpty()) {
            if (firstBlock) {
                setAlign();
                firstBlock = false;
            }
            cursor.insertText(pending, charFormat(state, base));
            pending.clear();
        }
    };
    int skipChars = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (c == QLatin1Char('{')) {
            flush();
            stack.push_back(state);
            const QStringView rest = QStringView(rtf).mid(i + 1);
            if (rest.startsWith(QLatin1String("\\*")))
                state.skip = true;
            for (const char *dest : {"\\fonttbl", "\\colortbl", "\\stylesheet", "\\info", "\\pict", "\\header", "\\footer"})
                if (rest.startsWith(QLatin1String(dest)))
                    state.skip = true;
        } else if (c == QLatin1Char('}')) {
            flush();
            if (!stack.isEmpty()) {
                const Qt::Alignment align = state.align;
                state = stack.takeLast();
                state.align = align;        // a paragraph's alignment outlives the group
            }
        } else if (c == QLatin1Char('\\')) {
            qsizetype j = i + 1;
            if (j >= rtf.size())
                break;
            if (!rtf[j].isLetter()) {
                if (rtf[j] == QLatin1Char('\'') && j + 2 < rtf.size()) {
                    bool ok = false;
                    const int byte = rtf.mid(j + 1, 2).toInt(&ok, 16);
                    if (ok && !state.skip) {
                        if (skipChars > 0)
                            --skipChars;
                        else
                            pending += fromCp1252(byte);
                    }
                    i = j + 2;
                } else {
                    if (!state.skip && (rtf[j] == QLatin1Char('\\') || rtf[j] == QLatin1Char('{') || rtf[j] == QLatin1Char('}')))
                        pending += rtf[j];
                    i = j;
                }
                continue;
            }
            while (j < rtf.size() && rtf[j].isLetter())
                ++j;
            const QString word = rtf.mid(i + 1, j - i - 1);
            const qsizetype numStart = j;
            while (j < rtf.size() && (rtf[j].isDigit() || (j == numStart && rtf[j] == QLatin1Char('-'))))
                ++j;
            const bool hasNum = j > numStart;
            const int num = hasNum ? rtf.mid(numStart, j - numStart).toInt() : 1;
            if (j < rtf.size() && rtf[j] == QLatin1Char(' '))
                ++j;
            i = j - 1;
            if (state.skip)
                continue;
            if (word == QLatin1String("par") || word == QLatin1String("line")) {
                flush();
                if (firstBlock) {
                    setAlign();
                    firstBlock = false;
                }
                if (word == QLatin1String("par")) {
                    cursor.insertBlock();
                    setAlign();
                } else {
                    cursor.insertText(QString(QChar::LineSeparator), charFormat(state, base));
                }
                continue;
            }
            const bool attributeWord = word == QLatin1String("b") || word == QLatin1String("i")
                || word == QLatin1String("ul") || word == QLatin1String("ulnone") || word == QLatin1String("fs")
                || word == QLatin1String("plain") || word == QLatin1String("u");
            if (attributeWord)
                flush();
            if (word == QLatin1String("b")) state.bold = num != 0;
            else if (word == QLatin1String("i")) state.italic = num != 0;
            else if (word == QLatin1String("ul")) state.underline = num != 0;
            else if (word == QLatin1String("ulnone")) state.underline = false;
            else if (word == QLatin1String("fs") && num > 0) state.size = num / 2.0;
            else if (word == QLatin1String("plain")) { state.bold = state.italic = state.underline = false; state.size = base.size; }
            else if (word == QLatin1String("uc")) state.ucSkip = num;
            else if (word == QLatin1String("u")) {
                pending += QChar(ushort(qint16(num)));
                skipChars = state.ucSkip;
            } else if (word == QLatin1String("pard")) state.align = Qt::AlignLeft;
            else if (word == QLatin1String("ql")) state.align = Qt::AlignLeft;
            else if (word == QLatin1String("qc")) state.align = Qt::AlignHCenter;
            else if (word == QLatin1String("qr")) state.align = Qt::AlignRight;
            else if (word == QLatin1String("qj")) state.align = Qt::AlignJustify;
            if (word == QLatin1String("pard") || word.startsWith(QLatin1Char('q'))) {
                flush();
                setAlign();
            }
        } else if (c != QLatin1Char('\r') && c != QLatin1Char('\n') && !state.skip) {
            if (skipChars > 0)
                --skipChars;
            else
                pending += c;
        }
    }
    flush();
}

QString writeRtf(const QTextDocument &doc)
{
    QString out = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0");
    bool firstBlock = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!firstBlock)
            out += QStringLiteral("\\par");
        firstBlock = false;
        const Qt::Alignment a = block.blockFormat().alignment();
        out += QStringLiteral("\\pard");
        if (a & Qt::AlignHCenter) out += QStringLiteral("\\qc");
        else if (a & Qt::AlignRight) out += QStringLiteral("\\qr");
        else if (a & Qt::AlignJustify) out += QStringLiteral("\\qj");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat f = frag.charFormat();
            const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : 10;
            out += QStringLiteral("{\\fs%1").arg(qRound(pt * 2));
            if (f.fontWeight() >= QFont::Bold) out += QStringLiteral("\\b");
            if (f.fontItalic()) out += QStringLiteral("\\i");
            if (f.fontUnderline()) out += QStringLiteral("\\ul");
            out += QLatin1Char(' ');
            for (const QChar c : frag.text()) {
                if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
                    out += QLatin1Char('\\') + c;
                else if (c == QChar::LineSeparator)
                    out += QStringLiteral("\\line ");
                else if (c.unicode() > 127)
                    out += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
                else
                    out += c;
            }
            out += QLatin1Char('}');
        }
    }
    out += QLatin1Char('}');
    return out;
}

} // namespace Report
