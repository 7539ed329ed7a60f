// The atoms of everything the program says: a seat, a place, a move, a
// capture, a throw, whose turn, a finishing place, a list, and the marks
// that join them. The board's words, the options, the announcements and the
// answers to the question keys are put together from these, so each fact is
// worded, and punctuated, here alone. Nothing here reads a game: the facts
// come in as numbers and names.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>

#include "brett.h"

namespace kegelhatz::worte {

// --- seats ---

// Whether p names a seat (1..4).
bool istSitz(int p);
// "Rot", "Gelb", "Grün", "Blau"; empty for anything but a seat.
QString farbe(uint8_t p);
// Seat p's name as spoken, without the marks that isolate it on the screen:
// "Anna", "ROT"; the colour alone for an empty or blank name.
QString sitz(const std::string& name, uint8_t p);
// The seats' spoken names by seat number (index 0 stays empty).
using Namen = std::array<QString, spielerzahl + 1>;
// Every seat's spoken name among the names as typed (by seat number, index
// 0 unused), `dabei` the seats in the game: the colour follows a name only
// where another seat in the game has the same one, case ignored ("Anna
// Rot" and "anna Gelb"); a name that is its seat's colour says it already.
Namen sitze(const std::array<std::string, spielerzahl + 1>& namen, const std::array<bool, spielerzahl + 1>& dabei);

// --- joining ---
// Spoken lines are joined by commas and full stops alone: a voice reads a
// colon, a semicolon or a parenthesis as a word.

// "1", "1 und 2", "1, 2 und 4".
QString aufzaehlung(const QStringList& teile);
// A sentence: "… ." (nothing for nothing).
QString satz(const QString& t);
// Parts that each say a thing of their own, a sentence each: "… . …"
// (the last one's full stop is the caller's, as for one sentence).
QString glieder(const QStringList& teile);
// What a phrase adds to the one before it: ", …".
QString zusatz(const QString& t);
// A subject and what is said of it, the subject a sentence of its own:
// "Anna. …".
QString ueber(const QString& wer, const QString& was);
// A line that heads the lines after it, a sentence: "Wähle einen Kegel."
QString kopf(const QString& t);
// Things of one kind in a row: "…, …".
QString reihe(const QStringList& teile);
// Sentences one after another: "… . … .".
QString saetze(const QStringList& teile);
// A phrase that begins a sentence, its first letter upper case: "Im Ziel
// auf Platz 2".
QString anfang(const QString& t);

// --- places (numbered as in brett.h) ---

// "Feld 12", "Platz 3" for a home slot, "im Haus".
QString ort(int platz);
// Where a piece stands: "auf Feld 12", "im Ziel auf Platz 3", "im Haus".
QString steht(int platz);
// Several home slots taken, by their numbers: "im Ziel auf Platz 2 und 4".
QString imZiel(const QStringList& plaetze);

// --- pieces and moves ---

// "Kegel 2"; "Kegel 1 und 3" for several.
QString kegel(uint8_t k);
QString kegel(const QStringList& ks);
// How much a move says of itself.
enum class Zugform {
    // Both places by their words: "2 von Feld 12 auf Feld 17".
    voll,
    // The track's fields without the word "Feld", the place left kept, as
    // an option tells pieces apart: "2 von 12 auf 17".
    zahlen,
    // As a move is announced with its throw as it happens: without the
    // place it leaves (the throw's steps before the one it reaches), the
    // fields as numbers: "2 auf 17".
    knapp,
};
// Piece k's move from place `von` to place `nach`, without "Kegel": "2 aus
// dem Haus auf Feld 40", "2 von Feld 12 auf Feld 17", "2 von Feld 38 ins
// Ziel auf Platz 3", "2 im Ziel von Platz 1 auf Platz 3"; `zahlen` "2 aus
// dem Haus auf 40", "2 von 12 auf 17", "2 von 38 ins Ziel auf Platz 3";
// `knapp` "2 auf 17", "2 aus dem Haus auf 40", "2 ins Ziel auf Platz 3", "2
// im Ziel auf Platz 3", and k 0 for the piece just named ("auf 17").
QString zug(uint8_t k, int von, int nach, Zugform form = Zugform::voll);
// The capture that follows a move: ", wirft GELB raus".
QString schlag(const QString& opfer);
// A seat that could hit a piece, and from how far: "GELB 3 dahinter"; with
// 0 fields, from its house: "GELB aus dem Haus".
QString dahinter(const QString& wer, int felder);

// --- a choice ---

// Every piece that could hit a piece where it lands, nearest first (fields
// behind, 0 from its house), as an option says it: two named, a seat once
// ("BLAU 3 dahinter und GELB aus dem Haus", "GELB 2 und 4 dahinter", "GELB
// 3 dahinter und aus dem Haus"); more counted with the nearest ("3 Gegner,
// am nächsten BLAU 1 dahinter"); empty for none.
struct Bedroher {
    QString wer;
    int felder = 0;
};
QString bedroher(const QList<Bedroher>& alle);
// The piece the keyboard's frame is on as a choice opens: "Rahmen auf Kegel
// 2".
QString rahmen(uint8_t k);

// --- throws and turns ---

// "Wurf 5".
QString wurf(int augen);
// "Wurf 5 von Anna".
QString wurfVon(int augen, const QString& wer);
// The throws a turn has left: "noch 2 Würfe", "noch 1 Wurf".
QString noch(int wuerfe);
// "Am Zug ist Anna".
QString amZug(const QString& wer);
// A thrower's turn as the announcer says it, the thrower named once before
// the throws: "Anna würfelt 6, Kegel 1 aus dem Haus auf Feld 40. 3, …".
QString wuerfelt(const QString& wer, const QString& wuerfe);
// A finishing place as the results list it: "Platz 1 Anna"; "Ohne Platz
// Anna" for a seat that has none (0).
QString platz(int n, const QString& wer);
// A finisher as it happens: "Anna ist fertig, Platz 1".
QString fertig(const QString& wer, int n);
// A seat that throws by itself waits for the throw button: "GELB wartet,
// würfeln drücken".
QString wartet(const QString& wer);
// Where seats enter the track, by name and field: "Startfelder Anna 40,
// GELB 10"; "Startfeld Anna 40" for one.
QString startfelder(const QStringList& werUndFeld);

}  // namespace kegelhatz::worte
