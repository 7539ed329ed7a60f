/*
 * Turns the bytes of a Windows bitmap into a QImage, or into a null image and a German reason.
 * leseBitmap sets a Leser on the bytes; it checks the signature, then kopfLesen validates the
 * headers and fills k_ and palette_. After that one of two decoders runs: lauflaenge for
 * run-length data, unkomprimiert for the rest. The decoders rely on what kopfLesen has checked and
 * do not repeat it, so a new header form needs its checks there. bitmapGroesse stands apart and
 * reads just the dimensions from a file's beginning.
 */
#include "bmpleser.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "kopfblock.h"

namespace kegelhatz {

namespace {

// Compression kinds of the info header.
enum : quint32 { biRgb = 0, biRle8 = 1, biRle4 = 2, biBitfields = 3, biAlphaBitfields = 6 };

// Length of the file header. The info header follows it and begins with its own size; the offsets
// used below count from the start of the file, so offset 18 is four bytes into the info header.
constexpr qint64 dateikopf = 14;

// One colour channel given by a bit mask, scaled to 8 bits.
struct Kanal {
    quint32 maske = 0;
    int schiebe = 0;
    quint64 hoechst = 0;  // largest value of the field

    // Splits a mask into shift and largest value: 0x03E0 gives shift 5 and largest value 31. A
    // mask of 0 is accepted as an absent channel, whose wert is 0.
    static bool aus(quint32 maske, Kanal& k) {
        k = {};
        if (maske == 0) return true;
        k.maske = maske;
        k.schiebe = std::countr_zero(maske);
        const quint32 feld = maske >> k.schiebe;
        // Only one run of bits: anything else is no colour channel.
        if ((feld & (feld + 1)) != 0) return false;
        k.hoechst = feld;
        return true;
    }
    // Scales with rounding to the nearest: 16 in a 5-bit field gives (16 * 255 + 15) / 31 = 132.
    // The 64-bit product is needed because a field may be up to 32 bits wide.
    quint32 wert(quint32 px) const {
        if (hoechst == 0) return 0;
        return quint32((quint64((px & maske) >> schiebe) * 255 + hoechst / 2) / hoechst);
    }
};

// Both header layouts end up in this one form, so the decoders need not know which of them the
// file had.
struct Kopf {
    qint64 breite = 0, hoehe = 0;  // hoehe > 0; obenAnfang for top-down files
    bool obenAnfang = false;
    int bits = 0;
    quint32 kompression = biRgb;
    qint64 farben = 0;      // palette entries
    qint64 farbAnfang = 0;  // offset of the palette
    int farbGroesse = 4;    // bytes per palette entry
    qint64 datenAnfang = 0;
    std::array<quint32, 4> masken{};  // red, green, blue, alpha
    bool alpha = false;
};

// The 12-byte layout stands alone; the others share their first 40 bytes, which is why one set of
// offsets serves them all.
bool bekannteKopfgroesse(qint64 g) {
    return g == 12 || g == 40 || g == 52 || g == 56 || g == 108 || g == 124;
}

// Width and height as the info header holds them (the height negative for
// rows from the top down); the old 12-byte layout has 16-bit unsigned sizes.
void leseMasse(const Kopfblock& b, qint64 kopfGroesse, qint64& breite, qint64& hoehe) {
    if (kopfGroesse == 12) {
        breite = b.u16(18);
        hoehe = b.u16(20);
    } else {
        breite = b.i32(18);
        hoehe = b.i32(22);
    }
}

// Meant for a single lies(): the palette is appended to and k_ is not reset, so a second call
// would work on leftovers of the first.
class Leser {
public:
    Leser(const QByteArray& datei, QString* grund) : b_(datei), grund_(grund) {}

    QImage lies();

private:
    // Every refusal goes through here, so a null image and a reason belong together. The return
    // value can be passed straight on by the caller.
    QImage fehler(const QString& warum) {
        if (grund_) *grund_ = warum;
        return {};
    }
    QImage unvollstaendig() { return fehler(QStringLiteral("Die Datei ist unvollständig.")); }
    QImage ungueltig() { return fehler(QStringLiteral("Die Bilddaten sind ungültig.")); }

    QImage kopfLesen();
    QImage unkomprimiert();
    QImage lauflaenge();
    // A file may bring fewer colours than its depth allows. With 16 entries at 8 bits, a pixel of
    // 200 has none and becomes black.
    QRgb farbe(quint32 index) const {
        return index < palette_.size() ? palette_[index] : qRgb(0, 0, 0);
    }

    Kopfblock b_;
    QString* grund_;
    Kopf k_;
    std::vector<QRgb> palette_;
};

// Looks at the first bytes to tell the player what the file really is. The length is checked
// before comparing, so a file shorter than a signature just does not match it.
QString fremdesFormat(const Kopfblock& b) {
    const auto beginnt = [&](std::initializer_list<uchar> z) {
        if (!b.hat(0, qint64(z.size()))) return false;
        return std::equal(z.begin(), z.end(), b.zeiger(0));
    };
    const char* art = nullptr;
    if (beginnt({'G', 'I', 'F', '8'}))
        art = "ein GIF-Bild";
    else if (beginnt({0x89, 'P', 'N', 'G'}))
        art = "ein PNG-Bild";
    else if (beginnt({0xFF, 0xD8, 0xFF}))
        art = "ein JPEG-Bild";
    else if (beginnt({'I', 'I', '*', 0}) || beginnt({'M', 'M', 0, '*'}))
        art = "ein TIFF-Bild";
    else if (beginnt({'R', 'I', 'F', 'F'}))
        art = "eine RIFF-Datei (Ton oder WebP)";
    if (art)
        return QStringLiteral("Die Datei ist keine Windows-Bitmap, sondern %1.")
            .arg(QString::fromUtf8(art));
    return QStringLiteral("Die Datei ist keine Windows-Bitmap.");
}

QImage Leser::lies() {
    if (b_.groesse() == 0) return fehler(QStringLiteral("Die Datei ist leer."));
    // The signature comes before the length check, so a short file of another kind is named as
    // such rather than called incomplete.
    if (!b_.hat(0, 2) || b_.u8(0) != 'B' || b_.u8(1) != 'M') return fehler(fremdesFormat(b_));
    if (!b_.hat(0, dateikopf + 4)) return unvollstaendig();
    return kopfLesen();
}

QImage Leser::kopfLesen() {
    const qint64 kopfGroesse = b_.u32(dateikopf);
    const qint64 kopfAnfang = dateikopf;
    qint64 kopfEnde = kopfAnfang + kopfGroesse;  // both below 2^33: no overflow
    if (!bekannteKopfgroesse(kopfGroesse))
        return fehler(
            QStringLiteral("Der Bildkopf hat eine unbekannte Form (%1 Bytes).").arg(kopfGroesse));
    // The whole info header must be there before any of its fields are read below.
    if (!b_.hat(kopfAnfang, kopfGroesse)) return unvollstaendig();
    k_.datenAnfang = b_.u32(10);

    qint64 hoeheRoh = 0;
    leseMasse(b_, kopfGroesse, k_.breite, hoeheRoh);
    if (kopfGroesse == 12) {
        // The old layout: no compression, 3-byte palette.
        if (b_.u16(22) != 1) return ungueltig();
        k_.bits = b_.u16(24);
        k_.farbGroesse = 3;
        if (k_.bits != 1 && k_.bits != 4 && k_.bits != 8 && k_.bits != 24)
            return fehler(QStringLiteral("Die Farbtiefe %1 wird nicht unterstützt.").arg(k_.bits));
    } else {
        if (b_.u16(26) != 1) return ungueltig();
        k_.bits = b_.u16(28);
        k_.kompression = b_.u32(30);
        // Still unchecked here and possibly huge. It is limited further down before the palette's
        // length is computed from it.
        k_.farben = b_.u32(46);
        if (k_.bits != 1 && k_.bits != 4 && k_.bits != 8 && k_.bits != 16 && k_.bits != 24 &&
            k_.bits != 32)
            return fehler(QStringLiteral("Die Farbtiefe %1 wird nicht unterstützt.").arg(k_.bits));
        const bool passt = k_.kompression == biRgb || (k_.kompression == biRle8 && k_.bits == 8) ||
                           (k_.kompression == biRle4 && k_.bits == 4) ||
                           ((k_.kompression == biBitfields || k_.kompression == biAlphaBitfields) &&
                            (k_.bits == 16 || k_.bits == 32));
        if (!passt)
            return fehler(
                QStringLiteral("Die Kompressionsart %1 wird bei %2 Bit nicht unterstützt.")
                    .arg(k_.kompression)
                    .arg(k_.bits));
        if (k_.kompression == biBitfields || k_.kompression == biAlphaBitfields) {
            // The masks follow a 40-byte header, or are part of a longer one.
            qint64 maskenAnfang = kopfAnfang + 40;
            const int anzahl = k_.kompression == biAlphaBitfields ? 4 : 3;
            if (kopfGroesse == 40) {
                if (!b_.hat(maskenAnfang, 4 * anzahl)) return unvollstaendig();
                // The masks behind a 40-byte header push the palette back by 12 or 16 bytes. In
                // longer headers they lie inside, so kopfEnde already counts them.
                kopfEnde += 4 * anzahl;
            } else if (kopfGroesse == 52 && anzahl == 4) {
                // A 52-byte header ends after the blue mask and has no room for the alpha mask
                // this kind calls for.
                return ungueltig();
            }
            for (int i = 0; i < anzahl; ++i) k_.masken[size_t(i)] = b_.u32(maskenAnfang + 4 * i);
            // From 56 bytes on the header has an alpha mask of its own, so it is read for
            // biBitfields too. If it is 0, the picture is opaque.
            if (kopfGroesse >= 56) k_.masken[3] = b_.u32(maskenAnfang + 12);
            k_.alpha = k_.masken[3] != 0;
            if (k_.bits == 16)
                for (quint32 m : k_.masken)
                    if (m > 0xFFFF) return ungueltig();
            // Overlapping channels are no colour layout.
            if ((k_.masken[0] & k_.masken[1]) || (k_.masken[0] & k_.masken[2]) ||
                (k_.masken[1] & k_.masken[2]) ||
                (k_.masken[3] & (k_.masken[0] | k_.masken[1] | k_.masken[2])))
                return ungueltig();
        } else if (k_.bits == 16) {
            // Without masks, 16 bits mean five bits each for red, green and blue; the top bit is
            // ignored.
            k_.masken = {0x7C00, 0x03E0, 0x001F, 0};
        } else if (k_.bits == 32) {
            // The top byte is not taken as alpha here: k_.alpha stays false and each pixel is
            // drawn opaque.
            k_.masken = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
        }
    }

    // Sizes first, before anything depends on them.
    if (k_.breite <= 0 || hoeheRoh == 0) return ungueltig();
    k_.obenAnfang = hoeheRoh < 0;
    k_.hoehe = hoeheRoh < 0 ? -hoeheRoh : hoeheRoh;  // 64 bits: -INT_MIN fits
    if (k_.breite > groessteBildkante || k_.hoehe > groessteBildkante)
        return fehler(QStringLiteral("Das Bild ist zu groß."));
    // Run-length data is stored from the bottom row up, and lauflaenge counts rows that way
    // without looking at obenAnfang.
    if (k_.obenAnfang && k_.kompression != biRgb && k_.kompression != biBitfields &&
        k_.kompression != biAlphaBitfields)
        return ungueltig();

    // The palette lies between the headers and the pixels.
    k_.farbAnfang = kopfEnde;
    if (k_.bits <= 8) {
        const qint64 volle = qint64(1) << k_.bits;
        // A count of 0 stands for the full palette. At 4 bits behind a 40-byte header that is 16
        // entries of 4 bytes, from offset 54 to 118, so the pixels may begin at 118 at the
        // earliest.
        if (k_.farben == 0) k_.farben = volle;
        if (k_.farben > volle)
            return fehler(QStringLiteral("Die Farbtafel ist länger als die Farbtiefe erlaubt."));
    } else {
        // A palette beside true colours is only a hint; it is skipped.
        if (k_.farben > 256) return ungueltig();
    }
    // The count is at most 256 by now, so this sum stays small. A gap between the palette's end
    // and the pixels is allowed.
    const qint64 farbEnde = k_.farbAnfang + k_.farben * k_.farbGroesse;
    if (!b_.hat(k_.farbAnfang, farbEnde - k_.farbAnfang)) return unvollstaendig();
    if (k_.datenAnfang < farbEnde)
        return fehler(QStringLiteral("Die Bilddaten beginnen vor dem Ende der Kopfdaten."));
    if (k_.datenAnfang > b_.groesse()) return unvollstaendig();
    if (k_.bits <= 8) {
        palette_.reserve(size_t(k_.farben));
        for (qint64 i = 0; i < k_.farben; ++i) {
            const qint64 at = k_.farbAnfang + i * k_.farbGroesse;
            // Entries are stored blue, green, red; the fourth byte of a 4-byte entry is ignored.
            palette_.push_back(qRgb(b_.u8(at + 2), b_.u8(at + 1), b_.u8(at)));
        }
    }

    if (k_.kompression == biRle8 || k_.kompression == biRle4) return lauflaenge();
    return unkomprimiert();
}

QImage Leser::unkomprimiert() {
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) /
    // 32 * 4 gives 16 bytes, not 15.
    const qint64 zeile = (k_.breite * k_.bits + 31) / 32 * 4;
    // This one check covers all rows, padding included; the loops below read through plain
    // pointers without any further check.
    if (!b_.hat(k_.datenAnfang, zeile * k_.hoehe)) return unvollstaendig();
    std::array<Kanal, 4> kanal;
    if (k_.bits == 16 || k_.bits == 32)
        for (size_t i = 0; i < 4; ++i)
            if (!Kanal::aus(k_.masken[i], kanal[i])) return ungueltig();

    QImage bild(int(k_.breite), int(k_.hoehe),
                k_.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (bild.isNull()) return fehler(QStringLiteral("Das Bild ist zu groß."));
    const int w = int(k_.breite);
    for (qint64 r = 0; r < k_.hoehe; ++r) {
        const uchar* q = b_.zeiger(k_.datenAnfang + r * zeile);
        // Unless the file runs from the top down, its first row is the picture's lowest.
        const int y = int(k_.obenAnfang ? r : k_.hoehe - 1 - r);
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        switch (k_.bits) {
            case 1:
            case 4:
            case 8: {
                const int proByte = 8 / k_.bits;
                const int maske = (1 << k_.bits) - 1;
                for (int x = 0; x < w; ++x) {
                    // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4
                    // and x = 1 by 0; at 1 bit, x = 0 shifts by 7.
                    const int schiebe = 8 - k_.bits * (x % proByte + 1);
                    z[x] = farbe(quint32((q[x / proByte] >> schiebe) & maske));
                }
                break;
            }
            case 24:
                for (int x = 0; x < w; ++x) z[x] = qRgb(q[3 * x + 2], q[3 * x + 1], q[3 * x]);
                break;
            case 16:
            case 32:
                for (int x = 0; x < w; ++x) {
                    const quint32 px = k_.bits == 16 ? qFromLittleEndian<quint16>(q + 2 * x)
                                                     : qFromLittleEndian<quint32>(q + 4 * x);
                    const int a = k_.alpha ? int(kanal[3].wert(px)) : 255;
                    z[x] = qRgba(int(kanal[0].wert(px)), int(kanal[1].wert(px)),
                                 int(kanal[2].wert(px)), a);
                }
                break;
        }
    }
    return bild;
}

// RLE8 and RLE4: decoded to the end-of-bitmap marker, which must be in the
// file. Every step consumes at least two bytes and writes only clipped runs,
// so the work is bounded by the file's size and the picture's.
QImage Leser::lauflaenge() {
    QImage bild(int(k_.breite), int(k_.hoehe), QImage::Format_RGB32);
    if (bild.isNull()) return fehler(QStringLiteral("Das Bild ist zu groß."));
    // Pixels the data skips, by a move or an early end of line, keep palette colour 0.
    bild.fill(farbe(0));
    const bool vier = k_.kompression == biRle4;
    const qint64 w = k_.breite, h = k_.hoehe;
    qint64 x = 0, y = 0;  // y counts rows from the bottom
    // Writes at the current position if it lies inside the picture, and moves x on in either case.
    const auto setze = [&](quint32 index) {
        if (x < w && y < h)
            reinterpret_cast<QRgb*>(bild.scanLine(int(h - 1 - y)))[x] = farbe(index);
        ++x;
    };
    qint64 at = k_.datenAnfang;
    for (;;) {
        // Data that fills the picture but stops without the end marker fails here as incomplete.
        if (!b_.hat(at, 2)) return unvollstaendig();
        const quint32 anzahl = b_.u8(at), wert = b_.u8(at + 1);
        at += 2;
        if (anzahl > 0) {
            // A run; what lies beyond the row's end is dropped.
            const qint64 bis = std::min<qint64>(anzahl, std::max<qint64>(0, w - x));
            // In RLE4 the byte holds two colours used in turn: a count of 5 with 0x12 gives 1, 2,
            // 1, 2, 1.
            for (qint64 i = 0; i < bis; ++i)
                setze(vier ? (i % 2 == 0 ? wert >> 4 : wert & 0x0F) : wert);
            // The dropped part still counts, so later runs in the same row are dropped too until
            // an end of line or a move.
            x += anzahl - bis;
            continue;
        }
        switch (wert) {
            case 0:  // end of line
                x = 0;
                ++y;
                break;
            case 1:  // end of bitmap
                return bild;
            case 2:  // move right and up
                if (!b_.hat(at, 2)) return unvollstaendig();
                x += b_.u8(at);
                y += b_.u8(at + 1);
                at += 2;
                break;
            default: {  // wert pixels given one by one, padded to a 16-bit word
                // Five RLE4 pixels take 3 bytes and are padded to 4; four RLE8 pixels take 4 and
                // need no padding.
                const qint64 bytes = vier ? (qint64(wert) + 1) / 2 : qint64(wert);
                const qint64 gepolstert = bytes + (bytes & 1);
                if (!b_.hat(at, gepolstert)) return unvollstaendig();
                for (qint64 i = 0; i < qint64(wert); ++i) {
                    if (x >= w) break;
                    const quint32 byte = b_.u8(at + (vier ? i / 2 : i));
                    setze(vier ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
                }
                // Skips the whole block even if the loop stopped at the row's end; otherwise
                // leftover pixels would be read as commands.
                at += gepolstert;
                break;
            }
        }
        // Positions far beyond the picture stay bounded; they only drop pixels.
        x = std::min<qint64>(x, w);
        y = std::min<qint64>(y, h);
    }
}

}  // namespace

// Gives the size without decoding, with the height positive for top-down files too, or an invalid
// QSize on failure. Depth, compression and pixel data are not looked at, so a size from here does
// not mean leseBitmap will succeed.
QSize bitmapGroesse(const QByteArray& anfang) {
    const Kopfblock b(anfang);
    if (!b.hat(0, bitmapMassBytes) || b.u8(0) != 'B' || b.u8(1) != 'M') return {};
    const qint64 kopfGroesse = b.u32(dateikopf);
    if (!bekannteKopfgroesse(kopfGroesse)) return {};
    qint64 breite = 0, hoehe = 0;
    leseMasse(b, kopfGroesse, breite, hoehe);
    hoehe = hoehe < 0 ? -hoehe : hoehe;
    if (breite <= 0 || hoehe == 0 || breite > groessteBildkante || hoehe > groessteBildkante)
        return {};
    return QSize(int(breite), int(hoehe));
}

// `grund` may be null. It is written on failure and left as it was on success, so test the image,
// not the text.
QImage leseBitmap(const QByteArray& datei, QString* grund) {
    return Leser(datei, grund).lies();
}

}  // namespace kegelhatz
