// Random input for a bounded time on the real windows: clicks on the board,
// the buttons, the radio groups and the slider knob, seats and names in the
// start window, also while an automatic throw is pending and while a message
// box is open. After every event the game's state must hold together, and
// no throw may move more than one piece.
//
// KEGELHATZ_SOAK_SEKUNDEN sets the duration, KEGELHATZ_SOAK_SEED replays a
// run (the timer's ticks follow the wall clock, so a replay is close, not
// exact).
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <limits>
#include <memory>
#include <random>

#include "anwendung.h"
#include "dialoge.h"
#include "hilfen.h"
#include "invarianten.h"
#include "radiogroup.h"
#include "shape.h"
#include "spielordner.h"
#include "startmenu.h"
#include "statistik.h"
#include "spielfenster.h"
#include "zeichenflaeche.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

namespace {

// Seeded dice that also tell the test the moment of every throw, before the
// throw is made: then the previous throw's move is complete.
class Wurfquelle : public Zufall {
public:
    explicit Wurfquelle(uint64_t seed) : rng_(seed) {}
    uint32_t bis(uint32_t n) override {
        if (n == 6 && beimWurf) beimWurf();
        return n == 0 ? 0 : uint32_t(rng_() % n);
    }
    std::function<void()> beimWurf;

private:
    std::mt19937_64 rng_;
};

// Answers the message boxes at random. The moment a box would be open, it
// fires a few random events at the game window first: a real modal box
// would keep them away, and nothing may reach the game twice or re-enter it
// badly when one slips through.
class Zufallsdialoge : public Dialoge {
public:
    Zufallsdialoge() { setzeDialoge(this); }
    ~Zufallsdialoge() override { setzeDialoge(nullptr); }
    void meldung(QWidget*, const QString& t, const QString& = QString()) override { offen(QStringLiteral("meldung"), t); }
    bool frage(QWidget*, const QString& t) override { return offen(QStringLiteral("frage"), t); }
    void fehler(QWidget*, const QString& t) override { offen(QStringLiteral("fehler"), t); }

    std::function<bool(const QString&, const QString&)> beiBox;
    int tiefe = 0;

private:
    bool offen(const QString& art, const QString& text) {
        ++tiefe;
        const bool antwort = beiBox ? beiBox(art, text) : true;
        --tiefe;
        return antwort;
    }
};

int umgebungszahl(const char* name, int vorgabe) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : vorgabe;
}

}  // namespace

class TstDauerlauf : public QObject {
    Q_OBJECT

    std::mt19937_64 rng_;
    std::unique_ptr<Zufallsdialoge> dialoge_;
    std::unique_ptr<Wurfquelle> wuerfel_;
    std::unique_ptr<Anwendung> app_;

    // The game under watch: who plays, the places at the last throw and who
    // threw it.
    bool laeuft_ = false;
    bool durchlauf_ = false;
    Standorte basis_{};
    uint8_t werfer_ = 0;

    QStringList fehler_;
    QStringList verlauf_;  // the last events, for the report
    struct Zaehler {
        long ereignisse = 0, imDialog = 0, wuerfe = 0, zuege = 0, spiele = 0, boxen = 0,
             fragen = 0, neinAntworten = 0, ende = 0, platzierte = 0;
    } z_;

    uint32_t zahl(uint32_t n) { return n == 0 ? 0 : uint32_t(rng_() % n); }
    bool chance(int prozent) { return int(zahl(100)) < prozent; }

    Spiel& spiel() { return app_->spielfenster().spiel(); }
    void notiere(const QString& was) {
        verlauf_ << was;
        if (verlauf_.size() > 40) verlauf_.removeFirst();
    }
    void fehler(const QString& was) {
        if (fehler_.size() < 10) fehler_ << was + QStringLiteral(" (after: ") + verlauf_.join(u", ") + u')';
    }

    void neueAnwendung() {
        app_.reset();
        app_ = std::make_unique<Anwendung>();
        app_->spielfenster().spiel().setzeZufall(*wuerfel_);
        laeuft_ = false;
        app_->starte();
    }

    // --- checks ---
    void pruefeWurf() {
        // A throw while a box of the game is open means the timer or the
        // button was live under it.
        if (dialoge_->tiefe > 0) fehler(QStringLiteral("throw while a message box is open"));
        if (!laeuft_) return;
        bool bewegt = false;
        const Standorte jetzt = standorteVon(spiel());
        const QString f = pruefeZug(basis_, jetzt, werfer_, &bewegt);
        if (!f.isEmpty()) fehler(f);
        z_.zuege += bewegt;
        ++z_.wuerfe;
        basis_ = jetzt;
        werfer_ = spiel().amzug();
    }

    void pruefeAlles() {
        if (laeuft_) {
            QString f = pruefeSpiel(spiel());
            if (f.isEmpty()) f = pruefeZug(basis_, standorteVon(spiel()), werfer_);
            if (!f.isEmpty()) fehler(f);
        }
        // Outside a box exactly one window is visible.
        if (dialoge_->tiefe == 0) {
            const int sichtbar = app_->spielfenster().isVisible() + app_->startfenster().isVisible() +
                                 app_->statistikfenster().isVisible();
            if (sichtbar != 1) fehler(QStringLiteral("%1 windows visible").arg(sichtbar));
        }
        // The sound switch and the slider follow the automatic-play mode;
        // the knob stays on its rail.
        Spielfenster& f1 = app_->spielfenster();
        const int modus = in<RadioGroup>(f1, QStringLiteral("auto"))->itemIndex();
        const bool automatisch = modus != aus;
        if (modus != spiel().modus()) fehler(QStringLiteral("auto shows another mode than played"));
        if (in<RadioGroup>(f1, QStringLiteral("kommentar"))->isEnabled() == automatisch)
            fehler(QStringLiteral("kommentar enabled during automatic play, or disabled without"));
        if (automatisch && f1.ton()) fehler(QStringLiteral("sound on during automatic play"));
        Shape* klotz = in<Shape>(f1, QStringLiteral("klotz"));
        if (klotz->isVisibleTo(&f1) != automatisch) fehler(QStringLiteral("slider shown wrongly"));
        if (klotz->x() < 416 || klotz->x() > 509) fehler(QStringLiteral("knob off its rail"));
        const int intervall = in<QTimer>(f1, QStringLiteral("timer"))->interval();
        if (intervall < 50 || intervall > 550)
            fehler(QStringLiteral("timer interval %1").arg(intervall));
    }

    // --- events at the game window ---
    QPoint zelleVon(uint8_t k) {
        const auto [x, y] = brettbild::zelleVon(spiel().stellung(), spiel().amzug(), k);
        return {x, y};
    }
    Qt::MouseButton knopf() {
        const Qt::MouseButton k[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                     Qt::MiddleButton};
        return k[zahl(4)];
    }
    void brettklick(QPoint p, bool nurLoslassen) {
        auto* brett = in<Zeichenflaeche>(app_->spielfenster(), QStringLiteral("DrawGrid1"));
        notiere(QStringLiteral("%1(%2,%3)")
                    .arg(nurLoslassen ? QStringLiteral("release") : QStringLiteral("click"))
                    .arg(p.x())
                    .arg(p.y()));
        if (nurLoslassen)
            QTest::mouseRelease(brett, knopf(), {}, p);
        else
            QTest::mouseClick(brett, knopf(), {}, p);
    }
    void markierteFigur() {
        std::vector<uint8_t> marken;
        for (uint8_t k = 1; k <= 4; ++k)
            if (spiel().beweglich(k)) marken.push_back(k);
        if (marken.empty()) {
            brettklick(QPoint(int(zahl(396)), int(zahl(396))), false);
            return;
        }
        const QPoint zelle = zelleVon(marken[zahl(uint32_t(marken.size()))]);
        brettklick(zelle + QPoint(int(zahl(36)), int(zahl(36))), false);
    }
    void radioklick(const char* gruppe, int anzahl) {
        auto* g = in<RadioGroup>(app_->spielfenster(), QLatin1String(gruppe));
        const int i = int(zahl(uint32_t(anzahl)));
        notiere(QStringLiteral("%1=%2").arg(QLatin1String(gruppe)).arg(i));
        QTest::mouseClick(g->knopf(i), Qt::LeftButton);
    }
    void ziehen() {
        Shape* klotz = in<Shape>(app_->spielfenster(), QStringLiteral("klotz"));
        if (!klotz->isVisible()) return;
        notiere(QStringLiteral("drag"));
        const bool gedrueckt = chance(85);
        if (gedrueckt) QTest::mousePress(klotz, Qt::LeftButton, {}, QPoint(6, 6));
        const int schritte = 1 + int(zahl(6));
        for (int i = 0; i < schritte; ++i) {
            // Offsets beyond both ends of the rail, too.
            const QPointF ort(int(zahl(301)) - 150, 6);
            QMouseEvent e(QEvent::MouseMove, ort, klotz->mapToGlobal(ort), Qt::NoButton,
                          gedrueckt ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(klotz, &e);
        }
        if (gedrueckt) QTest::mouseRelease(klotz, Qt::LeftButton, {}, QPoint(6, 6));
    }
    void warte(int hoechstens) {
        const int ms = int(zahl(uint32_t(hoechstens + 1)));
        notiere(QStringLiteral("wait%1").arg(ms));
        QTest::qWait(ms);
    }
    void knopfklick(QWidget& fenster, const char* name) {
        notiere(QLatin1String(name));
        QTest::mouseClick(in<QPushButton>(fenster, QLatin1String(name)), Qt::LeftButton);
    }

    // Lets a pending automatic throw come, now and then.
    void tick() {
        auto* timer = in<QTimer>(app_->spielfenster(), QStringLiteral("timer"));
        if (timer->isActive() && chance(30)) {
            notiere(QStringLiteral("tick"));
            QTest::qWait(timer->remainingTime() + 2);
        } else {
            warte(3);
        }
    }

    // A game played through: mostly throws and choices, rarely anything
    // else, so games last until players finish and the boxes come.
    void durchlaufEreignis() {
        Spielfenster& f1 = app_->spielfenster();
        const uint32_t w = zahl(10000);
        if (w < 3500)
            markierteFigur();
        else if (w < 8000)
            knopfklick(f1, "wuerfeln");
        else if (w < 9300)
            tick();
        else if (w < 9330)
            radioklick("auto", 3);
        else if (w < 9500)
            radioklick("kommentar", 2);
        else if (w < 9700)
            ziehen();
        else if (w < 9995)
            brettklick(QPoint(int(zahl(420)) - 12, int(zahl(420)) - 12), false);
        else
            knopfklick(f1, "stopbutton");
    }

    void spielEreignis() {
        if (durchlauf_) {
            durchlaufEreignis();
            return;
        }
        Spielfenster& f1 = app_->spielfenster();
        const uint32_t w = zahl(1000);
        if (w < 300)
            markierteFigur();
        else if (w < 420)
            brettklick(QPoint(int(zahl(420)) - 12, int(zahl(420)) - 12), false);
        else if (w < 460)
            brettklick(QPoint(int(zahl(396)), int(zahl(396))), true);
        else if (w < 680)
            knopfklick(f1, "wuerfeln");
        else if (w < 850)
            tick();
        else if (w < 900)
            radioklick("auto", 3);
        else if (w < 930)
            radioklick("kommentar", 2);
        else if (w < 994)
            ziehen();
        else if (w < 998)
            knopfklick(f1, "stopbutton");
        else {
            notiere(QStringLiteral("close"));
            f1.close();
        }
    }

    // --- events at the start window ---
    void startEreignis() {
        Startfenster& f2 = app_->startfenster();
        const uint32_t w = zahl(100);
        if (w < 40) {
            const int sitz = 1 + int(zahl(4));
            // Mostly computers, so games run on by themselves and finish.
            const int art = chance(50) ? 1 : chance(50) ? 0 : 2;
            notiere(QStringLiteral("radio%1=%2").arg(sitz).arg(art));
            QTest::mouseClick(in<RadioGroup>(f2, QStringLiteral("radio%1").arg(sitz))->knopf(art),
                              Qt::LeftButton);
        } else if (w < 50) {
            static const char* namen[] = {"",           "<b>x</b>", "ROT",     "ÄÖÜßäöü",
                                          "12345678901", "&amp;",  "%1 %2",   "  "};
            const int sitz = 1 + int(zahl(4));
            auto* e = in<QLineEdit>(f2, QStringLiteral("name%1").arg(sitz));
            notiere(QStringLiteral("name%1").arg(sitz));
            e->clear();
            const QString name = QString::fromUtf8(namen[zahl(8)]);
            // QTest types ASCII only; umlauts come as an input method would
            // bring them.
            bool ascii = true;
            for (QChar c : name) ascii = ascii && c.unicode() < 128;
            if (ascii)
                QTest::keyClicks(e, name);
            else
                e->insert(name);
        } else if (w < 85) {
            // The last game's position means nothing to the one being set
            // up; its announcement opens over the game window already.
            laeuft_ = false;
            knopfklick(f2, "ok");
            if (app_->spielfenster().isVisible() && !spiel().ende()) {
                ++z_.spiele;
                laeuft_ = true;
                durchlauf_ = chance(50);
                basis_ = standorteVon(spiel());
                werfer_ = spiel().amzug();
            }
        } else if (w < 87) {
            // "Ende" closes the program: it must say so, and then a fresh
            // program object goes on.
            QSignalSpy spion(app_.get(), &Anwendung::beendet);
            knopfklick(f2, "cancel");
            if (spion.count() != 1 || f2.isVisible())
                fehler(QStringLiteral("\"Ende\" did not end the program"));
            ++z_.ende;
            neueAnwendung();
        } else {
            warte(10);
        }
    }

    // --- events at the statistics window ---
    void statistikEreignis() {
        Statistikfenster& f3 = app_->statistikfenster();
        const uint32_t w = zahl(100);
        if (w < 50) {
            knopfklick(f3, "Button1");
        } else if (w < 65) {
            notiere(QStringLiteral("tab"));
            QTest::keyClick(&f3, Qt::Key_Tab);
        } else if (w < 75) {
            notiere(QStringLiteral("table"));
            auto* t = in<QTableWidget>(f3, QStringLiteral("StringGrid1"));
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        } else if (w < 80) {
            notiere(QStringLiteral("close3"));
            f3.close();
        } else {
            warte(10);
        }
    }

    void schritt() {
        ++z_.ereignisse;
        if (app_->spielfenster().isVisible())
            spielEreignis();
        else if (app_->statistikfenster().isVisible())
            statistikEreignis();
        else if (app_->startfenster().isVisible())
            startEreignis();
        else
            warte(5);
        pruefeAlles();
    }

    bool imDialog(const QString& art, const QString& text) {
        ++z_.boxen;
        notiere(art + QStringLiteral(":") + text.left(20));
        if (art == QStringLiteral("fehler")) fehler(QStringLiteral("error box: ") + text);
        if (text.endsWith(QStringLiteral(".er"))) ++z_.platzierte;
        // The game's boxes come while its timer is off. A box of the start
        // window may come while the last tick of a stopped game is still
        // pending; that tick only switches the timer off.
        if (art != QStringLiteral("fehler") && !app_->spielfenster().spiel().ende() &&
            in<QTimer>(app_->spielfenster(), QStringLiteral("timer"))->isActive())
            fehler(QStringLiteral("timer running under a message box"));
        if (dialoge_->tiefe <= 2) {
            const int n = 1 + int(zahl(4));
            // The whole range of events, the rare ones too.
            const bool durchlauf = durchlauf_;
            durchlauf_ = false;
            for (int i = 0; i < n && app_->spielfenster().isVisible(); ++i) {
                ++z_.imDialog;
                spielEreignis();
                pruefeAlles();
            }
            durchlauf_ = durchlauf;
        }
        if (art != QStringLiteral("frage")) return true;
        ++z_.fragen;
        const bool ja = chance(70);
        z_.neinAntworten += !ja;
        notiere(ja ? QStringLiteral("yes") : QStringLiteral("no"));
        return ja;
    }

public:
    // Qt Test calls this before anything else. Its watchdog ends any test
    // function after QTEST_FUNCTION_TIMEOUT (5 minutes by default) as a
    // fatal error; a soak asked to run longer sets it above its own duration,
    // with room for the last game and the checks.
    static void initMain() {
        const qint64 soll =
            (qint64(umgebungszahl("KEGELHATZ_SOAK_SEKUNDEN", KEGELHATZ_SOAK_VORGABE)) + 120) * 1000;
        bool gesetzt = false;
        const qint64 jetzt = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &gesetzt);
        if (!gesetzt || jetzt < soll)
            qputenv("QTEST_FUNCTION_TIMEOUT",
                    QByteArray::number(std::min<qint64>(soll, std::numeric_limits<int>::max())));
    }

private slots:
    void zufallseingaben() {
        uint64_t seed = 0;
        bool gegeben = false;
        seed = qEnvironmentVariable("KEGELHATZ_SOAK_SEED").toULongLong(&gegeben);
        if (!gegeben) seed = std::random_device{}() ^ uint64_t(QDateTime::currentMSecsSinceEpoch());
        const int sekunden = umgebungszahl("KEGELHATZ_SOAK_SEKUNDEN", KEGELHATZ_SOAK_VORGABE);
        qInfo("soak: seed %llu, %d s (KEGELHATZ_SOAK_SEED=%llu to replay)",
              static_cast<unsigned long long>(seed), sekunden,
              static_cast<unsigned long long>(seed));

        Spielordner ordner;
        QVERIFY(ordner.bereit());
        rng_.seed(seed);
        dialoge_ = std::make_unique<Zufallsdialoge>();
        dialoge_->beiBox = [this](const QString& a, const QString& t) { return imDialog(a, t); };
        wuerfel_ = std::make_unique<Wurfquelle>(seed + 1);
        wuerfel_->beimWurf = [this] { pruefeWurf(); };
        neueAnwendung();
        QVERIFY(QTest::qWaitForWindowExposed(&app_->startfenster()));

        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < qint64(sekunden) * 1000 && fehler_.isEmpty()) schritt();
        // The last throw's move, too.
        if (laeuft_) pruefeWurf();
        const double s = double(uhr.elapsed()) / 1000.0;

        qInfo("soak: %ld events (%.0f/s), %ld of them under a message box; %ld games, %ld throws, "
              "%ld moves, %ld boxes, %ld questions (%ld answered no), %ld finishes, %ld x \"Ende\"",
              z_.ereignisse, double(z_.ereignisse) / s, z_.imDialog, z_.spiele, z_.wuerfe,
              z_.zuege, z_.boxen, z_.fragen, z_.neinAntworten, z_.platzierte, z_.ende);
        QVERIFY2(fehler_.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(seed) +
                                               fehler_.join(QStringLiteral("\n"))));
        // A soak that never got a game going has tested nothing.
        QVERIFY2(z_.spiele > 0 && z_.zuege > 0, "no game was played");

        app_.reset();
        wuerfel_.reset();
        dialoge_.reset();
    }
};

QTEST_MAIN(TstDauerlauf)
#include "tst_dauerlauf.moc"
