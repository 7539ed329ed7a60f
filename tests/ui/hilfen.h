// Fixtures for the window tests: scripted random numbers, a recorder that
// answers the message boxes, stand-in images in a scratch folder, and a
// way to put pieces on the board directly.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <initializer_list>
#include <vector>

#include "anzeige.h"
#include "dialoge.h"
#include "spiel.h"

namespace kegelhatz::test {

// Hands out the given numbers in order, each taken modulo n; 0 when dry.
// Counts the reseeds it is asked for.
class Skriptzufall : public Zufall {
public:
    uint32_t bis(uint32_t n) override;
    void neuSaeen() override { ++gesaet; }

    // Queues raw numbers (for the starting player's draw and the announced
    // number) or throws 1..6.
    void zahlen(std::initializer_list<uint32_t> z);
    void wuerfe(std::initializer_list<int> augen);

    std::deque<uint32_t> werte;
    int gesaet = 0;
    int gezogen = 0;
};

// Stands in for the message boxes: records each one and answers questions.
class Dialogschreiber : public Dialoge {
public:
    struct Eintrag {
        QString art;  // "meldung", "frage" or "fehler"
        QString text;
    };
    Dialogschreiber();
    ~Dialogschreiber() override;

    void meldung(QWidget*, const QString& text) override;
    bool frage(QWidget*, const QString& text) override;
    void fehler(QWidget*, const QString& text) override;

    QStringList texte(const QString& art) const;

    std::vector<Eintrag> eintraege;
    bool antwort = true;
};

// A scratch folder holding one plain-coloured picture per image id, made
// the current directory with no fallback folders; restores both on leaving.
class Standbilder {
public:
    Standbilder();
    ~Standbilder();

    QString ordner() const { return dir_.path(); }
    // The colour of the stand-in for an image id.
    static QColor farbe(int id);
    // Removes or restores the file of one image id.
    bool entferne(int id) const;
    void schreibe(int id) const;

private:
    QTemporaryDir dir_;
    QString vorher_;
};

// Puts piece k of player p on a place (ort 0 house, 1 track field pos,
// 2 home slot pos), keeping board, slots and the game's own bookkeeping in
// step, as a move would leave them.
void stelle(Spiel& s, uint8_t p, uint8_t k, uint8_t ort, uint8_t pos);

// The child of a window with that object name; nullptr when there is none.
template <class T>
T* in(QWidget& fenster, const QString& name) {
    return fenster.findChild<T*>(name);
}

// Clicks the named push button of a window, which must be there, shown and
// enabled.
void klicke(QWidget& fenster, const char* name);

// Four seats: kinds as a string of M (human), C (computer) and - (none).
std::array<Sitz, 4> sitze(const char* arten, const char* name1 = "ROT");

}  // namespace kegelhatz::test
