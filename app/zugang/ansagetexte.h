// What the screen reader says as play goes on, unasked: each throw with its
// move and knock-out, a turn that passes without a move, whose turn it is,
// and the results when the statistics window opens (a finisher's place is
// its box's, read as it opens). Short
// lines: Orca speaks them one after another and a key press drops the rest.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "ansage.h"
#include "spiel.h"
#include "worte.h"
#include "wurfbericht.h"

namespace kegelhatz {

namespace ansagetext {

// A move in the running words of an announcement, shorter than a choice's
// options: the piece's number without "Kegel" and where it lands, the
// field it leaves being the throw's steps before (the field numbers
// without "Feld" on the track): "2 auf 11", "1 aus dem Haus auf 40", "3
// ins Ziel auf Platz 2", "3 im Ziel auf Platz 3"; `weiter` (the same piece
// moved just before) leaves out its number: "auf 14". A knock-out follows:
// ", wirft GELB raus".
QString gezogen(const worte::Namen& namen, const Zug& z, bool weiter = false);
// One throw as a turn's announcement says it, without the thrower: "5, 2
// auf 11", "4, kein Zug möglich", "3, keine Sechs" (the third try),
// "6, nicht setzbar"; a try that moved nothing with the turn going on is
// its number, with `rest` the tries left: "2, noch 2 Würfe". `weiter` as
// for gezogen.
QString wurf(const worte::Namen& namen, const Wurfbericht& b, bool weiter = false, bool rest = false);
// "Am Zug ist Anna."
QString amZug(const worte::Namen& namen, uint8_t p);
// "Anna ist fertig, Platz 1.", the finisher's box as read aloud.
QString fertig(const worte::Namen& namen, uint8_t p, int rang);
// Whether the announcer says a finisher's place too, after the move's line
// (see Ansager::bericht): with Qt 6.8 and later.
inline constexpr bool fertigAuchAngesagt = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
// The statistics for the seats that played: "Spielende. Platz 1 Anna.
// Platz 2 Gelb. Anna, Gegner raus 3, selbst raus 1, Sechser 4. …", then
// `verlauf`, the window's line on the throws. A name has its colour where
// another seat that played has the same name.
QString ergebnis(const std::array<Statistikzeile, spielerzahl + 1>& stat, const QString& verlauf);

}  // namespace ansagetext

// Says what the reports of the game bring, once each. A throw made by
// hand is said at once, shortly and without its thrower when that is the
// player whose turn was just said; a turn the timer plays (the computer on
// "halb", every seat on "voll") is gathered, sixes included, and said as one
// utterance when the turn passes, a choice is due or a box opens. Each
// report comes once (anzeige.h), a finisher in the report of its move (its
// place is left to its box). It knows the game only by its reports and its
// seats' names.
//
// It remembers what it said, an utterance at a time as it went out, so a
// player who missed a line can have it again (nochmal).
class Ansager {
public:
    explicit Ansager(Ansage& ansage) : ansage_(ansage) {}

    // A new game with these seats' spoken names: nothing of the last one is
    // said any more, nor said again.
    void neu(const worte::Namen& namen);
    // What a throw, a choice or the start of a game brought.
    void bericht(const Wurfbericht& b);
    // A box the report did not bring is about to open: what is due is said
    // before it.
    void vorMeldung();
    // Seat p would throw by itself but the throw button waits for its
    // throw: "GELB wartet, würfeln drücken."
    void wartet(uint8_t p);

    // The last of its utterances again; `davor`, asked again at once, the
    // one before the one given last (the oldest kept stays the last one
    // given). Empty before the first.
    QString nochmal(bool davor) { return ansage_.nochmal(davor); }

private:
    // The screen reader's lines as the announcer gives them (merke, sage,
    // verwirf as Ansage's), remembering its own utterances: what else went
    // out with them, an answer to a question key, say, is left out.
    class Mitschrift {
    public:
        explicit Mitschrift(Ansage& ansage);
        ~Mitschrift();
        Mitschrift(const Mitschrift&) = delete;
        Mitschrift& operator=(const Mitschrift&) = delete;
        void merke(const QString& zeile);
        void sage(const QString& zeile);
        // Also forgets what was said.
        void verwirf();
        QString nochmal(bool davor);

    private:
        Ansage& ansage_;
        QMetaObject::Connection gesagt_;
        // Lines not yet gone out, and the utterances gone out, the newest
        // last; which one nochmal gave last (-1: none since the newest).
        QStringList unterwegs_;
        QStringList verlauf_;
        int zurueck_ = -1;
    };

    // The gathered turn goes out now, led by its thrower.
    void rundeSagen();
    QString wer(uint8_t p) const;

    Mitschrift ansage_;
    worte::Namen namen_;
    // The player whose turn was last said (or who began).
    uint8_t gemeldet_ = 0;
    // A turn the timer plays, gathered: its thrower, its throws in words,
    // and the piece the last of them moved.
    uint8_t rundeVon_ = 0;
    QStringList runde_;
    uint8_t letzteFigur_ = 0;
};

}  // namespace kegelhatz
