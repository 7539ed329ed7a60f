// A surface that images are copied onto at pixel positions. It keeps its
// picture in an off-screen image, so what was drawn survives repaints and is
// there as soon as the window appears, even when it was drawn while hidden.
// That image has the screen's device pixels: on a screen with more than one
// device pixel per pixel a picture drawn for it is copied at its own
// resolution, any other one scaled smoothly, never enlarged pixel by pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace kegelhatz {

class Bildsatz;

class Zeichenflaeche : public QWidget {
    Q_OBJECT

public:
    explicit Zeichenflaeche(QWidget* parent = nullptr);

    QColor hintergrund() const { return hintergrund_; }
    // A new background colour also clears the picture to it: cells that are
    // never drawn must show it.
    void setHintergrund(const QColor& c);
    // Clears the picture to the background colour.
    void fuellen();

    // Copies the image opaque with its top-left corner at (x, y), as large as
    // it is in pixels (its size over its device pixel ratio). A null image
    // draws nothing.
    void zeichne(int x, int y, const QImage& bild);
    // The same with the set's picture that suits the surface's screen.
    void zeichne(int x, int y, const Bildsatz& bilder);

    // The picture as it stands, at the surface's device pixel ratio (one
    // pixel per pixel of the surface on an ordinary screen).
    const QImage& bild() const;
    // Device pixels per pixel of the surface's screen.
    qreal pixelverhaeltnis() const { return devicePixelRatioF(); }

signals:
    // A mouse button was released over the surface, or anywhere after it was
    // pressed on it; x and y are relative to the surface's top-left corner.
    void mausLosgelassen(Qt::MouseButton knopf, int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void passeAn() const;

    QColor hintergrund_;
    mutable QImage bild_;
};

}  // namespace kegelhatz
