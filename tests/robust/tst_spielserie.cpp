// Two hundred games set up and stopped in one process: every stop releases
// the game's 19 images, the windows come round to the start window each
// time, and (in the sanitizer build) nothing allocated on the way is left
// behind once the program object is gone.
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "anwendung.h"
#include "hilfen.h"
#include "radiogroup.h"
#include "spielordner.h"
#include "startmenu.h"
#include "statistik.h"
#include "spielfenster.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KEGELHATZ_LSAN 1
#endif

using namespace kegelhatz;
using namespace kegelhatz::test;

class TstSpielserie : public QObject {
    Q_OBJECT

    // One game: seats from the game's number, a few throws, then one of the
    // ways a game ends.
    static void einSpiel(Anwendung& app, int n) {
        static const char* arten[] = {"MC--", "CCCC", "M---", "-C-M", "CMCM", "--C-"};
        const char* a = arten[n % 6];
        for (int i = 0; i < 4; ++i)
            in<RadioGroup>(app.startfenster(), qPrintable(QStringLiteral("radio%1").arg(i + 1)))
                ->setItemIndex(a[i] == 'M' ? 0 : a[i] == 'C' ? 1 : 2);
        // Every third game throws by itself at full speed, and sometimes it
        // is stopped while a throw is pending.
        const bool automatisch = n % 3 == 0;
        QTest::mouseClick(in<RadioGroup>(app.spielfenster(), "auto")->knopf(automatisch ? 2 : 0),
                          Qt::LeftButton);
        // Sounds on for the others, so captures open and play their files.
        if (!automatisch)
            QTest::mouseClick(in<RadioGroup>(app.spielfenster(), "kommentar")->knopf(0), Qt::LeftButton);

        klicke(app.startfenster(), "ok");
        QVERIFY(app.spielfenster().isVisible());
        for (int id = 1; id <= bild::anzahl; ++id) QVERIFY(!app.spielfenster().bildVon(id).isNull());

        auto* wuerfeln = in<QPushButton>(app.spielfenster(), "wuerfeln");
        for (int wurf = 0; wurf < 4 + n % 20; ++wurf) {
            if (wuerfeln->isEnabled()) klicke(app.spielfenster(), "wuerfeln");
            // A human with a choice takes the first marked piece.
            const Spiel& s = app.spielfenster().spiel();
            const Teilnehmer& sp = s.spieler(s.amzug());
            for (uint8_t k = 1; k <= 4 && sp.art == mensch; ++k) {
                if (!s.beweglich(k)) continue;
                const auto [x, y] = brettbild::zelleVon(s.stellung(), s.amzug(), k);
                app.spielfenster().brettLosgelassen(Qt::LeftButton, x + 5, y + 5);
                break;
            }
            if (automatisch) QTest::qWait(2);
        }
        if (n % 4 == 1)
            app.spielfenster().close();
        else
            klicke(app.spielfenster(), "stopbutton");

        QVERIFY(!app.spielfenster().isVisible());
        QVERIFY(app.spielfenster().spiel().ende());
        for (int id = 1; id <= bild::anzahl; ++id)
            QVERIFY2(app.spielfenster().bildVon(id).isNull(), qPrintable(QString::number(id)));
        if (app.statistikfenster().isVisible()) klicke(app.statistikfenster(), "Button1");
        QVERIFY(app.startfenster().isVisible());
    }

private slots:
    void zweihundertSpiele() {
        Spielordner ordner;
        QVERIFY(ordner.bereit());
        {
            Dialogschreiber dialoge;
            Anwendung app;
            // Seeded, so every run plays the same games.
            Uhrzufall zufall(20240611);
            app.spielfenster().spiel().setzeZufall(zufall);
            app.starte();
            QVERIFY(QTest::qWaitForWindowExposed(&app.startfenster()));
            for (int n = 0; n < 200; ++n) {
                einSpiel(app, n);
                if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("game %1").arg(n)));
            }
            // A timer tick still pending from the last game finds it stopped.
            QTest::qWait(60);
            QCOMPARE(dialoge.texte(QStringLiteral("fehler")), QStringList());
            // Every game was announced, none refused.
            QCOMPARE(dialoge.texte(QStringLiteral("meldung")).filter(QStringLiteral("beginnt.")).size(),
                     200);
        }
#ifdef KEGELHATZ_LSAN
        // Everything the games allocated is gone with the program object;
        // what the platform libraries keep for the process is suppressed.
        QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif
    }
};

QTEST_MAIN(TstSpielserie)
#include "tst_spielserie.moc"
