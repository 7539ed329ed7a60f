// F1 in each of the three windows: the rules open over that window, read by
// screen readers and scrollable, and Escape closes them again.
#include <QAccessible>
#include <QDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include "anwendung.h"
#include "hilfen.h"
#include "radiogroup.h"
#include "spielregeln.h"
#include "startmenu.h"
#include "statistik.h"
#include "spielfenster.h"
#include "tastatur.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

namespace {

// The controls of a window a player sees.
QList<QWidget*> sichtbareTeile(QWidget& fenster) {
    QList<QWidget*> teile;
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (!w->isWindow() && w->window() == &fenster && w->isVisible()) teile << w;
    return teile;
}

void taste(QWidget& fenster, Qt::Key k) {
    QWidget* ziel = fenster.focusWidget() ? fenster.focusWidget() : &fenster;
    QTest::keyClick(ziel, k);
}

}  // namespace

class TstSpielregeln : public QObject {
    Q_OBJECT

    std::unique_ptr<Standbilder> bilder_;
    std::unique_ptr<Dialogschreiber> dialoge_;
    std::unique_ptr<Anwendung> app_;
    Skriptzufall zufall_;

    // Plays the program up to the window named.
    QWidget& gehZu(const QString& fenster) {
        if (fenster == QLatin1String("Form2")) return app_->startfenster();
        // Red a human, yellow the computer; red begins.
        in<RadioGroup>(app_->startfenster(), "radio1")->setItemIndex(0);
        in<RadioGroup>(app_->startfenster(), "radio2")->setItemIndex(1);
        in<RadioGroup>(app_->startfenster(), "radio3")->setItemIndex(2);
        in<RadioGroup>(app_->startfenster(), "radio4")->setItemIndex(2);
        zufall_.zahlen({0, 0});
        klicke(app_->startfenster(), "ok");
        if (fenster == QLatin1String("Form1")) return app_->spielfenster();
        // A six and a 3: a piece has moved, so the statistics follow.
        zufall_.wuerfe({6, 3});
        klicke(app_->spielfenster(), "wuerfeln");
        klicke(app_->spielfenster(), "wuerfeln");
        klicke(app_->spielfenster(), "stopbutton");
        return app_->statistikfenster();
    }

private slots:
    void init() {
        bilder_ = std::make_unique<Standbilder>();
        dialoge_ = std::make_unique<Dialogschreiber>();
        app_ = std::make_unique<Anwendung>();
        zufall_ = Skriptzufall();
        app_->spielfenster().spiel().setzeZufall(zufall_);
        app_->starte();
        QVERIFY(QTest::qWaitForWindowExposed(&app_->startfenster()));
    }
    void cleanup() {
        app_.reset();
        dialoge_.reset();
        bilder_.reset();
    }

    void f1ZeigtRegelnEscapeSchliesst_data() {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Startfenster") << QStringLiteral("Form2");
        QTest::newRow("Spielfenster") << QStringLiteral("Form1");
        QTest::newRow("Statistikfenster") << QStringLiteral("Form3");
    }
    void f1ZeigtRegelnEscapeSchliesst() {
        QFETCH(QString, fenster);
        QWidget& w = gehZu(fenster);
        QCOMPARE(w.objectName(), fenster);
        QVERIFY(w.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<QWidget*> vorher = sichtbareTeile(w);
        QVERIFY(w.findChildren<QDialog*>().isEmpty());

        taste(w, Qt::Key_F1);
        auto* regeln = w.findChild<QDialog*>(QStringLiteral("Spielregeln"));
        QVERIFY(regeln);
        QVERIFY(regeln->isVisible());
        QVERIFY(regeln->isWindow());
        QCOMPARE(regeln->parentWidget(), &w);
        QCOMPARE(regeln->windowTitle(), QStringLiteral("Spielregeln"));
        // Nothing was added to the window itself.
        QCOMPARE(sichtbareTeile(w), vorher);

        // A read-only text that a screen reader finds by its name, holding
        // every section of the rules.
        auto* text = regeln->findChild<QTextEdit*>(QStringLiteral("Regeltext"));
        QVERIFY(text);
        QCOMPARE(regeln->focusWidget(), text);
        QVERIFY(text->isReadOnly());
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(text);
        QVERIFY(zugang);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Spielregeln"));
        // Text to read, not a label: screen readers go through it by lines.
        QCOMPARE(zugang->role(), QAccessible::EditableText);
        QVERIFY(zugang->state().readOnly);
        QVERIFY(zugang->textInterface());
        const QString gezeigt = text->toPlainText();
        const QString quelle = spielregelnText();
        int abschnitte = 0;
        for (const QString& zeile : quelle.split(QLatin1Char('\n')))
            if (zeile.startsWith(QLatin1String("## "))) {
                ++abschnitte;
                QVERIFY2(gezeigt.contains(zeile.mid(3)), qPrintable(zeile));
            }
        QVERIFY(abschnitte >= 6);
        for (const char* wort : {"SETZEN", "Pfeiltasten", "F1", "Escape", "Plus", "Statistik"})
            QVERIFY2(gezeigt.contains(QLatin1String(wort)), wort);

        // Longer than the dialog: the keyboard scrolls it.
        QScrollBar* leiste = text->verticalScrollBar();
        QVERIFY(leiste->maximum() > 0);
        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(leiste->value() > 0);

        // Escape closes the rules and leaves the window as it was.
        taste(*regeln, Qt::Key_Escape);
        QVERIFY(!regeln->isVisible());
        QVERIFY(w.isVisible());

        // F1 again shows the same rules once more.
        taste(w, Qt::Key_F1);
        QVERIFY(regeln->isVisible());
        QCOMPARE(w.findChildren<QDialog*>().size(), 1);
        taste(*regeln, Qt::Key_Escape);
        QVERIFY(!regeln->isVisible());
    }

    // The rules' key list and the game window's key table say the same
    // keys: every row is named there in bold (a letter with the word it
    // stands for, "**M** (meine Kegel)"), and every key named in bold there
    // is a row's or one of the keys of Qt's controls and the other windows.
    void tastenlisteFolgtDerTabelle() {
        const QString quelle = spielregelnText();
        const qsizetype anfang = quelle.indexOf(QLatin1String("\n## Tasten\n"));
        QVERIFY(anfang >= 0);
        const qsizetype ende = quelle.indexOf(QLatin1String("\n## "), anfang + 1);
        // Line breaks inside a list item are spaces.
        const QString liste = quelle.mid(anfang, ende < 0 ? -1 : ende - anfang).simplified();

        QStringList namen{QStringLiteral("Tab"), QStringLiteral("Umschalt+Tab"), QStringLiteral("E"),
                          QStringLiteral("F1"), QStringLiteral("Escape")};
        for (const Tastenbelegung& t : tastatur::belegung()) {
            const QString name = QString::fromUtf8(t.name);
            // "1 bis 4", "Leertaste oder Eingabetaste": each key in bold.
            const QStringList teile = name.split(QRegularExpression(QStringLiteral(" (bis|oder) ")));
            namen << teile;
            QString fett = QStringLiteral("**") + name + QStringLiteral("**");
            fett.replace(QStringLiteral(" bis "), QStringLiteral("** bis **"));
            fett.replace(QStringLiteral(" oder "), QStringLiteral("** oder **"));
            if (*t.merkwort != '\0') fett += QStringLiteral(" (%1)").arg(QString::fromUtf8(t.merkwort));
            QVERIFY2(liste.contains(fett), qPrintable(fett));
        }
        const QRegularExpression fettgedruckt(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
        for (const QRegularExpressionMatch& m : fettgedruckt.globalMatch(liste))
            QVERIFY2(namen.contains(m.captured(1)), qPrintable(m.captured(1)));
    }

    // A key works only where its row says; 0, what an input method's typed
    // text comes as, is no key at all (it fills the rows' unused places).
    void tastenNurWoSieGelten() {
        QVERIFY(!tastatur::fuer(0, Tastenbereich::brett));
        QVERIFY(!tastatur::fuer(0, Tastenbereich::fenster));
        QVERIFY(!tastatur::fuer(Qt::Key_Left, Tastenbereich::fenster));
        QVERIFY(!tastatur::fuer(Qt::Key_M, Tastenbereich::brett));
        QCOMPARE(tastatur::fuer(Qt::Key_Down, Tastenbereich::brett)->wirkung, Tastenwirkung::vor);
        QCOMPARE(tastatur::fuer(Qt::Key_3, Tastenbereich::fenster)->wirkung, Tastenwirkung::figur);
    }

    // The window's key help is made from the same table.
    void tastenhilfeAusDerTabelle() {
        QCOMPARE(tastatur::hilfe(),
                 QStringLiteral("Tasten. 1 bis 4 wählen bei SETZEN einen Kegel, auf dem Spielbrett auch "
                                "Pfeiltasten und Leertaste. Sonst würfelt dort die Leertaste. Plus und Minus "
                                "ändern das Tempo. Jederzeit M meine Kegel, A andere Spieler, G Gefahr, "
                                "U Überblick, S Startfelder, W wiederholen."));
    }

    void regelnGehenMitIhremFenster() {
        // Open over the start window, which "ok" hides: they must not stay
        // behind on their own.
        taste(app_->startfenster(), Qt::Key_F1);
        auto* regeln = app_->startfenster().findChild<QDialog*>(QStringLiteral("Spielregeln"));
        QVERIFY(regeln && regeln->isVisible());
        QWidget& spiel = gehZu(QStringLiteral("Form1"));
        QVERIFY(spiel.isVisible());
        QVERIFY(!regeln->isVisible());
    }

    void andereTastenBleibenDemFenster() {
        // F1 with a modifier is no call for the rules, and keys other than
        // F1 never open them.
        taste(app_->startfenster(), Qt::Key_F2);
        QTest::keyClick(app_->startfenster().focusWidget() ? app_->startfenster().focusWidget() : &app_->startfenster(),
                        Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(app_->startfenster().findChildren<QDialog*>().isEmpty());
    }
};

QTEST_MAIN(TstSpielregeln)
#include "tst_spielregeln.moc"
