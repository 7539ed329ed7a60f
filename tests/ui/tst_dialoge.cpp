// The program's own message boxes: how the question "Weiterspielen?" is
// answered, and the German texts of their standard buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "dialoge.h"
#include "uebersetzung.h"

using namespace kegelhatz;

namespace {

using Handlung = std::function<void(QMessageBox*)>;

// Runs `aufruf`, which opens one box, and does `handlung` to that box once
// it is open. Returns the captions of its buttons, as shown (without the
// mnemonic's &).
QStringList beantworte(const std::function<void()>& aufruf, const Handlung& handlung) {
    QStringList knoepfe;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QAbstractButton* k : box->buttons()) knoepfe << k->text().remove(u'&');
        handlung(box);
    });
    aufruf();
    return knoepfe;
}

QAbstractButton* knopf(QMessageBox* box, QMessageBox::StandardButton b) {
    return box->button(b);
}

}  // namespace

Q_DECLARE_METATYPE(Handlung)

class TstDialoge : public QObject {
    Q_OBJECT

private slots:
    // Without Qt's translation the boxes still work, in Qt's own English;
    // the program does not depend on the file.
    void ohneUebersetzung() {
        QTemporaryDir leer;
        QVERIFY(!ladeQtUebersetzung(leer.path()));
        bool weiter = false;
        const QStringList knoepfe = beantworte(
            [&] { weiter = dialoge().frage(nullptr, QStringLiteral("Weiterspielen?")); },
            [](QMessageBox* b) { knopf(b, QMessageBox::No)->click(); });
        QVERIFY(!weiter);
        QCOMPARE(knoepfe.size(), 2);
        QVERIFY(knoepfe.contains(QStringLiteral("Yes")));
    }

    // With it (Debian's qt6-translations-l10n, a dependency of the program)
    // the buttons speak German.
    void deutscheKnoepfe() {
        QVERIFY(ladeQtUebersetzung());
        QStringList knoepfe = beantworte([] { dialoge().frage(nullptr, QStringLiteral("?")); },
                                         [](QMessageBox* b) { b->close(); });
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
        const std::function<void()> arten[] = {[] { dialoge().meldung(nullptr, QStringLiteral("!")); },
                                               [] { dialoge().fehler(nullptr, QStringLiteral("!")); }};
        for (const auto& art : arten) {
            const QStringList ok = beantworte(art, [](QMessageBox* b) { b->close(); });
            QCOMPARE(ok, QStringList{QStringLiteral("OK")});
        }
    }

    // Only "Nein" ends the game. Escape and closing the box are no answer
    // of No; "Ja" is the default that Enter takes.
    void frage_data() {
        QTest::addColumn<Handlung>("handlung");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("Ja geklickt")
            << Handlung([](QMessageBox* b) { knopf(b, QMessageBox::Yes)->click(); }) << true;
        QTest::newRow("Nein geklickt")
            << Handlung([](QMessageBox* b) { knopf(b, QMessageBox::No)->click(); }) << false;
        QTest::newRow("Escape")
            << Handlung([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }) << true;
        QTest::newRow("Fenster geschlossen") << Handlung([](QMessageBox* b) { b->close(); })
                                             << true;
        QTest::newRow("Eingabe")
            << Handlung([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }) << true;
        QTest::newRow("Fokus auf Nein, Leertaste") << Handlung([](QMessageBox* b) {
            QAbstractButton* nein = knopf(b, QMessageBox::No);
            nein->setFocus();
            QTest::keyClick(nein, Qt::Key_Space);
        }) << false;
        QTest::newRow("Fokus auf Nein, Eingabe") << Handlung([](QMessageBox* b) {
            QAbstractButton* nein = knopf(b, QMessageBox::No);
            nein->setFocus();
            QTest::keyClick(nein, Qt::Key_Return);
        }) << false;
    }
    void frage() {
        QFETCH(Handlung, handlung);
        QFETCH(bool, weiter);
        bool antwort = !weiter;
        beantworte([&] { antwort = dialoge().frage(nullptr, QStringLiteral("Weiterspielen?")); },
                   [&](QMessageBox* b) {
                       QCOMPARE(static_cast<QAbstractButton*>(b->defaultButton()), knopf(b, QMessageBox::Yes));
                       QCOMPARE(b->text(), QStringLiteral("Weiterspielen?"));
                       handlung(b);
                   });
        QCOMPARE(antwort, weiter);
    }
};

QTEST_MAIN(TstDialoge)
#include "tst_dialoge.moc"
