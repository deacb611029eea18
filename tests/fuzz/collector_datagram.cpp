// Collector answers: any run of datagrams (split at 0xFF bytes of the input) into the list,
// with edits and stepping in between; the list must stay consistent.
#include "channels/core/network/CollectorList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CollectorNet::CollectorList list;
    const QByteArray all(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &d : all.split('\xff')) {
        const auto a = list.takeDatagram(d);
        if (a.kind != CollectorNet::CollectorList::Answer::Ignored && (a.index < 0 || a.index >= list.count()))
            std::abort();
        if (!list.isEmpty() && list.current() >= list.count())
            std::abort();
        if (!d.isEmpty() && (uchar(d[0]) & 1))
            list.stepDown();
        list.setPortText(QString::fromLatin1(d.left(6)));
        list.setDhcp(d.size() & 1);
        list.setName(QString::fromLatin1(d.left(17)));
        if (const auto *r = list.shown(); r && CollectorNet::CollectorRecord::decode(r->encode()) != *r)
            std::abort();
    }
    return 0;
}
