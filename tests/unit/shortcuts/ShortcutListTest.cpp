// The shortcut editor's list: the key swap, the row search, and "Teclas.cfg" read and written.

#include "channels/core/shortcuts/ShortcutList.h"
#include "platform/core/ini/Windows1252.h"

#include <gtest/gtest.h>

using namespace Shortcuts;


TEST(ShortcutSwap, Table)
{
    struct Case
    {
        const char *name;
        int row;                 // edited row (1..15)
        std::vector<QString> typed;   // texts the editor passes through
        std::vector<std::pair<int, QString>> expect;   // rows and keys afterwards
    };
    const std::vector<Case> cases = {
        {"F5 for row 1 swaps with row 5", 1, {"F", "F5"}, {{1, "F5"}, {5, "F1"}}},
        {"row 3 takes row 9's key", 3, {"F7"}, {{3, "F7"}, {9, "F3"}}},
        {"the same key again changes nothing", 4, {"F4"}, {{4, "F4"}}},
        {"a key no row holds changes only the edited row", 2, {"Ctrl + K"}, {{2, "Ctrl + K"}, {1, "F1"}, {3, "F3"}}},
        {"an Alt entry", 15, {"Alt + R"}, {{15, "Alt + R"}, {7, "Alt + F"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows = defaultRows();
        KeySwap s;
        s.getEditText(c.row, rows);
        EXPECT_EQ(s.OldKey, rows[c.row - 1].key);
        for (const QString &t : c.typed)
            s.setEditText(t, rows);
        s.validate(rows);
        for (const auto &[row, key] : c.expect)
            EXPECT_EQ(rows[row - 1].key, key) << row;
        // every other row is untouched, and the fields are reset
        int changed = 0;
        const Rows before = defaultRows();
        for (int i = 0; i < Count; ++i)
            changed += rows[i].key != before[i].key;
        EXPECT_LE(changed, 2);
        EXPECT_TRUE(s.OldKey.isEmpty() && s.NewKey.isEmpty());
        EXPECT_EQ(s.OldIndex, 0);
        EXPECT_EQ(s.NewIndex, 0);
    }
}

TEST(ShortcutSwap, FindRows)
{
    const QStringList column = keyColumn(defaultRows(), "Tecla");
    EXPECT_EQ(StringFindFirst("Tecla", column), 0);   // counts from the title row
    EXPECT_EQ(StringFindFirst("F1", column), 1);
    EXPECT_EQ(StringFindFirst("Alt + F", column), 15);
    EXPECT_EQ(StringFindFirst("f1", column), -1);     // exact
    EXPECT_EQ(StringFindNext("F5", column, 5), 5);    // the start row included
    EXPECT_EQ(StringFindNext("F5", column, 6), -1);
    EXPECT_EQ(StringFindNext("F5", column, 16), -1);  // beyond the last row
    EXPECT_EQ(StringFindNext("F5", column, -1), -1);
}

TEST(ShortcutFile, WrittenAndReadBack)
{
    const Rows rows = defaultRows();
    const QByteArray bytes = write(rows);
    EXPECT_TRUE(bytes.startsWith("Ajuda=F1\r\nSalvar Todos=F2\r\nAbrir Configura\xe7\xe3o=F3\r\n"));
    EXPECT_TRUE(bytes.endsWith("Medir e salvar=Alt + F\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), Count);
    EXPECT_EQ(read(bytes, Rows(Count, Row{})), rows);
    // the same text as UTF-8
    EXPECT_EQ(read(QString::fromLatin1(bytes).toUtf8(), Rows(Count, Row{})), rows);
}

TEST(ShortcutFile, HandEditedFiles)
{
    // shorter than the list, with a line without "=", LF only: missing rows keep theirs
    const Rows a = read("Help=F9\nno separator here\nSave=Alt + E\n", defaultRows());
    EXPECT_EQ(a[0], (Row{"Help", "F9"}));
    EXPECT_EQ(a[1], (Row{"Save", "Alt + E"}));
    EXPECT_EQ(a[2], defaultRows()[2]);
    EXPECT_EQ(a[14], defaultRows()[14]);
    // longer: the surplus lines are ignored; an "=" in a key stays in it
    QByteArray longer;
    for (int i = 0; i < 20; ++i)
        longer += "L" + QByteArray::number(i) + "=F" + QByteArray::number(i) + "=x\r\n";
    const Rows b = read(longer, defaultRows());
    EXPECT_EQ(b.size(), Count);
    EXPECT_EQ(b[14], (Row{"L14", "F14=x"}));
    EXPECT_EQ(read("", defaultRows()), defaultRows());
}

TEST(ShortcutFile, ConversionTextDropsBlanks)
{
    EXPECT_EQ(conversionText("Alt + R"), "Alt+R");
    EXPECT_EQ(conversionText("F10"), "F10");
    EXPECT_EQ(actionNames().size(), Count);
    EXPECT_EQ(keyList().size(), Count);
    EXPECT_EQ(labels().size(), Count);
}
