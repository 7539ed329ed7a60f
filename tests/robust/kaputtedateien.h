// The damaged and disguised bitmaps and waves the readers must refuse or
// read exactly, as named rows. Every input that ever made a reader fail
// (found by hand or by the fuzzers) is kept here as a row.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace kegelhatz::test {

// A bitmap file assembled field by field; what is not set is the usual.
struct Bmp {
    quint32 kopf = 40;  // info header size
    qint32 breite = 2, hoehe = 2;
    quint16 ebenen = 1, bits = 24;
    quint32 kompression = 0, farben = 0;
    std::vector<quint32> masken;  // after a 40-byte header, or inside a longer one
    QByteArray palette;           // as written, 4 (or 3) bytes per entry
    QByteArray pixel;
    qint64 datenAnfang = -1;  // -1: right after headers and palette

    QByteArray bytes() const;
};

// A wave file of chunks (id, declared length, contents as written).
struct Chunk {
    QByteArray id;
    quint32 laenge;
    QByteArray inhalt;
};
QByteArray riff(const std::vector<Chunk>& chunks);
QByteArray fmtPcm16(quint16 kanaele = 1, quint32 rate = 22050);

struct Bildfall {
    const char* name;
    QByteArray datei;
    // A part of the German reason for a refused file, or nullptr for a file
    // that loads.
    const char* grund;
    // For files that load: the expected picture (null: not compared).
    QImage erwartet = {};
};

// Every bitmap row; the good ones with the picture they must give.
std::vector<Bildfall> bildfaelle();

struct Wellenfall {
    const char* name;
    QByteArray datei;
    bool gut;
};
std::vector<Wellenfall> wellenfaelle();

}  // namespace kegelhatz::test
