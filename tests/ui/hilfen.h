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
#include <vector>

#include "anzeige.h"
#include "bilddateien.h"
#include "dialoge.h"
#include "skriptzufall.h"
#include "spiel.h"

namespace kegelhatz::test {

// The engine's scripted dice and draws.
using kegelhatz::Skriptzufall;

// Stands in for the message boxes: records each one and answers questions.
class Dialogschreiber : public Dialoge {
public:
    struct Eintrag {
        QString art;  // "meldung", "frage" or "fehler"
        QString text;
        QWidget* eltern = nullptr;  // the window the box belongs to
        bool elternSichtbar = false;  // shown when the box opened
        QStringList sichtbar;  // objectNames of the visible windows then
    };
    Dialogschreiber();
    ~Dialogschreiber() override;

    void meldung(QWidget* eltern, const QString& text) override;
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

}  // namespace kegelhatz::test
