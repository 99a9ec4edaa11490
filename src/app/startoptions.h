#pragma once

#include <QStringList>

namespace ashtally {

// What the command line asks of a start. The program has one option of its own, the quiet start
// of the autostart entry ("--minimized"). Qt's own options are the application object's, and an
// option the program does not know is passed over: a desktop or an older entry that adds one
// must not keep the program from starting.
struct StartOptions {
    bool Quietly = false;
};

// Reads the arguments as QCoreApplication::arguments() gives them, the program's name first.
StartOptions ReadStartOptions(const QStringList& arguments);

} // namespace ashtally
