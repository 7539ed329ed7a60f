/*
 * Builds bitmap and wave files byte by byte and lists them with the result a reader should give. A
 * Bmp or a list of chunks describes a file, and its sizes and lengths are written as given, so a
 * header can claim what the data do not hold. Many broken rows start as a copy of a good one with
 * a field or two changed, which ties the refusal to that change. The tables are built anew on each
 * call.
 */
#include "kaputtedateien.h"

#include <QtEndian>

namespace kegelhatz::test {

namespace {

// Both file formats are little-endian, so the bytes are put in that order whatever the host uses.
void u16(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void u32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// Takes ints because values above 127 in braces would not narrow to a signed char.
QByteArray bytes(std::initializer_list<int> z) {
    QByteArray b;
    for (int v : z) b.append(char(v));
    return b;
}

// A 2×2 picture of four known colours, top row red and green, bottom row
// blue and white.
constexpr QRgb rot = 0xFFFF0000, gruen = 0xFF00FF00, blau = 0xFF0000FF, weiss = 0xFFFFFFFF,
               schwarz = 0xFF000000;

// A picture of w columns, its pixels given row by row from the top.
QImage bild(int w, int h, std::initializer_list<QRgb> pixel) {
    // QImage leaves its memory uninitialised, so the list must hold exactly w * h pixels.
    QImage b(w, h, QImage::Format_RGB32);
    int i = 0;
    for (QRgb p : pixel) b.setPixel(i % w, i / w, p), ++i;
    return b;
}

QImage vierFarben() {
    return bild(2, 2, {rot, gruen, blau, weiss});
}

// Its rows as 24-bit BGR, bottom row first, each padded to 4 bytes.
QByteArray vierFarben24() {
    // Two pixels take 6 bytes and 2 of padding, so the bottom row is bytes 0 to 7 and the top row
    // 8 to 15.
    return bytes({255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0});
}

// A palette of the same four colours: 0 red, 1 green, 2 blue, 3 white.
QByteArray vierFarbenPalette() {
    return bytes({0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0});
}

}  // namespace

// The size field counts itself: 4 bytes plus the 8 written in the first branch make the 12-byte
// header, plus 36 in the second the 40-byte one.
QByteArray Bmp::bytes() const {
    QByteArray info;
    if (kopf == 12) {
        u16(info, quint16(breite));
        u16(info, quint16(hoehe));
        u16(info, ebenen);
        u16(info, bits);
    } else {
        u32(info, quint32(breite));
        u32(info, quint32(hoehe));
        u16(info, ebenen);
        u16(info, bits);
        u32(info, kompression);
        u32(info, 0);
        u32(info, 2835);
        u32(info, 2835);
        u32(info, farben);
        u32(info, 0);
        if (kopf > 40)
            for (quint32 m : masken) u32(info, m);
    }
    // A header size beyond what is written here (or an odd one) is padded
    // with zeros up to its size, and a huge one not at all.
    const qint64 soll = qint64(kopf) - 4;
    // For size 124 with three masks, 48 bytes are padded to 120. The 64-bit type keeps a size such
    // as 2^32 - 16 positive, so it fails the limit instead of looking small.
    if (soll > info.size() && soll < 4096) info.append(QByteArray(soll - info.size(), '\0'));
    QByteArray nachKopf;
    // With a 40-byte header the masks stand behind it, before the palette; in longer headers they
    // are part of it.
    if (kopf == 40)
        for (quint32 m : masken) u32(nachKopf, m);
    nachKopf += palette;

    // A negative datenAnfang means the true offset: 54 for plain 24-bit, 70 with a palette of
    // four. Zero is taken literally, as a wrong offset.
    const qint64 anfang = datenAnfang >= 0 ? datenAnfang : 14 + 4 + info.size() + nachKopf.size();
    QByteArray b("BM");
    u32(b, quint32(14 + 4 + info.size() + nachKopf.size() + pixel.size()));
    u32(b, 0);
    u32(b, quint32(anfang));
    u32(b, kopf);
    b += info + nachKopf + pixel;
    return b;
}

// The chunk length is written as given, not measured, and no padding is added: a chunk of odd
// length must bring its pad byte in its contents.
QByteArray riff(const std::vector<Chunk>& chunks) {
    QByteArray rumpf("WAVE");
    for (const Chunk& c : chunks) {
        rumpf += c.id;
        u32(rumpf, c.laenge);
        rumpf += c.inhalt;
    }
    QByteArray b("RIFF");
    u32(b, quint32(rumpf.size()));
    return b + rumpf;
}

// Gives 16 bytes; the channels stand at offset 2 and the bits per sample at 14, which
// wellenfaelle() overwrites.
QByteArray fmtPcm16(quint16 kanaele, quint32 rate) {
    QByteArray f;
    u16(f, 1);
    u16(f, kanaele);
    u32(f, rate);
    u32(f, rate * 2 * kanaele);
    u16(f, quint16(2 * kanaele));
    u16(f, 16);
    return f;
}

std::vector<Bildfall> bildfaelle() {
    const QImage farben = vierFarben();
    std::vector<Bildfall> f;
    // A null reason marks a row that must load.
    const auto gut = [&](const char* name, const Bmp& b, QImage erwartet = {}) {
        f.push_back({name, b.bytes(), nullptr, erwartet.isNull() ? QImage() : erwartet});
    };
    const auto schlecht = [&](const char* name, const QByteArray& d, const char* grund) {
        f.push_back({name, d, grund});
    };
    const char* unvollstaendig = "unvollständig";
    const char* ungueltig = "ungültig";
    const char* zuGross = "zu groß";

    // Pictures that must load exactly.
    Bmp b24;
    b24.pixel = vierFarben24();
    gut("24 Bit", b24, farben);
    Bmp oben = b24;
    oben.hoehe = -2;
    // A negative height means the top row comes first, so the two 8-byte halves change places.
    oben.pixel = vierFarben24().mid(8) + vierFarben24().left(8);
    gut("24 Bit von oben", oben, farben);
    Bmp kern = b24;
    kern.kopf = 12;
    gut("alter Kopf, 24 Bit", kern, farben);
    Bmp p8;
    p8.bits = 8;
    p8.farben = 4;
    p8.palette = vierFarbenPalette();
    p8.pixel = bytes({2, 3, 0, 0, 0, 1, 0, 0});
    gut("8 Bit Palette", p8, farben);
    Bmp p4 = p8;
    p4.bits = 4;
    // The high nibble is the left pixel: 0x23 is blue, then white.
    p4.pixel = bytes({0x23, 0, 0, 0, 0x01, 0, 0, 0});
    gut("4 Bit Palette", p4, farben);
    Bmp p1;
    p1.bits = 1;
    p1.palette = bytes({0, 0, 0, 0, 255, 255, 255, 0});
    // The highest bit is the left pixel: 0x40 starts 01, black then white, and 0x80 starts 10.
    p1.pixel = bytes({0x40, 0, 0, 0, 0x80, 0, 0, 0});
    gut("1 Bit", p1, bild(2, 2, {weiss, schwarz, schwarz, weiss}));
    Bmp r8 = p8;
    r8.kompression = 1;
    r8.pixel = bytes({1, 2, 1, 3, 0, 0, 1, 0, 1, 1, 0, 1});  // runs, end of line, runs, end
    gut("RLE8", r8, farben);
    {
        Bmp a = r8;
        a.breite = 3;
        a.hoehe = 1;
        // The three indices are followed by a pad byte, because an absolute run fills an even
        // number of bytes.
        a.pixel = bytes({0, 3, 0, 1, 2, 0, 0, 1});  // three pixels one by one, padded
        const QImage e = bild(3, 1, {rot, gruen, blau});
        gut("RLE8 absolut", a, e);
        Bmp v = p4;
        v.kompression = 2;
        v.breite = 3;
        v.hoehe = 1;
        // Three nibbles fill two bytes, already an even number, so no pad byte follows; the last
        // nibble is filler.
        v.pixel = bytes({0, 3, 0x01, 0x20, 0, 1});
        gut("RLE4 absolut", v, e);
    }
    Bmp r4 = p4;
    r4.kompression = 2;
    // One run alternates between its two nibbles, so a count of 2 with 0x23 paints blue and white.
    r4.pixel = bytes({2, 0x23, 0, 0, 2, 0x01, 0, 1});
    gut("RLE4", r4, farben);
    Bmp r8luecke = r8;
    // Only the bottom-left pixel is painted; the rest keeps palette colour 0.
    r8luecke.pixel = bytes({1, 2, 0, 2, 5, 7, 0, 1});
    // The jump by 5 right and 7 up leaves the picture, yet the file must load, as nothing is
    // painted out there.
    gut("RLE8 mit Sprung hinaus", r8luecke, bild(2, 2, {rot, rot, blau, rot}));
    Bmp b565;
    b565.bits = 16;
    b565.kompression = 3;
    b565.masken = {0xF800, 0x07E0, 0x001F};
    // Full 5-bit colour must become 255: shifting 31 left by 3 would give 248 and miss the
    // expected picture.
    b565.pixel = bytes({0x1F, 0, 0xFF, 0xFF, 0, 0xF8, 0xE0, 0x07});
    gut("16 Bit 5-6-5", b565, farben);
    Bmp b32;
    b32.bits = 32;
    // The fourth byte is 0 in each pixel and must not be read as transparency.
    b32.pixel = bytes({255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0});
    gut("32 Bit", b32, farben);
    Bmp v5 = b565;
    // The masks now lie inside the header and are not repeated behind it, so the pixels start at
    // 14 + 124 = 138.
    v5.kopf = 124;
    gut("V5-Kopf mit Masken", v5, farben);

    // Disguised: other formats under a bitmap's name.
    {
        QByteArray gif("GIF89a");
        u16(gif, 65535);
        u16(gif, 255);
        gif += QByteArray(20, '\0');
        schlecht("GIF 65535x255", gif, "sondern ein GIF-Bild");
    }
    schlecht("PNG", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, '\0'),
             "sondern ein PNG-Bild");
    // Repeated to 92 bytes, longer than the 54 of both headers, so shortness cannot be the reason.
    schlecht("Text", QByteArray("Dies ist keine Bitmap.\n").repeated(4), "keine Windows-Bitmap");
    schlecht("leer", {}, "leer");
    schlecht("nur BM", "BM", unvollstaendig);

    // Headers too short to measure.
    const std::pair<const char*, int> kurz[] = {
        {"14 Bytes", 14}, {"17 Bytes", 17}, {"26 Bytes", 26}, {"30 Bytes", 30}, {"33 Bytes", 33}};
    // The cuts fall behind the file header (14), inside the size field (17), behind the height
    // (26), behind the bit depth (30) and inside the compression field (33).
    for (const auto& [name, n] : kurz) schlecht(name, b24.bytes().left(n), unvollstaendig);
    // The old 12-byte layout read as the 40-byte one: its 16-bit height of
    // 32768 must not pass as 2^31 - something, nor overflow.
    {
        Bmp k = kern;
        k.breite = 36;
        k.hoehe = qint32(32768);
        k.pixel = QByteArray(4, '\0');
        QByteArray d = k.bytes();
        // Zeros stretch the 30 bytes to 46, still far too few for 32768 rows; the size must
        // therefore be judged before the amount of data.
        d.resize(46, '\0');
        schlecht("46 Bytes, alter Kopf 36x32768", d, zuGross);
    }
    {
        Bmp k = b24;
        k.kopf = quint32(-16);
        schlecht("negative Kopfgröße", k.bytes(), "unbekannte Form");
    }
    {
        Bmp k = b24;
        k.kopf = 64;
        schlecht("OS/2-Kopf", k.bytes(), "unbekannte Form");
    }
    {
        Bmp k = b24;
        k.datenAnfang = 0;
        schlecht("Datenanfang 0", k.bytes(), "vor dem Ende der Kopfdaten");
    }
    {
        Bmp k = p8;
        // Offset 58 lies behind the first palette entry, while the palette ends at 70.
        k.datenAnfang = 54 + 4;
        schlecht("Datenanfang in der Palette", k.bytes(), "vor dem Ende der Kopfdaten");
    }
    {
        Bmp k = b24;
        k.datenAnfang = 0x7FFFFFFF;
        schlecht("Datenanfang hinter dem Ende", k.bytes(), unvollstaendig);
    }
    {
        Bmp k = b24;
        // The lost byte is padding, not colour, but the last stored row needs its full 8 bytes
        // too.
        k.pixel.chop(1);
        schlecht("letzte Zeile ohne Polster", k.bytes(), unvollstaendig);
    }
    {
        Bmp k = b24;
        k.breite = 16;
        k.hoehe = -100000;
        schlecht("von oben 16x100000", k.bytes(), zuGross);
        // One row above the limit of 4096.
        k.hoehe = -4097;
        schlecht("von oben 16x4097", k.bytes(), zuGross);
        // This height has no positive counterpart in 32 bits, so negating it before the check
        // would overflow.
        k.hoehe = qint32(0x80000000);
        schlecht("Höhe INT_MIN", k.bytes(), zuGross);
        k.hoehe = 0x7FFFFFFF;
        schlecht("Höhe INT_MAX", k.bytes(), zuGross);
    }
    {
        Bmp k = b24;
        k.breite = 4096;
        k.hoehe = 4096;
        // Exactly at the limit, so the size passes and the data decide: 50331648 bytes are needed
        // and 16 are there.
        schlecht("4096x4096 ohne Daten", k.bytes(), unvollstaendig);
        k.breite = -2;
        // The height is put right again, so that the width alone is wrong.
        k.hoehe = 2;
        schlecht("negative Breite", k.bytes(), ungueltig);
        k.breite = 0;
        schlecht("Breite 0", k.bytes(), ungueltig);
        k.breite = 2;
        k.hoehe = 0;
        schlecht("Höhe 0", k.bytes(), ungueltig);
    }
    {
        Bmp k = b24;
        k.ebenen = 0;
        schlecht("0 Ebenen", k.bytes(), ungueltig);
        k = b24;
        k.bits = 7;
        schlecht("7 Bit", k.bytes(), "Farbtiefe");
        k = b24;
        k.kompression = 4;
        schlecht("JPEG in der Bitmap", k.bytes(), "Kompressionsart");
        k.kompression = 1;
        schlecht("RLE8 bei 24 Bit", k.bytes(), "Kompressionsart");
    }
    {
        Bmp k = p8;
        k.farben = 300;
        schlecht("Palette zu lang", k.bytes(), "Farbtafel");
        k = p8;
        // Four bytes for each entry would wrap in 32 bits, so the count must be checked before it
        // is multiplied.
        k.farben = 0xFFFFFFFF;
        schlecht("Palette 2^32-1", k.bytes(), "Farbtafel");
        k = p8;
        // 256 entries need 1024 bytes and the file ends after 16. The offset 70 also lies inside
        // the claimed palette, but the missing bytes must be reported.
        k.farben = 256;  // claims 256, holds 4
        k.pixel.clear();
        schlecht("Palette abgeschnitten", k.bytes(), unvollstaendig);
    }
    {
        Bmp k = b565;
        // Two of the three masks remain.
        QByteArray d = k.bytes().left(14 + 40 + 8);
        schlecht("Masken abgeschnitten", d, unvollstaendig);
        // The first two masks share bit 0x0800.
        k.masken = {0xF800, 0x0FE0, 0x001F};
        schlecht("Masken überlappen", k.bytes(), ungueltig);
        // Bits 8 to 11 are missing from the first mask; the three do not overlap, so the gap is
        // the sole fault.
        k.masken = {0xF0F0, 0x0F00, 0x000F};
        schlecht("Maske mit Lücke", k.bytes(), ungueltig);
        // Without gap or overlap, but its bits 16 to 20 lie outside a 16-bit pixel.
        k.masken = {0x1F0000, 0x07E0, 0x001F};
        schlecht("Maske breiter als 16 Bit", k.bytes(), ungueltig);
    }
    {
        Bmp k = r8;
        k.pixel = bytes({1, 2, 1, 3, 0, 0});  // no end marker
        schlecht("RLE8 ohne Ende", k.bytes(), unvollstaendig);
        k.pixel = bytes({0, 4, 1, 2});  // absolute run of 4 with 2 bytes
        schlecht("RLE8 absolut zu kurz", k.bytes(), unvollstaendig);
        // A jump needs two bytes, right and up, and has one.
        k.pixel = bytes({0, 2, 1});
        schlecht("RLE8 Sprung abgeschnitten", k.bytes(), unvollstaendig);
        k.hoehe = -2;
        // The good pixel data return, so that the negative height alone is wrong: run-length data
        // run from the bottom up.
        k.pixel = r8.pixel;
        schlecht("RLE8 von oben", k.bytes(), ungueltig);
        Bmp v = r4;
        v.pixel = bytes({0, 3, 0x12});  // 3 nibbles need 2 bytes
        schlecht("RLE4 absolut zu kurz", v.bytes(), unvollstaendig);
    }
    return f;
}

std::vector<Wellenfall> wellenfaelle() {
    const QByteArray fmt = fmtPcm16();
    // 64 bytes are 32 samples of 16 bits.
    const QByteArray probe(64, '\x10');
    std::vector<Wellenfall> f;
    f.push_back({"gut", riff({{"fmt ", 16, fmt}, {"data", 64, probe}}), true});
    // Length 3 is followed by a pad byte; a reader that skips 3 instead of 4 looks for the next
    // chunk one byte early.
    f.push_back(
        {"fremder Chunk davor, ungerade Länge",
         riff({{"LIST", 3, QByteArray("abc\0", 4)}, {"fmt ", 16, fmt}, {"data", 64, probe}}),
         true});
    f.push_back({"Text", QByteArray("keine Welle, nur Text\n").repeated(10), false});
    f.push_back({"leer", {}, false});
    f.push_back({"nur RIFF-Kopf", riff({}), false});
    // Read as chunks, the zeros have length 0, so a reader must still move on by each 8-byte chunk
    // header to reach the end.
    f.push_back({"RIFF mit Nullen", riff({}) + QByteArray(4096, '\0'), false});
    f.push_back({"data vor fmt", riff({{"data", 64, probe}, {"fmt ", 16, fmt}}), false});
    f.push_back({"fmt zu kurz", riff({{"fmt ", 8, fmt.left(8)}, {"data", 64, probe}}), false});
    f.push_back(
        {"data behauptet 4 GB", riff({{"fmt ", 16, fmt}, {"data", 0xFFFFFFFF, probe}}), false});
    // The chunk's contents start at 20, and 20 + 0xFFFFFFF0 wraps to 4 in 32 bits, which would
    // send a reader back to the start.
    f.push_back(
        {"Chunk über das Ende", riff({{"LIST", 0xFFFFFFF0, {}}, {"fmt ", 16, fmt}}), false});
    f.push_back(
        {"data abgeschnitten", riff({{"fmt ", 16, fmt}, {"data", 64, probe.left(20)}}), false});
    // One byte is half a 16-bit sample, so no whole frame exists.
    f.push_back(
        {"halbe Probe", riff({{"fmt ", 16, fmt}, {"data", 1, QByteArray(1, '\0')}}), false});
    QByteArray achtBit = fmt;
    // Changes the low byte of the bits per sample from 16 to 12; the byte rate and frame size keep
    // their 16-bit values.
    achtBit[14] = 12;
    f.push_back({"12 Bit", riff({{"fmt ", 16, achtBit}, {"data", 64, probe}}), false});
    QByteArray keinKanal = fmt;
    // Clears the low byte of the channel count, and the frame size stays as it was, so the count
    // itself must be checked.
    keinKanal[2] = 0;
    f.push_back({"0 Kanäle", riff({{"fmt ", 16, keinKanal}, {"data", 64, probe}}), false});
    return f;
}

}  // namespace kegelhatz::test
