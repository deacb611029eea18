#pragma once
// Rich texts of report templates are RTF bodies. This reads the part of RTF a rich text uses into
// paragraphs of formatted runs, and writes such paragraphs back as RTF the same reader reads:
//
//   paragraphs and line breaks (\par, \line), tabs, paragraph alignment (\ql \qc \qr \qj, \pard);
//   bold, italic, underline, font size (\fs, half points), font (\f and the font table), colour
//   (\cf and the colour table), \plain;
//   characters as they stand, \uN (with \uc), \'hh in the code page the document names with
//   \ansicpg (Windows-1252 when it names none or one this reader does not know), and the
//   character words \emdash \endash \lquote \rquote \ldblquote \rdblquote \bullet \~ \_;
//   other destinations ({\*...}, pictures, headers, the style sheet, ...) are passed over.
//
// Reading takes one pass over the body and keeps no more than the text and one entry per
// formatting change; font sizes are brought into the range a memo accepts, so no body, however
// made, sets up a drawing larger than a memo could.

#include "platform/core/report/ReportModel.h"

#include <QList>
#include <QString>

namespace Report {

inline constexpr double kMinRichFontPt = 0.5;       // \fs1
inline constexpr double kMaxRichFontPt = 1000;      // a memo's own cap

struct RichFormat
{
    QString family;
    double size = 10;       // points, a whole number of half points within the caps above
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString color;          // "#rrggbb"
    bool operator==(const RichFormat &) const = default;
};

struct RichRun
{
    RichFormat format;
    QString text;           // a line break is U+2028
    bool operator==(const RichRun &) const = default;
};

struct RichParagraph
{
    HAlign align = HAlign::Left;
    QList<RichRun> runs;    // never two neighbours with the same format, never an empty one
    bool operator==(const RichParagraph &) const = default;
};

struct RichDocument
{
    QList<RichParagraph> paragraphs;   // at least one after reading
    bool operator==(const RichDocument &) const = default;
    // Paragraphs joined by "\n", line breaks as "\n".
    QString plainText() const;
};

// A body that does not begin with "{\rtf" is plain text: one run in the base font, a paragraph
// per line. Text without formatting of its own takes the base font.
RichDocument readRichText(const QString &rtf, const Font &base = Font());
// Fonts and colours go into the tables in the order the runs first use them; characters beyond
// ASCII are written as \'hh when Windows-1252 holds them, else as \uN.
QString writeRichText(const RichDocument &doc);

// The format of text without formatting of its own, for a base font.
RichFormat richFormat(const Font &base);

// Appends text to a paragraph, joining it to the last run when the formats match.
void appendRun(RichParagraph &p, const RichFormat &f, const QString &text);

} // namespace Report
