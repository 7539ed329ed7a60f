// What assistive technology sees of the program's own controls: the board
// as a canvas whose description is also its text, the speed knob as a
// slider, radio groups named by their captions, the pictures as images,
// message boxes as alerts, and the three windows as windows. German names
// and descriptions for the start and statistics windows' controls.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "brett.h"
#include "zugangsname.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kegelhatz {

class RadioGroup;

namespace barrierefrei {

// Installs the interfaces; once, after the application exists.
void einrichten();

// Roles a widget is given by its window, before anything first asks for its
// interface (Qt keeps the first one made). A window is one before its title
// is set: from Qt 6.8 on, setting it builds the interface. `gesprochen` is
// its name as read aloud, the title in words a screen reader speaks without
// its punctuation ("Kegelhatz Version 3.1" for "Kegelhatz  *  Version 3.1");
// the title stays as it is laid out on the screen.
void alsFenster(QWidget* fenster, const QString& gesprochen);
// The board: the whole position in words as read-only text (what a screen
// reader's review reads line by line); `text` gives it.
void alsBrett(QWidget* brett, std::function<QString()> text);
// The knob of a slider 0..100, read and set through the two functions.
void alsRegler(QWidget* klotz, std::function<int()> wert, std::function<void(int)> setze);

}  // namespace barrierefrei

struct Startfensterteile {
    std::array<QLineEdit*, spielerzahl> namen{};
    std::array<RadioGroup*, spielerzahl> arten{};
    QPushButton* ok = nullptr;
    QPushButton* ende = nullptr;
};
void benenneStartfenster(const Startfensterteile& teile);

struct Statistikteile {
    QTableWidget* tabelle = nullptr;
    QPushButton* weiter = nullptr;
};
void benenneStatistik(const Statistikteile& teile);

}  // namespace kegelhatz
