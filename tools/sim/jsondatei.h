// The JSON file of a run, written whole or not at all: the document goes
// into a new file beside it, which replaces the old one by a rename once it
// is complete. A run that fails or is killed meanwhile leaves the old file
// as it was. Something that is not a plain file (a device, a pipe) is
// written to directly: there is nothing to replace.
#pragma once

#include <optional>
#include <string>

namespace kegelhatz::sim {

class Jsondatei {
public:
    Jsondatei() = default;
    Jsondatei(const Jsondatei&) = delete;
    Jsondatei& operator=(const Jsondatei&) = delete;
    // A file begun and not finished is removed.
    ~Jsondatei();

    // Makes the new file (before the run, so that a wrong name costs no
    // time); the reason in words when it cannot be made.
    std::optional<std::string> beginne(const std::string& pfad);
    // Writes the document and puts it in the old file's place; the reason in
    // words when that failed, the old file then untouched.
    std::optional<std::string> schreibe(const std::string& text);
    // The new file's name while it is being made (nullptr: written to
    // directly), valid until schreibe().
    const char* neuerName() const { return neu_.empty() ? nullptr : neu_.c_str(); }

private:
    void verwirf();

    std::string name_;  // as it was given, for the messages
    std::string ziel_;  // the file that gets the document
    std::string neu_;   // the new file beside it; empty: written to directly
    int fd_ = -1;
};

// Why a call failed, in words (": kein Platz mehr auf dem Datenträger"), or
// nothing for 0.
std::string grund(int fehlernummer);

}  // namespace kegelhatz::sim
