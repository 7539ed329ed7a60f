// The start window: the four seats with a name and a kind each, "ok" to
// start a game and "Ende" to quit. It is hidden during a game, not
// destroyed, so the next game starts with the entries last made.
#pragma once

#include <QWidget>
#include <array>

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

    // The game window that "ok" sets up and shows.
    void setzeSpielfenster(TForm1* form1) { form1_ = form1; }

    // The four seats as entered.
    std::array<Sitz, 4> sitze() const;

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
    TForm1* form1_ = nullptr;
    std::array<QLineEdit*, 4> namen_{};
    std::array<RadioGroup*, 4> arten_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace kegelhatz
