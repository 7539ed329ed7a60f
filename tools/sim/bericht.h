// The results of a run for people (a German table) and for programs (JSON),
// and the progress line.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "simulator.h"

namespace kegelhatz::sim {

// The results table in German, columns aligned.
void schreibeTabelle(std::ostream& out, const Optionen& opt, const Ergebnis& e);

// The results as one JSON document; its shape is described in the README
// and changes only with a new "format" number.
void schreibeJson(std::ostream& out, const Optionen& opt, const Ergebnis& e);

// "12.345 von 100.000 Spielen (12 %), 21.034 Spiele/s, noch etwa 0:04"
std::string fortschrittszeile(long long fertig, long long gesamt, double sekunden);

// Columns a text takes on a terminal: UTF-8 characters, not bytes.
size_t textbreite(const std::string& text);

}  // namespace kegelhatz::sim
