// Loads one of the game's bitmaps by file name. A failure is reported with a
// message that names the file and says what is wrong with it, so the player
// can mend it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

#include "bmpleser.h"

namespace kegelhatz {

// The picture of the bitmap file `name` (found by sucheDatei). Only Windows
// bitmap content is read, whatever else the file might be. On failure the
// result is null and *fehler (when given) holds a German message naming the
// file and the reason.
QImage ladeBild(const QString& name, QString* fehler = nullptr);

// A picture together with the same picture drawn for screens with more
// device pixels per pixel. Every picture carries its factor as its device
// pixel ratio, so a painter draws any of them at the size of the first.
class Bildsatz {
public:
    Bildsatz() = default;
    explicit Bildsatz(QImage einfach) : einfach_(std::move(einfach)) {}

    bool isNull() const { return einfach_.isNull(); }
    // The picture at one device pixel per pixel.
    const QImage& einfach() const { return einfach_; }
    // Adds the picture drawn at `faktor` device pixels per pixel. Refused
    // (false) unless it is exactly faktor times as wide and high as the
    // first: anything else would be drawn out of place.
    bool fuegeHinzu(int faktor, QImage bild);
    // The factors there are pictures for, 1 first.
    std::vector<int> faktoren() const;

    // The picture to draw on a surface with that many device pixels per
    // pixel: the one made for it, else the next finer one (scaled down),
    // else the finest there is (scaled up).
    const QImage& fuer(qreal pixelverhaeltnis) const;

private:
    QImage einfach_;
    std::vector<QImage> fein_;  // ascending device pixel ratio
};

// The factors a picture is also drawn for; f_rot.bmp at 2 is f_rot@2x.bmp,
// in the folder the picture itself was found in.
inline constexpr int bildfaktoren[] = {2, 3};
QString feinerName(const QString& name, int faktor);

// Loads `name` as ladeBild does. When the file's SHA-256 is `auslieferung`
// (hex; the picture as the game ships it), the finer pictures beside it are
// added as well, as far as the screens need them. They belong to that
// picture only: a file put in its place is shown, scaled, never hidden behind
// them. A finer picture that is missing or damaged is left out without a
// word.
Bildsatz ladeBildsatz(const QString& name, const QByteArray& auslieferung,
                      QString* fehler = nullptr);

}  // namespace kegelhatz
