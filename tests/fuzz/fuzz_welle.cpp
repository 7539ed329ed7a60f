// Any bytes as a wave file: nothing, or whole frames of samples that lie
// inside the file.
#include <cstdint>
#include <cstdlib>

#include "wellenspieler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray datei =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<kegelhatz::Welle> w = kegelhatz::leseWelle(datei);
    if (!w) return 0;
    const int frame = w->format.bytesProFrame();
    if (frame <= 0 || w->daten.isEmpty() || w->daten.size() % frame != 0 ||
        w->daten.size() > datei.size() || !datei.contains(w->daten))
        std::abort();
    return 0;
}
