#pragma once

#include <QString>

namespace ashtally {

// Where the program finds the files it reads besides itself: the pictures, the help and the
// language module. In a build tree they stand beside the program; installed, the program is in
// <prefix>/bin and they are in <prefix>/share/ashtally (the build knows the two folders).

// The installed share folder of a program in programFolder, without a closing "/".
QString InstalledDataFolder(const QString& programFolder);

// The file or folder name beside the program when it is there, else the one in the installed
// share folder when that is there, else the one beside the program: the full path, cleaned.
QString ProgramDataPath(const QString& programFolder, const QString& name);

} // namespace ashtally
