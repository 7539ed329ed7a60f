// A strict reader for Windows bitmaps, working on the whole file in memory.
// Every header layout is read as the layout it declares; every size and
// offset is computed in 64 bits from fields of at most 32 bits, so nothing
// overflows; the pixel data (rows with their padding, bit-field masks,
// palette, compressed streams up to their end marker) must lie wholly inside
// the file. Every pixel of the result comes from the file: rows are written
// whole, and a compressed picture starts filled with its palette's first
// colour before the stream paints over it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace kegelhatz {

// The largest edge in either direction; the game's pictures are 36 or 64
// pixels wide.
inline constexpr int groessteBildkante = 4096;

// The largest bitmap file: a 32-bit picture of the largest size with room
// for every header and a full palette.
inline constexpr qint64 groessteBilddatei =
    qint64(groessteBildkante) * groessteBildkante * 4 + 64 * 1024;

// The bytes at a bitmap file's start that hold its size.
inline constexpr qint64 bitmapMassBytes = 26;

// The size a bitmap file's headers declare (from its first bitmapMassBytes
// bytes or more), without reading any pixel; an empty size when they are no
// bitmap headers the reader knows or declare no size it would read.
QSize bitmapGroesse(const QByteArray& anfang);

// The picture of a bitmap file's bytes; a null image and a German reason in
// *grund when they are no complete, supported bitmap.
QImage leseBitmap(const QByteArray& datei, QString* grund = nullptr);

}  // namespace kegelhatz
