#include "hilfen.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include "dateisuche.h"

namespace kegelhatz::test {

uint32_t Skriptzufall::bis(uint32_t n) {
    ++gezogen;
    if (werte.empty() || n == 0) return 0;
    const uint32_t v = werte.front();
    werte.pop_front();
    return v % n;
}

void Skriptzufall::zahlen(std::initializer_list<uint32_t> z) {
    for (uint32_t v : z) werte.push_back(v);
}

void Skriptzufall::wuerfe(std::initializer_list<int> augen) {
    for (int t : augen) werte.push_back(uint32_t(t - 1));
}

Dialogschreiber::Dialogschreiber() {
    setzeDialoge(this);
}
Dialogschreiber::~Dialogschreiber() {
    setzeDialoge(nullptr);
}

void Dialogschreiber::meldung(QWidget*, const QString& text) {
    eintraege.push_back({QStringLiteral("meldung"), text});
}

bool Dialogschreiber::frage(QWidget*, const QString& text) {
    eintraege.push_back({QStringLiteral("frage"), text});
    return antwort;
}

void Dialogschreiber::fehler(QWidget*, const QString& text) {
    eintraege.push_back({QStringLiteral("fehler"), text});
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

Standbilder::~Standbilder() {
    QDir::setCurrent(vorher_);
    ersatzordnerZuruecksetzen();
}

QColor Standbilder::farbe(int id) {
    // Through QRgb, so it compares equal to what an image gives back.
    return QColor(QColor::fromHsv((id * 19) % 360, 200, 60 + id * 9).rgb());
}

bool Standbilder::entferne(int id) const {
    return QDir(dir_.path()).remove(QString::fromUtf8(bild::datei(id)));
}

void Standbilder::schreibe(int id) const {
    // Die faces fill their surface; everything else is one board cell.
    const bool wuerfel = id >= bild::wuerfel(1) && id <= bild::wuerfel(6);
    QImage b(wuerfel ? QSize(64, 45) : QSize(36, 36), QImage::Format_RGB32);
    b.fill(farbe(id));
    b.save(QDir(dir_.path()).filePath(QString::fromUtf8(bild::datei(id))), "BMP");
}

void stelle(Spiel& s, uint8_t p, uint8_t k, uint8_t ort, uint8_t pos) {
    TSpieler& sp = s.spieler[p];
    TFigur& f = sp.figur[k];
    // Off its old place first.
    if (f.ort == aufBahn && f.pos >= 1 && f.pos <= 40) {
        s.feld[f.pos].besetzt = 0;
        s.feld[f.pos].figur = 0;
    } else if (f.ort == imZiel && f.pos >= 1 && f.pos <= 4) {
        sp.ziel[f.pos].belegt = 0;
    }
    f.ort = ort;
    f.pos = ort == imHaus ? 0 : pos;
    f.weg = 0;
    sp.haus[k].belegt = ort == imHaus ? 1 : 0;
    if (ort == aufBahn) {
        s.feld[pos].besetzt = p;
        s.feld[pos].figur = k;
        f.weg = uint8_t(pos >= sp.start ? pos - sp.start : pos - sp.start + 40);
    } else if (ort == imZiel) {
        sp.ziel[pos].belegt = k;
    }
    s.abgleichen();
}

std::array<Sitz, 4> sitze(const char* arten, const char* name1) {
    const char* namen[4] = {name1, "GELB", "GRÜN", "BLAU"};
    std::array<Sitz, 4> s;
    for (int i = 0; i < 4; ++i) {
        s[size_t(i)].name = namen[i];
        const char a = arten[i];
        s[size_t(i)].art = a == 'M' ? mensch : a == 'C' ? computer : keiner;
    }
    return s;
}

void klicke(QWidget& fenster, const char* name) {
    auto* k = in<QPushButton>(fenster, QLatin1String(name));
    QVERIFY2(k && k->isVisible() && k->isEnabled(), name);
    QTest::mouseClick(k, Qt::LeftButton);
}

}  // namespace kegelhatz::test
