// What the screen reader is told as play goes on: the announcer's rules
// (one utterance per event-loop turn, a widget of its own for every
// utterance, nothing said again or later once its window is hidden) and the
// lines of real turns played through the game window with scripted dice. Heard as an assistive technology hears it: Qt's announcements of the
// window (Qt 6.8 and later, which reports them only while accessibility is
// on, so the test runs on the accessibility bus there), or notifications
// that become shown, by their accessible names.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "ansage.h"
#include "ansagetexte.h"
#include "zugangstexte.h"
#include "hilfen.h"
#include "statistik.h"
#include "spielfenster.h"
#include "tempo.h"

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
        a.merke(QStringLiteral("Kegel 1 von Feld 3 auf Feld 7."));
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
        // In a status bar: Orca 43 says its notifications without the word
        // for their role.
        QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(zeile)->parent();
        QVERIFY(leiste && leiste->role() == QAccessible::StatusBar);
        QVERIFY(leiste->object() != &w && leiste->parent()->object() == &w);
#endif
    }

    // A hidden window's lines are over: what it had noted is not said, and
    // what it had said is not replayed when it is shown again (Qt 6.4: its
    // notifications become showing again with it). The speech still running
    // is known, and a key press (which silences Orca) ends it.
    void verborgenIstVorbei() {
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Ansage a(&w);
        a.sage(QStringLiteral("GELB ist fertig, Platz 2."));
        QVERIFY(a.wartezeit() > 1000);
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(a.wartezeit(), 0);
        a.merke(QStringLiteral("Am Zug ist ROT."));
        w.hide();
        QCoreApplication::processEvents();
        QCOMPARE(gehoert, QStringList{QStringLiteral("GELB ist fertig, Platz 2.")});
        gehoert.clear();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        QVERIFY(gehoert.isEmpty());
        for (Ansagezeile* z : w.findChildren<Ansagezeile*>()) QVERIFY(!z->isVisible());
        a.sage(QStringLiteral("ROT würfelt 5."));
        QCOMPARE(gehoert, QStringList{QStringLiteral("ROT würfelt 5.")});
    }

    // What was said holds automatic play back only as long as it can still
    // be heard: never past the bound however much was said, not past a
    // mouse button or a key (Orca stops speaking at either), and not into
    // another mode of automatic play.
    void wartezeitBegrenzt_data() {
        QTest::addColumn<QString>("danach");
        QTest::newRow("nichts") << QString();
        QTest::newRow("Mausklick") << QStringLiteral("Maus");
        QTest::newRow("Taste") << QStringLiteral("Taste");
        QTest::newRow("anderer Modus") << QStringLiteral("halb");
    }
    void wartezeitBegrenzt() {
        QFETCH(QString, danach);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        Ansage& a = form_->ansage();
        form_->automatikGewaehlt(voll);
        // "voll" at full speed: far more lines than can be spoken.
        for (int i = 0; i < 400; ++i) a.sage(QStringLiteral("GELB würfelt 6, Kegel 1 aus dem Haus auf Feld 10. Am Zug ist ROT."));
        QVERIFY2(a.wartezeit() > 1000, "the last lines are still being spoken");
        QVERIFY2(a.wartezeit() <= Sprechpause::hoechstens, qPrintable(QString::number(a.wartezeit())));
        if (danach == QLatin1String("Maus"))
            QTest::mouseClick(form_.get(), Qt::LeftButton, {}, QPoint(5, 5));
        else if (danach == QLatin1String("Taste"))
            QTest::keyClick(form_.get(), Qt::Key_Shift);
        else if (danach == QLatin1String("halb"))
            form_->automatikGewaehlt(halb);
        if (danach.isEmpty())
            QVERIFY(a.wartezeit() > 0);
        else
            QCOMPARE(a.wartezeit(), 0);
    }

    // --- the lines of moves and results ---

    // The running words of a move, shorter than a choice's options, where
    // the piece lands (the throw tells from where); the same piece again
    // leaves out its number.
    void zugtexte_data() {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("nach");
        QTest::addColumn<int>("opfer");
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<QString>("text");
        QTest::newRow("aus dem Haus") << hausplatz << 11 << 0 << false << "2 aus dem Haus auf 11";
        QTest::newRow("auf der Bahn") << 38 << 3 << 0 << false << "2 auf 3";
        QTest::newRow("derselbe weiter") << 10 << 13 << 0 << true << "auf 13";
        QTest::newRow("mit Rauswurf") << 5 << 9 << 2 << false << "2 auf 9, wirft GELB raus";
        QTest::newRow("ins Ziel") << 39 << zielplatz(2) << 0 << false << "2 ins Ziel auf Platz 2";
        QTest::newRow("im Ziel") << zielplatz(1) << zielplatz(4) << 0 << false
                                 << "2 im Ziel auf Platz 4";
        QTest::newRow("derselbe ins Ziel") << 38 << zielplatz(1) << 0 << true << "ins Ziel auf Platz 1";
        QTest::newRow("derselbe im Ziel") << zielplatz(1) << zielplatz(3) << 0 << true << "im Ziel auf Platz 3";
        QTest::newRow("derselbe mit Rauswurf") << 5 << 9 << 2 << true << "auf 9, wirft GELB raus";
    }
    void zugtexte() {
        QFETCH(int, von);
        QFETCH(int, nach);
        QFETCH(int, opfer);
        QFETCH(bool, weiter);
        QFETCH(QString, text);
        starte("MM--");
        QCOMPARE(ansagetext::gezogen(zugang::namen(spiel()), Zug{1, 2, von, nach, uint8_t(opfer), uint8_t(opfer ? 1 : 0)}, weiter),
                 text);
    }

    // Places in order, a seat without one after them, seats that did not
    // play left out; names without their direction marks; the colour only
    // for two seats in the game of the same name (not for one that sat
    // out).
    void ergebnis() {
        std::array<Statistikzeile, 5> stat{};
        stat[1] = {"\u2068Anna\u2069  -Men.", 2, 1, 3, 4, "\u2068Anna\u2069", mensch};
        stat[2] = {"GELB  -Com.", 1, 0, 1, 2, "GELB", computer};
        stat[3] = {"  kein Mitspieler", 0, 0, 0, 0, "Bert", keiner};
        stat[4] = {"Bert  -Com.", 0, 3, 0, 1, "Bert", computer};
        QCOMPARE(ansagetext::ergebnis(stat, QStringLiteral("40 Würfe gesamt davon 17% Sechsen.")),
                 QStringLiteral("Spielende. Platz 1 GELB. Platz 2 Anna. Ohne Platz Bert. "
                                "Anna, Gegner raus 3, selbst raus 1, Sechser 4. "
                                "GELB, Gegner raus 1, selbst raus 0, Sechser 2. "
                                "Bert, Gegner raus 0, selbst raus 3, Sechser 1. "
                                "40 Würfe gesamt davon 17% Sechsen."));
        stat[2].spielername = "anna";
        QCOMPARE(ansagetext::ergebnis(stat, QString()),
                 QStringLiteral("Spielende. Platz 1 anna Gelb. Platz 2 Anna Rot. Ohne Platz Bert. "
                                "Anna Rot, Gegner raus 3, selbst raus 1, Sechser 4. "
                                "anna Gelb, Gegner raus 1, selbst raus 0, Sechser 2. "
                                "Bert, Gegner raus 0, selbst raus 3, Sechser 1."));
    }

    // The statistics window says the results when it opens and again on E;
    // the focus stays on "weiter".
    void statistikGehoert() {
        std::array<Statistikzeile, 5> stat{};
        stat[1] = {"ROT  -Men.", 1, 0, 2, 3, "ROT", mensch};
        stat[2] = {"GELB  -Com.", 0, 2, 0, 1, "GELB", computer};
        Statistikfenster fenster;
        fenster.setzeErgebnis(stat, 20);
        fenster.show();
        fenster.activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(gehoert.size(), 1, 5000);
        QCOMPARE(gehoert.first(), QStringLiteral("Spielende. Platz 1 ROT. Ohne Platz GELB. "
                                                 "ROT, Gegner raus 2, selbst raus 0, Sechser 3. "
                                                 "GELB, Gegner raus 0, selbst raus 2, Sechser 1. "
                                                 "20 Würfe gesamt davon 20% Sechsen."));
        auto* weiter = fenster.findChild<QWidget*>(QStringLiteral("Button1"));
        QCOMPARE(QApplication::focusWidget(), weiter);
        QTest::qWait(1600);
        QCOMPARE(gehoert.size(), 1);

        // E says them again; the focus stays.
        QTest::keyClick(weiter, Qt::Key_E);
        QCOMPARE(gehoert.size(), 2);
        QCOMPARE(gehoert.last(), gehoert.first());
        QCOMPARE(QApplication::focusWidget(), weiter);

        // The next game's window says that game only: nothing of the last
        // one is replayed when the window shows again.
        fenster.hide();
        gehoert.clear();
        stat[1].sechser = 5;
        fenster.setzeErgebnis(stat, 25);
        fenster.show();
        fenster.activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(gehoert.size(), 1, 5000);
        QVERIFY2(gehoert.first().contains(QStringLiteral("Sechser 5")), qPrintable(gehoert.first()));
        QTest::qWait(1600);
        QCOMPARE(gehoert.size(), 1);
    }

    // --- turns played through the window ---

    // Throws by hand are said each, without the thrower whose turn was
    // said (the box said who begins), each with the tries left; the third
    // without a six says so before the turn line.
    void dreimalKeineSechs() {
        starte("MM--");
        wirf(1);
        wirf(2);
        wirf(3);
        QCOMPARE(gehoert, (QStringList{QStringLiteral("1, noch 2 Würfe."), QStringLiteral("2, noch 1 Wurf."),
                                       QStringLiteral("3, keine Sechs. Am Zug ist GELB.")}));
    }

    // A move with its knock-out, and the turn passing on; the same number
    // twice is said twice.
    void zugMitRauswurf() {
        starte("MM--");
        // Red's last throw of the turn.
        QCOMPARE(spiel().stelleAuf("M:1,H,H,H/M:3,H,H,H/-/- 1 1 0"), std::nullopt);
        wirf(2);
        QCOMPARE(gehoert, QStringList{QStringLiteral("2, 1 auf 3, wirft GELB raus. Am Zug ist GELB.")});
        wirf(2);
        wirf(2);
        QCOMPARE(gehoert.mid(1), (QStringList{QStringLiteral("2, noch 2 Würfe."), QStringLiteral("2, noch 1 Wurf.")}));
    }

    // On "halb" the computer's whole turn is one utterance, its six
    // included, led by its name, after the human's turn.
    void computerzugAlsEinSatz() {
        starte("MC--");
        form_->automatikGewaehlt(halb);
        QCOMPARE(spiel().stelleAuf("M:5,H,H,H/C:H,H,H,H/-/- 2 3 0"), std::nullopt);
        zufall_.wuerfe({6, 3});
        QTRY_COMPARE_WITH_TIMEOUT(gehoert.size(), 1, 5000);
        QCOMPARE(gehoert.first(),
                 QStringLiteral("Am Zug ist ROT. GELB würfelt 6, 1 aus dem Haus auf 10. 3, auf 13."));
        QTest::qWait(600);
        QCOMPARE(gehoert.size(), 1);
    }

    // While speech runs, the computer's next throw waits for it; then it
    // comes at the slider's pace.
    void computerWartetAufSprache() {
        starte("MC--");
        form_->automatikGewaehlt(halb);
        bool spricht = true;
        form_->tempo().setzeSprechpause([&spricht]() -> qint64 { return spricht ? 1000 : 0; });
        QCOMPARE(spiel().stelleAuf("M:5,H,H,H/C:H,H,H,H/-/- 2 3 0"), std::nullopt);
        zufall_.wuerfe({6, 3});
        QTest::qWait(800);
        QCOMPARE(spiel().wurfzahl(), 0);
        spricht = false;
        QTRY_COMPARE_WITH_TIMEOUT(spiel().wurfzahl(), 2, 5000);
        QCOMPARE(spiel().amzug(), 1);
    }

    // A finisher's move is said before its box, its place by the box
    // (and where the box's reading is cut, by the announcer), in its own
    // words.
    void fertigEinmal() {
        starte("MM--");
        QCOMPARE(spiel().stelleAuf("M:39,Z2,Z3,Z4/M:12,H,H,H/-/- 1 1 0"), std::nullopt);
        wirf(1);
        const QString platz = ansagetext::fertigAuchAngesagt ? QStringLiteral(" ROT ist fertig, Platz 1.") : QString();
        QCOMPARE(gehoert, (QStringList{QStringLiteral("1, 1 ins Ziel auf Platz 1.") + platz,
                                       QStringLiteral("Am Zug ist GELB.")}));
        QCOMPARE(dialoge_->texte(QStringLiteral("meldung")).last(), QStringLiteral("ROT ist 1.er"));
        // Read aloud without "1.er", which speech says "eins Punkt er".
        const auto box = std::find_if(dialoge_->eintraege.rbegin(), dialoge_->eintraege.rend(),
                                      [](const auto& e) { return e.art == QStringLiteral("meldung"); });
        QVERIFY(box != dialoge_->eintraege.rend());
        QCOMPARE(box->gesprochen, QStringLiteral("ROT ist fertig, Platz 1."));
    }

    // The board that keeps the focus through a finisher's boxes tells the
    // turn that followed them, not the one they opened over.
    void brettNachFertigem() {
        starte("MM--");
        QCOMPARE(spiel().stelleAuf("M:39,Z2,Z3,Z4/M:12,H,H,H/-/- 1 1 0"), std::nullopt);
        auto* brett = form_->findChild<QWidget*>(QStringLiteral("DrawGrid1"));
        form_->activateWindow();
        brett->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(brett->hasFocus());
        zufall_.wuerfe({1});
        QTest::keyClick(brett, Qt::Key_Space);
        QCOMPARE(spiel().amzug(), 2);
        QTRY_COMPARE(brett->accessibleDescription(), QStringLiteral("Am Zug ist GELB. Wurf 1 von ROT."));
    }

    // A new game says nothing of the last one.
    void neuesSpielStill() {
        starte("MM--");
        QCOMPARE(spiel().stelleAuf("M:1,H,H,H/M:3,H,H,H/-/- 1 1 0"), std::nullopt);
        zufall_.wuerfe({2});
        auto* knopf = form_->findChild<QPushButton*>(QStringLiteral("wuerfeln"));
        QTest::mouseClick(knopf, Qt::LeftButton);
        // The game ends before the utterance of its last throw went out.
        spiel().stop();
        QCoreApplication::processEvents();
        QVERIFY(gehoert.isEmpty());
        starte("MM--");
        wirf(4);
        QCOMPARE(gehoert, QStringList{QStringLiteral("4, noch 2 Würfe.")});
    }
};

QTEST_MAIN(TstAnsage)
#include "tst_ansage.moc"
