/*
 * Holds the default shortcut table, swaps keys between its rows and converts it to and from the
 * bytes of its file. The labels, keys and action names are parallel lists, so an entry added,
 * removed or moved in one must be changed in the others and in Count. An edit goes through KeySwap
 * in a fixed order: getEditText, setEditText for each change of the text, then validate, which
 * alone alters the rows.
 */
#include "channels/core/shortcuts/ShortcutList.h"

#include "platform/core/ini/Windows1252.h"

#include <QByteArrayView>

namespace Shortcuts {

QStringList keyList()
{
    return {QStringLiteral("F1"),      QStringLiteral("F2"),      QStringLiteral("F3"),  QStringLiteral("F4"),
            QStringLiteral("F5"),      QStringLiteral("F6"),      QStringLiteral("Alt + R"), QStringLiteral("Alt + E"),
            QStringLiteral("F7"),      QStringLiteral("F8"),      QStringLiteral("F9"),  QStringLiteral("F10"),
            QStringLiteral("F11"),     QStringLiteral("F12"),     QStringLiteral("Alt + F")};
}

QStringList labels()
{
    return {Text::tr("Ajuda"),
            Text::tr("Salvar Todos"),
            Text::tr("Abrir Configuração"),
            Text::tr("Aquisição"),
            Text::tr("Medir, salvar e abrir próximo ponto"),
            Text::tr("Salva Configuração"),
            Text::tr("Rotas"),
            Text::tr("Abrir Rota"),
            Text::tr("Configuração Anterior"),
            Text::tr("Próxima Configuração"),
            Text::tr("Abrir Config. Rota"),
            Text::tr("Abrir Arquivos"),
            Text::tr("Abrir Próximo"),
            Text::tr("Abrir Anterior"),
            Text::tr("Medir e salvar")};
}

QStringList actionNames()
{
    return {QStringLiteral("actAjuda"),          QStringLiteral("actSalvarTodos"),     QStringLiteral("actAbreConfig"),
            QStringLiteral("actAdquire"),        QStringLiteral("actMedirSalvar"),     QStringLiteral("actSalvaConfig"),
            QStringLiteral("actRotas"),          QStringLiteral("actAbrirRota"),       QStringLiteral("actPreviousConfig"),
            QStringLiteral("actNextConfig"),     QStringLiteral("actAbrirConfigRota"), QStringLiteral("actReportRota"),
            QStringLiteral("ActNextMaq"),        QStringLiteral("ActPrevMaq"),         QStringLiteral("actMSN")};
}

Rows defaultRows()
{
    const QStringList l = labels(), k = keyList();
    Rows rows;
    for (int i = 0; i < Count; ++i)
        rows.append({l.at(i), k.at(i)});
    return rows;
}

QString conversionText(const QString &key)
{
    QString t = key;
    t.remove(QLatin1Char(' '));
    return t;
}

// The title takes index 0, so an index found in this list is directly a row number counted from 1.
QStringList keyColumn(const Rows &rows, const QString &title)
{
    QStringList c{title};
    for (const Row &r : rows)
        c << r.key;
    return c;
}

int StringFindFirst(const QString &name, const QStringList &keyColumn)
{
    return StringFindNext(name, keyColumn, 0);
}

int StringFindNext(const QString &name, const QStringList &keyColumn, int start)
{
    if (start < 0 || start >= keyColumn.size())
        return -1;
    for (int i = start; i < keyColumn.size(); ++i)
        if (keyColumn.at(i) == name)
            return i;
    return -1;
}

void KeySwap::getEditText(int row, const Rows &rows)
{
    OldIndex = row;
    OldKey = row >= 1 && row <= rows.size() ? rows.at(row - 1).key : QString();
}

// Runs for each change, so the last text wins: on the way to "F10" the text "F1" finds row 1, then
// "F10" finds row 12 of the default list.
void KeySwap::setEditText(const QString &text, const Rows &rows)
{
    NewKey = text;
    // the title row never takes part in a swap
    const QStringList column = keyColumn(rows, QString());
    NewIndex = StringFindNext(NewKey, column, 1);
    if (NewIndex == OldIndex)
        NewIndex = StringFindNext(NewKey, column, OldIndex);
}

// Editing row 2 from "F2" to "F5" in the default list has OldIndex 2 and NewIndex 5: row 2 gets
// "F5" and row 5 gets "F2". setEditText must have run in the same edit, since NewKey is stored as
// it stands, even when empty.
void KeySwap::validate(Rows &rows)
{
    if (OldIndex >= 1 && OldIndex <= rows.size()) {
        rows[OldIndex - 1].key = NewKey;
        if (NewIndex >= 1 && NewIndex <= rows.size() && NewIndex != OldIndex)
            rows[NewIndex - 1].key = OldKey;
    }
    OldKey.clear();
    NewKey.clear();
    OldIndex = 0;
    NewIndex = 0;
}

QByteArray write(const Rows &rows)
{
    QByteArray out;
    // Nothing is escaped, and read splits at the first "=", so a label must not contain one; a key
    // may.
    for (const Row &r : rows)
        out += Windows1252::encode(QString(r.label + QLatin1Char('=') + r.key)) + "\r\n";
    return out;
}

Rows read(const QByteArray &bytes, Rows rows)
{
    // UTF-8 is tried first because Windows-1252 accepts almost any bytes. The "çã" written by
    // write, E7 E3, is not valid UTF-8 and so takes the second way.
    const QString text = QByteArrayView(bytes).isValidUtf8() ? QString::fromUtf8(bytes) : Windows1252::decode(bytes);
    int row = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (row >= rows.size())
            break;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        rows[row] = {line.left(eq), line.mid(eq + 1)};
        // Only a stored line moves on to the next row; a skipped line does not use one up.
        ++row;
    }
    return rows;
}

} // namespace Shortcuts
