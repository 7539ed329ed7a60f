// The game window by keyboard and for assistive technology: keys 1 to 4 and
// a keyboard cursor on the board choose a piece as a click would, "+" and
// "-" set the speed slider, and every change of the board, the throw and
// the turn is told to screen readers.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

class QLabel;
class QWidget;

namespace kegelhatz {

class TForm1;

class Zugang : public QObject {
    Q_OBJECT

public:
    explicit Zugang(TForm1& form);

    // The game changed what the window shows. The cursor follows at once;
    // assistive technology hears of it once the current handler has run, so
    // one move is announced once and not step by step.
    void aktualisiere();

    // The piece under the keyboard cursor; 0 while no cursor is shown.
    uint8_t cursorFigur() const;
    // The board's frame widget that shows the cursor.
    QWidget* cursorRahmen() const { return rahmen_; }

    // Chooses piece k of the player to move as a click on its cell does;
    // nothing when the throw did not mark it.
    void waehleFigur(uint8_t k);

    // The speed p the timer runs at: 550 ms is 0, 50 ms is 100.
    int tempo() const;
    // Moves the knob as a drag would, to the first place that reads at least
    // (upwards) or at most (downwards) the speed p. A hidden slider stays.
    void setzeTempo(int p);
    // "+" and "-": the next multiple of 5 up or down.
    void tempoSchritt(int richtung);

    // Installs the accessible interfaces of the program's own controls
    // (board, slider, surfaces, radio groups, message boxes); once.
    static void einrichten();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zeigeCursor();
    void bewegeCursor(int schritt);
    void melde();
    void benenne();

    TForm1& form_;
    QWidget* rahmen_ = nullptr;
    uint8_t cursor_ = 0;
    bool meldungOffen_ = false;
    QString beschreibung_;
    int tempoGemeldet_ = -1;
};

// German accessible names and descriptions of the start and statistics
// windows' controls.
void benenneStartfenster(QWidget* form2);
void benenneStatistik(QWidget* form3);

}  // namespace kegelhatz
