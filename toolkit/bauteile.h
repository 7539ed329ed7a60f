// Small helpers that create the windows' labels and buttons the same way
// everywhere: named, placed at absolute positions, text shown as typed.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;
class QWidget;

namespace kegelhatz {

// What every window of the game is: a top-level window of a fixed size with a
// title, the system menu, minimize and close, but no maximize; on Windows the
// thin frame of a window that cannot be resized (no sizing border).
inline constexpr Qt::WindowFlags fensterart =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
// A window's name, title, font and fixed size, as its layout gives them.
void richteFensterEin(QWidget* fenster, const char* name, const QString& titel, QSize groesse);

// A label at `ort` in `schrift`, in colour `farbe` ($00BBGGRR) unless it is
// keineFarbe. Its text is plain, never markup. Like every label of the game
// it sizes itself to its text, but never below the size it was given. A
// label in a colour too light for the window's grey shows it on a plate
// (Kontrastlabel), so it reads in grey too.
inline constexpr uint32_t keineFarbe = 0xFFFFFFFF;
QLabel* neuesLabel(QWidget* eltern, const char* name, const QString& text, QRect ort,
                   const QFont& schrift, uint32_t farbe = keineFarbe);
// The same for a label whose colour is set later.
QLabel* neuesKontrastlabel(QWidget* eltern, const char* name, const QString& text, QRect ort,
                           const QFont& schrift);

// Gives a label a new text and the size of that text.
void beschrifte(QLabel* label, const QString& text);

// A push button that Space and Enter click while it has the focus.
QPushButton* neuerKnopf(QWidget* eltern, const char* name, const QString& text, QRect ort,
                        const QFont& schrift);

}  // namespace kegelhatz
