#pragma once
// The per-channel alarm-state file of a reading imported from a portable collector, written
// on request of the route exchange. The files layer implements it beside the alarm-state
// file of a configuration and the main window registers that writer; until then the
// registered instance is a null object that writes nothing and reports failure.

#include "common/core/Geral.h"

#include <QByteArray>
#include <QString>
#include <vector>

class CollectorAlarmWriter
{
public:
    virtual ~CollectorAlarmWriter() = default;

    // GravaEstadoAlarme: merges one reading into the alarm-state file of its channel below
    // summaryFolder. False with a message in *error when nothing was written.
    virtual bool GravaEstadoAlarme(const QString &summaryFolder, const TValJson &reading, QString *error = nullptr)
    {
        (void)summaryFolder;
        (void)reading;
        (void)error;
        return false;
    }

    // For a caller that writes many files at once (one batch): the alarm-state file the readings
    // of one channel go to (*path) and its content once they are all merged, in their order, into
    // what it holds now (*bytes); nothing is written. False with a message in *error when they
    // cannot be merged; false with *error empty when the writer does not offer this (the caller
    // then writes each reading with GravaEstadoAlarme).
    virtual bool estadoAlarmeBytes(const QString &summaryFolder, const std::vector<TValJson> &readings, QString *path,
                                   QByteArray *bytes, QString *error)
    {
        (void)summaryFolder;
        (void)readings;
        (void)path;
        (void)bytes;
        (void)error;
        return false;
    }

    // The registered instance; never null.
    static CollectorAlarmWriter &instance()
    {
        static CollectorAlarmWriter none;
        return s_instance ? *s_instance : none;
    }
    static void setInstance(CollectorAlarmWriter *writer) { s_instance = writer; }   // not owned

private:
    static inline CollectorAlarmWriter *s_instance = nullptr;
};
