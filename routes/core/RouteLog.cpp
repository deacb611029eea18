/*
 * Keeps the text grid of the route log in memory, adds readings to it and moves it to and from its
 * JSON file. A reading enters through writeReading, which finds or appends the point's row with
 * ProcuraLinha, inserts detail rows under it and fills them with ColoCaLinha. Images and nodes
 * refer to rows by number: insertRow shifts the images, while the nodes are rebuilt by PutNode,
 * which ColoCaLinha and fromJson run at their end. load and save share two remembered paths that
 * decide whether a file must be copied aside before it is overwritten.
 */
#include "routes/core/RouteLog.h"

#include "common/core/NumberFormat.h"
#include "platform/core/json/JsonFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("RouteLog", text);
}

} // namespace

RouteLog::RouteLog()
{
    clear();
}

// Resets the grid only. m_foreign and m_own keep their paths; load resets those itself.
void RouteLog::clear()
{
    m_columns = 2;
    m_rows.assign(2, QStringList{QString(), QString()});
    m_images.clear();
    m_nodes.clear();
}

QString RouteLog::cell(int column, int row) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return QString();
    return m_rows[std::size_t(row)][column];
}

void RouteLog::setCell(int column, int row, const QString &text)
{
    if (row < 0 || column < 0)
        return;
    // Widening pads each existing row, because other methods index up to m_columns without looking
    // at a row's own length. Setting column 4 in a 2-column grid makes it 5 wide.
    if (column >= m_columns) {
        m_columns = column + 1;
        for (QStringList &r : m_rows)
            while (r.size() < m_columns)
                r.append(QString());
    }
    while (row >= rowCount()) {
        QStringList r;
        for (int c = 0; c < m_columns; ++c)
            r.append(QString());
        m_rows.push_back(std::move(r));
    }
    m_rows[std::size_t(row)][column] = text;
}

// An index past the end appends. The nodes keep their old row numbers here, so an insertion has to
// be followed by ColoCaLinha or PutNode.
void RouteLog::insertRow(int at)
{
    at = std::clamp(at, 0, rowCount());
    QStringList r;
    for (int c = 0; c < m_columns; ++c)
        r.append(QString());
    m_rows.insert(m_rows.begin() + at, std::move(r));
    for (Image &i : m_images)
        if (i.row >= at)
            ++i.row;
}

int RouteLog::image(int row, int column) const
{
    for (const Image &i : m_images)
        if (i.row == row && i.column == column)
            return i.image;
    return -1;
}

void RouteLog::setImage(int row, int column, int image)
{
    for (auto it = m_images.begin(); it != m_images.end(); ++it) {
        if (it->row == row && it->column == column) {
            // A cell holds at most one image, and a negative number removes it. The return must
            // follow the erase, which invalidates the iterator.
            if (image < 0)
                m_images.erase(it);
            else
                it->image = image;
            return;
        }
    }
    if (image >= 0)
        m_images.push_back({row, column, image});
}

// The result for no match is the index just past the grid, so writeReading can pass it on and
// setCell appends the row.
int RouteLog::ProcuraLinha(const QString &path) const
{
    const QStringList pieces = path.split(QLatin1Char('\\'));
    // A path of n pieces fills columns 1 to n, so a grid of n columns or fewer cannot hold it.
    // Without this test row[i + 1] would run past the row.
    if (pieces.size() >= m_columns)
        return rowCount();
    for (int r = 1; r < rowCount(); ++r) {
        const QStringList &row = m_rows[std::size_t(r)];
        bool same = true;
        for (int i = 0; i < pieces.size() && same; ++i)
            same = row[i + 1] == pieces[i];
        // The whole path: a longer point path that starts with it is another point.
        if (same && pieces.size() + 1 < m_columns)
            same = row[pieces.size() + 1].isEmpty();
        if (same)
            return r;
    }
    return rowCount();
}

// A leading backslash gives an empty first piece, which empties column 1 and so makes the row a
// detail row: "\Lido em\x" puts "Lido em" in column 2 and "x" in column 3.
void RouteLog::ColoCaLinha(int lin, const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('\\'));
    // The grid is at least lin + 1 rows and wide enough for every piece.
    setCell(int(pieces.size()), lin, cell(int(pieces.size()), lin));
    for (int i = 0; i < pieces.size(); ++i)
        setCell(i + 1, lin, pieces[i]);
    PutNode();
}

// With points in rows 2 and 5 and details in rows 3 and 4, the nodes are {2, 4} and {5, 5}. Detail
// rows above the first point belong to no node.
void RouteLog::PutNode()
{
    m_nodes.clear();
    for (int r = 1; r < rowCount(); ++r) {
        if (m_rows[std::size_t(r)][1].isEmpty()) {
            if (!m_nodes.empty())
                m_nodes.back().last = r;
        } else {
            m_nodes.push_back({r, r});
        }
    }
}

int RouteLog::pointRowOf(int row) const
{
    if (row <= 0 || row >= rowCount())
        return -1;
    // The climb stops at row 1, so the route name in the header's column 1 is not taken for a
    // point.
    while (row > 1 && m_rows[std::size_t(row)][1].isEmpty())
        --row;
    return m_rows[std::size_t(row)][1].isEmpty() ? -1 : row;
}

QString RouteLog::folderOfRow(int row) const
{
    const int p = pointRowOf(row);
    if (p < 0)
        return QString();
    QStringList pieces;
    for (int c = 1; c < m_columns && !m_rows[std::size_t(p)][c].isEmpty(); ++c)
        pieces << m_rows[std::size_t(p)][c];
    // The cells A, B, P1 give A\B; a point at the root leaves no piece.
    if (!pieces.isEmpty())
        pieces.removeLast();
    return pieces.join(QLatin1Char('\\'));
}

// New rows go in directly under the point row, which pushes earlier readings and their images
// down. For a point in row 5 the date lands in row 6, the alarm line in row 7 and the band lines
// from row 8 on, in tab and band order.
void RouteLog::writeReading(const QString &pointPath, const RouteReading &reading, const QString &dateText)
{
    int lin = ProcuraLinha(pointPath);
    ColoCaLinha(lin, pointPath);
    insertRow(lin + 1);
    ColoCaLinha(lin + 1, QStringLiteral("\\Lido em\\") + dateText);
    if (reading.highestAlarm >= 2) {
        lin += 2;
        insertRow(lin);
        ColoCaLinha(lin, QStringLiteral("\\Alarme em ") + pointPath);
        for (const RouteReading::Tab &tab : reading.tabs) {
            for (int b = 0; b < RouteReading::BandCount; ++b) {
                const int state = tab.states[std::size_t(b)];
                // Once the reading as a whole has reached state 2, bands in state 1 are listed
                // too.
                if (state == 0)
                    continue;
                insertRow(lin + 1);
                ++lin;
                // Channels of one point often share a tab's set-up: the channel tells the rows apart.
                const QString where = tab.channelName.isEmpty() ? tab.tabName
                                                                : tab.channelName + QStringLiteral(" - ") + tab.tabName;
                ColoCaLinha(lin, QStringLiteral("\\ \\") + tab.bandNames[std::size_t(b)] + QLatin1Char('\\')
                                     + NumberFormat::format(tab.values[std::size_t(b)]) + QStringLiteral(" (") + where
                                     + QLatin1Char(')'));
                setImage(lin, 2, 19 + state);
            }
        }
    }
}

// The nodes are not written, since fromJson derives them again from column 1.
Json RouteLog::toJson() const
{
    Json cells = Json::array();
    for (const QStringList &row : m_rows) {
        Json r = Json::array();
        for (const QString &c : row)
            r.push_back(c.toStdString());
        cells.push_back(std::move(r));
    }
    Json images = Json::array();
    for (const Image &i : m_images)
        images.push_back(Json::array({i.row, i.column, i.image}));
    Json doc = Json::object();
    doc["Celulas"] = std::move(cells);
    doc["Imagens"] = std::move(images);
    return doc;
}

bool RouteLog::fromJson(const Json &doc)
{
    clear();
    const Json *cells = JsonFile::member(doc, "Celulas");
    if (!cells || !cells->is_array())
        return false;
    m_rows.clear();
    int columns = 2;
    // An element that is not an array becomes an empty row instead of being dropped, so the row
    // numbers stored with the images still fit.
    for (const Json &r : *cells) {
        QStringList row;
        if (r.is_array())
            for (const Json &c : r)
                row.append(JsonFile::toQString(c));
        columns = std::max(columns, int(row.size()));
        m_rows.push_back(std::move(row));
    }
    while (m_rows.size() < 2)
        m_rows.push_back(QStringList());
    m_columns = columns;
    for (QStringList &r : m_rows)
        while (r.size() < m_columns)
            r.append(QString());
    // Images come after the grid has its final size, which the range test needs. A malformed or
    // out-of-range triple is skipped without failing the load, and for a repeated cell the last
    // triple wins.
    if (const Json *images = JsonFile::member(doc, "Imagens"); images && images->is_array()) {
        for (const Json &i : *images) {
            if (!i.is_array() || i.size() != 3 || !i[0].is_number_integer() || !i[1].is_number_integer()
                || !i[2].is_number_integer())
                continue;
            const int row = i[0].get<int>(), column = i[1].get<int>(), image = i[2].get<int>();
            if (row >= 0 && row < rowCount() && column >= 0 && column < m_columns && image >= 0)
                setImage(row, column, image);
        }
    }
    PutNode();
    return true;
}

RouteLog::LoadStatus RouteLog::load(const QString &path, QString *error)
{
    m_foreign.clear();
    m_own.clear();
    const JsonFile::ReadResult r = JsonFile::read(path);
    if (r.status == JsonFile::Status::Missing) {
        clear();
        return LoadStatus::Missing;
    }
    if (r.ok() && fromJson(r.value)) {
        m_own = path;
        return LoadStatus::Loaded;
    }
    clear();
    m_foreign = path;
    if (error)
        *error = tr("O relatório de rota %1 não está no formato deste programa; ele será guardado com outro nome antes "
                    "de ser gravado.")
                     .arg(QFileInfo(path).fileName());
    return LoadStatus::Foreign;
}

bool RouteLog::save(const QString &path, QString *error, QString *copiedAside)
{
    if (m_foreign.isEmpty() && m_own != path && QFileInfo::exists(path)) {
        // A file that appeared since (or was never loaded): keep it if it is not ours.
        const JsonFile::ReadResult r = JsonFile::read(path);
        // Parsed into a separate log, because fromJson clears the grid it is called on and this
        // one is waiting to be written.
        RouteLog probe;
        if (!r.ok() || !probe.fromJson(r.value))
            m_foreign = path;
    }
    if (!m_foreign.isEmpty() && QFileInfo(m_foreign) == QFileInfo(path) && QFileInfo::exists(path)) {
        QString target = path + QStringLiteral(".bak");
        // Takes the first free name, .bak, then .bak2, .bak3 and so on, so an earlier copy is
        // kept. copyAside is given just the suffix, hence the mid().
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = path + QStringLiteral(".bak") + QString::number(n);
        const QString copied = JsonFile::copyAside(path, target.mid(path.size()), error);
        if (copied.isEmpty())
            return false;
        if (copiedAside)
            *copiedAside = copied;
        m_foreign.clear();
    }
    if (!JsonFile::save(path, toJson(), error))
        return false;
    // From here on the path counts as ours, and later saves to it skip the probe.
    m_own = path;
    return true;
}
