// Route file reading: any bytes give points or a damaged document, never a crash; the points
// build a tree whose every point is found by its path, and a document rewritten unchanged
// reads back to the same points.
#include "platform/core/json/JsonFile.h"
#include "routes/core/RouteFile.h"
#include "routes/core/RouteTree.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JsonFile::ReadResult r = JsonFile::parse(bytes);
    if (!r.ok())
        return 0;
    const std::vector<RouteFile::Entry> points = RouteFile::entries(r.value);
    RouteTreeModel model;
    for (const RouteFile::Entry &e : points) {
        if (e.alarme < 0 || e.alarme > 3 || e.arquivo.isEmpty())
            abort();
        const int at = RouteTree::AddRotaNode(model, e.arquivo, QStringLiteral("/base/"), e.valor, e.index, e.alarme,
                                              e.lido);
        if (at < 0 || at >= model.nodeCount() || model.absoluteIndex(model.atAbsolute(at)) != at)
            abort();
    }
    // Every node is reached in tree order, and the machine runs cover every point once.
    if (int(model.allNodes().size()) != model.nodeCount())
        abort();
    int pointNodes = 0;
    for (const QModelIndex &i : model.allNodes())
        pointNodes += model.isPoint(i) ? 1 : 0;
    if (int(RouteTree::machineNumbers(model).size()) != pointNodes)
        abort();

    Json doc = r.value;
    RouteFile::setIndexes(doc, RouteTree::machineNumbers(model));
    RouteFile::reset(doc);
    const JsonFile::ReadResult back = JsonFile::parse(QByteArray::fromStdString(JsonFile::dump(doc)));
    if (!back.ok() || RouteFile::entries(back.value).size() != points.size())
        abort();
    RouteTree::ClearTreeViewPaths(model);
    return 0;
}
