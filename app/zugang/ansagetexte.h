// What the screen reader says as play goes on, unasked: each throw with its
// move and knock-out, a turn that passes without a move, whose turn it is,
// each finisher, and the results when the statistics window opens. Short
// lines: Orca speaks them one after another and a key press drops the rest.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "ansage.h"
#include "spiel.h"

namespace kegelhatz {

namespace ansagetext {

// A move in the running words of an announcement, shorter than a choice's
// options (the field numbers without "Feld" on the track): "Kegel 2 von 5
// auf 11", "Kegel 1 aus dem Haus auf Feld 11", "Kegel 3 von 38 ins Ziel auf
// Platz 2", "Kegel 3 im Ziel von Platz 1 auf Platz 3"; `weiter` (the same
// piece moved just before) leaves out "Kegel 3". A knock-out follows:
// ", wirft GELB raus".
QString gezogen(const Spiel& s, const Zug& z, bool weiter = false);
// One throw as a turn's announcement says it, without the thrower: "5,
// Kegel 2 von 5 auf 11", "4, kein Zug möglich", "3, dreimal keine Sechs",
// "6, nicht setzbar"; `weiter` as for gezogen.
QString wurf(const Spiel& s, const Wurfbericht& b, bool weiter = false);
// "Am Zug: Anna (Rot)."
QString amZug(const Spiel& s, uint8_t p);
// "Anna (Rot) ist fertig, Platz 1."
QString fertig(const Spiel& s, uint8_t p);
// The statistics for the seats that played: "Spielende. Platz 1: Anna
// (Rot). Platz 2: Gelb. Anna (Rot): Gegner raus 3, selbst raus 1, Sechser
// 4. …", then `verlauf`, the window's line on the throws.
QString ergebnis(const std::array<TStatistik, spielerzahl + 1>& stat, const QString& verlauf);

}  // namespace ansagetext

// Says what the reports of the game bring, once each. A throw made by
// hand is said at once, shortly and without its thrower when that is the
// player whose turn was just said; a turn the timer plays (the computer on
// "halb", every seat on "voll") is gathered, sixes included, and said as one
// utterance when the turn passes, a choice is due or a box opens. The
// finisher's provisional report and its final one share their number: its
// facts are said once. Nothing is said about a game that has ended.
class Ansager {
public:
    Ansager(const Spiel& spiel, Ansage& ansage) : spiel_(spiel), ansage_(ansage) {}

    // A new game: nothing of the last one is said any more.
    void neu();
    // What a throw, a choice or the start of a game brought.
    void bericht(const Wurfbericht& b);
    // A box the report did not bring is about to open: what is due is said
    // before it.
    void vorMeldung();

private:
    // The gathered turn goes out now, led by its thrower.
    void rundeSagen();
    QString wer(uint8_t p) const;

    const Spiel& spiel_;
    Ansage& ansage_;
    // The player whose turn was last said (or who began).
    uint8_t gemeldet_ = 0;
    // The number of the last report: a finisher's final report, which
    // shares it with the provisional one, must not say its facts again.
    uint32_t lauf_ = 0;
    // A turn the timer plays, gathered: its thrower, its throws in words,
    // and the piece the last of them moved.
    uint8_t rundeVon_ = 0;
    QStringList runde_;
    uint8_t letzteFigur_ = 0;
};

}  // namespace kegelhatz
