#pragma once
// The program's version text (major.minor.release).

#include "shell/core/ShellText.h"

#ifndef ZUNO_FILE_VERSION
#define ZUNO_FILE_VERSION "0.0.0.0"
#endif

inline QString VersaoPrograma()
{
    return ShellText::versaoPrograma(QStringLiteral(ZUNO_FILE_VERSION));
}
