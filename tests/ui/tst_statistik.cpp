// The statistics window: where it is placed, what its table and summary
// say, and the ways back to the start window.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include "statistik.h"

using namespace kegelhatz;

// Checks the statistics window from outside: through its public calls, its child widgets found by
// name, and simulated keys and clicks. A plain widget plays the start window, so its visibility
// and position show what the form does to it. init() builds both widgets and a default set of
// figures anew for each test and data row. A test then changes the figures or the start window's
// place and calls zeige(), which hides the start window, hands the figures over and shows the
// form. The checks read the form only after that.
class TstStatistik : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> start_;
    // Declared after start_, so it is also destroyed first; it was handed start_ as a raw pointer.
    std::unique_ptr<Statistikfenster> form_;
    // Seats are counted from 1 to 4, matching the table rows below the heading. Entry 0 keeps its
    // default values.
    std::array<Statistikzeile, 5> stat_{};
    int32_t wurfzahl_ = 0;

    // The lookups go by object name, so renaming a child in the form shows up here at run time,
    // not when compiling.
    QTableWidget* tabelle() { return form_->findChild<QTableWidget*>("StringGrid1"); }
    QString summe() { return form_->findChild<QLabel*>("Label5")->text(); }
    QPushButton* weiter() { return form_->findChild<QPushButton*>("Button1"); }

    void zeige() {
        // Hidden first, so that a visible start window at the end of a test can only mean that it
        // was brought back.
        start_->hide();
        form_->setzeErgebnis(stat_, wurfzahl_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

private slots:
    void init() {
        // A stand-in for the start window: same size, shown at its place.
        start_ = std::make_unique<QWidget>();
        start_->setFixedSize(417, 175);
        start_->move(235, 342);
        start_->show();
        QVERIFY(QTest::qWaitForWindowExposed(start_.get()));
        form_ = std::make_unique<Statistikfenster>();
        // The form needs its start window before it is shown, because its own place is derived
        // from it.
        form_->setzeStartfenster(start_.get());
        stat_ = {};
        // The figures are place, own pieces out, opponents out and sixes. The table swaps the
        // middle two: 0 and 2 here appear as "   2" under "Gegner raus" and "   0" under "selbst
        // raus".
        stat_[1] = {"ROT  -Men.", 1, 0, 2, 3, "ROT", mensch};
        stat_[2] = {"GELB  -Com.", 0, 4, 0, 1, "GELB", computer};
        stat_[3] = {"  kein Mitspieler", 0, 0, 0, 0, "", keiner};
        stat_[4] = {"BLAU  -Com.", 2, 1, 12, 0, "BLAU", computer};
        wurfzahl_ = 30;
    }
    void cleanup() {
        // The form goes before the window it was given a pointer to.
        form_.reset();
        start_.reset();
    }

    // Over the start window, pushed back onto the screen where needed.
    void platzierung_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QString>("erwartet");  // "gleich", or which edges clamp
        QTest::newRow("wie immer") << QPoint(235, 342) << "gleich";
        QTest::newRow("ueber links oben hinaus") << QPoint(-100, -60) << "links oben";
        QTest::newRow("ueber rechts unten hinaus") << QPoint(5000, 4000) << "rechts unten";
    }
    void platzierung() {
        QFETCH(QPoint, start);
        QFETCH(QString, erwartet);
        start_->move(start);
        zeige();
        const QSize schirm = QGuiApplication::primaryScreen()->geometry().size();
        const QSize eigen = form_->frameGeometry().size();
        const QRect s = start_->frameGeometry();
        QPoint soll(s.left() + s.width() / 2 - eigen.width() / 2,
                    s.top() + s.height() / 2 - eigen.height() / 2);
        // Centring one frame over another of the same size makes their top left corners coincide.
        if (erwartet == u"gleich") soll = s.topLeft();
        if (erwartet == u"links oben") soll = QPoint(0, 0);
        // Right and bottom edges must meet the screen's. A frame of 417x200 on a screen of
        // 1920x1080 would have to stand at 1503,880.
        if (erwartet == u"rechts unten")
            soll = QPoint(schirm.width() - eigen.width(), schirm.height() - eigen.height());
        QCOMPARE(form_->frameGeometry().topLeft(), soll);
    }

    // Every activation puts the window back over the start window.
    void wiederZurueckGesetzt() {
        zeige();
        const QPoint ort = form_->pos();
        // Moved away first, so that a zeigeStat() that leaves the position alone is caught.
        form_->move(ort + QPoint(50, 30));
        form_->zeigeStat();
        QCOMPARE(form_->pos(), ort);
    }

    void zeilen_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("kopf") << 0
                              << QStringList{"Name", "Platz", "Gegner raus", "selbst raus",
                                             "Sechser"};
        QTest::newRow("rot") << 1 << QStringList{"ROT  -Men.", "  1", "   2", "   0", "  3"};
        QTest::newRow("gelb") << 2 << QStringList{"GELB  -Com.", "  0", "   0", "   4", "  1"};
        QTest::newRow("kein") << 3
                              << QStringList{"  kein Mitspieler", "  0", "   0", "   0", "  0"};
        // The blanks are a fixed prefix, not padding to a width: 12 gets three of them just as 2
        // does in the red row.
        QTest::newRow("blau") << 4 << QStringList{"BLAU  -Com.", "  2", "   12", "   1", "  0"};
    }
    void zeilen() {
        QFETCH(int, zeile);
        QFETCH(QStringList, texte);
        zeige();
        for (int c = 0; c < 5; ++c) QCOMPARE(tabelle()->item(zeile, c)->text(), texte[c]);
        // The default figures hold 3 + 1 + 0 + 0 = 4 sixes in 30 throws, 13.3 percent, shown as
        // 13.
        QCOMPARE(summe(), QStringLiteral("30 Würfe gesamt davon 13% Sechsen."));
    }

    void spaltenbreiten() {
        zeige();
        const int breiten[5] = {115, 32, 74, 66, 50};
        // Each column also carries the 2-pixel line to its right.
        for (int c = 0; c < 5; ++c) QCOMPARE(tabelle()->columnWidth(c), breiten[c] + 2);
        for (int r = 0; r < 5; ++r) QCOMPARE(tabelle()->rowHeight(r), 23 + 2);
    }

    // The share of sixes, truncated; the sixes summed in full.
    void zusammenfassung_data() {
        QTest::addColumn<int>("wuerfe");
        QTest::addColumn<QList<int>>("sechser");
        QTest::addColumn<QString>("text");
        QTest::newRow("7 / 1") << 7 << QList<int>{1, 0, 0, 0}
                               << "7 Würfe gesamt davon 14% Sechsen.";
        // 260 of 1500 is 17.3 percent. The sum lies above 255, so adding up in a single byte would
        // leave 4 and show 0 percent.
        QTest::newRow("1500 / 260")
            << 1500 << QList<int>{100, 60, 50, 50} << "1500 Würfe gesamt davon 17% Sechsen.";
        // 21 of 120 is exactly 17.5 percent: truncating gives 17 where rounding would give 18.
        QTest::newRow("120 / 21") << 120 << QList<int>{0, 21, 0, 0}
                                  << "120 Würfe gesamt davon 17% Sechsen.";
        QTest::newRow("nur sechsen")
            << 3 << QList<int>{0, 0, 3, 0} << "3 Würfe gesamt davon 100% Sechsen.";
        // With no throws there is nothing to divide by; the share has to read 0.
        QTest::newRow("keine wuerfe")
            << 0 << QList<int>{0, 0, 0, 0} << "0 Würfe gesamt davon 0% Sechsen.";
    }
    void zusammenfassung() {
        QFETCH(int, wuerfe);
        QFETCH(QList<int>, sechser);
        QFETCH(QString, text);
        // The list counts from 0, the seats from 1. This must happen before zeige() hands the
        // figures over.
        for (int p = 1; p <= 4; ++p) stat_[size_t(p)].sechser = sechser[p - 1];
        wurfzahl_ = wuerfe;
        zeige();
        QCOMPARE(summe(), text);
    }

    // Tab or a click into the table leaves "weiter" as a click on it does.
    void zurueckZumStart_data() {
        QTest::addColumn<QString>("wie");
        QTest::newRow("weiter") << "weiter";
        QTest::newRow("Leertaste") << "leertaste";
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Klick in die Tabelle") << "tabelle";
        QTest::newRow("Titelleiste") << "schliessen";
    }
    void zurueckZumStart() {
        QFETCH(QString, wie);
        zeige();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // "weiter" must hold the focus from the start, or Tab would have nothing to leave.
        QCOMPARE(form_->focusWidget(), weiter());
        if (wie == u"weiter") QTest::mouseClick(weiter(), Qt::LeftButton);
        if (wie == u"leertaste") QTest::keyClick(weiter(), Qt::Key_Space);
        // Sent to the window rather than the button, so it is the window's focus handling that
        // moves on.
        if (wie == u"tab") QTest::keyClick(form_.get(), Qt::Key_Tab);
        if (wie == u"tabelle")
            QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, {}, QPoint(100, 40));
        if (wie == u"schliessen") form_->close();
        QVERIFY(start_->isVisible());
        QVERIFY(!form_->isVisible());
    }

    // Losing the focus to another window or hiding is not leaving "weiter".
    void fokusVerlustOhneSpieler() {
        zeige();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        // By now the button has lost the focus to another window, which must not count as the
        // player's leaving it.
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        QVERIFY(form_->isVisible());
        QVERIFY(!start_->isVisible());
        // Hiding takes the focus away as well, and again the start window must stay hidden.
        form_->hide();
        QVERIFY(!start_->isVisible());
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TstStatistik)
#include "tst_statistik.moc"
