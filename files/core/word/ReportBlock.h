#pragma once
// One measurement's block of the word-processor report: the identification table, the machine
// photo, the chart pictures with their captions, the status table and the page break.

#include "DocxPackage.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

namespace Docx {

struct Picture
{
    QByteArray bytes;   // PNG or JPEG
    QString extension;  // "png" or "jpg"
    QSize pixels;
};

struct ChartPicture
{
    Picture picture;
    QString caption;    // may be empty (a mode without caption)
};

struct ReportBlock
{
    QString config, point, measurement;   // the three labels
    bool photoWanted = false;             // "Foto da Máquina" ticked
    bool photoCancelled = false;          // its dialog was cancelled: the block ends after the first table
    Picture photo;                        // empty when it could not be read
    std::vector<ChartPicture> charts;     // spectrum, time signal, trend: those ticked, in that order
    int alarm = 0;                        // the frame's alarm state 0..3
    QString alarmWord;                    // "Alarme" in the user's language
    QString diagnosis, recommendation;
};

// The status cell text: 0 or 1 "OK", 2 and 3 the alarm word followed by "1" or "2".
QString statusText(int alarm, const QString &alarmWord);

// Appends the block at the end of the document's body.
void appendBlock(Package &doc, const ReportBlock &block);

} // namespace Docx
