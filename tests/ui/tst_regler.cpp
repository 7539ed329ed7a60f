// The automatic-play selector with the sound switch it overrides, and the
// speed slider: knob position, timer interval and knob colour.
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "farbe.h"
#include "hilfen.h"
#include "radiogroup.h"
#include "shape.h"
#include "spielfenster.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

class TstRegler : public QObject, public Fenstertest {
    Q_OBJECT

    RadioGroup* gruppe(const char* name) { return form_->findChild<RadioGroup*>(name); }
    Shape* klotz() { return form_->findChild<Shape*>(QStringLiteral("klotz")); }
    Shape* spur() { return form_->findChild<Shape*>(QStringLiteral("spur")); }
    QTimer* timer() { return form_->findChild<QTimer*>(QStringLiteral("timer")); }
    void klicke(const char* name, int i) {
        QTest::mouseClick(gruppe(name)->knopf(i), Qt::LeftButton);
    }
    // A mouse move over the knob, x relative to its left edge.
    void bewege(int x, Qt::MouseButtons knoepfe) {
        const QPointF ort(x, 6);
        QMouseEvent e(QEvent::MouseMove, ort, klotz()->mapToGlobal(ort), Qt::NoButton, knoepfe,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(klotz(), &e);
    }

private slots:
    void init() {
        aufbauen(spielfenster);
        spielZeigen("MM--");
    }
    void cleanup() { abbauen(); }

    void autoSchaltet_data() {
        QTest::addColumn<int>("modus");
        QTest::newRow("halb") << int(halb);
        QTest::newRow("voll") << int(voll);
    }
    void autoSchaltet() {
        QFETCH(int, modus);
        klicke("auto", modus);
        QCOMPARE(form_->spiel().modus(), modus);
        // No capture sounds during automatic play; the slider appears.
        QCOMPARE(gruppe("kommentar")->itemIndex(), 1);
        QVERIFY(!gruppe("kommentar")->isEnabled());
        QVERIFY(!form_->ton());
        QVERIFY(spur()->isVisible());
        QVERIFY(klotz()->isVisible());
        // Back to "aus": the switch is free again but stays on "aus".
        klicke("auto", aus);
        QCOMPARE(form_->spiel().modus(), int(aus));
        QVERIFY(gruppe("kommentar")->isEnabled());
        QCOMPARE(gruppe("kommentar")->itemIndex(), 1);
        QVERIFY(!form_->ton());
        QVERIFY(!spur()->isVisible());
        QVERIFY(!klotz()->isVisible());
        klicke("kommentar", 0);
        QVERIFY(form_->ton());
    }

    // Changing the mode does not start or stop the timer.
    void autoLaesstTimer() {
        klicke("auto", voll);
        QVERIFY(!timer()->isActive());
        QVERIFY(form_->findChild<QWidget*>(QStringLiteral("wuerfeln"))->isEnabled());
    }

    void reglerNachInit() {
        klicke("auto", halb);
        QCOMPARE(klotz()->x(), 462);
        QCOMPARE(alsBbggrr(klotz()->fuellfarbe()), 0x0000FFFFu);
        QCOMPARE(timer()->interval(), 250);
        // Moved, then reset by the next game's set-up.
        bewege(40, Qt::LeftButton);
        QVERIFY(klotz()->x() != 462);
        QVERIFY(form_->init(sitze("MM--")));
        QCOMPARE(klotz()->x(), 462);
        QCOMPARE(alsBbggrr(klotz()->fuellfarbe()), 0x0000FFFFu);
        QCOMPARE(timer()->interval(), 250);
    }

    // Dragging the knob to a place sets speed and colour; beyond the rail
    // it stays at the rail's ends.
    void klotzZiehen_data() {
        QTest::addColumn<int>("versatz");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("intervall");
        QTest::addColumn<uint>("farbe");
        QTest::newRow("rechtes ende") << 47 << 509 << 50 << 0x000000FFu;
        QTest::newRow("ueber rechts hinaus") << 300 << 509 << 50 << 0x000000FFu;
        QTest::newRow("linkes ende") << -46 << 416 << 550 << 0x0000FF00u;
        QTest::newRow("ueber links hinaus") << -300 << 416 << 550 << 0x0000FF00u;
        QTest::newRow("p 1") << -45 << 417 << 545 << 0x0000FF05u;
        QTest::newRow("p 25") << -22 << 440 << 425 << 0x0000FF7Fu;
        QTest::newRow("p 49") << 0 << 462 << 305 << 0x0000FFF9u;
        QTest::newRow("p 50") << 1 << 463 << 300 << 0x0000FFFFu;
        QTest::newRow("p 51") << 2 << 464 << 295 << 0x0000F9FFu;
        QTest::newRow("p 60") << 10 << 472 << 250 << 0x0000CCFFu;
        QTest::newRow("p 75") << 24 << 486 << 175 << 0x00007FFFu;
    }
    void klotzZiehen() {
        QFETCH(int, versatz);
        QFETCH(int, links);
        QFETCH(int, intervall);
        QFETCH(uint, farbe);
        klicke("auto", voll);
        bewege(versatz, Qt::LeftButton);
        QCOMPARE(klotz()->x(), links);
        QCOMPARE(timer()->interval(), intervall);
        QCOMPARE(alsBbggrr(klotz()->fuellfarbe()), farbe);
    }

    // Only a held left button drags.
    void klotzOhneLinkenKnopf_data() {
        QTest::addColumn<int>("knoepfe");
        QTest::newRow("kein knopf") << int(Qt::NoButton);
        QTest::newRow("rechts") << int(Qt::RightButton);
    }
    void klotzOhneLinkenKnopf() {
        QFETCH(int, knoepfe);
        klicke("auto", voll);
        bewege(30, Qt::MouseButtons(knoepfe));
        QCOMPARE(klotz()->x(), 462);
        QCOMPARE(timer()->interval(), 250);
        QCOMPARE(alsBbggrr(klotz()->fuellfarbe()), 0x0000FFFFu);
    }

    // A real drag: press on the knob, move far beyond the rail.
    void klotzMitMaus() {
        klicke("auto", voll);
        QTest::mousePress(klotz(), Qt::LeftButton, {}, QPoint(6, 6));
        bewege(200, Qt::LeftButton);
        QTest::mouseRelease(klotz(), Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(klotz()->x(), 509);
        QCOMPARE(timer()->interval(), 50);
    }
};

QTEST_MAIN(TstRegler)
#include "tst_regler.moc"
