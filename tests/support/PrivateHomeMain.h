#pragma once
// The main() of window tests that run the whole program: the test program gets its own home,
// settings and data folders (nothing of the user's is read or written), and the program's
// questions are answered by one scripted prompter, kept in *prompterOut while the tests run.

#include "platform/core/prompt/Prompter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

template <class Test>
int runInPrivateHome(int argc, char **argv, ScriptedPrompter **prompterOut)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    QApplication app(argc, argv);
    ScriptedPrompter prompter;
    *prompterOut = &prompter;
    Prompter::setInstance(&prompter);
    Test test;
    const int rc = QTest::qExec(&test, argc, argv);
    Prompter::setInstance(nullptr);
    *prompterOut = nullptr;
    return rc;
}
