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
class TForm1;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Where the game window that "ok" sets up and shows comes from; it is
    // asked for only when needed, so it may be made after this window shows.
    void setzeSpielfenster(std::function<TForm1*()> holen) { spielfenster_ = std::move(holen); }

    // The four seats as entered.
    std::array<Sitz, spielerzahl> sitze() const;

    void okClick();
    void cancelClick();
    void FormActivate();

signals:
    // The start window was closed ("Ende" or its title bar): the program ends.
    void geschlossen();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    TForm1* spielfenster() const { return spielfenster_ ? spielfenster_() : nullptr; }

    std::function<TForm1*()> spielfenster_;
    std::array<QLineEdit*, spielerzahl> namen_{};
    std::array<RadioGroup*, spielerzahl> arten_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace kegelhatz
