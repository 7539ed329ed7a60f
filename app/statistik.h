// The statistics window: places, knock-outs and sixes of the last game, and
// the share of sixes among all throws. "weiter" returns to the start window.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "spiel.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kegelhatz {

class Ansage;

class Statistikfenster : public QWidget {
    Q_OBJECT

public:
    explicit Statistikfenster(QWidget* parent = nullptr);

    // The start window, over which this one is placed and to which
    // "weiter" returns.
    void setzeStartfenster(QWidget* start);
    // The finished game's table and its number of throws: a copy, shown
    // from the next activation on.
    void setzeErgebnis(const std::array<Statistikzeile, spielerzahl + 1>& stat, int32_t wurfzahl) {
        stat_ = stat;
        wurfzahl_ = wurfzahl;
    }

    void zeigeStat();
    void weiterGedrueckt();
    void weiterVerlassen();

    // The summary line for a number of throws and of sixes.
    static QString zusammenfassung(int32_t wurfzahl, int64_t sechser);

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // E ("Ergebnis") says the results again; Tab keeps its meaning (it
    // leaves the window, as a click into the table does).
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void platziere();
    void zurueckZumStart();
    void sageErgebnis();

    QWidget* startfenster_ = nullptr;
    // The start window's frame and its margins as it was last shown: hidden,
    // the window manager has taken its frame away.
    QRect startRahmen_;
    QMargins startRand_;
    std::optional<std::array<Statistikzeile, spielerzahl + 1>> stat_;
    int32_t wurfzahl_ = 0;
    QTableWidget* tabelle_ = nullptr;
    QLabel* summe_ = nullptr;
    QPushButton* weiter_ = nullptr;
    // The results said to a screen reader once the window is active after
    // it opened: the focus stays on "weiter".
    Ansage* ansage_ = nullptr;
    bool ergebnisSagen_ = false;
    // Set while the window hides itself, so the focus leaving "weiter" then
    // is not taken for the player's doing.
    bool verlassen_ = false;
};

}  // namespace kegelhatz
