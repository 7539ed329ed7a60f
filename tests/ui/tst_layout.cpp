// The three windows as laid out: every control's place, text, font and
// colour, the windows' captions, sizes, positions, frames, tab order and
// first focus, and that every text fits its control.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "anwendung.h"
#include "bauteile.h"
#include "farbe.h"
#include "hilfen.h"
#include "radiogroup.h"
#include "shape.h"
#include "startmenu.h"
#include "statistik.h"
#include "spielfenster.h"
#include "zeichenflaeche.h"

using namespace kegelhatz;

namespace {

// The text a control shows, whatever kind it is.
QString textVon(const QWidget* w) {
    // The casts go from kind to kind and the first match wins. QAbstractButton takes in push
    // buttons and radio buttons alike, and a group answers with its caption, not with its items.
    // Anything else, such as a shape or a table, yields a null QString, which compares equal to
    // the "" that the rows of controls_data give for it.
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* g = qobject_cast<const RadioGroup*>(w)) return g->caption();
    return {};
}

// Walks the tab chain from `start` and names the controls it reaches, a
// radio button by its group.
QStringList tabfolge(QWidget* start, int schritte) {
    QStringList namen;
    QWidget* w = start;
    // Qt's focus chain is a ring without an end, so the walk needs a limit. `schritte` counts the
    // widgets visited, not the names collected.
    for (int i = 0; i < schritte; ++i) {
        QWidget* control = w;
        if (qobject_cast<QRadioButton*>(w) && qobject_cast<RadioGroup*>(w->parentWidget()))
            control = w->parentWidget();
        // The chain also holds labels, containers and disabled widgets, which Tab passes over;
        // only those with the TabFocus bit and enabled count. Neighbouring repeats are merged, so
        // the three buttons of radio1 give one entry "radio1". Only the last name is compared, so
        // a control met again after others is listed again.
        if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() &&
            (namen.isEmpty() || namen.back() != control->objectName()))
            namen << control->objectName();
        // Moves on from the widget itself, not from `control`: going on from the group could lead
        // back to its own buttons.
        w = w->nextInFocusChain();
    }
    return namen;
}

}  // namespace

// Every test works on an application object of its own, which init() builds and cleanup() destroys
// around each data row. The _data slots run before init() and so must not use app_.
class TstLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<Anwendung> app_;

    // Overloads the test slot fenster(); the argument tells them apart. Any name but Form1 and
    // Form2 gives the statistics window, so a new window needs a line of its own here. Slots that
    // fetch a column called `fenster` have a local variable hiding this method and must call it
    // through this->.
    QWidget* fenster(const QString& name) {
        if (name == u"Form1") return &app_->spielfenster();
        if (name == u"Form2") return &app_->startfenster();
        return &app_->statistikfenster();
    }

private slots:
    // Constructing the application object already creates the three windows; most tests use them
    // without starte().
    void init() { app_ = std::make_unique<Anwendung>(); }
    // Destroys the windows before the next row, so that texts, selections and focus changed by one
    // test do not reach another.
    void cleanup() { app_.reset(); }

    void fenster_data() {
        // Type and name of each column must match the QFETCH that reads it, and a row must supply
        // its values in the order of the columns.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QPoint>("ort");  // (-1,-1): placed when shown
        QTest::newRow("start") << "Form2"
                               << "Kegelhatz  *  Version 3.1" << QSize(417, 175)
                               << QPoint(235, 342);
        QTest::newRow("spiel") << "Form1"
                               << "Kegelhatz.  *    Version 3.1" << QSize(527, 413)
                               << QPoint(222, 107);
        QTest::newRow("statistik")
            << "Form3"
            << "Statistik zu - Kegelhatz" << QSize(417, 175) << QPoint(-1, -1);
    }
    void fenster() {
        QFETCH(QString, name);
        QFETCH(QString, titel);
        QFETCH(QSize, groesse);
        QFETCH(QPoint, ort);
        QWidget* f = fenster(name);
        QCOMPARE(f->windowTitle(), titel);
        QCOMPARE(f->size(), groesse);
        // Minimum and maximum both equal to the size mean that the user cannot resize the window.
        QCOMPARE(f->minimumSize(), groesse);
        QCOMPARE(f->maximumSize(), groesse);
        // Asks for the position without showing the window, before a window manager could move it.
        // For a window pos() includes the frame, while size() above does not.
        if (ort != QPoint(-1, -1)) QCOMPARE(f->pos(), ort);
        const Qt::WindowFlags flags = f->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f->font().family(), QStringLiteral("Liberation Sans"));
        // pixelSize() is -1 for a font set in points, so this also requires that the size was
        // given in pixels and does not vary with the screen's resolution.
        QCOMPARE(f->font().pixelSize(), 11);
    }

    void nurStartfensterSichtbar() {
        // Only starte() brings up a window; the other two exist by then but must stay hidden.
        app_->starte();
        QVERIFY(app_->startfenster().isVisible());
        QVERIFY(!app_->spielfenster().isVisible());
        QVERIFY(!app_->statistikfenster().isVisible());
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Kegelhatz"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Kegelhatz"));
    }

    // Position, size, text, font and colour of each control. Labels size
    // themselves to their text: their size is a lower bound.
    void controls_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("ort");
        QTest::addColumn<bool>("mindestens");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<uint>("farbe");  // $00BBGGRR of the text; keineFarbe: default

        const uint k = keineFarbe;
        // Builds one row and names it after window and control, for example "Form2.Label6", so
        // that a failure tells which control it was. The texts are read as UTF-8 because of
        // "GRÜN"; the object names are plain ASCII.
        auto zeile = [](const char* f, const char* n, QRect r, bool min, const char* t, int px,
                        bool fett, uint farbe) {
            QTest::addRow("%s.%s", f, n) << QString::fromLatin1(f) << QString::fromLatin1(n) << r
                                         << min << QString::fromUtf8(t) << px << fett << farbe;
        };
        zeile("Form2", "Label6", {64, 8, 33, 13}, true, "Name", 11, true, k);
        zeile("Form2", "Label2", {210, 9, 189, 13}, true, "Mensch   Computer   kein Spieler", 11,
              true, k);
        // The lowest byte is red: 0x000000FF is pure red, 0x0000FFFF is red and green and so
        // yellow, 0x00FF0000 is blue.
        zeile("Form2", "Label1", {17, 31, 41, 16}, true, "ROT :", 13, true, 0x000000FF);
        zeile("Form2", "Label3", {9, 58, 48, 16}, true, "GELB :", 13, true, 0x0000FFFF);
        zeile("Form2", "Label4", {5, 85, 53, 16}, true, "GRÜN :", 13, true, 0x0000FF00);
        zeile("Form2", "Label5", {10, 112, 48, 16}, true, "BLAU :", 13, true, 0x00FF0000);
        // Input fields, like the groups and buttons, have a fixed size: `mindestens` is false and
        // the whole rectangle must match.
        zeile("Form2", "name1", {63, 28, 137, 24}, false, "ROT", 13, false, k);
        zeile("Form2", "radio1", {206, 22, 211, 30}, false, "", 11, true, k);
        zeile("Form2", "name2", {63, 55, 137, 24}, false, "GELB", 13, false, k);
        zeile("Form2", "radio2", {206, 49, 211, 30}, false, "", 11, true, k);
        zeile("Form2", "name3", {63, 81, 137, 24}, false, "GRÜN", 13, false, k);
        zeile("Form2", "radio3", {206, 75, 211, 30}, false, "", 11, true, k);
        zeile("Form2", "name4", {63, 108, 137, 24}, false, "BLAU", 13, false, k);
        zeile("Form2", "radio4", {206, 102, 211, 30}, false, "", 11, true, k);
        zeile("Form2", "ok", {228, 139, 177, 25}, false, "ok", 13, true, k);
        zeile("Form2", "cancel", {63, 139, 81, 25}, false, "Ende", 13, true, k);

        zeile("Form1", "Shape5", {-3, 1, 416, 408}, false, "", 11, false, k);
        zeile("Form1", "DrawGrid1", {7, 7, 396, 396}, false, "", 11, false, k);
        // 0x00800000 has 0x80 in the blue byte only, which is navy. The items of the group must
        // have this colour too, see controls().
        zeile("Form1", "auto", {415, 5, 49, 72}, false, " autom. ", 11, false, 0x00800000);
        zeile("Form1", "kommentar", {472, 5, 49, 72}, false, " Ton ", 11, false, 0x00800000);
        zeile("Form1", "spur", {416, 90, 105, 5}, false, "", 11, false, k);
        zeile("Form1", "klotz", {462, 86, 12, 12}, false, "", 11, false, k);
        // A label without text yet still has a lower bound, here 5 by 16 pixels.
        zeile("Form1", "augenzahl", {419, 99, 5, 16}, true, "", 13, true, k);
        zeile("Form1", "Label1", {418, 118, 27, 39}, false, "Am Zug ist", 11, true, k);
        zeile("Form1", "Shape4", {455, 112, 49, 49}, false, "", 11, false, k);
        zeile("Form1", "DrawGrid2", {462, 119, 35, 36}, false, "", 11, false, k);
        zeile("Form1", "aktiverspieler", {420, 163, 20, 20}, true, "sp", 16, true, k);
        zeile("Form1", "wuerfeln", {416, 189, 105, 45}, false, "würfeln", 13, true, k);
        zeile("Form1", "Shape3", {416, 239, 105, 5}, false, "", 11, false, k);
        zeile("Form1", "next", {420, 252, 5, 16}, true, "", 13, true, k);
        zeile("Form1", "Label2", {419, 281, 31, 16}, true, "eine", 13, true, k);
        zeile("Form1", "DrawGrid3", {456, 272, 64, 45}, false, "", 11, false, k);
        zeile("Form1", "tipsetzen", {420, 327, 5, 16}, true, "", 13, true, k);
        zeile("Form1", "info", {420, 347, 5, 16}, true, "", 13, true, k);
        zeile("Form1", "stopbutton", {416, 381, 105, 25}, false, "Spielende", 11, true, k);

        zeile("Form3", "Label1", {15, 35, 41, 16}, true, "ROT :", 13, true, 0x000000FF);
        zeile("Form3", "Label2", {8, 60, 48, 16}, true, "GELB :", 13, true, 0x0000FFFF);
        zeile("Form3", "Label3", {3, 85, 53, 16}, true, "GRÜN :", 13, true, 0x0000FF00);
        zeile("Form3", "Label4", {8, 111, 48, 16}, true, "BLAU :", 13, true, 0x00FF0000);
        zeile("Form3", "StringGrid1", {60, 4, 352, 130}, false, "", 11, true, k);
        zeile("Form3", "Label5", {61, 141, 158, 13}, true, "Angaben zum Verlauf des Spieles", 11,
              false, k);
        zeile("Form3", "Button1", {283, 140, 129, 29}, false, "weiter", 11, true, k);
    }
    void controls() {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(QRect, ort);
        QFETCH(bool, mindestens);
        QFETCH(QString, text);
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        QFETCH(uint, farbe);
        // findChild searches all levels below the window, so a control may sit inside another one.
        // Its place is then measured from its direct parent.
        auto* w = this->fenster(fenster)->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        if (mindestens) {
            // The top left corner must be exact even for a label that sizes itself; only width and
            // height may exceed the row's values, since they follow from the font.
            QCOMPARE(w->pos(), ort.topLeft());
            QVERIFY(w->width() >= ort.width() && w->height() >= ort.height());
        } else {
            QCOMPARE(w->geometry(), ort);
        }
        QCOMPARE(textVon(w), text);
        QCOMPARE(w->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(w->font().pixelSize(), pixel);
        QCOMPARE(w->font().bold(), fett);
        // A row with keineFarbe leaves the colour unchecked, because the default comes from the
        // platform's palette.
        if (farbe != keineFarbe)
            QCOMPARE(w->palette().color(QPalette::WindowText), alsQColor(farbe));
        // A group's items are drawn in the group's font and colour.
        if (auto* g = qobject_cast<RadioGroup*>(w)) {
            // A group without a colour of its own is held to the text colour of its window: the
            // items of radio1 to radio4 are compared with the palette of Form2.
            const QColor textfarbe =
                farbe != keineFarbe ? alsQColor(farbe)
                                    : this->fenster(fenster)->palette().color(QPalette::WindowText);
            // With no items the loop below would check nothing and the row would pass.
            QVERIFY(!g->items().isEmpty());
            for (int i = 0; i < g->items().size(); ++i) {
                const QRadioButton* k = g->knopf(i);
                QVERIFY(k);
                // Names group and item in the failure message, for example "auto.halb"; without it
                // the index in the loop would be lost.
                const QByteArray wo = (name + u'.' + k->text()).toUtf8();
                QVERIFY2(k->font().family() == QStringLiteral("Liberation Sans"), wo);
                QVERIFY2(k->font().pixelSize() == pixel, wo);
                // Compares the exact weight: bold() would only tell whether the font is heavier
                // than medium.
                QVERIFY2(k->font().weight() == (fett ? QFont::Bold : QFont::Normal), wo);
                // Both states are checked, so that the colour does not change when the window
                // gains or loses activation. The disabled state is left to gesperrteGruppe().
                for (auto z : {QPalette::Active, QPalette::Inactive})
                    QVERIFY2(k->palette().color(z, QPalette::WindowText) == textfarbe, wo);
            }
        }
    }

    void vorgaben() {
        Startfenster& f2 = app_->startfenster();
        for (int i = 1; i <= 4; ++i) {
            auto* e = f2.findChild<QLineEdit*>(QStringLiteral("name%1").arg(i));
            // At most 10 characters, counted as characters (not code units).
            const QString vorher = e->text();
            // Eleven letters, one more than allowed: QLineEdit cuts the text at its maximum length
            // and the K is dropped.
            e->setText(QStringLiteral("ABCDEFGHIJK"));
            QCOMPARE(e->text(), QStringLiteral("ABCDEFGHIJ"));
            e->setText(vorher);
            auto* g = f2.findChild<RadioGroup*>(QStringLiteral("radio%1").arg(i));
            QCOMPARE(g->items(), (QStringList{"Mensch", "Com.", "------"}));
            QCOMPARE(g->columns(), 3);
            // Index 0 is "Mensch": all four players start as people.
            QCOMPARE(g->itemIndex(), 0);
        }
        Spielfenster& f1 = app_->spielfenster();
        auto* autom = f1.findChild<RadioGroup*>(QStringLiteral("auto"));
        QCOMPARE(autom->items(), (QStringList{"aus", "halb", "voll"}));
        QCOMPARE(autom->itemIndex(), 0);
        auto* ton = f1.findChild<RadioGroup*>(QStringLiteral("kommentar"));
        QCOMPARE(ton->items(), (QStringList{"an", "aus"}));
        QCOMPARE(ton->itemIndex(), 0);
        // isVisible() would be false for any control here, since the window is not shown.
        // isVisibleTo() asks whether the control would appear if the window were, so it finds out
        // whether the slider itself is hidden.
        QVERIFY(!f1.findChild<Shape*>(QStringLiteral("spur"))->isVisibleTo(&f1));
        QVERIFY(!f1.findChild<Shape*>(QStringLiteral("klotz"))->isVisibleTo(&f1));
        auto* timer = f1.findChild<QTimer*>(QStringLiteral("timer"));
        QVERIFY(!timer->isActive());
        // In milliseconds. The timer has its interval already but does not run until something
        // starts it.
        QCOMPARE(timer->interval(), 100);
        // Looked up as a plain QObject: only its presence under this name is checked, whatever its
        // class.
        QVERIFY(f1.findChild<QObject*>(QStringLiteral("MediaPlayer1")));
    }

    // The figures behind the board and the turn display, and the slider.
    void formen_data() {
        QTest::addColumn<QString>("name");
        // The form travels as an int, so the enum needs no registration as a metatype; formen()
        // converts its side in the same way.
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("stift");
        QTest::addColumn<bool>("maske");
        QTest::addColumn<uint>("fuellung");
        // keineFarbe means that the fill colour of this shape is not compared.
        QTest::newRow("Shape5") << "Shape5" << int(Shape::Form::quadrat) << 2 << true << keineFarbe;
        QTest::newRow("Shape4") << "Shape4" << int(Shape::Form::abgerundet) << 2 << true
                                << 0x00FFFFFFu;
        // The u suffix is needed: the column is uint, a plain 0x00808080 is an int, and QtTest
        // aborts when a value's type differs from its column's.
        QTest::newRow("Shape3") << "Shape3" << int(Shape::Form::rechteck) << 1 << false
                                << 0x00808080u;
        QTest::newRow("spur") << "spur" << int(Shape::Form::rechteck) << 1 << false << 0x00800000u;
        QTest::newRow("klotz") << "klotz" << int(Shape::Form::kreis) << 0 << false << 0x0000FFFFu;
    }
    void formen() {
        QFETCH(QString, name);
        QFETCH(int, form);
        QFETCH(int, stift);
        QFETCH(bool, maske);
        QFETCH(uint, fuellung);
        auto* s = app_->spielfenster().findChild<Shape*>(name);
        QVERIFY(s);
        QCOMPARE(int(s->form()), form);
        QCOMPARE(s->stiftbreite(), stift);
        QCOMPARE(s->maskmodus(), maske);
        // The fill colour is turned into the $00BBGGRR form of the rows before comparing; yellow
        // is 0x0000FFFF there.
        if (fuellung != keineFarbe) QCOMPARE(alsBbggrr(s->fuellfarbe()), fuellung);
    }

    void tabfolge_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QStringList>("folge");
        // The first name is also where the walk begins. A group stands once, at the place where
        // its buttons are reached.
        QTest::newRow("start") << "Form2"
                               << QStringList{"name1",  "radio1", "name2",  "radio2", "name3",
                                              "radio3", "name4",  "radio4", "ok",     "cancel"};
        QTest::newRow("spiel") << "Form1"
                               << QStringList{"stopbutton", "wuerfeln",  "kommentar", "auto",
                                              "DrawGrid1",  "DrawGrid2", "DrawGrid3"};
        QTest::newRow("statistik") << "Form3" << QStringList{"Button1", "StringGrid1"};
    }
    void tabfolge() {
        QFETCH(QString, fenster);
        QFETCH(QStringList, folge);
        QWidget* f = this->fenster(fenster);
        auto* erster = f->findChild<QWidget*>(folge.front());
        // The :: picks the free function, which the slot of the same name hides. Forty steps leave
        // room for the widgets that add no name, such as labels; as the chain is a ring, names may
        // come round again, and only as many as expected are compared.
        const QStringList gefunden = ::tabfolge(erster, 40);
        QCOMPARE(gefunden.mid(0, folge.size()), folge);
    }

    // Tab into a radio group lands on its selected item, Tab again leaves it.
    void tabInDieGruppe() {
        Startfenster& f = app_->startfenster();
        f.show();
        // The window must be active, not merely visible: without an active window
        // QApplication::focusWidget() is null and the key presses have no target.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* gruppe = f.findChild<RadioGroup*>(QStringLiteral("radio1"));
        // Selects the last item, so that landing on the selected item differs from landing on the
        // first one, which is also the default.
        gruppe->setItemIndex(2);
        f.findChild<QLineEdit*>(QStringLiteral("name1"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), gruppe->knopf(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("name2"));
        // Going backwards enters the group from its other side and must reach the same selected
        // item.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), gruppe->knopf(2));
    }

    void ersterFokus_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("start") << "Form2"
                               << "ok";
        QTest::newRow("spiel") << "Form1"
                               << "wuerfeln";
        QTest::newRow("statistik") << "Form3"
                                   << "Button1";
    }
    void ersterFokus() {
        QFETCH(QString, fenster);
        QFETCH(QString, fokus);
        QWidget* f = this->fenster(fenster);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Asks the window for its own focus widget, which is known even when the window is not
        // active; so waiting until it is exposed is enough.
        QCOMPARE(f->focusWidget()->objectName(), fokus);
    }

    // A disabled group and its items look disabled as the platform draws
    // them, not navy; enabled again, they are navy again.
    void gesperrteGruppe() {
        auto* autom = app_->spielfenster().findChild<RadioGroup*>(QStringLiteral("auto"));
        auto* ton = app_->spielfenster().findChild<RadioGroup*>(QStringLiteral("kommentar"));
        const QColor grau = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
        // If the platform's grey were navy itself, the comparisons below could not tell a disabled
        // group from an enabled one.
        QVERIFY(grau != alsQColor(0x00800000));
        // Item 2 of the group, "voll", disables the sound group, and item 0, "aus", enables it
        // again. The order matters: the second pass shows that the colour comes back after having
        // been grey.
        for (int i : {2, 0}) {
            // A real click, so that the window's own reaction to the choice runs, as it does for
            // the user.
            autom->knopf(i)->click();
            const bool gesperrt = i == 2;
            QCOMPARE(ton->isEnabled(), !gesperrt);
            for (int k = 0; k < 2; ++k) {
                QCOMPARE(ton->knopf(k)->isEnabled(), !gesperrt);
                const QPalette& pal = ton->knopf(k)->palette();
                // Holds in both passes: the disabled colour must stay the platform's even while
                // the group is enabled and navy.
                QCOMPARE(pal.color(QPalette::Disabled, QPalette::WindowText), grau);
                // currentColorGroup() follows the button's state: Disabled gives grey in the first
                // pass, while in the second an enabled group of colours must give navy.
                QCOMPARE(pal.color(pal.currentColorGroup(), QPalette::WindowText),
                         gesperrt ? grau : alsQColor(0x00800000));
            }
        }
    }

    // No text may be cut off by its control.
    void textePassen() {
        // The table's viewport gets its final size only when the window is laid out for showing,
        // and the sums at the end depend on it.
        app_->statistikfenster().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app_->statistikfenster()));
        for (QWidget* f :
             {static_cast<QWidget*>(&app_->spielfenster()), static_cast<QWidget*>(&app_->startfenster()),
              static_cast<QWidget*>(&app_->statistikfenster())}) {
            for (QWidget* w : f->findChildren<QWidget*>()) {
                const QString t = textVon(w);
                // A group's caption is measured separately below; its radio buttons are children
                // too and come up in this loop by themselves.
                if (t.isEmpty() || qobject_cast<RadioGroup*>(w)) continue;
                const QString wo =
                    QStringLiteral("%1.%2.%3 \"%4\": %5 in %6")
                        .arg(f->objectName(), w->parentWidget()->objectName(), w->objectName(), t)
                        .arg(w->sizeHint().width())
                        .arg(w->width());
                // The size hint of a label that wraps does not say whether the text fits its given
                // width. The text is laid out within the contents instead, with the label's
                // alignment, and the result must lie inside: too many lines stick out in height, a
                // single long word in width.
                if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
                    const QRect noetig = l->fontMetrics().boundingRect(
                        l->contentsRect(), Qt::TextWordWrap | int(l->alignment()), t);
                    QVERIFY2(l->contentsRect().contains(noetig), qPrintable(wo));
                    continue;
                }
                QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(wo));
                // Height is checked for labels only; the size hint of a button or field also
                // contains the style's padding around the text.
                if (qobject_cast<QLabel*>(w))
                    QVERIFY2(w->sizeHint().height() <= w->height(), qPrintable(wo));
            }
            // Group captions fit their frames.
            for (RadioGroup* g : f->findChildren<RadioGroup*>())
                QVERIFY2(g->fontMetrics().horizontalAdvance(g->caption()) + 8 <= g->width(),
                         qPrintable(g->objectName()));
        }
        // The table's texts fit their columns.
        auto* tabelle = app_->statistikfenster().findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        for (int c = 0; c < tabelle->columnCount(); ++c) {
            // Row 0 stands for its column here; every cell of it must hold an item, as item() is
            // null for an empty one.
            const QString t = tabelle->item(0, c)->text();
            QVERIFY2(tabelle->fontMetrics().horizontalAdvance(t) <= tabelle->columnWidth(c),
                     qPrintable(t));
        }
        // Columns and rows are summed and held against the viewport, the area inside the table's
        // frame. If both sums fit, the whole table is visible without scrolling.
        int breite = 0, hoehe = 0;
        for (int c = 0; c < tabelle->columnCount(); ++c) breite += tabelle->columnWidth(c);
        for (int r = 0; r < tabelle->rowCount(); ++r) hoehe += tabelle->rowHeight(r);
        QVERIFY2(
            breite <= tabelle->viewport()->width(),
            qPrintable(QStringLiteral("%1 in %2").arg(breite).arg(tabelle->viewport()->width())));
        QVERIFY(hoehe <= tabelle->viewport()->height());
    }
};

// Supplies main() with a QApplication, which must exist before init() creates the first widget,
// and runs the private slots in the order of their declaration.
QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
