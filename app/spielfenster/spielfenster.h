// The game window: lays out the board and the controls beside it, shows what
// the game asks to be shown, and turns the players' clicks into game calls.
// It keeps no game state of its own beyond what its controls show.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

#include "anzeige.h"
#include "bildladen.h"
#include "brettbild.h"
#include "spiel.h"
#include "wurfbericht.h"

class QLabel;
class QPushButton;
class QTimer;

namespace kegelhatz {

class Ansage;
class Ansager;
class RadioGroup;
class Shape;
class Tempo;
class Wellenspieler;
class Zeichenflaeche;
class Tastatur;

class Spielfenster : public QWidget, public Anzeige {
    Q_OBJECT

public:
    explicit Spielfenster(QWidget* parent = nullptr);
    ~Spielfenster() override;

    Spiel& spiel() { return spiel_; }
    const Spiel& spiel() const { return spiel_; }

    // Sets up a new game from the seats: loads the game's images, prepares
    // the board and the speed slider, then lets the game do its set-up. False
    // when an image cannot be loaded; the player has been told which one and
    // no game has started.
    bool init(const std::array<Sitz, spielerzahl>& sitze);
    // Sets up a new game (init) and shows this window in place of `vorher`,
    // which is hidden then: before the game's first box, so that the
    // announcement of who begins opens over this window and its new board.
    // When the game cannot be set up, `vorher` stays, and the box that says
    // why opens over it.
    bool beginne(const std::array<Sitz, spielerzahl>& sitze, QWidget* vorher);

    // The loaded image of an id, null when released or not loaded.
    const QImage& bildVon(int id) const;
    // The same with the finer pictures drawn for high-resolution screens.
    const Bildsatz& bildsatzVon(int id) const;

    // Keyboard play and what assistive technology is told.
    Tastatur& tastatur() { return *tastatur_; }
    // What screen readers say as it happens.
    Ansage& ansage() { return *ansage_; }
    // The speed of automatic play with its slider.
    Tempo& tempo() { return *tempo_; }

    // Whether a knock-out sounds (`kommentar` "an").
    bool ton() const { return ton_; }
    // Draws the whole board anew from the position (after a change of the
    // screen's resolution, say).
    void maleBrett() { maleBrett(nullptr); }
    // The full board paints since the window was made.
    long long brettMalungen() const { return brettMalungen_; }

    // --- what the game tells its window ---
    void berichtet(const Wurfbericht& bericht) override;
    void spielBeendet(bool statistik) override;

    // --- handlers of the controls ---
    void wuerfelnGedrueckt();
    void uhrAbgelaufen();
    void spielendeGedrueckt();
    void brettLosgelassen(Qt::MouseButton knopf, int x, int y);
    void automatikGewaehlt(int index);
    void tonGewaehlt(int index);
    void reglerGezogen(Qt::MouseButtons knoepfe, int x, int y);

signals:
    // The game has ended; the statistics window or the start window is due.
    void spielEnde(bool statistik);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void baueOberflaeche();
    void setzeTabfolge();
    bool ladeBilder();
    void gibBilderFrei();
    void setzeSpielername(QLabel* label, uint8_t p);
    // The board from the position, with the trail of the report's move.
    void maleBrett(const Wurfbericht* mitSpur);
    // The turn display: whose turn it is and who threw last (0: nobody).
    void zeigeAmZug(uint8_t p, uint8_t werfer);
    void zeigeWuerfel(int augen);
    // The hint and the message a report leaves.
    void beschrifteNach(const Wurfbericht& b);
    // The throw button and the timer as the next throw comes.
    void schalteWurf(Wurfbericht::Weiter weiter);
    void zeigeBox(const QString& text, const QString& gesprochen = QString());
    // A finisher's box, and with other seats still in play the question
    // whether to play on, answered to the game.
    void sagFertig(const Wurfbericht& b);
    void spieleTon(int t);
    // Parent for message boxes: this window while it is shown, else the
    // window a game is being begun from, else none.
    QWidget* dialogEltern();
    // Shows this window in place of the one a game is being begun from.
    void uebernehmen();

    Uhrzufall uhrzufall_;
    Spiel spiel_;
    std::array<Bildsatz, bild::anzahl + 1> bilder_;
    bool ton_ = true;
    long long brettMalungen_ = 0;

    Shape* brettrahmen_ = nullptr;
    Zeichenflaeche* brett_ = nullptr;
    RadioGroup* automatik_ = nullptr;
    RadioGroup* tonwahl_ = nullptr;
    Shape* schiene_ = nullptr;
    Shape* klotz_ = nullptr;
    QLabel* augenzahl_ = nullptr;
    QLabel* amZugText_ = nullptr;
    Shape* kegelrahmen_ = nullptr;
    Zeichenflaeche* kegelAmZug_ = nullptr;
    QLabel* aktiverspieler_ = nullptr;
    QPushButton* wuerfeln_ = nullptr;
    Shape* trennlinie_ = nullptr;
    QLabel* geworfen_ = nullptr;
    QLabel* eineText_ = nullptr;
    Zeichenflaeche* wuerfel_ = nullptr;
    QLabel* tipsetzen_ = nullptr;
    QLabel* info_ = nullptr;
    Wellenspieler* tonspieler_ = nullptr;
    QPushButton* spielende_ = nullptr;
    QTimer* timer_ = nullptr;
    Tempo* tempo_ = nullptr;

    Tastatur* tastatur_ = nullptr;
    Ansage* ansage_ = nullptr;

    // The window a game is being begun from, until this one takes its place.
    QWidget* vorgaenger_ = nullptr;
    // What happens in play, said as it happens.
    std::unique_ptr<Ansager> ansager_;
};

}  // namespace kegelhatz
