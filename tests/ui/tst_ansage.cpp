// What the screen reader is told as play goes on: the announcer's rules
// (one utterance per event-loop turn, running play held while speech is busy
// and replaced by newer play, a widget of its own for every utterance) and
// the lines of real turns played through the game window with scripted
// dice. Heard as an assistive technology hears it: Qt's announcements of the
// window (Qt 6.8 and later, which reports them only while accessibility is
// on, so the test runs on the accessibility bus there), or notifications
// that become shown, by their accessible names.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ansage.h"
#include "ansagetexte.h"
#include "hilfen.h"
#include "statistik.h"
#include "spielfenster.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

namespace {

// Every utterance, and what said it: the text of each announcement and its
// object, or of each notification shown (by its accessible name) and its
// widget.
QStringList gehoert;
QList<QObject*> sprecher;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// What the accessibility bridge would be handed.
void horche(QAccessibleEvent* e) {
    if (e->type() == QAccessible::Announcement) {
        gehoert << static_cast<QAccessibleAnnouncementEvent*>(e)->message();
        sprecher << e->object();
    }
}
#endif

// What the accessibility bridge reports when a widget of that role is shown.
class Horcher : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<Ansagezeile*>(o)) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
            if (i && i->role() == QAccessible::Notification) {
                gehoert << i->text(QAccessible::Name);
                sprecher << o;
            }
        }
        return false;
    }
};

}  // namespace

class TstAnsage : public QObject {
    Q_OBJECT

    Horcher horcher_;
    QAccessible::UpdateHandler vorher_ = nullptr;
    std::unique_ptr<Standbilder> bilder_;
    std::unique_ptr<Dialogschreiber> dialoge_;
    std::unique_ptr<Spielfenster> form_;
    Skriptzufall zufall_;

    Spiel& spiel() { return form_->spiel(); }
    void starte(const char* arten) {
        zufall_.zahlen({0, 0});
        QVERIFY(form_->init(sitze(arten)));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QCoreApplication::processEvents();
        gehoert.clear();
    }
    void wirf(int augen) {
        zufall_.wuerfe({augen});
        auto* knopf = form_->findChild<QPushButton*>(QStringLiteral("wuerfeln"));
        QVERIFY(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        qApp->installEventFilter(&horcher_);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "keine Barrierefreiheits-Schnittstelle (AT-SPI) aktiv", 10000);
        vorher_ = QAccessible::installUpdateHandler(horche);
#endif
    }
    void cleanupTestCase() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::installUpdateHandler(vorher_);
#endif
        qApp->removeEventFilter(&horcher_);
    }
    void init() {
        gehoert.clear();
        sprecher.clear();
        bilder_ = std::make_unique<Standbilder>();
        dialoge_ = std::make_unique<Dialogschreiber>();
        form_ = std::make_unique<Spielfenster>();
        zufall_ = Skriptzufall();
        form_->spiel().setzeZufall(zufall_);
    }
    void cleanup() {
        form_.reset();
        dialoge_.reset();
        bilder_.reset();
    }

    // --- the announcer ---

    // Lines of one turn of the event loop are one utterance, in order, said
    // when the turn has run; `sage` says at once, after what was noted.
    void eineAnsageJeRunde() {
        QWidget w;
        w.show();
        Ansage a(&w);
        a.merke(QStringLiteral("ROT würfelt 4."));
        a.merke(QStringLiteral("Kegel 1 von Feld 3 auf Feld 7."), Ansage::Rang::laufend);
        QVERIFY(gehoert.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(gehoert, QStringList{QStringLiteral("ROT würfelt 4. Kegel 1 von Feld 3 auf Feld 7.")});

        a.merke(QStringLiteral("Eins."));
        a.sage(QStringLiteral("Zwei."));
        QCOMPARE(gehoert.last(), QStringLiteral("Eins. Zwei."));
        QCoreApplication::processEvents();
        QCOMPARE(gehoert.size(), 2);
        // The same line again is said again.
        a.sage(QStringLiteral("Zwei."));
        QCOMPARE(gehoert.size(), 3);
        QCOMPARE(a.zuletzt(), QStringLiteral("Zwei."));
    }

    // Each utterance is an announcement of the window; under Qt 6.4 a widget
    // of its own that keeps its text: a screen reader reads the text when its
    // queue reaches the event, perhaps after the next utterance.
    void jedeAnsageFuerSich() {
        QWidget w;
        w.show();
        Ansage a(&w);
        a.sage(QStringLiteral("Eins."));
        a.sage(QStringLiteral("Zwei."));
        QCOMPARE(gehoert, (QStringList{QStringLiteral("Eins."), QStringLiteral("Zwei.")}));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(sprecher, (QList<QObject*>{&w, &w}));
        QVERIFY(w.findChildren<Ansagezeile*>().isEmpty());
#else
        QCOMPARE(sprecher.size(), 2);
        QVERIFY(sprecher[0] != sprecher[1]);
        QCOMPARE(QAccessible::queryAccessibleInterface(sprecher[0])->text(QAccessible::Name),
                 QStringLiteral("Eins."));
        auto* zeile = qobject_cast<QWidget*>(sprecher[1]);
        QVERIFY(zeile && zeile->isVisible() && zeile->size().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(zeile)->role(), QAccessible::Notification);
#endif
    }

    // While an utterance is presumably still spoken, a turn of running play
    // waits; a newer turn replaces it; something wichtig goes out at once;
    // a key press (which silences Orca) ends the wait.
    void laufendesSpielWartet() {
        QWidget w;
        w.show();
        Ansage a(&w);
        a.sage(QStringLiteral("Am Zug: GELB."));
        a.merke(QStringLiteral("GELB würfelt 2."), Ansage::Rang::laufend);
        QCoreApplication::processEvents();
        QCOMPARE(gehoert.size(), 1);
        a.merke(QStringLiteral("GELB würfelt 5."), Ansage::Rang::laufend);
        QCoreApplication::processEvents();
        QCOMPARE(gehoert.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(gehoert.size(), 2, 5000);
        QCOMPARE(gehoert.last(), QStringLiteral("GELB würfelt 5."));

        a.merke(QStringLiteral("GELB würfelt 1."), Ansage::Rang::laufend);
        QCoreApplication::processEvents();
        a.merke(QStringLiteral("GELB wirft ROT auf Feld 9 raus."));
        QCoreApplication::processEvents();
        QCOMPARE(gehoert.last(), QStringLiteral("GELB wirft ROT auf Feld 9 raus."));

        a.merke(QStringLiteral("GELB würfelt 3."), Ansage::Rang::laufend);
        QCoreApplication::processEvents();
        QCOMPARE(gehoert.size(), 3);
        QTest::keyClick(&w, Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(gehoert.last(), QStringLiteral("GELB würfelt 3."));

        // A throw of the timer that a human must choose after is said at
        // once.
        a.merke(QStringLiteral("ROT würfelt 4."), Ansage::Rang::laufend);
        a.eilt();
        QCoreApplication::processEvents();
        QCOMPARE(gehoert.last(), QStringLiteral("ROT würfelt 4."));
    }

    // --- the lines of moves and results ---

    void zugtexte_data() {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("nach");
        QTest::addColumn<QString>("text");
        QTest::newRow("aus dem Haus") << hausplatz << 11 << "Kegel 2 aus dem Haus auf Feld 11.";
        QTest::newRow("auf der Bahn") << 38 << 3 << "Kegel 2 von Feld 38 auf Feld 3.";
        QTest::newRow("ins Ziel") << 39 << zielplatz(2) << "Kegel 2 von Feld 39 ins Ziel auf Platz 2.";
        QTest::newRow("im Ziel") << zielplatz(1) << zielplatz(4) << "Kegel 2 im Ziel von Platz 1 auf Platz 4.";
    }
    void zugtexte() {
        QFETCH(int, von);
        QFETCH(int, nach);
        QFETCH(QString, text);
        QCOMPARE(ansagetext::gezogen(Zug{1, 2, von, nach}), text);
    }

    // Places in order, a seat without one after them, seats that did not
    // play left out; names without their direction marks.
    void ergebnis() {
        std::array<TStatistik, 5> stat{};
        stat[1] = {"\u2068Anna\u2069  -Men.", 2, 1, 3, 4, "\u2068Anna\u2069", mensch};
        stat[2] = {"GELB  -Com.", 1, 0, 1, 2, "GELB", computer};
        stat[3] = {"  kein Mitspieler", 0, 0, 0, 0, "Carla", keiner};
        stat[4] = {"Bert  -Com.", 0, 3, 0, 1, "Bert", computer};
        QCOMPARE(ansagetext::ergebnis(stat, QStringLiteral("40 Würfe gesamt davon 17% Sechsen.")),
                 QStringLiteral("Spielende. Platz 1: GELB. Platz 2: Anna (Rot). Ohne Platz: Bert (Blau). "
                                "Anna (Rot): Gegner raus 3, selbst raus 1, Sechser 4. "
                                "GELB: Gegner raus 1, selbst raus 0, Sechser 2. "
                                "Bert (Blau): Gegner raus 0, selbst raus 3, Sechser 1. "
                                "40 Würfe gesamt davon 17% Sechsen."));
    }

    // The statistics window says the results when it opens; the focus stays
    // on "weiter".
    void statistikGehoert() {
        std::array<TStatistik, 5> stat{};
        stat[1] = {"ROT  -Men.", 1, 0, 2, 3, "ROT", mensch};
        stat[2] = {"GELB  -Com.", 0, 2, 0, 1, "GELB", computer};
        TForm3 fenster;
        fenster.setzeErgebnis(stat, 20);
        fenster.show();
        fenster.activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(gehoert.size(), 1, 5000);
        QCOMPARE(gehoert.first(), QStringLiteral("Spielende. Platz 1: ROT. Ohne Platz: GELB. "
                                                 "ROT: Gegner raus 2, selbst raus 0, Sechser 3. "
                                                 "GELB: Gegner raus 0, selbst raus 2, Sechser 1. "
                                                 "20 Würfe gesamt davon 20% Sechsen."));
        QCOMPARE(QApplication::focusWidget(), fenster.findChild<QWidget*>(QStringLiteral("Button1")));
        QTest::qWait(1600);
        QCOMPARE(gehoert.size(), 1);
    }

    // --- turns played through the window ---

    // Throws by hand are said each; the third without a six says so before
    // the turn line.
    void dreimalKeineSechs() {
        starte("MM--");
        wirf(1);
        wirf(2);
        wirf(3);
        QCOMPARE(gehoert, (QStringList{QStringLiteral("ROT würfelt 1."), QStringLiteral("ROT würfelt 2."),
                                       QStringLiteral("ROT würfelt 3. Dreimal keine Sechs. Am Zug: GELB.")}));
    }

    // A move with its knock-out, and the turn passing on; the same number
    // twice is said twice.
    void zugMitRauswurf() {
        starte("MM--");
        // Red's last throw of the turn.
        QCOMPARE(spiel().stelleAuf("M:1,H,H,H/M:3,H,H,H/-/- 1 1 0"), std::nullopt);
        wirf(2);
        QCOMPARE(gehoert, QStringList{QStringLiteral(
                              "ROT würfelt 2. Kegel 1 von Feld 1 auf Feld 3. ROT wirft GELB auf Feld 3 raus. "
                              "Am Zug: GELB.")});
        wirf(2);
        wirf(2);
        QCOMPARE(gehoert.mid(1), (QStringList{QStringLiteral("GELB würfelt 2."), QStringLiteral("GELB würfelt 2.")}));
    }
};

QTEST_MAIN(TstAnsage)
#include "tst_ansage.moc"
