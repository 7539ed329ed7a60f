// The one piece of the program that talks to a sound device. It lives in a
// module of its own, loaded when the first sound plays: the sound libraries
// are many and large, and the start window need not wait for them.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace kegelhatz {

// How the samples of a sound are laid out.
struct Wellenformat {
    enum class Art : std::uint8_t { ganz8, ganz16, ganz32, gleit32 };
    Art art = Art::ganz16;
    int kanaele = 1;
    int rate = 22050;

    int bytesProProbe() const { return art == Art::ganz8 ? 1 : art == Art::ganz16 ? 2 : 4; }
    int bytesProFrame() const { return bytesProProbe() * kanaele; }
};

class Tonausgabe {
public:
    virtual ~Tonausgabe() = default;
    // Starts the sound and returns at once, ending the one before. False
    // when there is no device or it cannot play the format.
    virtual bool spielen(const QByteArray& proben, const Wellenformat& format) = 0;
    // Ends the sound playing, if any.
    virtual void anhalten() = 0;
};

// The module's only entry point; the caller owns what it returns.
using TonausgabeErzeuger = Tonausgabe* (*)();
inline constexpr const char* tonausgabeEinstieg = "kegelhatz_tonausgabe";

}  // namespace kegelhatz
