// Little-endian fields of a file held in memory. Every read is checked
// against the end: a field past it reads as zero, so a caller's missing size
// check can give a wrong value but never touch memory outside the file.
// Offsets and lengths are 64-bit and compared without adding them, so no
// field of the file can make a check overflow.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace kegelhatz {

class Kopfblock {
public:
    explicit Kopfblock(const QByteArray& d)
        : d_(reinterpret_cast<const uchar*>(d.constData())), n_(d.size()) {}

    qint64 groesse() const { return n_; }
    // Whether [ab, ab + laenge) lies inside the data.
    bool hat(qint64 ab, qint64 laenge) const {
        return ab >= 0 && laenge >= 0 && ab <= n_ && laenge <= n_ - ab;
    }
    quint8 u8(qint64 at) const { return hat(at, 1) ? d_[at] : 0; }
    quint16 u16(qint64 at) const { return hat(at, 2) ? qFromLittleEndian<quint16>(d_ + at) : 0; }
    quint32 u32(qint64 at) const { return hat(at, 4) ? qFromLittleEndian<quint32>(d_ + at) : 0; }
    qint32 i32(qint64 at) const { return qint32(u32(at)); }
    // The bytes from `at`; only after hat(at, n) for the n bytes used.
    const uchar* zeiger(qint64 at) const { return d_ + at; }

private:
    const uchar* d_;
    qint64 n_;
};

}  // namespace kegelhatz
