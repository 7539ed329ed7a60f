// The program's three windows, each created once and wired together: the
// start window first, the game window and the statistics window just after.
#pragma once

#include <QObject>
#include <memory>

namespace kegelhatz {

class Regelhilfe;
class Spielfenster;
class TForm2;
class TForm3;

class Anwendung : public QObject {
    Q_OBJECT

public:
    Anwendung();
    ~Anwendung() override;

    TForm2& form2() { return *form2_; }
    // The game and statistics windows are made when first needed, at the
    // latest just after the start window has shown.
    Spielfenster& form1();
    TForm3& form3();

    // Shows the start window, the only window visible at first.
    void starte();

signals:
    // The start window has been painted for the first time.
    void startfensterGemalt();
    // The start window has been closed: the program ends.
    void beendet();

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void erzeugeSpielfenster();

    bool eingerichtet_;
    // F1 in each window shows the rules.
    Regelhilfe* regelhilfe_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<Spielfenster> form1_;
    std::unique_ptr<TForm3> form3_;
};

}  // namespace kegelhatz
