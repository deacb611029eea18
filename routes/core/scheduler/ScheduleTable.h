#pragma once
// The schedule table: one row per configuration or route with its period, speed window and
// postponement, the e-mail settings and the table font, and the .zunosch file that stores them.

#include "platform/core/json/JsonFwd.h"
#include "routes/core/scheduler/SmtpMail.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

struct ScheduleRow
{
    // Stored columns (texts as shown in the grid; period and weekday in their stored form).
    bool ativo = false;
    QString arquivo;     // relative to the base folder
    QString periodo = QStringLiteral("Intervalo");
    QString rpmMin;
    QString rpmMax;
    QString adiar = QStringLiteral("00:05:00");
    QString data;
    QString hora = QStringLiteral("00:00:00");
    QString estimado;

    // Run-time state, not stored.
    QString restante = QStringLiteral("00:00:00");
    int id = 0;                   // stable identity of the row while the program runs
    qint64 remainingMs = 0;       // interval rows: running time left
    QDateTime lastTarget;         // the last target that made the row due (naive local time)
    bool readNow = false;         // due at the next tick whatever its period
    qint64 postponedUntilMs = -1; // steady time when a postponed row comes due again (-1 none)
};

struct ScheduleEmail
{
    QString usuario, destino, porta, host, senha;
    bool enviar = false;
    bool autentica = true;
    bool salvaSenha = true;
    // "Seguranca": written when the file had it or when the choice differs from what its absence
    // means for the port (so files of earlier versions are rewritten unchanged).
    SmtpMail::Security seguranca = SmtpMail::Security::StartTlsRequired;
    bool temSeguranca = false;
};

struct ScheduleDocument
{
    ScheduleEmail email;
    QString fonteName = QStringLiteral("Arial");
    int fonteSize = 10;
    std::vector<ScheduleRow> rows;
};

namespace ScheduleFile {

// The document as the file stores it (Portuguese period and weekday texts; the password only
// when it is to be stored).
Json toJson(const ScheduleDocument &doc);
// Every key in its own guarded step: a missing or damaged key leaves its default; a missing
// array leaves its column empty. Period and weekday texts of any interface language are taken.
ScheduleDocument fromJson(const Json &json);

// False with a message when the file cannot be read or parsed (the document is then unchanged).
bool load(const QString &path, ScheduleDocument *doc, QString *error);
// Atomic; owner-only permissions when a password is written.
[[nodiscard]] bool save(const QString &path, const ScheduleDocument &doc, QString *error);

// The first data row (0-based) whose speed limits cannot both hold (both above 0 and the upper
// one not above the lower one); -1 when every row can be saved.
int invalidSpeedRow(const std::vector<ScheduleRow> &rows);

} // namespace ScheduleFile

// Whole number of a limit text; 0 when unreadable.
int speedLimit(const QString &text);

// The table as the grid shows it: ten columns, row 0 of the grid is the header.
class ScheduleModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColAtivo, ColArquivo, ColPeriodo, ColRpmMin, ColRpmMax, ColAdiar, ColData, ColHora,
                  ColRestante, ColEstimado, ColumnCount };

    explicit ScheduleModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Edits as the grid's editors make them; runs the follow-ups of a changed period or interval.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The whole document (rows and settings); the table always keeps one data row.
    const ScheduleDocument &document() const { return m_doc; }
    void setDocument(ScheduleDocument doc);   // a loaded file: saved state, "Restante" := "Hora"
    ScheduleEmail &email() { return m_doc.email; }
    void setFont(const QString &name, int size);

    std::vector<ScheduleRow> &rows() { return m_doc.rows; }
    const std::vector<ScheduleRow> &rows() const { return m_doc.rows; }
    const ScheduleRow *rowById(int id) const;
    ScheduleRow *rowById(int id);

    // "Adicionar" / "Remover" (the last row is only emptied).
    int addRow();
    void removeRow(int row);
    // Sets the file of a row and its estimate; false when another row already holds it.
    bool setRowFile(int row, const QString &relativePath, const QString &estimate);
    bool holdsFile(const QString &relativePath, int exceptRow = -1) const;

    // Row's "Restante" changed by the engine.
    void refreshRestante(int row);

    bool salvou() const { return m_salvou; }
    void setSalvou(bool saved);

signals:
    void salvouChanged(bool saved);
    // A user's edit of a row (its remaining time needs recomputing).
    void rowEdited(int row);

private:
    void changed(int row);
    int m_nextId = 1;
    bool m_salvou = true;
    ScheduleDocument m_doc;
};
