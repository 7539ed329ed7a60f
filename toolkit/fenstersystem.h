// The program's start on a window system. Without one Qt says so in English
// and aborts; players get a German message and an exit status instead.
#pragma once

#include <QStringList>

namespace kegelhatz {

// The exit status when no window system can be opened.
inline constexpr int ohneFenstersystem = 3;

// Watches the making of the application object: kept from before it is made
// until geschafft(), a failure to open the window system ends the program
// with a German message on standard error and exit status ohneFenstersystem.
// Qt's messages meanwhile are held back and passed on once it has opened.
class Fensterstart {
public:
    // The program's arguments before Qt takes its own out (for -platform).
    explicit Fensterstart(const QStringList& argumente);
    ~Fensterstart();
    Fensterstart(const Fensterstart&) = delete;
    Fensterstart& operator=(const Fensterstart&) = delete;

    void geschafft();
};

}  // namespace kegelhatz
