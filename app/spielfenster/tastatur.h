// The game window by keyboard and by ear: one key table (below) says which
// key does what, where, and in which words; keys 1 to 4 and a keyboard
// cursor on the board choose a piece through the game's one guarded
// choice, "+" and "-" set the speed, M, A, G, U and S ask the board
// (auskunft.h), W says the last announcement again, a choice that is due
// takes the keyboard focus to the board (where it stays, Space throwing
// there as "würfeln" does), and what the window shows is given to screen
// readers as names and descriptions. The focus moves only when the player
// must act: while "würfeln" is disabled it is parked on nothing, not handed
// on.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace kegelhatz {

class Ansage;
class Ansager;
class RadioGroup;
class Shape;
class Spiel;
class Tempo;
class Zeichenflaeche;

// What a key of the game window does.
enum class Tastenwirkung : uint8_t {
    figur,        // chooses the piece of its number (1 to 4)
    zurueck,      // the cursor to the previous piece that may move
    vor,          // the cursor to the next one
    ziehen,       // moves the cursor's piece; outside a choice, throws
    schneller,    // the automatic throws faster
    langsamer,    // and slower
    meineKegel,   // the questions to the board (auskunft.h)
    andere,
    gefahr,
    ueberblick,
    startfelder,
    wiederholen,  // the announcer's last utterance again (Ansager::nochmal)
};

// Where a key works: anywhere in the window (keys the focused control
// leaves alone), or only while the board has the focus.
enum class Tastenbereich : uint8_t { fenster, brett };

// One row of the key table: the keys (Qt::Key, 0 where unused), their name
// as the key help and the rules say it, the German word a letter stands
// for, where and what they do, and the key help's words for them (empty
// where the row before says them already; `anschluss`: they continue the
// row before's sentence). The dispatch, the window's key help and the
// rules' key list (checked by a test) all follow it.
struct Tastenbelegung {
    std::array<int, 4> tasten{};
    const char* name = "";
    const char* merkwort = "";
    Tastenbereich bereich = Tastenbereich::fenster;
    Tastenwirkung wirkung = Tastenwirkung::figur;
    const char* hilfe = "";
    bool anschluss = false;
};

namespace tastatur {

// The key table, in the order of the key help.
std::span<const Tastenbelegung> belegung();
// The row for key `taste` (without modifiers) in `bereich`; nullptr for a
// key the table does not have there.
const Tastenbelegung* fuer(int taste, Tastenbereich bereich);
// The window's key help, as read with its description, a sentence each:
// "Tasten. 1 bis 4 wählen bei SETZEN einen Kegel, …. Jederzeit M meine
// Kegel, …."
QString hilfe();

}  // namespace tastatur

// The game window's controls this helper reads, names and moves the focus
// among, handed over by the window.
struct Spielfensterteile {
    QWidget* fenster = nullptr;
    Zeichenflaeche* brett = nullptr;       // DrawGrid1
    Zeichenflaeche* kegelAmZug = nullptr;  // DrawGrid2
    Zeichenflaeche* wuerfel = nullptr;     // DrawGrid3
    QPushButton* wuerfeln = nullptr;
    QPushButton* spielende = nullptr;
    RadioGroup* automatik = nullptr;
    RadioGroup* tonwahl = nullptr;
    Shape* brettrahmen = nullptr;
    Shape* kegelrahmen = nullptr;
    Shape* trennlinie = nullptr;
    Shape* schiene = nullptr;
    Shape* klotz = nullptr;
    QLabel* aktiverspieler = nullptr;
    QLabel* geworfen = nullptr;  // `next`
    QLabel* tipsetzen = nullptr;
    QLabel* info = nullptr;
};

class Tastatur : public QObject {
    Q_OBJECT

public:
    Tastatur(const Spielfensterteile& teile, Spiel& spiel, Tempo& tempo, Ansage& ansage, Ansager& ansager);

    // A new game: the keyboard help is given once more.
    void neuesSpiel();
    // The game changed what the window shows. The cursor and the focus
    // follow at once; names and descriptions once the current handler has
    // run, so one move is told once and not step by step.
    void aktualisiere();
    // A finisher's boxes have closed and the game has gone on: the focus
    // came back to the board while they closed, before the turn was handed
    // on, so the board's description follows the game once more.
    void nachBoxen() { nachBoxen_ = true; }
    // The throw button is enabled or disabled. Disabling it while it has
    // the focus parks the focus on nothing (not on to a radio group); it
    // comes back when the button is enabled again, unless the player has
    // moved it.
    void wuerfelnSchalten(bool an);
    // The automatic-play mode has changed.
    void modusGewechselt() { pruefeWarten(); }

    // The piece under the keyboard cursor; 0 while the board has no focus
    // or nothing is to be chosen.
    uint8_t cursorFigur() const;
    // The frame around the cursor's cell; shown only while keyboard focus
    // is shown, as for buttons.
    QWidget* cursorRahmen() const { return rahmen_; }

    // Chooses piece k of the player to move as a click on it does; a piece
    // the throw did not mark moves nothing, and while a choice is due the
    // player hears so.
    void waehleFigur(uint8_t k);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Does what the row says; false when the key does nothing here.
    bool tue(const Tastenbelegung& t, int taste);
    bool sageAntwort(const QString& antwort);
    void zeigeCursor();
    void bewegeCursor(int schritt);
    void pruefeWahl();
    // A seat the mode lets throw by itself waits for "würfeln" (its first
    // throw, a mode chosen while the button waits, a finished computer's
    // throw after its last six on "halb"): said once as the wait begins.
    void pruefeWarten();
    // `fokusWechsel`: the board takes or leaves the focus now.
    void melde(bool fokusWechsel = false);
    bool nachBoxen_ = false;
    void richteNamenEin();
    bool brettHatFokus() const;

    Spielfensterteile teile_;
    Spiel& spiel_;
    Tempo& tempo_;
    Ansage& ansage_;
    Ansager& ansager_;
    QWidget* rahmen_ = nullptr;
    QTimer* tempoAnsage_ = nullptr;
    uint8_t cursor_ = 0;
    bool meldungOffen_ = false;
    bool wahlOffen_ = false;
    bool hilfeGegeben_ = false;
    // The position in words as last told (the board's text).
    QString beschreibung_;
    int tempoGemeldet_ = -1;
    // The focus was parked (the button had it when it was disabled): the
    // button takes it back when nothing else has it.
    bool geparkt_ = false;
    // The player has moved the cursor in this choice.
    bool cursorBewegt_ = false;
    // A choice was due while the board had, or took, the focus: its line
    // said whose turn and the throw, so the board read on taking the focus
    // does not say them again. Over once the board loses the focus.
    bool wahlImFokus_ = false;
    // The wait for "würfeln" has been said.
    bool warteGesagt_ = false;
    // The last key this table handled was W: W again goes further back.
    bool wiederholt_ = false;
};

}  // namespace kegelhatz
