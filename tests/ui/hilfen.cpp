#include "hilfen.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include "anwendung.h"
#include "dateisuche.h"
#include "startmenu.h"
#include "spielfenster.h"

namespace kegelhatz::test {

Dialogschreiber::Dialogschreiber() {
    setzeDialoge(this);
}
Dialogschreiber::~Dialogschreiber() {
    setzeDialoge(nullptr);
}

void Dialogschreiber::meldung(QWidget* eltern, const QString& text, const QString& gesprochen) {
    schreibe(QStringLiteral("meldung"), eltern, text);
    // schreibe() has just appended this box's entry, so back() is the right one.
    eintraege.back().gesprochen = gesprochen;
}

bool Dialogschreiber::frage(QWidget* eltern, const QString& text) {
    schreibe(QStringLiteral("frage"), eltern, text);
    return antwort;
}

void Dialogschreiber::fehler(QWidget* eltern, const QString& text) {
    schreibe(QStringLiteral("fehler"), eltern, text);
}

void Dialogschreiber::schreibe(const QString& art, QWidget* eltern, const QString& text) {
    QStringList sichtbar;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) sichtbar << w->objectName();
    // Sorted because Qt promises no order for the top-level widgets, and tests compare the list.
    sichtbar.sort();
    eintraege.push_back({art, text, {}, eltern, eltern && eltern->isVisible(), sichtbar});
}

QStringList Dialogschreiber::texte(const QString& art) const {
    QStringList t;
    for (const Eintrag& e : eintraege)
        if (e.art == art) t << e.text;
    return t;
}

Standbilder::Standbilder() : vorher_(QDir::currentPath()) {
    for (int id = 1; id <= bild::anzahl; ++id) schreibe(id);
    QDir::setCurrent(dir_.path());
    setzeErsatzordner({});
}

// The body runs before dir_ is destroyed, so the process has left the scratch folder when it is
// deleted.
Standbilder::~Standbilder() {
    QDir::setCurrent(vorher_);
    ersatzordnerZuruecksetzen();
}

// Id 1 gives hue 19 and value 69; id 19 wraps to hue 1 with value 231. Ids above 21 would push the
// value past 255.
QColor Standbilder::farbe(int id) {
    // Through QRgb, so it compares equal to what an image gives back.
    return QColor(QColor::fromHsv((id * 19) % 360, 200, 60 + id * 9).rgb());
}

bool Standbilder::entferne(int id) const {
    return QDir(dir_.path()).remove(QString::fromUtf8(bilddatei(id)));
}

void Standbilder::schreibe(int id) const {
    // Die faces fill their surface; everything else is one board cell.
    const bool wuerfel = id >= bild::wuerfel(1) && id <= bild::wuerfel(6);
    QImage b(wuerfel ? QSize(64, 45) : QSize(36, 36), QImage::Format_RGB32);
    b.fill(farbe(id));
    b.save(QDir(dir_.path()).filePath(QString::fromUtf8(bilddatei(id))), "BMP");
}

std::array<Sitz, 4> sitze(const char* arten, const char* name1) {
    const auto s = sitzeAus(arten, {name1, "GELB", "GRÜN", "BLAU"});
    // qFatal ends the program, so the dereference below never meets an empty result.
    if (!s) qFatal("seats: %s", arten);
    return *s;
}

Fenstertest::Fenstertest() = default;
Fenstertest::~Fenstertest() {
    abbauen();
}

void Fenstertest::aufbauen(Fenster fenster, bool standbilder) {
    if (standbilder) bilder_ = std::make_unique<Standbilder>();
    dialoge_ = std::make_unique<Dialogschreiber>();
    if (fenster == spielfenster) fensterOeffnen();
    if (fenster == programm) programmStarten();
}

// Resetting an empty pointer does nothing, so the destructor may run this again after a test's own
// cleanup.
void Fenstertest::abbauen() {
    app_.reset();
    form_.reset();
    dialoge_.reset();
    bilder_.reset();
}

void Fenstertest::fensterOeffnen() {
    zufall_ = Skriptzufall();
    form_ = std::make_unique<Spielfenster>();
    form_->spiel().setzeZufall(zufall_);
}

void Fenstertest::programmStarten() {
    zufall_ = Skriptzufall();
    app_ = std::make_unique<Anwendung>();
    app_->spielfenster().spiel().setzeZufall(zufall_);
    app_->starte();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->startfenster()));
}

// Needs fensterOeffnen() first, since form_ is dereferenced unchecked.
void Fenstertest::spielZeigen(const char* arten) {
    zufall_.zahlen({0, 0});
    QVERIFY(form_->init(sitze(arten)));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void klicke(QWidget& fenster, const char* name) {
    auto* k = in<QPushButton>(fenster, QLatin1String(name));
    // A failed check returns from this function only; the caller carries on unless it asks
    // QTest::currentTestFailed().
    QVERIFY2(k && k->isVisible() && k->isEnabled(), name);
    QTest::mouseClick(k, Qt::LeftButton);
}

}  // namespace kegelhatz::test
