// The program's course through its windows: start window, "ok", the game
// window with its board, the end of a game, the statistics window, "weiter",
// "Ende"; and the starts that must not become a game.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTableWidget>
#include <QtTest>

#include "anwendung.h"
#include "dateisuche.h"
#include "farbe.h"
#include "hilfen.h"
#include "namen.h"
#include "radiogroup.h"
#include "startmenu.h"
#include "statistik.h"
#include "spielfenster.h"
#include "zeichenflaeche.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

class TstAblauf : public QObject, public Fenstertest {
    Q_OBJECT

    QPushButton* knopf(QWidget& fenster, const char* name) {
        return in<QPushButton>(fenster, name);
    }
    void setzeArten(const char* arten) {
        for (int i = 0; i < 4; ++i)
            in<RadioGroup>(app_->startfenster(), qPrintable(QStringLiteral("radio%1").arg(i + 1)))
                ->setItemIndex(arten[i] == 'M'   ? 0
                               : arten[i] == 'C' ? 1
                                                 : 2);
    }
    QColor pixel(int spalte, int zeile) {
        return in<Zeichenflaeche>(app_->spielfenster(), "DrawGrid1")
            ->bild()
            .pixelColor(36 * spalte + 18, 36 * zeile + 18);
    }

private slots:
    void init() { aufbauen(programm); }
    void cleanup() { abbauen(); }

    void okStartetSpiel() {
        // Seats 1 and 3 play; the second of them is drawn and announces a 5.
        setzeArten("M-C-");
        zufall_.zahlen({1, 1});
        klicke(app_->startfenster(), "ok");
        QCOMPARE(dialoge_->texte(QStringLiteral("meldung")),
                 QStringList{isoliert(QStringLiteral("GRÜN")) + " würfelt eine 5 und beginnt."});
        // The announcement belongs to the game window, which has taken the
        // start window's place when it opens.
        const auto& ansage = dialoge_->eintraege.front();
        QCOMPARE(ansage.eltern, &app_->spielfenster());
        QVERIFY(ansage.elternSichtbar);
        QCOMPARE(ansage.sichtbar, QStringList{QStringLiteral("Form1")});
        QVERIFY(!app_->startfenster().isVisible());
        QVERIFY(app_->spielfenster().isVisible());
        QVERIFY(!app_->statistikfenster().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&app_->spielfenster()));
        QCOMPARE(app_->spielfenster().focusWidget(), knopf(app_->spielfenster(), "wuerfeln"));
        QVERIFY(knopf(app_->spielfenster(), "wuerfeln")->isEnabled());

        // The board: sand where no field lies, red's pieces at home in its
        // house, red's empty slot on its free start field; a seat that does
        // not play shows empty slots.
        QCOMPARE(pixel(5, 5), QColor(242, 217, 140));
        QCOMPARE(pixel(9, 0), Standbilder::farbe(bild::figur(1)));
        QCOMPARE(pixel(6, 0), Standbilder::farbe(bild::ziel(1)));
        QCOMPARE(pixel(9, 10), Standbilder::farbe(bild::ziel(2)));
        QCOMPARE(pixel(6, 1), Standbilder::farbe(bild::leer));
        QCOMPARE(pixel(5, 1), Standbilder::farbe(bild::ziel(1)));
        // Whose turn it is, and nobody has thrown yet.
        QCOMPARE(in<QLabel>(app_->spielfenster(), "aktiverspieler")->text(),
                 isoliert(QStringLiteral("GRÜN")));
        QCOMPARE(in<QLabel>(app_->spielfenster(), "aktiverspieler")->palette().color(QPalette::WindowText),
                 alsQColor(0x00008000));
        QCOMPARE(in<QLabel>(app_->spielfenster(), "next")->text(), QString());
        QCOMPARE(in<Zeichenflaeche>(app_->spielfenster(), "DrawGrid2")->bild().pixelColor(15, 15),
                 Standbilder::farbe(bild::figur(3)));
    }

    void spielendeOhneZugZeigtStart_data() {
        QTest::addColumn<bool>("schliessen");
        QTest::newRow("Spielende") << false;
        QTest::newRow("Fenster geschlossen") << true;
    }
    void spielendeOhneZugZeigtStart() {
        QFETCH(bool, schliessen);
        zufall_.zahlen({0, 0});
        klicke(app_->startfenster(), "ok");
        // A throw that moves nothing is no progress.
        zufall_.wuerfe({2});
        klicke(app_->spielfenster(), "wuerfeln");
        if (schliessen)
            app_->spielfenster().close();
        else
            klicke(app_->spielfenster(), "stopbutton");
        QVERIFY(app_->startfenster().isVisible());
        QVERIFY(!app_->spielfenster().isVisible());
        QVERIFY(!app_->statistikfenster().isVisible());
        QVERIFY(app_->spielfenster().spiel().ende());
        for (int id = 1; id <= bild::anzahl; ++id) QVERIFY(app_->spielfenster().bildVon(id).isNull());
    }

    void statistikNachZug() {
        setzeArten("MC--");
        in<QLineEdit>(app_->startfenster(), "name1")->setText(QStringLiteral("<b>x</b>"));
        zufall_.zahlen({0, 0});
        klicke(app_->startfenster(), "ok");
        // A six brings red's first piece out; then a 3 moves it on.
        zufall_.wuerfe({6, 3});
        klicke(app_->spielfenster(), "wuerfeln");
        klicke(app_->spielfenster(), "wuerfeln");
        klicke(app_->spielfenster(), "stopbutton");
        QVERIFY(!app_->spielfenster().isVisible());
        QVERIFY(!app_->startfenster().isVisible());
        QVERIFY(app_->statistikfenster().isVisible());

        auto* tabelle = in<QTableWidget>(app_->statistikfenster(), "StringGrid1");
        const QStringList erwartet[5] = {
            {"Name", "Platz", "Gegner raus", "selbst raus", "Sechser"},
            {isoliert("<b>x</b>") + "  -Men.", "  0", "   0", "   0", "  1"},
            {isoliert("GELB") + "  -Com.", "  0", "   0", "   0", "  0"},
            {"  kein Mitspieler", "  0", "   0", "   0", "  0"},
            {"  kein Mitspieler", "  0", "   0", "   0", "  0"},
        };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) QCOMPARE(tabelle->item(r, c)->text(), erwartet[r][c]);
        QCOMPARE(in<QLabel>(app_->statistikfenster(), "Label5")->text(),
                 QStringLiteral("2 Würfe gesamt davon 50% Sechsen."));

        // "weiter" returns to the start window, which kept its entries.
        klicke(app_->statistikfenster(), "Button1");
        QVERIFY(app_->startfenster().isVisible());
        QVERIFY(!app_->statistikfenster().isVisible());
        QCOMPARE(in<QLineEdit>(app_->startfenster(), "name1")->text(), QStringLiteral("<b>x</b>"));
    }

    // A double click on "weiter": its first click closes the statistics and
    // the start window opens in their place, its "ok" under the pointer; the
    // second press must not press "ok" there. A click meant for "ok" still
    // does: later, or quickly but where the pointer has moved to.
    void doppelklickAufWeiter_data() {
        QTest::addColumn<int>("abstand");  // from the first press to the second, ms
        QTest::addColumn<int>("weg");      // pixels the pointer moved between them
        QTest::addColumn<bool>("neuesSpiel");
        const QStyleHints* h = QGuiApplication::styleHints();
        const int intervall = h->mouseDoubleClickInterval();
        QTest::newRow("Doppelklick") << 150 << 0 << false;
        QTest::newRow("knapp im Intervall") << intervall - 1 << 0 << false;
        QTest::newRow("kaum bewegt") << 150 << h->mouseDoubleClickDistance() << false;
        QTest::newRow("zwei Klicks") << intervall + 50 << 0 << true;
        QTest::newRow("schnell anderswo") << 150 << h->mouseDoubleClickDistance() + 20 << true;
    }
    void doppelklickAufWeiter() {
        QFETCH(int, abstand);
        QFETCH(int, weg);
        QFETCH(bool, neuesSpiel);
        zufall_.zahlen({0, 0});
        klicke(app_->startfenster(), "ok");
        zufall_.wuerfe({6});
        klicke(app_->spielfenster(), "wuerfeln");
        klicke(app_->spielfenster(), "stopbutton");
        QVERIFY(app_->statistikfenster().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&app_->statistikfenster()));

        // Pressed as the window system delivers it, with its own times, at
        // a point on the screen.
        static int zeit = 1'000'000;
        zeit += 100'000;
        const auto druecke = [](QWidget& fenster, QPoint global, int wann) {
            QWindow* w = fenster.windowHandle();
            const QPointF lokal = w->mapFromGlobal(QPointF(global));
            qt_handleMouseEvent(w, lokal, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                                QEvent::MouseButtonPress, Qt::NoModifier, wann);
            qt_handleMouseEvent(w, lokal, QPointF(global), Qt::NoButton, Qt::LeftButton,
                                QEvent::MouseButtonRelease, Qt::NoModifier, wann + 40);
            QCoreApplication::processEvents();
        };
        QPushButton* weiter = knopf(app_->statistikfenster(), "Button1");
        QPushButton* ok = knopf(app_->startfenster(), "ok");
        // The statistics stand over the start window: "weiter" and "ok"
        // overlap, and the pointer stays on both.
        const QPoint zeiger =
            weiter->mapToGlobal(QPoint(weiter->width() / 4, weiter->height() / 2));
        druecke(app_->statistikfenster(), zeiger, zeit);
        QVERIFY(!app_->statistikfenster().isVisible());
        QVERIFY(app_->startfenster().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&app_->startfenster()));
        const QPoint zweiter = zeiger + QPoint(weg, 0);
        QVERIFY(ok->rect().contains(ok->mapFromGlobal(zweiter)));
        const auto meldungen = dialoge_->eintraege.size();
        zufall_.zahlen({0, 0});
        druecke(app_->startfenster(), zweiter, zeit + abstand);
        QCOMPARE(app_->spielfenster().isVisible(), neuesSpiel);
        QCOMPARE(app_->startfenster().isVisible(), !neuesSpiel);
        QCOMPARE(dialoge_->eintraege.size(), meldungen + (neuesSpiel ? 1 : 0));
    }

    // A typed name is shown as typed, tags and all.
    void nameBleibtText() {
        in<QLineEdit>(app_->startfenster(), "name1")->setText(QStringLiteral("<b>x</b>"));
        setzeArten("M---");
        klicke(app_->startfenster(), "ok");
        QCOMPARE(dialoge_->texte(QStringLiteral("meldung")).value(0),
                 isoliert(QStringLiteral("<b>x</b>")) + " würfelt eine 4 und beginnt.");
        auto* l = in<QLabel>(app_->spielfenster(), "aktiverspieler");
        QCOMPARE(l->text(), isoliert(QStringLiteral("<b>x</b>")));
        QVERIFY(l->sizeHint().width() >= l->fontMetrics().horizontalAdvance(l->text()));
    }

    void zweitesSpiel() {
        zufall_.zahlen({0, 0});
        klicke(app_->startfenster(), "ok");
        klicke(app_->spielfenster(), "stopbutton");
        zufall_.zahlen({3, 2});
        klicke(app_->startfenster(), "ok");
        QVERIFY(app_->spielfenster().isVisible());
        QCOMPARE(dialoge_->texte(QStringLiteral("meldung")).value(1),
                 isoliert(QStringLiteral("BLAU")) + " würfelt eine 6 und beginnt.");
        QVERIFY(!app_->spielfenster().spiel().ende());
        QCOMPARE(pixel(9, 0), Standbilder::farbe(bild::figur(1)));
    }

    void endeBeendetProgramm_data() {
        QTest::addColumn<bool>("titelleiste");
        QTest::newRow("Ende") << false;
        QTest::newRow("Titelleiste") << true;
    }
    void endeBeendetProgramm() {
        QFETCH(bool, titelleiste);
        QSignalSpy spion(app_.get(), &Anwendung::beendet);
        if (titelleiste)
            app_->startfenster().close();
        else
            klicke(app_->startfenster(), "cancel");
        QCOMPARE(spion.count(), 1);
        QVERIFY(!app_->startfenster().isVisible());
    }

    // Closing the other windows never ends the program.
    void andereFensterBeendenNicht() {
        QSignalSpy spion(app_.get(), &Anwendung::beendet);
        klicke(app_->startfenster(), "ok");
        app_->spielfenster().close();
        app_->statistikfenster().close();
        QCOMPARE(spion.count(), 0);
    }

    void keinSpieler() {
        setzeArten("----");
        klicke(app_->startfenster(), "ok");
        QCOMPARE(dialoge_->texte(QStringLiteral("meldung")),
                 QStringList{QStringLiteral("Mindestens ein Mitspieler muss teilnehmen.")});
        QVERIFY(app_->startfenster().isVisible());
        QVERIFY(!app_->spielfenster().isVisible());
        QVERIFY(app_->spielfenster().spiel().ende());
        // Still usable: with a player, the game starts.
        setzeArten("-C--");
        klicke(app_->startfenster(), "ok");
        QVERIFY(app_->spielfenster().isVisible());
    }

    void fehlendesBild_data() {
        QTest::addColumn<int>("id");
        QTest::newRow("erstes") << bild::wuerfel(1);
        QTest::newRow("leeres Feld") << bild::leer;
        QTest::newRow("Figur") << bild::figur(3);
        QTest::newRow("letztes") << bild::spur(4);
    }
    void fehlendesBild() {
        QFETCH(int, id);
        const QString datei = QString::fromUtf8(bilddatei(id));
        QVERIFY(bilder_->entferne(id));
        klicke(app_->startfenster(), "ok");
        const QStringList fehler = dialoge_->texte(QStringLiteral("fehler"));
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(fehler[0].contains(datei), qPrintable(fehler[0]));
        // The reason opens over the start window, where the player stays.
        QCOMPARE(dialoge_->eintraege.front().eltern, &app_->startfenster());
        QVERIFY(dialoge_->eintraege.front().elternSichtbar);
        QVERIFY(dialoge_->texte(QStringLiteral("meldung")).isEmpty());
        QVERIFY(app_->startfenster().isVisible());
        QVERIFY(!app_->spielfenster().isVisible());
        for (int i = 1; i <= bild::anzahl; ++i) QVERIFY(app_->spielfenster().bildVon(i).isNull());

        bilder_->schreibe(id);
        klicke(app_->startfenster(), "ok");
        QVERIFY(app_->spielfenster().isVisible());
        QCOMPARE(dialoge_->texte(QStringLiteral("fehler")).size(), 1);
    }

    // The game and statistics windows come after the start window's first
    // picture, unasked; "ok" pressed before that makes them on the spot.
    void spielfensterNachDemStartfenster() {
        const auto anzahl = [](const char* name) {
            const QWidgetList fenster = QApplication::topLevelWidgets();
            return std::count_if(fenster.begin(), fenster.end(), [name](QWidget* w) {
                return w->objectName() == QLatin1String(name);
            });
        };
        const auto spiel = anzahl("Form1"), statistik = anzahl("Form3");
        {
            Anwendung zweite;
            QSignalSpy gemalt(&zweite, &Anwendung::startfensterGemalt);
            zweite.starte();
            QCOMPARE(anzahl("Form1"), spiel);
            QVERIFY(gemalt.wait());
            QCOMPARE(gemalt.size(), 1);
            QCOMPARE(anzahl("Form1"), spiel + 1);
            QCOMPARE(anzahl("Form3"), statistik + 1);
        }
        Anwendung dritte;
        dritte.starte();
        klicke(dritte.startfenster(), "ok");
        QVERIFY(dritte.spielfenster().isVisible());
        QCOMPARE(anzahl("Form1"), spiel + 1);
    }

    // Switching back to the start window reseeds the game's dice.
    void startfensterSaeht() {
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        const int vorher = zufall_.gesaet;
        app_->startfenster().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app_->startfenster()));
        QCOMPARE(zufall_.gesaet, vorher + 1);
    }

    // Started from any folder, the program finds the files beside it.
    void eigeneBilderDesProgramms() {
        QTemporaryDir leer;
        QDir::setCurrent(leer.path());
        setzeErsatzordner({QStringLiteral(KEGELHATZ_GEBAUTE_ASSETS)});
        klicke(app_->startfenster(), "ok");
        QVERIFY2(dialoge_->texte(QStringLiteral("fehler")).isEmpty(),
                 qPrintable(dialoge_->texte(QStringLiteral("fehler")).join(u'\n')));
        QVERIFY(app_->spielfenster().isVisible());
        for (int id = 1; id <= bild::anzahl; ++id) QVERIFY(!app_->spielfenster().bildVon(id).isNull());
    }
};

QTEST_MAIN(TstAblauf)
#include "tst_ablauf.moc"
