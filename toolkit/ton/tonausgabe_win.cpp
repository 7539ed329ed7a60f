// Sound output through Windows' own wave-out device (winmm), built as a
// module of its own like the Qt Multimedia one on Linux. It needs nothing of
// Qt at run time: it only reads the samples it is handed, and keeps a copy
// for as long as the device plays them.
#include <windows.h>
#include <mmreg.h>
#include <mmsystem.h>

#include <vector>

#include "tonausgabe.h"

namespace kegelhatz {
namespace {

// The two sample kinds of the extensible header (ksmedia.h's GUIDs, written
// out so the module needs no import library for them).
constexpr GUID probenGanz = {0x00000001, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr GUID probenGleit = {0x00000003, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

class WinTonausgabe final : public Tonausgabe {
public:
    ~WinTonausgabe() override { anhalten(); }

    bool spielen(const QByteArray& proben, const Wellenformat& format) override {
        anhalten();
        const bool gleit = format.art == Wellenformat::Art::gleit32;
        WAVEFORMATEXTENSIBLE wf{};
        wf.Format.nChannels = WORD(format.kanaele);
        wf.Format.nSamplesPerSec = DWORD(format.rate);
        wf.Format.wBitsPerSample = WORD(8 * format.bytesProProbe());
        wf.Format.nBlockAlign = WORD(format.bytesProFrame());
        wf.Format.nAvgBytesPerSec = wf.Format.nSamplesPerSec * wf.Format.nBlockAlign;
        // The plain header covers mono and stereo in 8 or 16 bits; anything
        // else is described by the extensible one, as Windows requires.
        if (format.kanaele <= 2 && wf.Format.wBitsPerSample <= 16) {
            wf.Format.wFormatTag = WAVE_FORMAT_PCM;
        } else {
            wf.Format.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
            wf.Format.cbSize = sizeof(wf) - sizeof(wf.Format);
            wf.Samples.wValidBitsPerSample = wf.Format.wBitsPerSample;
            wf.dwChannelMask = format.kanaele == 1   ? SPEAKER_FRONT_CENTER
                               : format.kanaele == 2 ? SPEAKER_FRONT_LEFT | SPEAKER_FRONT_RIGHT
                                                     : 0;
            wf.SubFormat = gleit ? probenGleit : probenGanz;
        }
        // The default device, asked on every play: one can come and go while
        // the game runs. Wine without a sound device fails here.
        HWAVEOUT geraet = nullptr;
        if (waveOutOpen(&geraet, WAVE_MAPPER, &wf.Format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
            return false;
        geraet_ = geraet;
        // Read through the array's own pointer: constData() would refer to
        // the empty array inside Qt's library, which the module does not
        // link. Reading it detaches nothing.
        const char* anfang = const_cast<QByteArray&>(proben).data_ptr().data();
        daten_.assign(anfang, anfang + proben.size());
        kopf_ = WAVEHDR{};
        kopf_.lpData = daten_.data();
        kopf_.dwBufferLength = DWORD(daten_.size());
        if (waveOutPrepareHeader(geraet_, &kopf_, sizeof(kopf_)) != MMSYSERR_NOERROR) {
            anhalten();
            return false;
        }
        vorbereitet_ = true;
        // Queued to the device, which plays it while this returns at once.
        if (waveOutWrite(geraet_, &kopf_, sizeof(kopf_)) != MMSYSERR_NOERROR) {
            anhalten();
            return false;
        }
        return true;
    }

    void anhalten() override {
        if (!geraet_) return;
        // Reset hands the buffer back at once, so it may be released.
        waveOutReset(geraet_);
        if (vorbereitet_) waveOutUnprepareHeader(geraet_, &kopf_, sizeof(kopf_));
        vorbereitet_ = false;
        waveOutClose(geraet_);
        geraet_ = nullptr;
        daten_.clear();
    }

private:
    HWAVEOUT geraet_ = nullptr;
    WAVEHDR kopf_{};
    bool vorbereitet_ = false;
    std::vector<char> daten_;
};

}  // namespace
}  // namespace kegelhatz

extern "C" __declspec(dllexport) kegelhatz::Tonausgabe* kegelhatz_tonausgabe() {
    return new kegelhatz::WinTonausgabe;
}
