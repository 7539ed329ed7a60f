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
#include "spiel.h"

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
class Zugang;

class TForm1 : public QWidget, public Anzeige {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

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
    Zugang& zugang() { return *zugang_; }
    // What screen readers say as it happens.
    Ansage& ansage() { return *ansage_; }
    // The speed of automatic play with its slider.
    Tempo& tempo() { return *tempo_; }

    // --- what the game asks of its window ---
    void brettZeichnen() override;
    void pfadZeichnen(const Pfad& pfad) override;
    void gezogen(const Zug& zug) override;
    void berichtet(const Wurfbericht& bericht) override;
    void amzugZeigen() override;
    void wuerfelZeigen(int t) override;
    void infoSetzen(std::string_view text) override;
    void tippSetzen(std::string_view text) override;
    bool weiterspielen(const Wurfbericht& bericht) override;
    void tonSpielen(int t) override;
    void wuerfelnGeaendert(bool enabled) override;
    void timerGeaendert(bool enabled) override;
    void spielBeendet(bool statistik) override;

    // --- handlers of the controls ---
    void wuerfelnClick();
    void timerTimer();
    void stopbuttonClick();
    void DrawGrid1MouseUp(Qt::MouseButton knopf, int x, int y);
    void autoClick(int index);
    void kommentarClick(int index);
    void klotzMouseMove(Qt::MouseButtons knoepfe, int x, int y);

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
    // An information box of the game, over its window.
    void zeigeMeldung(const QString& text);
    // Parent for message boxes: this window while it is shown, else the
    // window a game is being begun from, else none.
    QWidget* dialogEltern();
    // Shows this window in place of the one a game is being begun from.
    void uebernehmen();

    Uhrzufall uhrzufall_;
    Spiel spiel_;
    std::array<Bildsatz, bild::anzahl + 1> bilder_;

    Shape* shape5_ = nullptr;
    Zeichenflaeche* drawGrid1_ = nullptr;
    RadioGroup* auto_ = nullptr;
    RadioGroup* kommentar_ = nullptr;
    Shape* spur_ = nullptr;
    Shape* klotz_ = nullptr;
    QLabel* augenzahl_ = nullptr;
    QLabel* label1_ = nullptr;
    Shape* shape4_ = nullptr;
    Zeichenflaeche* drawGrid2_ = nullptr;
    QLabel* aktiverspieler_ = nullptr;
    QPushButton* wuerfeln_ = nullptr;
    Shape* shape3_ = nullptr;
    QLabel* next_ = nullptr;
    QLabel* label2_ = nullptr;
    Zeichenflaeche* drawGrid3_ = nullptr;
    QLabel* tipsetzen_ = nullptr;
    QLabel* info_ = nullptr;
    Wellenspieler* mediaPlayer1_ = nullptr;
    QPushButton* stopbutton_ = nullptr;
    QTimer* timer_ = nullptr;
    Tempo* tempo_ = nullptr;

    Zugang* zugang_ = nullptr;
    Ansage* ansage_ = nullptr;

    // The window a game is being begun from, until this one takes its place.
    QWidget* vorgaenger_ = nullptr;
    // What happens in play, said as it happens.
    std::unique_ptr<Ansager> ansager_;
};

}  // namespace kegelhatz
