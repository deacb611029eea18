/*
 * Converts the schedule between its JSON file and a vector of rows, and offers those rows to Qt
 * views as an editable table. On disk the rows are stored by column, one array per field, while in
 * memory each row is a struct; load and save cross that border and bring period and weekday texts
 * to their stored form. The model owns the document: accepted edits go through setData, which
 * validates, updates dependent fields, announces the row and clears the saved flag. Rows are known
 * outside by a running id, because their positions shift when rows are removed.
 */
#include "routes/core/scheduler/ScheduleTable.h"

#include "platform/core/json/JsonFile.h"
#include "routes/core/scheduler/ScheduleTime.h"

#include <QCoreApplication>

namespace {


// The position in this list is the key number that textField takes, so both must change together.
// Entry 0 is the boolean column and is handled apart from the text columns 1 to 8.
const char *const kArrayKeys[] = {"Ativo", "Nome", "Periodo", "RPM_Min", "RPM_Max", "Adiar", "Data", "Hora",
                                  "Estimado"};

// Returns a pointer into the row so that one mapping serves both reading and writing. The callers
// dereference it unchecked, which holds as long as they keep to keys 1 to 8.
QString *textField(ScheduleRow &row, int key)
{
    switch (key) {
    case 1: return &row.arquivo;
    case 2: return &row.periodo;
    case 3: return &row.rpmMin;
    case 4: return &row.rpmMax;
    case 5: return &row.adiar;
    case 6: return &row.data;
    case 7: return &row.hora;
    case 8: return &row.estimado;
    default: return nullptr;
    }
}

// Stored form of the period and day texts, whatever language they were written in.
void normalise(ScheduleRow &row)
{
    const Schedule::Period kind = Schedule::periodKind(row.periodo);
    // An unrecognised period text is kept as it is, so a load and save does not lose it.
    if (kind != Schedule::Period::None)
        row.periodo = Schedule::periodText(kind);
    // Only weekly rows hold a weekday name here; in monthly rows the same field is a day number
    // and must not be touched. A name that is not recognised also stays.
    if (kind == Schedule::Period::TodaSemana) {
        if (const int d = Schedule::weekdayNumber(row.data))
            row.data = Schedule::weekdayText(d);
    }
}

// Restarts the countdown from the stored time: "00:05:00" gives 300000 ms, and a text that does
// not parse gives 0. The id is left alone, since callers assign it themselves.
void resetRuntime(ScheduleRow &row)
{
    row.restante = row.hora;
    row.remainingMs = qint64(Schedule::parseHms(row.hora).value_or(0)) * 1000;
    row.lastTarget = QDateTime();
    row.readNow = false;
    row.postponedUntilMs = -1;
}

} // namespace

// Empty, unreadable and "0" all give 0, which invalidSpeedRow takes as no limit set.
int speedLimit(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

namespace ScheduleFile {

Json toJson(const ScheduleDocument &doc)
{
    Json root = Json::object();
    Json email = Json::object();
    email["Usuario"] = JsonFile::fromQString(doc.email.usuario);
    email["Destino"] = JsonFile::fromQString(doc.email.destino);
    email["Porta"] = JsonFile::fromQString(doc.email.porta);
    email["Host"] = JsonFile::fromQString(doc.email.host);
    email["Enviar"] = doc.email.enviar;
    email["Autentica"] = doc.email.autentica;
    email["SalvaSenha"] = doc.email.salvaSenha;
    // The key is written even when the password is not to be stored, then with an empty text.
    email["Senha"] = JsonFile::fromQString(doc.email.salvaSenha ? doc.email.senha : QString());
    if (doc.email.temSeguranca || doc.email.seguranca != SmtpMail::defaultSecurity(doc.email.porta))
        email["Seguranca"] = JsonFile::fromQString(SmtpMail::securityWord(doc.email.seguranca));
    root["Email"] = std::move(email);

    Json fonte = Json::object();
    fonte["Name"] = JsonFile::fromQString(doc.fonteName);
    fonte["Size"] = doc.fonteSize;
    root["Fonte"] = std::move(fonte);

    Json config = Json::object();
    Json ativo = Json::array();
    for (const ScheduleRow &r : doc.rows)
        ativo.push_back(r.ativo);
    config["Ativo"] = std::move(ativo);
    // Row i sits at index i of every array, so each column must get exactly one entry per row, in
    // the same order as Ativo above.
    for (int key = 1; key < 9; ++key) {
        Json column = Json::array();
        for (const ScheduleRow &r : doc.rows) {
            // The document is const and stays as the user sees it; only the copy is brought to
            // stored form.
            ScheduleRow copy = r;
            normalise(copy);
            column.push_back(JsonFile::fromQString(*textField(copy, key)));
        }
        config[kArrayKeys[key]] = std::move(column);
    }
    root["Config"] = std::move(config);
    return root;
}

ScheduleDocument fromJson(const Json &json)
{
    ScheduleDocument doc;
    const Json *email = JsonFile::member(json, "Email");
    if (email && email->is_object()) {
        doc.email.usuario = JsonFile::str(*email, "Usuario");
        // Must be read before Senha: when it is false, a password found in the file is dropped.
        doc.email.salvaSenha = JsonFile::boolean(*email, "SalvaSenha", doc.email.salvaSenha);
        doc.email.senha = doc.email.salvaSenha ? JsonFile::str(*email, "Senha") : QString();
        doc.email.destino = JsonFile::str(*email, "Destino");
        doc.email.porta = JsonFile::str(*email, "Porta");
        doc.email.host = JsonFile::str(*email, "Host");
        doc.email.autentica = JsonFile::boolean(*email, "Autentica", doc.email.autentica);
        const Json *seguranca = JsonFile::member(*email, "Seguranca");
        doc.email.temSeguranca = seguranca != nullptr;
        // Without the key the choice follows from the port, so Porta has to be read before this
        // point.
        doc.email.seguranca = seguranca ? SmtpMail::securityFromWord(JsonFile::toQString(*seguranca))
                                        : SmtpMail::defaultSecurity(doc.email.porta);
        doc.email.enviar = JsonFile::boolean(*email, "Enviar", doc.email.enviar);
    }
    const Json *fonte = JsonFile::member(json, "Fonte");
    if (fonte && fonte->is_object()) {
        doc.fonteName = JsonFile::str(*fonte, "Name", doc.fonteName);
        const int size = JsonFile::integer(*fonte, "Size", doc.fonteSize);
        // Sizes outside 1..199 are ignored and the default stays.
        if (size > 0 && size < 200)
            doc.fonteSize = size;
    }
    const Json *config = JsonFile::member(json, "Config");
    if (config && config->is_object()) {
        // This array alone decides how many rows exist. Without it there are none, and the other
        // columns have nothing to fill.
        const Json *ativo = JsonFile::member(*config, "Ativo");
        if (ativo && ativo->is_array()) {
            for (const Json &v : *ativo) {
                ScheduleRow row;
                // Clears the defaults a new row starts with, so that a column absent from the file
                // ends up empty and does not look like "Intervalo" or "00:05:00".
                row.periodo.clear();
                row.adiar.clear();
                row.hora.clear();
                // Numbers are accepted too, any value but 0 meaning true; other types count as
                // false.
                row.ativo = v.is_boolean() ? v.get<bool>() : (v.is_number() && v.get<double>() != 0.0);
                doc.rows.push_back(std::move(row));
            }
        }
        for (int key = 1; key < 9; ++key) {
            const Json *column = JsonFile::member(*config, kArrayKeys[key]);
            if (!column || !column->is_array())
                continue;
            // Stops at the shorter side. With 3 rows, a column of 5 loses its last two entries,
            // and a column of 2 leaves the third row's field empty.
            for (std::size_t i = 0; i < column->size() && i < doc.rows.size(); ++i)
                *textField(doc.rows[i], key) = JsonFile::toQString((*column)[i]);
        }
    }
    // Has to wait until all columns are in, because the period decides how the day text is
    // treated.
    for (ScheduleRow &row : doc.rows)
        normalise(row);
    return doc;
}

bool load(const QString &path, ScheduleDocument *doc, QString *error)
{
    const JsonFile::ReadResult r = JsonFile::read(path);
    if (!r.ok()) {
        if (error)
            *error = r.error;
        return false;
    }
    *doc = fromJson(r.value);
    return true;
}

bool save(const QString &path, const ScheduleDocument &doc, QString *error)
{
    // Must agree with the condition under which toJson writes Senha, or a password could land in a
    // file with default permissions.
    const bool secret = doc.email.salvaSenha && !doc.email.senha.isEmpty();
    return JsonFile::save(path, toJson(doc), error, secret ? JsonFile::Access::OwnerOnly : JsonFile::Access::Default);
}

int invalidSpeedRow(const std::vector<ScheduleRow> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int lo = speedLimit(rows[i].rpmMin);
        const int hi = speedLimit(rows[i].rpmMax);
        // Equal limits are refused as well: 1200 and 1200 is reported, while 1200 with an empty
        // upper limit passes.
        if (lo > 0 && hi > 0 && hi <= lo)
            return int(i);
    }
    return -1;
}

} // namespace ScheduleFile

// ---------------------------------------------------------------------------------------------

ScheduleModel::ScheduleModel(QObject *parent) : QAbstractTableModel(parent)
{
    // The table starts with one row, as views and removeRow expect at least one. Its postponement
    // is 00:00:00, unlike the 00:05:00 of rows added later.
    ScheduleRow row;
    row.adiar = QStringLiteral("00:00:00");
    row.id = m_nextId++;
    m_doc.rows.push_back(row);
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children; Qt expects 0 for them.
    return parent.isValid() ? 0 : int(m_doc.rows.size());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const ScheduleRow &r = m_doc.rows[std::size_t(index.row())];
    // The first column is a check box only, so it answers no text role.
    if (index.column() == ColAtivo) {
        if (role == Qt::CheckStateRole)
            return r.ativo ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    switch (index.column()) {
    case ColArquivo: return r.arquivo;
    case ColPeriodo: {
        const Schedule::Period kind = Schedule::periodKind(r.periodo);
        // Shows the translated name while the row keeps its stored text; an unknown period is
        // shown as written.
        return kind == Schedule::Period::None ? r.periodo : Schedule::periodDisplay(kind);
    }
    case ColRpmMin: return r.rpmMin;
    case ColRpmMax: return r.rpmMax;
    case ColAdiar: return r.adiar;
    case ColData: {
        if (Schedule::periodKind(r.periodo) == Schedule::Period::TodaSemana) {
            if (const int d = Schedule::weekdayNumber(r.data))
                return Schedule::weekdayDisplay(d);
        }
        return r.data;
    }
    case ColHora: return r.hora;
    case ColRestante: return r.restante;
    case ColEstimado: return r.estimado;
    default: return QVariant();
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case ColAtivo: return tr("Ativo");
    case ColArquivo: return tr("Arquivo");
    case ColPeriodo: return tr("Período");
    case ColRpmMin: return tr("RPM Mín.");
    case ColRpmMax: return tr("RPM Máx.");
    case ColAdiar: return tr("Adiar");
    case ColData: return tr("Data");
    case ColHora: return tr("Hora");
    case ColRestante: return tr("Restante");
    case ColEstimado: return tr("Estimado");
    default: return QVariant();
    }
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (index.column()) {
    case ColAtivo: return f | Qt::ItemIsUserCheckable;
    case ColPeriodo:
    case ColRpmMin:
    case ColRpmMax:
    case ColAdiar:
    case ColHora: return f | Qt::ItemIsEditable;
    case ColData: {
        const Schedule::Period kind = Schedule::periodKind(m_doc.rows[std::size_t(index.row())].periodo);
        // Interval and daily rows have no day to choose, so their cell is read-only; setData
        // refuses them too.
        return kind == Schedule::Period::TodaSemana || kind == Schedule::Period::TodoMes ? f | Qt::ItemIsEditable : f;
    }
    default: return f;
    }
}

bool ScheduleModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Each refusal below returns before anything is written, so a rejected edit leaves the row
    // unchanged and sends no signal.
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    ScheduleRow &r = m_doc.rows[std::size_t(index.row())];
    const QString text = value.toString().trimmed();
    switch (index.column()) {
    case ColAtivo:
        if (role != Qt::CheckStateRole)
            return false;
        r.ativo = value.toInt() == Qt::Checked;
        break;
    case ColPeriodo: {
        const Schedule::Period kind = Schedule::periodKind(text);
        if (kind == Schedule::Period::None)
            return false;
        r.periodo = Schedule::periodText(kind);
        // Gives the new period a usable starting value: daily rows begin at midnight, weekly ones
        // on weekday 2 (Segunda), monthly ones on day 1. An interval row restarts its countdown
        // from the full time.
        switch (kind) {
        case Schedule::Period::Intervalo:
            r.restante = r.hora;
            r.remainingMs = qint64(Schedule::parseHms(r.hora).value_or(0)) * 1000;
            break;
        case Schedule::Period::TodoDia: r.hora = QStringLiteral("00:00:00"); break;
        case Schedule::Period::TodaSemana: r.data = Schedule::weekdayText(2); break;
        case Schedule::Period::TodoMes: r.data = QStringLiteral("1"); break;
        case Schedule::Period::None: break;
        }
        // The remembered target belonged to the old period and would otherwise be compared with
        // targets of the new one.
        r.lastTarget = QDateTime();
        break;
    }
    case ColRpmMin:
    case ColRpmMax: {
        bool ok = false;
        const int v = text.toInt(&ok);
        // An empty text is valid and removes the limit.
        if (!text.isEmpty() && (!ok || v < 0))
            return false;
        (index.column() == ColRpmMin ? r.rpmMin : r.rpmMax) = text;
        break;
    }
    case ColAdiar:
    case ColHora: {
        const auto secs = Schedule::parseHms(text);
        if (!secs)
            return false;
        // Rewrites the input in two-digit form, so "1:2:3" is stored as "01:02:03".
        const QString hms = Schedule::formatHms(*secs);
        if (index.column() == ColAdiar) {
            r.adiar = hms;
        } else {
            r.hora = hms;
            r.lastTarget = QDateTime();
            // Only interval rows count down from this time. For the others rowEdited, sent below,
            // tells listeners to work out the remaining time.
            if (Schedule::periodKind(r.periodo) == Schedule::Period::Intervalo) {
                r.restante = hms;
                r.remainingMs = qint64(*secs) * 1000;
            }
        }
        break;
    }
    case ColData: {
        const Schedule::Period kind = Schedule::periodKind(r.periodo);
        if (kind == Schedule::Period::TodaSemana) {
            const int d = Schedule::weekdayNumber(text);
            if (!d)
                return false;
            r.data = Schedule::weekdayText(d);
        } else if (kind == Schedule::Period::TodoMes) {
            bool ok = false;
            const int d = text.toInt(&ok);
            if (!ok || d < 1 || d > 30)
                return false;
            r.data = QString::number(d);
        } else {
            return false;
        }
        r.lastTarget = QDateTime();
        break;
    }
    default: return false;
    }
    changed(index.row());
    emit rowEdited(index.row());
    return true;
}

void ScheduleModel::setDocument(ScheduleDocument doc)
{
    beginResetModel();
    m_doc = std::move(doc);
    // Comes before the loop so that the substitute row also gets an id and its run-time state.
    if (m_doc.rows.empty()) {
        ScheduleRow row;
        row.adiar = QStringLiteral("00:00:00");
        m_doc.rows.push_back(row);
    }
    for (ScheduleRow &r : m_doc.rows) {
        // The counter is not reset for a new document, so an id kept from the previous one matches
        // no row here.
        r.id = m_nextId++;
        resetRuntime(r);
    }
    endResetModel();
    // Loading is not an edit, whatever the flag was before.
    setSalvou(true);
}

// Neither marks the document as changed nor notifies views; a caller that wants the change saved
// calls setSalvou(false).
void ScheduleModel::setFont(const QString &name, int size)
{
    m_doc.fonteName = name;
    m_doc.fonteSize = size;
}

// Returns null for an unknown id. The pointer goes into the vector and is good only until rows are
// added, removed or replaced, so keep the id and look it up again.
const ScheduleRow *ScheduleModel::rowById(int id) const
{
    for (const ScheduleRow &r : m_doc.rows) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

ScheduleRow *ScheduleModel::rowById(int id)
{
    // Reuses the const search; casting the result back is allowed because this object is not const
    // here.
    return const_cast<ScheduleRow *>(std::as_const(*this).rowById(id));
}

int ScheduleModel::addRow()
{
    const int n = rowCount();
    // Qt needs the range announced before the vector changes and closed after it; the new row goes
    // at position n, the old row count.
    beginInsertRows(QModelIndex(), n, n);
    ScheduleRow row;
    row.id = m_nextId++;
    m_doc.rows.push_back(row);
    endInsertRows();
    setSalvou(false);
    return n;
}

void ScheduleModel::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // The table must not become empty, so the last row loses just its file and estimate and keeps
    // period, times and limits.
    if (rowCount() == 1) {
        m_doc.rows[0].arquivo.clear();
        m_doc.rows[0].estimado.clear();
        changed(0);
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_doc.rows.erase(m_doc.rows.begin() + row);
    endRemoveRows();
    setSalvou(false);
}

// Case is ignored, so two spellings of one path count as the same file. The default exceptRow of
// -1 leaves no row out, and an empty path matches a row without a file.
bool ScheduleModel::holdsFile(const QString &relativePath, int exceptRow) const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (i != exceptRow && m_doc.rows[std::size_t(i)].arquivo.compare(relativePath, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool ScheduleModel::setRowFile(int row, const QString &relativePath, const QString &estimate)
{
    // The row itself is searched as well, so giving it the file it already has returns false and
    // changes nothing.
    if (row < 0 || row >= rowCount() || holdsFile(relativePath))
        return false;
    m_doc.rows[std::size_t(row)].arquivo = relativePath;
    m_doc.rows[std::size_t(row)].estimado = estimate;
    changed(row);
    return true;
}

void ScheduleModel::refreshRestante(int row)
{
    // Touches one cell and leaves the saved flag alone, because the remaining time is not stored
    // and ticking must not make the document look edited.
    const QModelIndex i = index(row, ColRestante);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ScheduleModel::setSalvou(bool saved)
{
    // Signals only real changes, so repeated edits do not flood listeners.
    if (m_salvou == saved)
        return;
    m_salvou = saved;
    emit salvouChanged(saved);
}

void ScheduleModel::changed(int row)
{
    // Announces the whole row because one edit can alter other cells: a new period may also change
    // day, time and remaining time.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    setSalvou(false);
}
