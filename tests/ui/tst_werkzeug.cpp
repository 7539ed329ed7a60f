// The toolkit stand-in: colours, shapes, the drawing surface, radio groups,
// image loading, the file finder and the wave player.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "bildladen.h"
#include "dateisuche.h"
#include "farbe.h"
#include "fensterlage.h"
#include "kontrastlabel.h"
#include "radiogroup.h"
#include "shape.h"
#include "wellenspieler.h"
#include "zeichenflaeche.h"

using namespace kegelhatz;

namespace {

// Exercises the widgets, picture loading, file search and sound reading that the windows build on,
// mostly as a table of rows with one check method behind it. The helpers make the inputs in
// memory, such as plain pictures, BMP headers and RIFF waves, and the tests write them into
// temporary folders. Loaders given a relative name reach those folders through the list of
// fallback folders, which outlives a single test, so init() resets it before each row. Drawing is
// judged by reading pixels back, mouse and key handling by sending events and counting signals.
QImage einfarbig(QSize groesse, QColor farbe, QImage::Format format = QImage::Format_RGB32) {
    QImage b(groesse, format);
    b.fill(farbe);
    return b;
}

// Returns void because QVERIFY leaves a function with a plain return. The file is closed when f
// goes out of scope, so a reader called afterwards finds the whole content.
void schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// A BMP header that claims the given size but carries no pixel data.
QByteArray bmpKopf(qint32 breite, qint32 hoehe) {
    // 14 bytes of file header and 40 of info header. Fields not set below stay 0, which for the
    // compression field means uncompressed.
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(54, b.data() + 2);
    // Pixel data is said to begin at byte 54, which is exactly where the file ends.
    qToLittleEndian<quint32>(54, b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(breite, b.data() + 18);
    qToLittleEndian<qint32>(hoehe, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    // At 24 bits a pixel takes 3 bytes, so a claimed 36x36 picture calls for 3888 bytes of pixels
    // that are not there.
    qToLittleEndian<quint16>(24, b.data() + 28);
    return b;
}

// A RIFF/WAVE file: a "fmt " chunk of the given kind (fmtLaenge 40 is the
// extensible form, with sub-format art) and a silent "data" chunk.
QByteArray welle(quint16 art = 1, quint16 kanaele = 1, quint32 rate = 8000, quint16 bits = 8,
                 quint32 datenLaenge = 800, quint32 fmtLaenge = 16) {
    // Zero-filled, so the extension fields of the 40-byte form that are not set below read as 0.
    QByteArray fmt(int(fmtLaenge), '\0');
    // 0xFFFE marks the extensible form. The real kind then sits at byte 24, at the head of the
    // sub-format, and is written there further down.
    qToLittleEndian<quint16>(fmtLaenge == 40 ? 0xFFFE : art, fmt.data());
    qToLittleEndian<quint16>(kanaele, fmt.data() + 2);
    qToLittleEndian<quint32>(rate, fmt.data() + 4);
    // Bytes per second: 22050 frames of 2 channels at 16 bits make 88200.
    qToLittleEndian<quint32>(rate * kanaele * bits / 8, fmt.data() + 8);
    // Bytes per frame, one sample for each channel: 2 channels at 16 bits make 4.
    qToLittleEndian<quint16>(quint16(kanaele * bits / 8), fmt.data() + 12);
    qToLittleEndian<quint16>(bits, fmt.data() + 14);
    if (fmtLaenge == 40) qToLittleEndian<quint16>(art, fmt.data() + 24);
    QByteArray d("WAVEfmt ");
    d += QByteArray(4, '\0');
    // "WAVE" and "fmt " take the first 8 bytes, so the chunk's length belongs at byte 8.
    qToLittleEndian<quint32>(fmtLaenge, d.data() + 8);
    d += fmt;
    d += "data";
    d += QByteArray(4, '\0');
    // Fills in the four bytes just appended. It has to happen before the samples are added, while
    // they are still the last four.
    qToLittleEndian<quint32>(datenLaenge, d.data() + d.size() - 4);
    // Samples of 8 bits are unsigned and rest at 0x80; wider ones are signed or float and rest at
    // 0.
    d += QByteArray(int(datenLaenge), char(bits == 8 ? 0x80 : 0));
    QByteArray riff("RIFF");
    riff += QByteArray(4, '\0');
    // The RIFF length leaves out its own 8 bytes. With the default arguments d holds 4 + 24 + 8 +
    // 800 = 836 bytes and the file 844, so the samples start at byte 44.
    qToLittleEndian<quint32>(quint32(d.size()), riff.data() + 4);
    return riff + d;
}

}  // namespace

// QtTest calls the private slots in the order they are declared, and a slot with a partner ending
// in _data once for each row of it. The tests for the default folders and module paths rely on
// earlier ones leaving no setting behind.
class TstWerkzeug : public QObject {
    Q_OBJECT

private slots:
    // Several tests point the fallback folders at a temporary folder that is deleted when they
    // end. Without the reset, later tests would search there, and the test of the default folders
    // would see the wrong list.
    void init() { ersatzordnerZuruecksetzen(); }

    void farbe_data() {
        QTest::addColumn<uint>("bbggrr");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("rot") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("gelb") << 0x0000FFFFu << QColor(255, 255, 0);
        QTest::newRow("dunkelgruen") << 0x00008000u << QColor(0, 128, 0);
        QTest::newRow("blau") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("marine") << 0x00800000u << QColor(0, 0, 128);
        // Three different parts, so swapped channels cannot go unnoticed: 8C is blue 140, D9 green
        // 217 and F2 red 242.
        QTest::newRow("sand") << 0x008CD9F2u << QColor(242, 217, 140);
    }
    void farbe() {
        QFETCH(uint, bbggrr);
        QFETCH(QColor, farbe);
        QCOMPARE(alsQColor(bbggrr), farbe);
        // The way back must give the same number, with the top byte 0.
        QCOMPARE(alsBbggrr(farbe), bbggrr);
    }

    // Every seat's colour reads on the window's grey: where the colour is
    // too light (yellow, light green) the label lays a deep plate under its
    // text, and either way a good share of its pixels stand out from the
    // window by the least contrast allowed. Size and accessible name are a
    // plain label's.
    void kontrastlabel_data() {
        QTest::addColumn<QColor>("farbe");
        QTest::addColumn<bool>("schild");
        QTest::newRow("rot") << QColor(255, 0, 0) << false;
        QTest::newRow("gelb") << QColor(255, 255, 0) << true;
        QTest::newRow("hellgruen") << QColor(0, 255, 0) << true;
        QTest::newRow("dunkelgruen") << QColor(0, 128, 0) << false;
        QTest::newRow("blau") << QColor(0, 0, 255) << false;
    }
    void kontrastlabel() {
        QFETCH(QColor, farbe);
        QFETCH(bool, schild);
        const QColor grund(239, 239, 239);
        // An invalid colour is the answer for "no plate needed".
        QCOMPARE(schildfarbe(farbe, grund).isValid(), schild);
        if (schild) QVERIFY(kontrast(farbe, schildfarbe(farbe, grund)) >= 4.5);

        QWidget fenster;
        QPalette pal = fenster.palette();
        pal.setColor(QPalette::Window, grund);
        pal.setColor(QPalette::WindowText, farbe);
        fenster.setPalette(pal);
        // Fills the grabbed picture with the grey wherever the label paints nothing, so pixels
        // without ink do not count as contrast.
        fenster.setAutoFillBackground(true);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        auto* l = new Kontrastlabel(&fenster);
        QLabel schlicht;
        // Both labels get the same font, format and text, so a difference in size hint can only
        // come from the label class.
        for (QLabel* x : {static_cast<QLabel*>(l), &schlicht}) {
            x->setFont(f);
            x->setTextFormat(Qt::PlainText);
            x->setText(QStringLiteral("GELB :"));
        }
        QCOMPARE(l->sizeHint(), schlicht.sizeHint());
        l->resize(l->sizeHint());
        // Window and label now have the same size, so the share counted below refers to the
        // label's area alone.
        fenster.resize(l->size());
        const QImage b = fenster.grab().toImage();
        int tinte = 0;
        // Counts pixels of the text or, where there is one, of the plate, whichever stands out
        // from the grey. Of a label of 50x16, 800 pixels, at least 80 would have to.
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (kontrast(b.pixelColor(x, y), grund) >= mindestkontrast) ++tinte;
        QVERIFY2(tinte >= b.width() * b.height() / 10,
                 qPrintable(QStringLiteral("%1 von %2 Bildpunkten").arg(tinte).arg(b.width() * b.height())));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("GELB :"));
    }

    void shapeFigur_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QRect>("figur");
        // The side is the shorter measure, 408, and the figure is centred on the longer one: (416
        // - 408) / 2 = 4 pixels from the left.
        QTest::newRow("quadrat breiter als hoch")
            << int(Shape::Form::quadrat) << QSize(416, 408) << QRect(4, 0, 408, 408);
        // The same in the other direction: side 20, and (30 - 20) / 2 = 5 pixels from the top.
        QTest::newRow("quadrat hoeher als breit")
            << int(Shape::Form::quadrat) << QSize(20, 30) << QRect(0, 5, 20, 20);
        QTest::newRow("kreis im quadrat")
            << int(Shape::Form::kreis) << QSize(12, 12) << QRect(0, 0, 12, 12);
        // A rectangle is not reduced to a square; it takes the whole widget.
        QTest::newRow("rechteck fuellt")
            << int(Shape::Form::rechteck) << QSize(105, 5) << QRect(0, 0, 105, 5);
    }
    void shapeFigur() {
        QFETCH(int, form);
        QFETCH(QSize, groesse);
        QFETCH(QRect, figur);
        Shape s;
        s.setForm(Shape::Form(form));
        s.resize(groesse);
        QCOMPARE(s.figurRechteck(), figur);
    }

    // The outline in mask mode is the bitwise AND of pen and what lies
    // beneath (here the parent's background at the outer edge); otherwise it
    // covers it. The fill is drawn either way.
    void shapeUmriss_data() {
        QTest::addColumn<bool>("maske");
        QTest::addColumn<QColor>("rand");
        QTest::newRow("deckend") << false << QColor(0x0F, 0xFF, 0x0F);
        // Worked out by channel from the pen 0F FF 0F and the background F0 F0 33: 0F & F0 = 00,
        // FF & F0 = F0, 0F & 33 = 03.
        QTest::newRow("maske") << true << QColor(0x00, 0xF0, 0x03);
    }
    void shapeUmriss() {
        QFETCH(bool, maske);
        QFETCH(QColor, rand);
        QWidget eltern;
        eltern.resize(40, 30);
        QPalette pal = eltern.palette();
        pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0x33));
        eltern.setPalette(pal);
        eltern.setAutoFillBackground(true);
        auto* s = new Shape(&eltern);
        // As large as its parent, so the parent's background lies beneath the outline on all four
        // sides.
        s->resize(40, 30);
        s->setFuellfarbe(Qt::white);
        s->setStiftfarbe(QColor(0x0F, 0xFF, 0x0F));
        s->setStiftbreite(2);
        s->setMaskmodus(maske);
        const QImage b = eltern.grab().toImage();
        // The middle of each side, on the outermost pixel. Columns 0 and 39 and rows 0 and 29 must
        // all carry the pen, so the outline may not run out of the widget.
        QCOMPARE(b.pixelColor(20, 0), rand);
        QCOMPARE(b.pixelColor(0, 15), rand);
        QCOMPARE(b.pixelColor(39, 15), rand);
        QCOMPARE(b.pixelColor(20, 29), rand);
        // White in mask mode too: combined with the background, the fill would come out as F0 F0
        // 33.
        QCOMPARE(b.pixelColor(20, 15), QColor(Qt::white));
    }

    void shapeOhneUmriss() {
        Shape s;
        s.resize(12, 12);
        s.setForm(Shape::Form::kreis);
        // Width 0 has to mean no outline at all, whereas a QPen of width 0 still draws a line one
        // pixel wide.
        s.setStiftbreite(0);
        s.setFuellfarbe(QColor(255, 255, 0));
        const QImage b = s.grab().toImage();
        // Points near the left and right ends of the circle are included, since a leftover outline
        // would show there first.
        for (QPoint innen : {QPoint(6, 6), QPoint(6, 2), QPoint(1, 6), QPoint(10, 6)})
            QCOMPARE(b.pixelColor(innen), QColor(255, 255, 0));
        // A circle leaves the corners to what lies beneath.
        for (QPoint ecke : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11)})
            QVERIFY(b.pixelColor(ecke) != QColor(255, 255, 0));
    }

    void shapeMeldetMausbewegung_data() {
        QTest::addColumn<int>("knoepfe");
        QTest::addColumn<QPoint>("ort");
        QTest::newRow("links gehalten") << int(Qt::LeftButton) << QPoint(5, 6);
        QTest::newRow("ohne knopf") << int(Qt::NoButton) << QPoint(1, 1);
        // While a button is held, Qt keeps sending moves to the widget it was pressed on. The
        // position must be passed on as it is, negative or beyond the edge, not clipped.
        QTest::newRow("ausserhalb gehalten") << int(Qt::LeftButton) << QPoint(-30, 40);
        QTest::newRow("rechts und links") << int(Qt::LeftButton | Qt::RightButton) << QPoint(11, 0);
    }
    void shapeMeldetMausbewegung() {
        QFETCH(int, knoepfe);
        QFETCH(QPoint, ort);
        Shape s;
        s.resize(12, 12);
        QSignalSpy spion(&s, &Shape::mausBewegt);
        // A move has no button that caused it, hence NoButton. The held ones come in the next
        // argument, and those are what the signal must carry.
        QMouseEvent e(QEvent::MouseMove, QPointF(ort), s.mapToGlobal(QPointF(ort)), Qt::NoButton,
                      Qt::MouseButtons(knoepfe), Qt::NoModifier);
        QCoreApplication::sendEvent(&s, &e);
        QCOMPARE(spion.count(), 1);
        QCOMPARE(spion[0][0].value<Qt::MouseButtons>(), Qt::MouseButtons(knoepfe));
        QCOMPARE(spion[0][1].toInt(), ort.x());
        QCOMPARE(spion[0][2].toInt(), ort.y());
    }

    // A game draws its board while the window is still hidden; the picture
    // must be there when the window appears and survive repaints.
    void flaecheBehaeltBildVorDemZeigen() {
        QWidget fenster;
        auto* z = new Zeichenflaeche(&fenster);
        z->setGeometry(7, 7, 72, 72);
        // Set before drawing, because a new background fills the surface and wipes the picture, as
        // flaecheFuellen() shows.
        z->setHintergrund(QColor(242, 217, 140));
        // Covers columns 36 to 71 and rows 0 to 35, the upper right quarter. The two points probed
        // at the end lie inside it and in the lower left quarter.
        z->zeichne(36, 0, einfarbig({36, 36}, Qt::red));
        QCOMPARE(z->bild().size(), QSize(72, 72));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // Forces another paint without any new drawing, so the picture has to come from what the
        // surface kept.
        z->repaint();
        const QImage gezeigt = z->grab().toImage();
        QCOMPARE(gezeigt.pixelColor(50, 10), QColor(Qt::red));
        QCOMPARE(gezeigt.pixelColor(10, 50), QColor(242, 217, 140));
    }

    void flaecheZeichnet_data() {
        QTest::addColumn<QPoint>("ort");
        QTest::addColumn<QImage>("quelle");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QColor>("erwartet");
        const QColor hg(10, 20, 30);
        QTest::newRow("an der stelle") << QPoint(36, 36) << einfarbig({36, 36}, Qt::blue)
                                       << QPoint(36, 36) << QColor(Qt::blue);
        // One pixel left of the picture's first column: an offset by one would colour it.
        QTest::newRow("links davon unberuehrt")
            << QPoint(36, 36) << einfarbig({36, 36}, Qt::blue) << QPoint(35, 36) << hg;
        // Pixel 10,10 is the first one outside a 10x10 picture at 0,0. Stretching it to the
        // surface would turn the pixel blue.
        QTest::newRow("ungestreckt")
            << QPoint(0, 0) << einfarbig({10, 10}, Qt::blue) << QPoint(10, 10) << hg;
        // Fully transparent red must still arrive as red. Blending by alpha would leave the
        // background in place.
        QTest::newRow("deckend trotz alpha")
            << QPoint(0, 0) << einfarbig({10, 10}, QColor(255, 0, 0, 0), QImage::Format_ARGB32)
            << QPoint(5, 5) << QColor(255, 0, 0);
        // Of the 36x36 picture only 12x12 pixels fit from 60,60 on. The part that fits is drawn up
        // to the last pixel, 71,71, and the rest is cut off.
        QTest::newRow("ueber den rand") << QPoint(60, 60) << einfarbig({36, 36}, Qt::green)
                                        << QPoint(71, 71) << QColor(Qt::green);
        // A null picture must leave the surface as it was.
        QTest::newRow("leeres bild zeichnet nichts")
            << QPoint(0, 0) << QImage() << QPoint(0, 0) << hg;
    }
    void flaecheZeichnet() {
        QFETCH(QPoint, ort);
        QFETCH(QImage, quelle);
        QFETCH(QPoint, probe);
        QFETCH(QColor, erwartet);
        Zeichenflaeche z;
        z.resize(72, 72);
        z.setHintergrund(QColor(10, 20, 30));
        z.zeichne(ort.x(), ort.y(), quelle);
        QCOMPARE(z.bild().pixelColor(probe), erwartet);
    }

    void flaecheFuellen() {
        Zeichenflaeche z;
        z.resize(20, 20);
        z.zeichne(0, 0, einfarbig({20, 20}, Qt::red));
        // Setting the colour is enough to replace what was drawn; no separate fuellen() is needed.
        z.setHintergrund(QColor(1, 2, 3));
        QCOMPARE(z.bild().pixelColor(5, 5), QColor(1, 2, 3));
        z.zeichne(0, 0, einfarbig({20, 20}, Qt::red));
        // Takes no colour: it clears to the background set last, here down to the last pixel at
        // 19,19.
        z.fuellen();
        QCOMPARE(z.bild().pixelColor(19, 19), QColor(1, 2, 3));
    }

    void flaecheMeldetLoslassen_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QPoint>("ort");
        QTest::newRow("links") << int(Qt::LeftButton) << QPoint(200, 30);
        QTest::newRow("rechts") << int(Qt::RightButton) << QPoint(0, 395);
        QTest::newRow("mitte") << int(Qt::MiddleButton) << QPoint(17, 17);
        // Released outside after pressing on it: the surface still hears it.
        QTest::newRow("ausserhalb") << int(Qt::LeftButton) << QPoint(-5, 420);
    }
    void flaecheMeldetLoslassen() {
        QFETCH(int, knopf);
        QFETCH(QPoint, ort);
        Zeichenflaeche z;
        z.resize(396, 396);
        QSignalSpy spion(&z, &Zeichenflaeche::mausLosgelassen);
        // On a release the button appears as the one that caused the event and is no longer among
        // those held, so the surface must read the former to report it.
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(ort), z.mapToGlobal(QPointF(ort)),
                      Qt::MouseButton(knopf), Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&z, &e);
        QCOMPARE(spion.count(), 1);
        QCOMPARE(spion[0][0].value<Qt::MouseButton>(), Qt::MouseButton(knopf));
        QCOMPARE(spion[0][1].toInt(), ort.x());
        QCOMPARE(spion[0][2].toInt(), ort.y());
    }

    // Only the user's choice is reported, never a change made from code.
    void radioGroupMeldetNurBenutzer() {
        RadioGroup g;
        g.resize(49, 72);
        g.setCaption(QStringLiteral(" autom. "));
        g.setItems({QStringLiteral("aus"), QStringLiteral("halb"), QStringLiteral("voll")});
        g.setItemIndex(0);
        QSignalSpy spion(&g, &RadioGroup::clicked);
        // The selection moves from 0 to 2, a real change, and still no signal may follow.
        g.setItemIndex(2);
        QCOMPARE(g.itemIndex(), 2);
        QCOMPARE(spion.count(), 0);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // The same kind of change, now by mouse. This one has to be reported once, with the new
        // index.
        QTest::mouseClick(g.knopf(1), Qt::LeftButton);
        QCOMPARE(g.itemIndex(), 1);
        QCOMPARE(spion.count(), 1);
        QCOMPARE(spion[0][0].toInt(), 1);
        // -1 stands for no selection, and must be readable again as -1.
        g.setItemIndex(-1);
        QCOMPARE(g.itemIndex(), -1);
    }

    // The arrow keys change the selection as a click does.
    void radioGroupTastatur() {
        RadioGroup g;
        g.resize(49, 72);
        g.setItems({QStringLiteral("an"), QStringLiteral("aus")});
        g.setItemIndex(0);
        g.show();
        // Keys follow the focus, and a widget gets the focus only in an active window, so being
        // exposed is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&g));
        g.knopf(0)->setFocus(Qt::TabFocusReason);
        // Set up after the first selection and the focus change, so that it records the key press
        // alone.
        QSignalSpy spion(&g, &RadioGroup::clicked);
        QTest::keyClick(g.knopf(0), Qt::Key_Down);
        QCOMPARE(g.itemIndex(), 1);
        QCOMPARE(spion.count(), 1);
        QCOMPARE(spion[0][0].toInt(), 1);
    }

    void radioGroupSpalten_data() {
        QTest::addColumn<int>("spalten");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("nebeneinander");
        // Three items in 211x30 share one row; in 49x72 with one column they stand below each
        // other.
        QTest::newRow("drei spalten") << 3 << QSize(211, 30) << true;
        QTest::newRow("eine spalte") << 1 << QSize(49, 72) << false;
    }
    void radioGroupSpalten() {
        QFETCH(int, spalten);
        QFETCH(QSize, groesse);
        QFETCH(bool, nebeneinander);
        RadioGroup g;
        g.resize(groesse);
        g.setColumns(spalten);
        g.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        for (int i = 0; i < 3; ++i) {
            // The group is not shown here, so the buttons must already have their places without a
            // show event.
            const QRect r = g.knopf(i)->geometry();
            // No button may stick out of the group, not even by a pixel, or its text would be cut.
            QVERIFY2(QRect(QPoint(), groesse).contains(r), qPrintable(QString::number(i)));
            if (i == 0) continue;
            const QRect vorher = g.knopf(i - 1)->geometry();
            if (nebeneinander) {
                QCOMPARE(r.y(), vorher.y());
                QVERIFY(r.x() >= vorher.right());
            } else {
                QCOMPARE(r.x(), vorher.x());
                QVERIFY(r.y() >= vorher.bottom());
            }
        }
    }

    // A window's frame inside an area of 0,0 to 640x400 (a 2560x1600 screen
    // at four device pixels per pixel).
    void imBereich_data() {
        QTest::addColumn<QRect>("rahmen");
        QTest::addColumn<QPoint>("ort");
        QTest::newRow("passt") << QRect(100, 50, 417, 200) << QPoint(100, 50);
        // 223 + 417 = 640 and 200 + 200 = 400: touching the edge still counts as fitting, so
        // nothing moves.
        QTest::newRow("passt genau") << QRect(223, 200, 417, 200) << QPoint(223, 200);
        // The frame would end at 652 and 542. Moving it back to the edges gives 640 - 417 = 223
        // and 400 - 200 = 200.
        QTest::newRow("unten und rechts hinaus") << QRect(235, 342, 417, 200) << QPoint(223, 200);
        QTest::newRow("links und oben hinaus") << QRect(-30, -10, 417, 200) << QPoint(0, 0);
        // Across, 640 - 527 = 113. In height 430 cannot fit into 400, so the top wins and y
        // becomes 0 rather than -30.
        QTest::newRow("höher als der Bereich") << QRect(222, 107, 527, 430) << QPoint(113, 0);
        QTest::newRow("größer als der Bereich") << QRect(50, 50, 700, 500) << QPoint(0, 0);
    }
    void imBereich() {
        QFETCH(QRect, rahmen);
        QFETCH(QPoint, ort);
        // The slot has the same name as the function under test and hides it, so the namespace
        // must be spelled out.
        QCOMPARE(kegelhatz::imBereich(rahmen, QRect(0, 0, 640, 400)), ort);
        // Another origin (a second screen, a panel on the left) moves the
        // answer alike.
        QCOMPARE(kegelhatz::imBereich(rahmen.translated(1000, 30), QRect(1000, 30, 640, 400)),
                 ort + QPoint(1000, 30));
    }

    // Shown, a window stays where it was put when it fits the screen, and
    // comes onto it where it does not; one that may be resized is made to fit.
    void fensterImSchirm_data() {
        QTest::addColumn<QPoint>("ort");  // the frame's, from the area's top left
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("fest");
        // The frame also includes the title bar, so whether this fits depends on the screen the
        // test runs on. The check at the end works from the real measures and holds either way.
        QTest::newRow("passt") << QPoint(235, 342) << QSize(417, 175) << true;
        QTest::newRow("rechts unten hinaus") << QPoint(5000, 5000) << QSize(417, 175) << true;
        QTest::newRow("links oben hinaus") << QPoint(-300, -100) << QSize(417, 175) << true;
        QTest::newRow("zu hoch, fest") << QPoint(222, 107) << QSize(300, 5000) << true;
        QTest::newRow("zu hoch, veränderlich") << QPoint(222, 107) << QSize(300, 5000) << false;
    }
    void fensterImSchirm() {
        QFETCH(QPoint, ort);
        QFETCH(QSize, groesse);
        QFETCH(bool, fest);
        const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget fenster(nullptr, Qt::Window);
        if (fest)
            fenster.setFixedSize(groesse);
        else
            fenster.resize(groesse);
        fenster.move(flaeche.topLeft() + ort);
        // Called after the size and place are set and before the window is shown, the order this
        // test relies on.
        halteImSchirm(&fenster);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // Read only once the window is exposed, since the window system may add title bar and
        // borders on showing.
        const QRect rahmen = fenster.frameGeometry();
        // A fixed window keeps its whole size. One that may be resized keeps its width here, while
        // its height may shrink to fit.
        QCOMPARE(fenster.size(), fest ? groesse : QSize(groesse.width(), fenster.height()));
        if (rahmen.height() > flaeche.height()) {
            // Too high to fit: its title bar on the screen, its left edge kept.
            QCOMPARE(rahmen.topLeft(), QPoint(flaeche.left() + ort.x(), flaeche.top()));
            // Such a frame cannot lie inside the area, so the checks below do not apply to it.
            return;
        }
        QVERIFY2(flaeche.contains(rahmen), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                          .arg(rahmen.x())
                                                          .arg(rahmen.y())
                                                          .arg(rahmen.width())
                                                          .arg(rahmen.height())));
        // On each axis the laid-out place where it fits there, else moved
        // in no farther than it has to: to the edge it stood beyond.
        const QRect gelegt(flaeche.topLeft() + ort, rahmen.size());
        // Judges one axis, with bis just past the last pixel. For an area from 0 to 1920 and a
        // length of 417, a place of 235 must stay 235, while one of 5000 must become 1503, as 1503
        // + 417 = 1920.
        const auto achse = [](int gelegt, int ist, int laenge, int von, int bis) {
            if (gelegt >= von && gelegt + laenge <= bis) return ist == gelegt;
            return ist == von || ist + laenge == bis;
        };
        // The end is left plus width because QRect::right() is one less than that.
        QVERIFY(achse(gelegt.left(), rahmen.left(), rahmen.width(), flaeche.left(),
                      flaeche.left() + flaeche.width()));
        QVERIFY(achse(gelegt.top(), rahmen.top(), rahmen.height(), flaeche.top(),
                      flaeche.top() + flaeche.height()));
    }

    void bildLaden() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("gut.bmp"));
        QVERIFY(einfarbig({36, 36}, Qt::red).save(pfad, "BMP"));
        QString fehler;
        // An absolute path, so the fallback folders play no part. On success the error text has to
        // stay empty.
        const QImage b = ladeBild(pfad, &fehler);
        QCOMPARE(b.size(), QSize(36, 36));
        QCOMPARE(b.pixelColor(3, 3), QColor(Qt::red));
        QVERIFY(fehler.isEmpty());
    }

    // Every failure names the file, and none of them allocates the picture
    // a broken header claims.
    // Which picture of a set a surface of some ratio draws from: the one made
    // for it, else the next finer (scaled down), else the finest (scaled up);
    // a finer picture of the wrong size is refused.
    void bildsatzWahl_data() {
        QTest::addColumn<QList<int>>("faktoren");
        QTest::addColumn<qreal>("verhaeltnis");
        QTest::addColumn<int>("gewaehlt");
        // Only the finer pictures are listed; the 1x picture is always in the set.
        const QList<int> alle = {2, 3}, nur3 = {3}, keine;
        QTest::newRow("1x") << alle << 1.0 << 1;
        QTest::newRow("unter 1x") << alle << 0.75 << 1;
        // 1.25 lies between 1 and 2 and takes the 2x picture: scaling down is preferred to scaling
        // up.
        QTest::newRow("1,25x") << alle << 1.25 << 2;
        QTest::newRow("1,5x") << alle << 1.5 << 2;
        QTest::newRow("2x") << alle << 2.0 << 2;
        QTest::newRow("2,5x") << alle << 2.5 << 3;
        QTest::newRow("3x") << alle << 3.0 << 3;
        // Nothing as fine as 4 exists, so the finest there is, 3x, has to do.
        QTest::newRow("4x") << alle << 4.0 << 3;
        QTest::newRow("1,5x ohne 2x") << nur3 << 1.5 << 3;
        QTest::newRow("2x ohne feine") << keine << 2.0 << 1;
    }
    void bildsatzWahl() {
        QFETCH(QList<int>, faktoren);
        QFETCH(qreal, verhaeltnis);
        QFETCH(int, gewaehlt);
        QImage einfach(36, 20, QImage::Format_RGB32);
        einfach.fill(Qt::white);
        // The 1x picture of 36x20 sets the measure: a picture for factor f must be exactly f times
        // as large in both directions.
        Bildsatz satz(einfach);
        // Added out of order, with a refused one among them.
        QVERIFY(!satz.fuegeHinzu(2, QImage(70, 40, QImage::Format_RGB32)));
        // Walks backwards, so 3 goes in before 2. The set must sort them itself, as the comparison
        // with 1, 2, 3 below shows.
        for (auto f = faktoren.crbegin(); f != faktoren.crend(); ++f) {
            QImage b(36 * *f, 20 * *f, QImage::Format_RGB32);
            b.fill(Qt::black);
            QVERIFY(satz.fuegeHinzu(*f, b));
        }
        QList<int> erwartet = {1};
        erwartet << faktoren;
        const std::vector<int> da = satz.faktoren();
        QCOMPARE(QList<int>(da.begin(), da.end()), erwartet);
        const QImage& b = satz.fuer(verhaeltnis);
        QCOMPARE(b.size(), QSize(36, 20) * gewaehlt);
        // The ratio must be set on the picture itself: 72x40 pixels at a ratio of 2 are drawn as
        // 36x20.
        QCOMPARE(b.devicePixelRatio(), qreal(gewaehlt));
        // Drawn at the 1x picture's size whatever its resolution.
        QCOMPARE(b.deviceIndependentSize(), QSizeF(36, 20));
    }

    void bildFehler_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        // Empty content means that the file is not written at all.
        QTest::newRow("fehlt") << "f_rot.bmp" << QByteArray();
        // 100000 x 100000 pixels of 3 bytes would be 30 GB, so the size has to be refused before
        // memory is taken for it.
        QTest::newRow("riesig") << "w6.bmp" << bmpKopf(100000, 100000);
        QTest::newRow("abgeschnitten") << "f_ohne.bmp" << bmpKopf(36, 36);
        QTest::newRow("kein bild") << "f_zielgelb.bmp" << QByteArray("nichts als text");
    }
    void bildFehler() {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QTemporaryDir dir;
        // The name is passed without a folder, so the loader finds the file only by way of this
        // list.
        setzeErsatzordner({dir.path()});
        if (!inhalt.isEmpty()) schreibeDatei(dir.filePath(name), inhalt);
        QString fehler;
        QVERIFY(ladeBild(name, &fehler).isNull());
        // The name must appear in quotes exactly as it was asked for, without the folder.
        QVERIFY2(fehler.contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(fehler));
    }

    // A relative name is taken from the current directory first, then from
    // the fallback folders in order; an absolute name only where it points.
    void dateisuche_data() {
        QTest::addColumn<QStringList>("wo");  // of "cwd", "erster", "zweiter"
        QTest::addColumn<QString>("gefunden");
        QTest::newRow("nur hier") << QStringList{"cwd"} << "cwd";
        QTest::newRow("nur im ersten") << QStringList{"erster"} << "erster";
        QTest::newRow("nur im zweiten") << QStringList{"zweiter"} << "zweiter";
        QTest::newRow("hier vor ersatz") << QStringList{"cwd", "erster", "zweiter"} << "cwd";
        QTest::newRow("erster vor zweitem") << QStringList{"erster", "zweiter"} << "erster";
        QTest::newRow("nirgends") << QStringList{} << "";
    }
    void dateisuche() {
        QFETCH(QStringList, wo);
        QFETCH(QString, gefunden);
        QTemporaryDir wurzel;
        // The current directory belongs to the whole process. It is put back before the checks,
        // because a failing one returns at once and would leave later tests in a deleted folder.
        const QString vorher = QDir::currentPath();
        for (const char* n : {"cwd", "erster", "zweiter"}) QDir(wurzel.path()).mkdir(n);
        // The same file name in each folder, so only the order of the search decides which one is
        // found.
        for (const QString& n : wo)
            schreibeDatei(wurzel.filePath(n + QStringLiteral("/raus1.wav")), n.toUtf8());
        QDir::setCurrent(wurzel.filePath(QStringLiteral("cwd")));
        setzeErsatzordner({wurzel.filePath(QStringLiteral("erster")),
                           wurzel.filePath(QStringLiteral("zweiter"))});
        const QString pfad = findeDatei(QStringLiteral("raus1.wav"));
        QDir::setCurrent(vorher);
        if (gefunden.isEmpty()) {
            QVERIFY(pfad.isEmpty());
        } else {
            // Canonical paths, because the temporary folder may be reached through a symbolic
            // link. The current directory has been switched back by now, so the result found in
            // "cwd" must be a full path to match.
            QCOMPARE(QFileInfo(pfad).canonicalFilePath(),
                     QFileInfo(wurzel.filePath(gefunden + QStringLiteral("/raus1.wav")))
                         .canonicalFilePath());
        }
    }

    void dateisucheAbsolut() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("x.bmp"));
        setzeErsatzordner({dir.path()});
        // The file does not exist yet, and for an absolute name an empty answer means just that,
        // whatever the fallback folders are.
        QVERIFY(findeDatei(pfad).isEmpty());
        schreibeDatei(pfad, "x");
        QCOMPARE(findeDatei(pfad), pfad);
    }

    void ersatzordnerNebenDemProgramm() {
        const QString programm = QCoreApplication::applicationDirPath();
        // Beside the program first, then the installed place: for a program in /opt/bin that is
        // /opt/share/kegelhatz/assets, with the ".." resolved. The extra parentheses keep the
        // commas in the braces from splitting the macro's arguments.
        QCOMPARE(ersatzordner(),
                 (QStringList{
                     QDir::cleanPath(programm + QStringLiteral("/assets")),
                     QDir::cleanPath(programm + QStringLiteral("/../share/kegelhatz/assets"))}));
    }

    // What a device is handed: the format as the file gives it and whole
    // frames of sound; everything else is no wave.
    void welleLesen_data() {
        using Art = Wellenformat::Art;
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("art");  // Wellenformat::Art, -1: no wave
        QTest::addColumn<int>("kanaele");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bytes");
        // Rows without a wave give 0 for the other columns; welleLesen() returns before it reads
        // them.
        const int keine = -1;
        QTest::newRow("8 bit mono") << welle() << int(Art::ganz8) << 1 << 8000 << 800;
        QTest::newRow("16 bit stereo")
            << welle(1, 2, 22050, 16, 4000) << int(Art::ganz16) << 2 << 22050 << 4000;
        QTest::newRow("32 bit ganzzahl")
            << welle(1, 1, 44100, 32, 400) << int(Art::ganz32) << 1 << 44100 << 400;
        // Kind 3 is floating point. It has the same 32 bits as the row above, so the reader must
        // tell them apart by kind, not by width.
        QTest::newRow("32 bit float")
            << welle(3, 1, 48000, 32, 400) << int(Art::gleit32) << 1 << 48000 << 400;
        // The header says extensible, and the reader must look into the sub-format to find plain
        // 16-bit samples.
        QTest::newRow("erweitert pcm")
            << welle(1, 1, 22050, 16, 400, 40) << int(Art::ganz16) << 1 << 22050 << 400;
        // A frame is 4 bytes, so 803 bytes hold 200 whole frames. The last 3 bytes are dropped and
        // 800 remain.
        QTest::newRow("halber frame am ende")
            << welle(1, 2, 22050, 16, 803) << int(Art::ganz16) << 2 << 22050 << 800;
        QTest::newRow("24 bit") << welle(1, 1, 22050, 24, 300) << keine << 0 << 0 << 0;
        QTest::newRow("adpcm") << welle(2, 1, 22050, 16, 400) << keine << 0 << 0 << 0;
        // Without channels a frame would have 0 bytes, and no number of frames could be worked out
        // from it.
        QTest::newRow("keine kanaele") << welle(1, 0, 22050, 16, 400) << keine << 0 << 0 << 0;
        QTest::newRow("keine daten") << welle(1, 1, 22050, 16, 0) << keine << 0 << 0 << 0;
        // 3 bytes are less than one frame of 4. Cut down to whole frames nothing is left, which
        // counts as no wave.
        QTest::newRow("kuerzer als ein frame") << welle(1, 2, 22050, 16, 3) << keine << 0 << 0 << 0;
        // The data chunk still claims 800 bytes but only 400 follow the 44 bytes of headers. The
        // reader refuses this instead of playing the part that is there.
        QTest::newRow("daten abgeschnitten") << welle().left(44 + 400) << keine << 0 << 0 << 0;
        // The format chunk's content runs from byte 20 to 35, so a cut at 30 falls into the middle
        // of it.
        QTest::newRow("format abgeschnitten") << welle().left(30) << keine << 0 << 0 << 0;
        QByteArray ohneFormat = welle();
        // Byte 12 is where the name "fmt " stands. The chunk's length stays right, so the file is
        // well formed and merely lacks a format.
        ohneFormat.replace(12, 4, "junk");
        QTest::newRow("ohne format") << ohneFormat << keine << 0 << 0 << 0;
        QTest::newRow("leer") << QByteArray() << keine << 0 << 0 << 0;
    }
    void welleLesen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, art);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("w.wav"));
        schreibeDatei(pfad, inhalt);
        const std::optional<Welle> w = leseWelle(pfad);
        QCOMPARE(w.has_value(), art >= 0);
        // Reached without a wave only in rows that expect none, as the comparison above has
        // already failed the others.
        if (!w) return;
        QCOMPARE(int(w->format.art), art);
        // QTEST compares with the column of that name directly, without a QFETCH before it.
        QTEST(w->format.kanaele, "kanaele");
        QTEST(w->format.rate, "rate");
        QTEST(int(w->daten.size()), "bytes");
    }

    // The sound module is taken only from where it is named or from the
    // program's own places, and only when it really is the module.
    void tonmodul_data() {
        QTest::addColumn<QString>("datei");  // relative: inside a fresh folder
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("geladen");
        QTest::newRow("das modul") << QStringLiteral(KEGELHATZ_TONMODUL) << QByteArray() << true;
        QTest::newRow("fehlt") << QStringLiteral("kegelhatz_ton.so") << QByteArray() << false;
        // The start of an ELF file with nothing usable behind it. The literal is split because E
        // is a hex digit and would otherwise be read as part of the escape \x7f.
        QTest::newRow("keine bibliothek") << QStringLiteral("kegelhatz_ton.so")
                                          << QByteArray(
                                                 "\x7f"
                                                 "ELF kaputt")
                                          << false;
    }
    void tonmodul() {
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        QTemporaryDir dir;
        // The built module's absolute path is used as it stands; a bare file name goes into the
        // fresh folder.
        const QString pfad = QDir::isAbsolutePath(datei) ? datei : dir.filePath(datei);
        if (!inhalt.isEmpty()) schreibeDatei(pfad, inhalt);
        setzeTonmodul(pfad);
        // Once a module is named, it is the only place tried, and the program's own places drop
        // out.
        QCOMPARE(tonmodulPfade(), QStringList{pfad});
        QTEST(neueTonausgabe() != nullptr, "geladen");
        // The named module is kept beyond this test, and init() does not reset it. Emptied here,
        // it lets the next test see the default places.
        setzeTonmodul({});
    }

    void tonmodulNebenDemProgramm() {
        const QString programm = QCoreApplication::applicationDirPath();
        const QString name = QFileInfo(QStringLiteral(KEGELHATZ_TONMODUL)).fileName();
        // For a program in /opt/bin these are /opt/bin and /opt/lib/kegelhatz, tried in that order
        // and with the module's own file name.
        QCOMPARE(
            tonmodulPfade(),
            (QStringList{QDir::cleanPath(programm + QLatin1Char('/') + name),
                         QDir::cleanPath(programm + QStringLiteral("/../lib/kegelhatz/") + name)}));
    }

    void wellenspieler_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("offen");
        QTest::newRow("welle") << welle() << true;
        QTest::newRow("fehlt") << QByteArray() << false;
        // It starts like a wave file but names "AVI " where "WAVE" belongs, so the first four
        // bytes alone must not decide.
        QTest::newRow("keine welle") << QByteArray("RIFF....AVI LIST") << false;
    }
    void wellenspieler() {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, offen);
        QTemporaryDir dir;
        setzeErsatzordner({dir.path()});
        if (!inhalt.isEmpty()) schreibeDatei(dir.filePath(QStringLiteral("raus3.wav")), inhalt);
        Wellenspieler w;
        w.setDateiname(QStringLiteral("raus3.wav"));
        QCOMPARE(w.oeffnen(), offen);
        // offen() must agree with what oeffnen() returned, for failures as well.
        QCOMPARE(w.offen(), offen);
        // With no wave open, playing must report failure.
        if (!offen) QVERIFY(!w.abspielen());
    }

    // Opening another file closes the one before, also when it fails.
    void wellenspielerSchliesstVorherige() {
        QTemporaryDir dir;
        setzeErsatzordner({dir.path()});
        schreibeDatei(dir.filePath(QStringLiteral("raus1.wav")), welle());
        Wellenspieler w;
        w.setDateiname(QStringLiteral("raus1.wav"));
        QVERIFY(w.oeffnen());
        // This file is never written, so the next oeffnen() fails while raus1.wav is still open
        // from before.
        w.setDateiname(QStringLiteral("raus2.wav"));
        QVERIFY(!w.oeffnen());
        QVERIFY(!w.offen());
        // Had the old wave been kept, the player would now sound raus1.wav under the name of
        // raus2.wav.
        QVERIFY(!w.abspielen());
    }
};

// Creates the QApplication that the widgets need and that the program's own folder is asked from.
QTEST_MAIN(TstWerkzeug)
#include "tst_werkzeug.moc"
