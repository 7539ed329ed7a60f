// The program's three windows, created once in their fixed order and wired
// together: the start window, the game window and the statistics window.
#pragma once

#include <QObject>
#include <memory>

namespace kegelhatz {

class TForm1;
class TForm2;
class TForm3;

class Anwendung : public QObject {
    Q_OBJECT

public:
    Anwendung();
    ~Anwendung() override;

    TForm2& form2() { return *form2_; }
    TForm1& form1() { return *form1_; }
    TForm3& form3() { return *form3_; }

    // Shows the start window, the only window visible at first.
    void starte();

signals:
    // The start window has been closed: the program ends.
    void beendet();

private:
    bool benannt_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm3> form3_;
};

}  // namespace kegelhatz
