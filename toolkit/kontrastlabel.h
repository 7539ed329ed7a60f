// A label whose letters stay readable whatever their colour: when the colour
// is too close to the window's background in brightness, the text stands on
// a small plate in a deep shade of its own colour. The seats' colours are
// bright (yellow, light green) or dark (blue); on the window's light grey
// yellow all but vanishes once the screen is seen in grey, and light green
// is faint. A thin outline would not do at this size: at 13 pixels it fills
// the letters' small openings, and in grey it leaves them hollow. The
// letters keep their colour, font and size; only the painting differs from
// QLabel: the text, the label's size and what a screen reader is told stay
// QLabel's.
#pragma once

#include <QColor>
#include <QLabel>

namespace kegelhatz {

// The contrast ratio of two colours (1 to 21) as the Web Content
// Accessibility Guidelines define it, and the least one a label's letters
// are drawn with on the window's background alone: the guidelines' minimum
// for bold and large text.
double kontrast(const QColor& a, const QColor& b);
inline constexpr double mindestkontrast = 3.0;

// The plate behind letters of colour `schrift` on `grund`; invalid when the
// letters read well enough without one.
QColor schildfarbe(const QColor& schrift, const QColor& grund);

class Kontrastlabel : public QLabel {
public:
    explicit Kontrastlabel(QWidget* eltern = nullptr) : QLabel(eltern) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace kegelhatz
