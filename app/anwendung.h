// The program's three windows, each created once and wired together: the
// start window first, the game window and the statistics window just after.
#pragma once

#include <QObject>
#include <memory>

namespace kegelhatz {

class Regelhilfe;
class Spielfenster;
class Startfenster;
class Statistikfenster;

class Anwendung : public QObject {
    Q_OBJECT

public:
    Anwendung();
    ~Anwendung() override;

    Startfenster& startfenster() { return *startfenster_; }
    // The game and statistics windows are made when first needed, at the
    // latest just after the start window has shown.
    Spielfenster& spielfenster();
    Statistikfenster& statistikfenster();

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
    std::unique_ptr<Startfenster> startfenster_;
    std::unique_ptr<Spielfenster> spielfenster_;
    std::unique_ptr<Statistikfenster> statistikfenster_;
};

}  // namespace kegelhatz
