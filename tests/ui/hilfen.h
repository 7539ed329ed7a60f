// Fixtures for the window tests: a recorder that answers the message boxes,
// stand-in images in a scratch folder, and seats from a string. Dice come
// from the engine's Skriptzufall, pieces are placed with Spiel::stelle.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "anzeige.h"
#include "bilddateien.h"
#include "dialoge.h"
#include "skriptzufall.h"
#include "spiel.h"

namespace kegelhatz {
class Anwendung;
class Spielfenster;
}  // namespace kegelhatz

namespace kegelhatz::test {

// The engine's scripted dice and draws.
using kegelhatz::Skriptzufall;

// Stands in for the message boxes: records each one and answers questions.
class Dialogschreiber : public Dialoge {
public:
    struct Eintrag {
        QString art;  // "meldung", "frage" or "fehler"
        QString text;
        QString gesprochen;  // a box's spoken form, when it has one
        QWidget* eltern = nullptr;  // the window the box belongs to
        bool elternSichtbar = false;  // shown when the box opened
        QStringList sichtbar;  // objectNames of the visible windows then
    };
    Dialogschreiber();
    ~Dialogschreiber() override;

    void meldung(QWidget* eltern, const QString& text, const QString& gesprochen = QString()) override;
    bool frage(QWidget* eltern, const QString& text) override;
    void fehler(QWidget* eltern, const QString& text) override;

    QStringList texte(const QString& art) const;

    std::vector<Eintrag> eintraege;
    bool antwort = true;

private:
    void schreibe(const QString& art, QWidget* eltern, const QString& text);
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

// The set-up the window tests share, a base of the test class beside
// QObject. Each test's init() builds, in the order they depend on each
// other: the stand-in images (unless the test brings its own files), the
// recorder of message boxes and the window, whose game throws the scripted
// dice `zufall_`; cleanup() takes them down in reverse, the window first,
// while the images and the recorder it uses still exist.
class Fenstertest {
public:
    Fenstertest();
    ~Fenstertest();

protected:
    enum Fenster { keines, spielfenster, programm };
    void aufbauen(Fenster fenster, bool standbilder = true);
    void abbauen();
    // The game window alone (form_), its game on fresh scripted dice.
    void fensterOeffnen();
    // The whole program (app_) with its start window shown, its game on
    // fresh scripted dice.
    void programmStarten();
    // A game with these seats in the game window, begun by the first seat
    // that plays; the window shown.
    void spielZeigen(const char* arten);

    std::unique_ptr<Standbilder> bilder_;
    std::unique_ptr<Dialogschreiber> dialoge_;
    Skriptzufall zufall_;
    std::unique_ptr<Spielfenster> form_;
    std::unique_ptr<Anwendung> app_;
};

}  // namespace kegelhatz::test
