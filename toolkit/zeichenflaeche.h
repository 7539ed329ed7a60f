// A surface that images are copied onto at pixel positions. It keeps its
// picture in an off-screen image, so what was drawn survives repaints and is
// there as soon as the window appears, even when it was drawn while hidden.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace kegelhatz {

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

    // Copies the image unscaled and opaque with its top-left corner at (x, y).
    // A null image draws nothing.
    void zeichne(int x, int y, const QImage& bild);

    // The picture as it stands, one pixel per pixel of the surface.
    const QImage& bild() const;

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
