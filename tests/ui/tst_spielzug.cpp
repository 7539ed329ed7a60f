// Turns played through the game window with scripted dice: what the
// button, the timer, the labels and the board do after each throw, in the
// three automatic-play modes.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "farbe.h"
#include "hilfen.h"
#include "radiogroup.h"
#include "spielfenster.h"
#include "zeichenflaeche.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

class TstSpielzug : public QObject, public Fenstertest {
    Q_OBJECT

    template <class T>
    T* in(const char* name) {
        return form_->findChild<T*>(QLatin1String(name));
    }
    QPushButton* wuerfeln() { return in<QPushButton>("wuerfeln"); }
    QTimer* timer() { return in<QTimer>("timer"); }
    QString text(const char* label) { return in<QLabel>(label)->text(); }
    Spiel& spiel() { return form_->spiel(); }

    // Sets up a game with player 1 to start and shows the window.
    void starte(const char* arten) { spielZeigen(arten); }
    void wirf(int augen) {
        zufall_.wuerfe({augen});
        QVERIFY(wuerfeln()->isEnabled());
        QTest::mouseClick(wuerfeln(), Qt::LeftButton);
    }
    void waehleModus(int i) {
        QTest::mouseClick(in<RadioGroup>("auto")->knopf(i), Qt::LeftButton);
        QCOMPARE(spiel().modus(), i);
    }
    // A release of a mouse button over a board cell.
    void klickeFeld(int spalte, int zeile, Qt::MouseButton knopf = Qt::LeftButton) {
        QTest::mouseClick(in<Zeichenflaeche>("DrawGrid1"), knopf, {},
                          QPoint(36 * spalte + 18, 36 * zeile + 18));
    }
    // Lets the pending tick arrive now instead of after its interval; the
    // interval is put back for whatever the tick starts next.
    void tick() {
        QVERIFY(timer()->isActive());
        const int intervall = timer()->interval();
        QSignalSpy spion(timer(), &QTimer::timeout);
        timer()->setInterval(0);
        QVERIFY(spion.wait(5000));
        timer()->setInterval(intervall);
    }
    // Red: 6 brings piece 1 out, 6 moves it on to field 6, 6 brings piece 2
    // out, 3 moves it on to field 3 and ends the turn; a lone red player
    // then has pieces on fields 3 and 6 and two in the house.
    void zweiFigurenDraussen() {
        for (int t : {6, 6, 6, 3}) wirf(t);
        QCOMPARE(spiel().stellung().figur(1, 1).pos, 6);
        QCOMPARE(spiel().stellung().figur(1, 2).pos, 3);
    }
    QColor zelle(int spalte, int zeile) {
        return in<Zeichenflaeche>("DrawGrid1")
            ->bild()
            .pixelColor(36 * spalte + 18, 36 * zeile + 18);
    }

private slots:
    void init() { aufbauen(spielfenster); }
    void cleanup() { abbauen(); }

    // Nothing in the house can move without a six: three throws, then the
    // turn passes; `next` names the thrower, the turn display the next one.
    void dreiWuerfeFuerEineSechs() {
        starte("MM--");
        wirf(1);
        wirf(2);
        QCOMPARE(spiel().amzug(), 1);
        QCOMPARE(text("aktiverspieler"), QStringLiteral("ROT"));
        wirf(3);
        QCOMPARE(spiel().amzug(), 2);
        QCOMPARE(spiel().wurfzahl(), 3);
        QCOMPARE(text("aktiverspieler"), QStringLiteral("GELB"));
        QCOMPARE(text("next"), QStringLiteral("ROT"));
        QCOMPARE(in<QLabel>("next")->palette().color(QPalette::WindowText), alsQColor(0x000000FF));
        QCOMPARE(text("tipsetzen"), QString());
        QCOMPARE(in<Zeichenflaeche>("DrawGrid3")->bild().pixelColor(30, 20),
                 Standbilder::farbe(bild::wuerfel(3)));
        QCOMPARE(in<Zeichenflaeche>("DrawGrid2")->bild().pixelColor(15, 15),
                 Standbilder::farbe(bild::figur(2)));
        QVERIFY(wuerfeln()->isEnabled());
        QVERIFY(!timer()->isActive());
    }

    // A six moves the lowest piece out by itself, the player throws again,
    // and the focus is back on the button for the next throw by keyboard.
    void sechsBringtFigurHeraus() {
        starte("M---");
        wirf(6);
        QCOMPARE(zelle(6, 0), Standbilder::farbe(bild::figur(1)));
        QCOMPARE(zelle(9, 0), Standbilder::farbe(bild::ziel(1)));
        QCOMPARE(zelle(10, 0), Standbilder::farbe(bild::figur(1)));
        QCOMPARE(text("tipsetzen"), QStringLiteral("gesetzt"));
        QCOMPARE(spiel().wuerfe(), 1);
        QVERIFY(wuerfeln()->isEnabled());
        QCOMPARE(form_->focusWidget(), wuerfeln());
        zufall_.wuerfe({2});
        QTest::keyClick(wuerfeln(), Qt::Key_Space);
        QCOMPARE(spiel().wurfzahl(), 2);
        zufall_.wuerfe({1});
        QTest::keyClick(wuerfeln(), Qt::Key_Return);
        QCOMPARE(spiel().wurfzahl(), 3);
    }

    // A move paints the trail of light marks; the next throw clears it.
    void spurBisZumNaechstenWurf() {
        starte("M---");
        wirf(6);
        wirf(6);  // piece 1 from field 40 to field 6 over fields 40, 1..5
        QCOMPARE(zelle(6, 3), Standbilder::farbe(bild::spur(1)));   // field 3
        QCOMPARE(zelle(6, 0), Standbilder::farbe(bild::spur(1)));   // field 40
        QCOMPARE(zelle(8, 4), Standbilder::farbe(bild::figur(1)));  // field 6
        wirf(1);
        QCOMPARE(zelle(6, 3), Standbilder::farbe(bild::leer));
    }

    // With two movable pieces a human is asked to choose, and nothing
    // happens until a marked piece is clicked, with any mouse button.
    void menschWaehlt_data() {
        QTest::addColumn<int>("knopf");
        QTest::newRow("links") << int(Qt::LeftButton);
        QTest::newRow("rechts") << int(Qt::RightButton);
    }
    void menschWaehlt() {
        QFETCH(int, knopf);
        starte("M---");
        zweiFigurenDraussen();
        wirf(2);
        QCOMPARE(text("tipsetzen"), QStringLiteral("SETZEN"));
        QVERIFY(!wuerfeln()->isEnabled());
        QVERIFY(!timer()->isActive());
        QCoreApplication::processEvents();
        QVERIFY(!timer()->isActive());
        // Clicks that choose nothing: an empty field, the centre, a house slot.
        klickeFeld(6, 2);
        klickeFeld(5, 5);
        klickeFeld(9, 1);
        QCOMPARE(text("tipsetzen"), QStringLiteral("SETZEN"));
        QCOMPARE(spiel().wurfzahl(), 5);
        // Field 6 lies at (8,4); its piece moves on to field 8 at (10,4).
        klickeFeld(8, 4, Qt::MouseButton(knopf));
        QCOMPARE(spiel().stellung().figur(1, 1).pos, 8);
        QCOMPARE(spiel().stellung().figur(1, 2).pos, 3);
        QCOMPARE(text("tipsetzen"), QStringLiteral("gesetzt"));
        QVERIFY(wuerfeln()->isEnabled());
    }

    // A computer's choice among several is carried out at once, also when
    // its throws come from the button.
    void computerWaehltSofort() {
        starte("C---");
        zweiFigurenDraussen();
        wirf(2);
        QCOMPARE(text("tipsetzen"), QStringLiteral("gesetzt"));
        const Stellung& st = spiel().stellung();
        QVERIFY((st.figur(1, 1).pos == 8) != (st.figur(1, 2).pos == 5));
        QVERIFY(wuerfeln()->isEnabled());
        QVERIFY(!timer()->isActive());
    }

    // A six that can move nothing while no piece waits in the house ends
    // the turn; the six is counted all the same.
    void nichtSetzbar() {
        starte("M---");
        QCOMPARE(spiel().stelleAuf("M:38,Z2,Z3,Z4/-/-/- 1 1 0"), std::nullopt);
        wirf(6);
        QCOMPARE(text("tipsetzen"), QStringLiteral("Nicht setzbar!"));
        QCOMPARE(spiel().stat(1).sechser, 1);
        QCOMPARE(spiel().stellung().figur(1, 1).pos, 38);
        QVERIFY(wuerfeln()->isEnabled());
    }

    // A capture shows the victim's name over two lines.
    void schlagenZeigtOpfer() {
        starte("MM--");
        QCOMPARE(spiel().stelleAuf("M:2,H,H,H/M:5,H,H,H/-/- 1 1 0"), std::nullopt);
        wirf(3);
        QCOMPARE(text("info"), QStringLiteral("GELB\ngeworfen."));
        QVERIFY(in<QLabel>("info")->height() >=
                2 * in<QLabel>("info")->fontMetrics().lineSpacing());
        QCOMPARE(zelle(9, 10), Standbilder::farbe(bild::figur(2)));
        QCOMPARE(spiel().stat(2).selbstraus, 1);
    }

    // "halb": the button for humans, the timer for computers.
    void modusHalb() {
        starte("MC--");
        waehleModus(halb);
        for (int t : {1, 1}) wirf(t);
        QVERIFY(wuerfeln()->isEnabled());
        QVERIFY(!timer()->isActive());
        wirf(1);
        QCOMPARE(spiel().amzug(), 2);
        QVERIFY(!wuerfeln()->isEnabled());
        QVERIFY(timer()->isActive());
        QCOMPARE(timer()->interval(), 250);
        zufall_.wuerfe({4});
        tick();
        QCOMPARE(spiel().wurfzahl(), 4);
        // The computer's remaining throws keep coming by themselves.
        QVERIFY(timer()->isActive());
    }

    // "voll": every throw comes from the timer, but a human with several
    // movable pieces still has to click.
    void modusVoll() {
        starte("M---");
        zweiFigurenDraussen();
        waehleModus(voll);
        wirf(2);
        QCOMPARE(text("tipsetzen"), QStringLiteral("SETZEN"));
        QVERIFY(!timer()->isActive());
        klickeFeld(8, 4);
        QCOMPARE(spiel().stellung().figur(1, 1).pos, 8);
        QVERIFY(!wuerfeln()->isEnabled());
        QVERIFY(timer()->isActive());
        // A click between the move and the pending throw moves nothing,
        // though the marks of the last throw are still set.
        klickeFeld(6, 3);
        QCOMPARE(spiel().stellung().figur(1, 2).pos, 3);
        QCOMPARE(spiel().stellung().figur(1, 1).pos, 8);
        zufall_.wuerfe({1});
        tick();
        QCOMPARE(spiel().wurfzahl(), 6);
    }

    // Back to "aus" while a tick is pending: the tick hands back to the
    // button and throws nothing.
    void vollDannAus() {
        starte("M---");
        waehleModus(voll);
        wirf(6);
        QVERIFY(timer()->isActive());
        waehleModus(aus);
        tick();
        QCOMPARE(spiel().wurfzahl(), 1);
        QVERIFY(wuerfeln()->isEnabled());
    }

    // A tick after the game was stopped only switches the timer off.
    void tickNachStop() {
        starte("C---");
        waehleModus(voll);
        wirf(6);
        QVERIFY(timer()->isActive());
        QTest::mouseClick(in<QPushButton>("stopbutton"), Qt::LeftButton);
        QVERIFY(!form_->isVisible());
        tick();
        QCOMPARE(spiel().wurfzahl(), 1);
        QVERIFY(spiel().ende());
        QVERIFY(!timer()->isActive());
    }

    // Switching on automatic play throws nothing until the button is used.
    void umschaltenWirftNicht() {
        starte("C---");
        waehleModus(voll);
        QCoreApplication::processEvents();
        QCOMPARE(spiel().wurfzahl(), 0);
        QVERIFY(wuerfeln()->isEnabled());
        QVERIFY(!timer()->isActive());
    }
};

QTEST_MAIN(TstSpielzug)
#include "tst_spielzug.moc"
