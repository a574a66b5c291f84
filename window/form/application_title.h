// The application title, the caption of the message box and the error box. The program
// sets none, so it is derived from the program file's name.
#pragma once

#include <QString>

namespace rootscan {

// The file name without its folder, cut before its first ".", with its first character
// unchanged and every following one in lower case: "/usr/bin/ABC.EXE" gives "Abc".
QString ApplicationTitle(const QString& programFile);

}  // namespace rootscan
