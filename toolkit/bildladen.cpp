#include "bildladen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <algorithm>

#include "dateisuche.h"

namespace kegelhatz {

namespace {

QString ladefehler(const QString& name, const QString& warum) {
    return QStringLiteral("Die Bilddatei \"%1\" kann nicht geladen werden.\n%2").arg(name, warum);
}

}  // namespace

QImage ladeBild(const QString& name, QString* fehler) {
    QString warum;
    QByteArray daten;
    QImage bild;
    if (leseDateiNamens(name, groessteBilddatei, daten, &warum)) bild = leseBitmap(daten, &warum);
    if (bild.isNull() && fehler) *fehler = ladefehler(name, warum);
    return bild;
}

bool Bildsatz::fuegeHinzu(int faktor, QImage bild) {
    // Beside a plain picture of 40 x 40, factor 2 takes only 80 x 80. Factor 1 is refused because
    // einfach_ already fills that place.
    if (einfach_.isNull() || bild.isNull() || faktor < 2 || bild.size() != einfach_.size() * faktor)
        return false;
    bild.setDevicePixelRatio(faktor);
    const auto stelle = std::find_if(fein_.begin(), fein_.end(), [&](const QImage& b) {
        return b.devicePixelRatio() >= faktor;
    });
    // A second picture for the same factor replaces the first; otherwise it goes in before the
    // next larger one, which keeps the order.
    if (stelle != fein_.end() && stelle->devicePixelRatio() == faktor)
        *stelle = std::move(bild);
    else
        fein_.insert(stelle, std::move(bild));
    return true;
}

std::vector<int> Bildsatz::faktoren() const {
    std::vector<int> f;
    if (einfach_.isNull()) return f;
    f.push_back(1);
    for (const QImage& b : fein_) f.push_back(int(b.devicePixelRatio()));
    return f;
}

const QImage& Bildsatz::fuer(qreal pixelverhaeltnis) const {
    // Exactly one device pixel per pixel is the picture as it is.
    if (pixelverhaeltnis <= 1.0 || fein_.empty()) return einfach_;
    // With factors 2 and 3 present, a ratio of 1.5 gets 2, 2.5 gets 3, and 4 falls through to 3.
    for (const QImage& b : fein_)
        if (b.devicePixelRatio() >= pixelverhaeltnis) return b;
    return fein_.back();
}

QString feinerName(const QString& name, int faktor) {
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    // A dot counts only after the last slash: "a.b/bild" becomes "a.b/bild@2x".
    const qsizetype schnitt = punkt > name.lastIndexOf(QLatin1Char('/')) ? punkt : name.size();
    return name.left(schnitt) + QStringLiteral("@%1x").arg(faktor) + name.mid(schnitt);
}

namespace {

// The pictures decoded last, by path and the SHA-256 of the bytes they were
// decoded from: a new game reads its files again (a player may have
// replaced one meanwhile) but decodes only what changed. One entry a path.
struct Entschluesselt {
    QByteArray summe;
    QImage bild;
};

QHash<QString, Entschluesselt>& entschluesselt() {
    static QHash<QString, Entschluesselt> bilder;
    return bilder;
}

// The picture of the bytes read from pfad, decoded again only when they
// differ from last time; a failure is not kept.
QImage entschluessle(const QString& pfad, const QByteArray& daten, const QByteArray& summe,
                     QString* warum) {
    auto& bilder = entschluesselt();
    const auto gefunden = bilder.constFind(pfad);
    if (gefunden != bilder.cend() && gefunden->summe == summe) return gefunden->bild;
    QImage bild = leseBitmap(daten, warum);
    if (bild.isNull())
        bilder.remove(pfad);
    else
        bilder.insert(pfad, {summe, bild});
    return bild;
}

QByteArray summeVon(const QByteArray& daten) {
    return QCryptographicHash::hash(daten, QCryptographicHash::Sha256).toHex();
}

}  // namespace

Bildsatz ladeBildsatz(const QString& name, const QByteArray& auslieferung, QString* fehler) {
    const Fundstelle fund = sucheDatei(name);
    QString warum = fund.grund;
    QByteArray daten;
    QImage bild;
    QByteArray summe;
    if (!fund.pfad.isEmpty() && leseDatei(fund.pfad, groessteBilddatei, daten, &warum)) {
        summe = summeVon(daten);
        bild = entschluessle(fund.pfad, daten, summe, &warum);
    }
    if (bild.isNull()) {
        if (fehler) *fehler = ladefehler(name, warum);
        return {};
    }
    Bildsatz satz(std::move(bild));
    if (auslieferung.isEmpty() || summe != auslieferung) return satz;
    // The shipped picture: its finer pictures were installed beside it. Only
    // those the screens need are read: none on ordinary screens, at 150 % or
    // 200 % the 2x one (the 3x one only when that is missing).
    qreal noetig = 1.0;
    for (const QScreen* s : QGuiApplication::screens())
        noetig = std::max(noetig, s->devicePixelRatio());
    const QString ordner = QFileInfo(fund.pfad).path();
    const QString datei = QFileInfo(fund.pfad).fileName();
    int feinster = 1;
    for (int faktor : bildfaktoren) {
        if (feinster >= noetig) break;
        const QString pfad = QDir(ordner).filePath(feinerName(datei, faktor));
        const QSize soll = satz.einfach().size() * faktor;
        // The size stands in the header: a picture of the wrong size (as
        // large as a bitmap may be, perhaps) is passed over unread.
        QByteArray fein;
        if (!leseDateianfang(pfad, bitmapMassBytes, fein, nullptr) || bitmapGroesse(fein) != soll ||
            !leseDatei(pfad, groessteBilddatei, fein, nullptr) || bitmapGroesse(fein) != soll)
            continue;
        if (satz.fuegeHinzu(faktor, entschluessle(pfad, fein, summeVon(fein), nullptr)))
            feinster = faktor;
    }
    return satz;
}

}  // namespace kegelhatz
