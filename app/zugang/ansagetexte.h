// What the screen reader says as play goes on, unasked: each throw, each
// move and knock-out, a turn that passes without a move, whose turn it is,
// each finisher, and the results when the statistics window opens. Short
// lines: Orca speaks them one after another and a key press drops the rest.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

#include "ansage.h"
#include "spiel.h"

namespace kegelhatz {

namespace ansagetext {

// "Anna (Rot) würfelt 5."
QString gewuerfelt(const Spiel& s, uint8_t p, int t);
// "Kegel 2 von Feld 5 auf Feld 11.", "Kegel 1 aus dem Haus auf Feld 11.",
// "Kegel 3 von Feld 38 ins Ziel auf Platz 2.", "Kegel 3 im Ziel von Platz 1
// auf Platz 3."
QString gezogen(const Zug& z);
// "Anna (Rot) wirft Bert (Gelb) auf Feld 11 raus." for a move that knocks
// out; empty otherwise.
QString rausgeworfen(const Spiel& s, const Zug& z);
// The turn passes without a move: "Dreimal keine Sechs." after the third
// try, else "Kein Zug möglich."
QString keinZug(int versuche);
// "Am Zug: Anna (Rot)."
QString amZug(const Spiel& s, uint8_t p);
// "Anna (Rot) ist fertig, Platz 1."
QString fertig(const Spiel& s, uint8_t p);
// The statistics for the seats that played: "Spielende. Platz 1: Anna
// (Rot). Platz 2: Gelb. Anna (Rot): Gegner raus 3, selbst raus 1, Sechser
// 4. …", then `verlauf`, the window's line on the throws.
QString ergebnis(const std::array<TStatistik, spielerzahl + 1>& stat, const QString& verlauf);

}  // namespace ansagetext

// Turns what the game shows into lines for the announcer, as it happens.
// A throw the player made by hand and everything that follows it, a
// knock-out, a finisher and a turn that a human must now throw for are said
// at once; the automatic play of the timer (the computer in "halb", every
// seat in "voll") is running play: said when speech has caught up, replaced
// by the next throw when it has not.
class Ansager {
public:
    Ansager(const Spiel& spiel, Ansage& ansage) : spiel_(spiel), ansage_(ansage) {}

    // A new game: nothing said about the last one counts.
    void neu();
    // The window's hooks, in the order the game calls them.
    void wurf(int t);
    // The hint under the die as it is shown ("Nicht setzbar!"). The hints
    // of a choice and of a move are said in other words (the options, the
    // move), which the game's state tells apart, not the caption.
    void hinweis(std::string_view text);
    void zug(const Zug& z);
    void amZug();
    // The throw or choice has been handled: a turn that passed without a
    // move is said, and then whose turn it is.
    void bericht(const Wurfbericht& b);
    // A message box is about to open: what is due is said before it, and a
    // player who has just finished is named.
    void vorMeldung();

private:
    // Lines of a throw the timer made are running play.
    Ansage::Rang rang() const;
    // Whose turn it is (the turn display's player), unless already said.
    void amZugSagen();

    const Spiel& spiel_;
    Ansage& ansage_;
    // The player whose turn was last said.
    uint8_t gemeldet_ = 0;
    // The throw being handled: made by the timer, moved a piece.
    bool wurfOffen_ = false;
    bool automatisch_ = false;
    bool gezogen_ = false;
    std::array<bool, spielerzahl + 1> fertigGesagt_{};
};

}  // namespace kegelhatz
