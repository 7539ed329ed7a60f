// How long a screen reader presumably still speaks what it was given, so
// that automatic play can wait for it. Orca queues each line behind those it
// has not finished (a new line never cuts an older one) and drops its whole
// queue when the player presses a key or a mouse button or another window
// becomes active; then nothing of it is spoken any more. So the wait is the
// queue's presumed end, gone at such a moment, and never more than what one
// listener can still be waiting for: a queue that grew while nobody waited
// (on "voll" at full speed, a line every 50 ms) holds no one back for
// minutes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kegelhatz {

class Sprechpause {
public:
    // Milliseconds on a clock that never goes back.
    using Uhr = std::function<int64_t()>;

    // The longest wait: some three long lines (a computer's turn with its
    // sixes is about 10 s).
    static constexpr int64_t hoechstens = 30000;

    explicit Sprechpause(Uhr uhr) : uhr_(std::move(uhr)) {}

    // About how long a line of this many characters takes at the screen
    // reader's default rate: the word for its role and some 12 characters a
    // second (espeak-ng's German voice: 6.5 s for a throw with its move and
    // the turn, 60 characters).
    static constexpr int64_t dauer(size_t zeichen) { return 1200 + static_cast<int64_t>(zeichen) * 1000 / 12; }

    // A line of this presumed length was sent: spoken after what still runs.
    void gesagt(int64_t dauer);
    // The screen reader dropped what it had queued.
    void verstummt() { ende_ = uhr_(); }
    // Milliseconds still to be spoken, 0..hoechstens.
    int64_t rest() const;

private:
    Uhr uhr_;
    int64_t ende_ = 0;  // when the queue presumably runs dry, on uhr_
};

}  // namespace kegelhatz
