#pragma once
// Card mode: what a portable collector does with the route it finds in its folder. It marks
// every point file of the route read ("Lido=1") and appends readings "D_<j>" (date as a day
// count, TAB, RMS, TAB, peak; "." decimals) after the last line of every "N_<t>" section,
// numbering on from the readings already there. The files are edited as bytes (Windows-1252
// text), the other lines kept as they are.

#include <QString>
#include <QStringList>

struct CardOptions
{
    QString routeFile;          // <card>/<route>/<route>.RotaQD1
    double date = 0;            // day count of the first reading (0: now)
    double stepDays = 1.0 / 24; // between the readings of one section
    int readings = 1;           // readings appended to every section
    QStringList rms{"1.5"};     // values, taken in turn over sections and readings
    QStringList peak{"4.5"};
    bool lf = false;            // write the files with LF ends (else CRLF)
};

// Returns 0, or 2 with a message on stderr.
int runCardMode(const CardOptions &options);
