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

// The German message for a window system that could not be opened: the one
// the arguments or QT_QPA_PLATFORM asked for (empty: Qt's choice), what Qt
// said it has (empty: unknown) and the display variables as they are set.
QString fenstersystemFehlt(const QString& gewaehlt, const QStringList& vorhanden);

}  // namespace kegelhatz
