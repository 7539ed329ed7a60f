// The program's command line: --help, --version, and Qt's own options
// (-platform, -style …), which QApplication takes out itself.
#pragma once

#include <QString>
#include <QStringList>

namespace kegelhatz {

// True when the arguments (with the program's name first) only start the
// game: nothing but Qt's own options. Needs no application object, so the
// common case costs the start nothing.
bool nurSpielen(const QStringList& argumente);

struct Antwort {
    int rueckgabe = 0;  // 0 for help and version, 2 for a wrong argument
    QString ausgabe;    // for standard output
    QString fehler;     // one line for standard error
};

// The answer to any other command line: the help, the version or what is
// wrong, in German. Needs a QCoreApplication; no display.
Antwort beantworte(const QStringList& argumente);

}  // namespace kegelhatz
