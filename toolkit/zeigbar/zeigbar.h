// Text from outside (an argument, an environment variable, a line of a
// file) made safe for a message on a terminal, the same way in every
// program of the game: control characters, line and direction marks and
// bytes that are not UTF-8 are written as \n, \x1b, \u202e and the like, a
// backslash as \\. Everything else, umlauts included, stays as it is.
// Needs nothing but the standard library, so the simulator has it too.
#pragma once

#include <string>
#include <string_view>

namespace kegelhatz {

std::string zeigbar(std::string_view text);

}  // namespace kegelhatz
