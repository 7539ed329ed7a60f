// The start window: the four seats with a name and a kind each, "ok" to
// start a game and "Ende" to quit. It is hidden during a game, not
// destroyed, so the next game starts with the entries last made.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "spiel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kegelhatz {

class RadioGroup;

// What the start window asks of the game window, which it does not know:
// to begin a game from the seats in its place (`vorher` stays when the game
// cannot be set up), and to draw new lots from the clock.
struct Spielbeginn {
    std::function<void(const std::array<Sitz, spielerzahl>& sitze, QWidget* vorher)> beginne;
    std::function<void()> neuSaeen;
};

class Startfenster : public QWidget {
    Q_OBJECT

public:
    explicit Startfenster(QWidget* parent = nullptr);

    // How "ok" begins a game; the game window is asked for only when needed,
    // so it may be made after this window shows.
    void setzeSpielbeginn(Spielbeginn b) { spielbeginn_ = std::move(b); }

    // The four seats as entered.
    std::array<Sitz, spielerzahl> sitze() const;

    void okGedrueckt();
    void abbrechenGedrueckt();
    void beimAktivieren();

signals:
    // The start window was closed ("Ende" or its title bar): the program ends.
    void geschlossen();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    Spielbeginn spielbeginn_;
    std::array<QLineEdit*, spielerzahl> namen_{};
    std::array<RadioGroup*, spielerzahl> arten_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace kegelhatz
