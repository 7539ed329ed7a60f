/*
 * Turns a command line into options and plays the games they ask for, adding up their results.
 * lies() looks arguments up in the option table and then checks how they combine; spiele() relies
 * on those checks and does not repeat them. Each game gets a seed computed from the run's seed and
 * its own number, so it comes out the same on whichever thread it is played. With one job a single
 * Tisch plays the games in order and writes straight to the output. With more, each thread has its
 * own Tisch and Auswertung, a Verteiler hands out blocks and reorders the traces, and the sums are
 * merged under a mutex.
 */
#include "simulator.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <ostream>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>

#include "bericht.h"
#include "skriptzufall.h"
#include "spiel.h"

namespace kegelhatz::sim {

namespace {

// Every option with its value's placeholder and its line in the usage text;
// the parser knows exactly these.
struct Option {
    std::string_view name;
    std::string_view wert;  // empty: a switch without a value
    std::string_view text;
};

// A new entry also needs its branch in lies(): one without falls through to the last else there
// and is taken for --json. Second lines inside a text bring their own indent, which has to match
// the column hilfetext() pads to.
constexpr Option optionen[] = {
    {"--seats", "SITZE", "vier Zeichen, C für einen Computer, - für einen leeren Sitz (Vorgabe CCCC)"},
    {"--start", "P", "Spieler P (1 bis 4) beginnt; sonst wird wie im Spiel ausgelost"},
    {"--stellung", "ZEILE", "jedes Spiel beginnt in dieser Stellung, etwa \"C:12,20,H,H/C:H,H,H,H/-/- 1 1 0\";\n"
                           "                   sie nennt die Sitze und wer am Zug ist (nicht mit --seats und --start)"},
    {"--zeige-stellung", "", "die Stellung als eine Zeile \"stellung ZEILE\" vor dem ersten und nach jedem Wurf,\n"
                             "                   in der Schreibweise von --stellung"},
    {"--dice", "LISTE", "die Würfe der Reihe nach, etwa 6,3,4; nur mit einem Spiel"},
    {"--seed", "N", "Startwert des Zufalls (0 bis 2^64-1): gleicher Startwert, gleiche Spiele"},
    {"--games", "N", "so viele Spiele spielen (1 bis 2^51-1, Vorgabe 1)"},
    {"--jobs", "N", "auf N Threads spielen (1 bis 256, Vorgabe 1); die Ergebnisse hängen nicht davon ab"},
    {"--trace", "", "eine Zeile je Wurf, die Plätze und die Statistik jedes Spiels"},
    {"--pruefen", "", "nach jedem Wurf die Selbstprüfung der Spielregeln; hält beim ersten Fehler an (Status 1)"},
    {"--bericht", "", "nach dem Lauf eine Ergebnistabelle: Plätze und Siege je Sitz und nach Zugfolge,\n"
                      "                   Schläge, Sechser, Würfe je Spiel, Augen mit Chi-Quadrat-Test"},
    {"--json", "DATEI", "die Ergebnisse als JSON-Dokument in DATEI schreiben, - für die Standardausgabe"},
    {"--help", "", "diese Hilfe zeigen"},
    {"--version", "", "die Version zeigen"},
};

// The usage text and the message name the largest count as a power of two.
static_assert(hoechstensSpiele == (1LL << 51) - 1, "--games is described as 1 to 2^51-1");

// Exact match only, so neither abbreviations nor "--seed=5" are found. The pointer leads into the
// static table and stays valid.
const Option* finde(std::string_view name) {
    for (const Option& o : optionen)
        if (o.name == name) return &o;
    return nullptr;
}

// The whole text is a number of type T.
template <class T>
bool zahl(const std::string& s, T& wert) {
    const char* ende = s.data() + s.size();
    // from_chars skips no blanks and takes no plus sign, nor a minus for an unsigned T. "12x"
    // stops with ptr before ende, and a number too large for T comes back as an error in ec; both
    // are refused. After "12x" wert has been changed all the same, so callers use it only on true.
    auto [ptr, ec] = std::from_chars(s.data(), ende, wert);
    return ec == std::errc() && ptr == ende && !s.empty();
}

// Writes all figures of all four players, empty seats included, so every trace line has the same
// number of fields. Each field brings its own leading blank and can follow directly on what is
// already in the line.
void orte(std::ostream& out, const Spiel& s) {
    for (int p = 1; p <= spielerzahl; ++p)
        for (int k = 1; k <= figuren; ++k) {
            const Figur& f = s.stellung().figur(static_cast<uint8_t>(p), static_cast<uint8_t>(k));
            if (f.ort == imHaus)
                out << " H";
            else if (f.ort == aufBahn)
                out << " T" << int(f.pos);
            else
                out << " Z" << int(f.pos);
        }
}

// One board with its own game, generator and (silent) display: each thread
// plays on a table of its own.
struct Tisch {
    // The seed 0 is only a start value, as spiele() seeds anew for every game. The result of
    // sitzeAus() is used unchecked because lies() lets through only four characters of C and -.
    // With a position the seats come from that line, which spiele() lays out after init().
    explicit Tisch(const Optionen& opt)
        : opt(opt), zufall(0), spiel(zufall), sitze(*sitzeAus(opt.stellung ? "CCCC" : opt.sitze)) {
        // The list is filled once here and not refilled between games, which is why lies() allows
        // --dice with a single game only.
        liste.wuerfe(opt.wuerfel);
        if (opt.wuerfelGegeben) spiel.setzeWurfquelle(liste);
        // Every throw comes from the timer, as in a window set to "voll".
        spiel.setzeModus(voll);
    }

    // Plays game number g and adds it to a; false when the scripted throws
    // ran out before its end, or when the self-check (--pruefen) found
    // something broken, which it then leaves in fehler.
    bool spiele(long long g, uint64_t basis, std::ostream* trace, Auswertung& a);

    // Held by reference: the options must outlive the table.
    const Optionen& opt;
    // Both sources of throws are declared before spiel, since members are built in this order and
    // spiel is given zufall in its constructor. They are also destroyed after it.
    Uhrzufall zufall;
    Skriptzufall liste;
    Spiel spiel;  // no window
    std::array<Sitz, 4> sitze;
    std::string fehler;
    // Counts from 0 as spiele() does, while the message in fehler counts from 1; -1 means no
    // fault. The threads' results are compared by this number.
    long long fehlerSpiel = -1;
};

bool Tisch::spiele(long long g, uint64_t basis, std::ostream* trace, Auswertung& a) {
    // Seeding comes before anything else in the game, so what it draws depends on basis and g
    // alone and not on the games this table played before.
    zufall.saeen(spielSeed(basis, g));
    spiel.init(sitze);
    // The line was read once when the options were; it holds.
    if (opt.stellung) spiel.stelleAuf(*opt.stellung);
    // Has to follow init(), which sets up the new game. It never meets a position, since lies()
    // refuses the two together; 0 leaves the starter as the game chose it.
    if (opt.start != 0) spiel.beginnt(static_cast<uint8_t>(opt.start));
    // Taken before the first throw, because amzug() moves on during play and spielDazu() needs the
    // starter at the end.
    const int starter = spiel.amzug();
    if (trace && opt.stellungenZeigen) *trace << "stellung " << spiel.stellungszeile() << '\n';
    std::array<long long, spielerzahl + 1> wuerfeVon{};
    bool fertig = true;
    // Read once: the game's stores could otherwise make the compiler read
    // the options again on every throw.
    const bool skript = opt.wuerfelGegeben, pruefen = opt.pruefen;
    while (!spiel.ende()) {
        // Looked at only while the game is still going, so a list whose last throw ends the game
        // counts as a finished game.
        if (skript && liste.leer()) {
            fertig = false;
            break;
        }
        // Both are kept from before the throw: naechsterWurf() may pass the turn on and may hand
        // out a place, and the lines below need to know who threw and whether a place was added.
        const uint8_t werfer = spiel.amzug();
        const uint8_t platzVorher = spiel.platzzahl();
        if (!spiel.naechsterWurf()) break;  // cannot happen with computer seats only
        if (pruefen)
            if (auto f = spiel.pruefe()) {
                fehler = "Spiel " + std::to_string(g + 1) + ", Wurf " + std::to_string(spiel.wurfzahl()) + ": " + *f;
                fehlerSpiel = g;
                return false;
            }
        ++wuerfeVon[werfer];
        ++a.augen[spiel.augenzahl()];
        if (trace) {
            std::ostream& out = *trace;
            if (opt.trace) {
                // Throw number, thrower, pips and the value of gesetzt(), then the places from
                // orte(). A throw that hands out a place is followed by its own "platz" line with
                // the thrower's rank.
                out << spiel.wurfzahl() << ' ' << int(werfer) << ' ' << spiel.augenzahl() << ' '
                    << int(spiel.gesetzt());
                orte(out, spiel);
                out << '\n';
                if (spiel.platzzahl() != platzVorher)
                    out << "platz " << int(werfer) << ' ' << spiel.stat(werfer).rang << '\n';
            }
            if (opt.stellungenZeigen) out << "stellung " << spiel.stellungszeile() << '\n';
        }
    }
    // A game cut short by the end of the dice list still adds its throws here, but returns before
    // spielDazu() and so adds no places or other statistics.
    a.wuerfe += spiel.wurfzahl();
    if (!fertig) return false;
    std::array<Zeile, spielerzahl + 1> zeilen{};
    for (int p = 1; p <= spielerzahl; ++p) {
        // Empty seats keep a row of zeros, with spiele at 0, so they do not count as having
        // played. With --stellung lies() has filled opt.sitze from the position.
        if (opt.sitze[p - 1] != 'C') continue;
        const Statistikzeile& st = spiel.stat(p);
        Zeile& z = zeilen[p];
        z.spiele = 1;
        // A row holds counts for one game, ready to be summed: rank 2 sets platz[2] to 1, and over
        // many games the entry becomes the number of second places.
        z.platz[st.rang] = 1;
        z.gegnerraus = st.gegnerraus;
        z.selbstraus = st.selbstraus;
        z.sechser = st.sechser;
        z.wuerfe = wuerfeVon[p];
    }
    a.spielDazu(zeilen, starter, spiel.wurfzahl());
    if (trace && opt.trace) {
        std::ostream& out = *trace;
        out << "ende\n";
        for (int p = 1; p <= spielerzahl; ++p)
            out << "stat " << p << ' ' << spiel.stat(p).rang << ' ' << spiel.stat(p).gegnerraus
                << ' ' << spiel.stat(p).selbstraus << ' ' << spiel.stat(p).sechser << '\n';
        out << "wurfzahl " << spiel.wurfzahl() << '\n';
    }
    return true;
}

uint64_t gezogenerSeed() {
    std::random_device rd;
    const uint64_t zeit =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Two 32-bit draws fill the upper and the lower half. The standard allows random_device to be
    // deterministic; the clock mixed in still lets the seed differ from run to run.
    return (uint64_t{rd()} << 32 | rd()) ^ zeit;
}

// Shows "games done, share, games per second, time left" once a second has
// passed, every quarter second, on a thread of its own; the line is wiped
// when the run ends.
class Fortschrittsanzeige {
public:
    Fortschrittsanzeige(std::ostream* out, const std::atomic<long long>& fertig, long long gesamt)
        : out_(out), fertig_(fertig), gesamt_(gesamt) {
        // Started in the body, when every member laufe() uses has been built. Without an output
        // there is no thread, and the destructor has nothing to do.
        if (out_) faden_ = std::thread([this] { laufe(); });
    }
    ~Fortschrittsanzeige() {
        if (!out_) return;
        {
            // ende_ is set under the lock, so the change cannot fall between the thread's test and
            // its going to sleep, where the wake-up would be lost.
            std::lock_guard<std::mutex> l(m_);
            ende_ = true;
        }
        cv_.notify_all();
        // The join comes before the wiping: after it no new line can appear, and breite_ can be
        // read without the lock. breite_ is still 0 when the run was too short to show a line.
        faden_.join();
        if (breite_ > 0) *out_ << '\r' << std::string(breite_, ' ') << '\r' << std::flush;
    }

private:
    void laufe() {
        const auto t0 = std::chrono::steady_clock::now();
        std::unique_lock<std::mutex> l(m_);
        // Gives false after a quarter second without an end, which draws the line, and true as
        // soon as ende_ is set, so the destructor need not wait out the interval. The lock is
        // released while waiting.
        while (!cv_.wait_for(l, std::chrono::milliseconds(250), [this] { return ende_; })) {
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (s < 1.0) continue;
            // Relaxed is enough, as the count is only displayed and no other data depends on its
            // order.
            const std::string zeile = fortschrittszeile(fertig_.load(std::memory_order_relaxed), gesamt_, s);
            const size_t b = textbreite(zeile);
            *out_ << '\r' << zeile;
            // Covers what a longer line left behind: after a width of 50, a line of 47 gets three
            // blanks. breite_ keeps the widest line so far, which the destructor then wipes.
            if (b < breite_) *out_ << std::string(breite_ - b, ' ');
            *out_ << std::flush;
            breite_ = std::max(breite_, b);
        }
    }

    std::ostream* out_;
    const std::atomic<long long>& fertig_;
    long long gesamt_;
    std::mutex m_;
    std::condition_variable cv_;
    bool ende_ = false;
    size_t breite_ = 0;
    std::thread faden_;
};

// Hands out blocks of games to the threads and writes their traces in the
// order of the games.
class Verteiler {
public:
    Verteiler(long long spiele, int jobs, bool trace, std::ostream& out, const std::atomic<int>* halt)
        : bloecke_(bloecke(spiele)), spiele_(spiele), jobs_(jobs), trace_(trace), out_(out), halt_(halt) {}

    static constexpr long long block = spieleJeBlock;

    // The next block's number, or -1 when all are handed out or the run
    // stopped. A tracing thread waits while the trace it would add lies too
    // far ahead of what is written, so held-back traces stay few.
    long long naechster() {
        std::unique_lock<std::mutex> l(m_);
        // With 2 jobs up to 8 blocks may be open: with 10 written, block 17 still goes out and
        // block 18 waits. This cannot lock up, because a thread hands in its block through
        // fertig() before it asks for another, so whoever holds the block to be written next is
        // never waiting here.
        if (trace_) cv_.wait(l, [this] { return stopp_ || naechster_ - geschrieben_ < 4 * jobs_; });
        // The signal is looked at only between blocks, so a thread first plays its current block
        // to the end.
        if (halt_ && halt_->load() != 0) stopp_ = true;
        if (stopp_ || naechster_ >= bloecke_) return -1;
        return naechster_++;
    }
    std::pair<long long, long long> spiele(long long b) const {
        // Half open, from the first game up to but not including the second number. With 150 games
        // block 2 is {128, 150}, cut short by the minimum.
        return {b * block, std::min(spiele_, (b + 1) * block)};
    }
    void fertig(long long b, std::string trace) {
        std::lock_guard<std::mutex> l(m_);
        // Blocks may come in any order; the map sorts them by number, and the loop writes only the
        // unbroken run from geschrieben_ on. If 1 and 2 arrive first they are held, and the
        // arrival of 0 writes all three.
        wartend_.emplace(b, std::move(trace));
        for (auto it = wartend_.begin(); it != wartend_.end() && it->first == geschrieben_;
             it = wartend_.erase(it)) {
            out_ << it->second;
            ++geschrieben_;
        }
        if (!out_) stopp_ = true;
        // Wakes all waiting threads, since one block can release several held ones and so make
        // room for more than one thread.
        cv_.notify_all();
    }
    // Hands out no more blocks (the self-check found something broken).
    void halt() {
        std::lock_guard<std::mutex> l(m_);
        stopp_ = true;
        cv_.notify_all();
    }

private:
    const long long bloecke_, spiele_;
    const int jobs_;
    const bool trace_;
    std::ostream& out_;
    const std::atomic<int>* halt_;
    // Guards the two counters, stopp_, wartend_ and the writing to out_.
    std::mutex m_;
    std::condition_variable cv_;
    // The next block to hand out and the first one not yet written; their difference is the number
    // of open blocks. geschrieben_ moves only when traces are handed in.
    long long naechster_ = 0, geschrieben_ = 0;
    bool stopp_ = false;
    std::map<long long, std::string> wartend_;
};

}  // namespace

// Arguments are read from left to right, and a repeated option replaces its earlier value. Rules
// that involve several options are checked after the loop, so their order on the line does not
// matter. A mistake before --help is reported before the help is reached.
std::optional<Optionen> lies(const std::vector<std::string>& args, std::string& fehler) {
    Optionen o;
    bool sitzeGegeben = false;
    Uhrzufall probezufall(0);
    // Only wert goes through zeigbar(), so outside text belongs there or has to be escaped by the
    // caller. It returns nullopt so that a caller can report and leave in one statement.
    auto falsch = [&](const std::string& text, const std::string& wert) {
        fehler = text + zeigbar(wert);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Option* opt = finde(a);
        if (!opt) return falsch("unbekannte Option (--help zeigt alle): ", a);
        if (a == "--help" || a == "--version") {
            // Asked for help, the rest of the line does not matter.
            Optionen nur;
            (a == "--help" ? nur.hilfe : nur.version) = true;
            return nur;
        }
        if (a == "--trace") {
            o.trace = true;
            continue;
        }
        if (a == "--bericht") {
            o.bericht = true;
            continue;
        }
        if (a == "--pruefen") {
            o.pruefen = true;
            continue;
        }
        if (a == "--zeige-stellung") {
            o.stellungenZeigen = true;
            continue;
        }
        // The switches have all continued by now, so the option needs a value. The next argument
        // is taken as it is, even with a leading dash: "-CC-" for --seats and "-" for --json
        // depend on that.
        if (i + 1 >= args.size()) return falsch("", a + " braucht einen Wert (" + std::string(opt->wert) + ")");
        const std::string& v = args[++i];
        if (a == "--seats") {
            if (v.size() != 4 || v.find_first_not_of("C-") != std::string::npos)
                return falsch("--seats nimmt vier Zeichen C oder -: ", v);
            o.sitze = v;
            sitzeGegeben = true;
        } else if (a == "--stellung") {
            // The line is tried out on a game of its own, so what is accepted here is just what
            // stelleAuf() accepts when the games are played.
            Spiel probe(probezufall);
            // The reason quotes the part it could not read: outside text too.
            if (auto f = probe.stelleAuf(v)) return falsch("--stellung: " + zeigbar(*f) + ": ", v);
            for (int p = 1; p <= spielerzahl; ++p)
                if (probe.spieler(p).art == mensch)
                    return falsch("--stellung: im Simulator spielt nur der Computer (C), nicht M: ", v);
            o.stellung = v;
        } else if (a == "--start") {
            long long n = 0;
            if (!zahl(v, n) || n < 1 || n > 4) return falsch("--start nimmt einen Spieler 1 bis 4: ", v);
            o.start = static_cast<int>(n);
        } else if (a == "--dice") {
            o.wuerfel.clear();
            o.wuerfelGegeben = true;
            size_t von = 0;
            // The <= lets an empty last piece be seen: "6,3," gives 6, 3 and "", which zahl()
            // refuses, as it does for an empty list. With "6,3,4" von goes 0, 2, 4 and then 6,
            // past the size of 5, which ends the loop.
            while (von <= v.size()) {
                size_t bis = v.find(',', von);
                if (bis == std::string::npos) bis = v.size();
                long long n = 0;
                if (!zahl(v.substr(von, bis - von), n) || n < 1 || n > 6)
                    return falsch("--dice nimmt Würfe 1 bis 6, durch Kommas getrennt: ", v.substr(von, bis - von));
                o.wuerfel.push_back(static_cast<int>(n));
                von = bis + 1;
            }
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!zahl(v, n)) return falsch("--seed nimmt eine Zahl von 0 bis 2^64-1: ", v);
            o.seed = n;
        } else if (a == "--games") {
            long long n = 0;
            if (!zahl(v, n) || n < 1 || n > hoechstensSpiele)
                return falsch("--games nimmt eine Zahl von 1 bis 2^51-1 (" + std::to_string(hoechstensSpiele) + "): ", v);
            o.spiele = n;
        } else if (a == "--jobs") {
            int n = 0;
            if (!zahl(v, n) || n < 1 || n > 256) return falsch("--jobs nimmt eine Zahl von 1 bis 256: ", v);
            o.jobs = n;
        } else {
            if (v.empty()) return falsch("--json braucht einen Dateinamen oder -", "");
            o.json = v;
        }
    }
    if (o.stellung) {
        if (sitzeGegeben || o.start != 0)
            return falsch("--stellung nennt die Sitze und wer am Zug ist; --seats und --start gehen nicht mit ihr", "");
        // The seats that take part, for the report: playing or finished.
        Spiel probe(probezufall);
        // The result needs no look, as the same line was accepted in the loop above.
        probe.stelleAuf(*o.stellung);
        for (int p = 1; p <= spielerzahl; ++p)
            o.sitze[p - 1] = probe.spieler(p).art == computer || probe.stat(p).rang != 0 ? 'C' : '-';
    }
    if (o.sitze.find('C') == std::string::npos)
        return falsch("--seats braucht mindestens einen spielenden Sitz: ", o.sitze);
    // Players count from 1 and the characters from 0: --start 3 with "CC-C" looks at index 2,
    // finds - and is refused.
    if (o.start != 0 && o.sitze[o.start - 1] != 'C')
        return falsch("--start nennt einen Sitz, der nicht spielt: ", std::to_string(o.start));
    if (o.wuerfelGegeben && o.spiele > 1) return falsch("--dice geht nur mit einem Spiel, nicht mit --games über 1", "");
    if (!neben(o).empty() && o.json == "-")
        return falsch(neben(o) + " und --json - schreiben beide auf die Standardausgabe; --json braucht hier eine Datei", "");
    return o;
}

std::string hilfetext() {
    std::string t =
        "Aufruf: kegelhatz-sim [OPTIONEN]\n"
        "Spielt Kegelhatz-Partien zwischen Computergegnern mit den Regeln und dem Zugablauf des Spiels.\n"
        "Am Ende steht eine Zeile \"<Spiele> games, <Würfe> throws, <Rate> games/s\".\n"
        "\n"
        "Optionen:\n";
    for (const Option& o : optionen) {
        std::string kopf = "  " + std::string(o.name);
        if (!o.wert.empty()) kopf += " " + std::string(o.wert);
        // At least two blanks follow the head, and the text starts at column 19 where it fits. "
        // --seats SITZE" has 15 characters and is filled to 19; "  --zeige-stellung" has 18 and
        // goes to 20, so its text begins one column later.
        kopf.resize(std::max<size_t>(kopf.size() + 2, 19), ' ');
        t += kopf + std::string(o.text) + "\n";
    }
    t += "\n"
         "Mit --json - steht auf der Standardausgabe nur das JSON-Dokument; die Schlusszeile\n"
         "und die Tabelle gehen dann auf die Standardfehlerausgabe.\n"
         "Die JSON-Datei wird erst ersetzt, wenn das neue Dokument ganz geschrieben ist.\n"
         "SIGINT, SIGTERM oder SIGHUP beenden den Lauf nach den laufenden Spielen; die\n"
         "JSON-Datei hält dann die bisherigen Spiele, als unvollständig markiert.\n"
         "Exit-Status: 0 bei Erfolg, 1 wenn eine Ausgabe nicht geschrieben werden konnte,\n"
         "2 bei einem falschen Aufruf; nach einem Signal der Status des Signals (128+n).\n";
    return t;
}

uint64_t spielSeed(uint64_t basis, long long spiel) {
    // A bijective mix of the game number that keeps 0 at 0 (MurmurHash3's
    // finaliser): neighbouring games and neighbouring seeds share no games.
    uint64_t k = static_cast<uint64_t>(spiel);
    // Each step can be undone: XOR with the value's own right shift, and multiplication by an odd
    // number modulo 2^64. Two games of one run therefore never get the same seed, and the XOR with
    // basis keeps it so. A change to any step gives other games for every seed but those numbered
    // 0.
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return basis ^ k;
}

std::string neben(const Optionen& opt) {
    if (opt.trace && opt.stellungenZeigen) return "--trace und --zeige-stellung";
    return opt.trace ? "--trace" : opt.stellungenZeigen ? "--zeige-stellung" : "";
}

Ergebnis spiele(const Optionen& opt, std::ostream& out, std::ostream* fortschritt, const std::atomic<int>* halt) {
    Ergebnis e;
    e.seed = opt.seed ? *opt.seed : gezogenerSeed();
    const uint64_t basis = e.seed;
    // Declared outside the inner block because the display's thread reads it until that block
    // ends.
    std::atomic<long long> gespielt{0};
    const auto t0 = std::chrono::steady_clock::now();
    {
        // Its destructor at the end of the block stops the thread and wipes the line, before the
        // caller gets the result and prints its own output.
        Fortschrittsanzeige anzeige(fortschritt, gespielt, opt.spiele);
        // No more threads than games. Blocks can still be fewer than threads: 100 games on 8 jobs
        // make two blocks, and the other threads get -1 at once.
        const int jobs = static_cast<int>(std::min<long long>(opt.jobs, opt.spiele));
        if (jobs <= 1) {
            Tisch tisch(opt);
            std::ostream* trace = opt.trace || opt.stellungenZeigen ? &out : nullptr;
            for (long long g = 0; g < opt.spiele && !(halt && halt->load() != 0); ++g) {
                // False also means that the dice list ran out. tisch.fehler is empty then, so
                // e.fehler stays empty and the run does not count as broken.
                if (!tisch.spiele(g, basis, trace, e)) {
                    e.fehler = tisch.fehler;
                    break;
                }
                gespielt.fetch_add(1, std::memory_order_relaxed);
                if (trace && !out) break;
            }
        } else {
            const bool trace = opt.trace || opt.stellungenZeigen;
            Verteiler verteiler(opt.spiele, jobs, trace, out, halt);
            std::mutex m;
            long long fehlerSpiel = -1;
            auto arbeite = [&] {
                // Table, sums and trace buffer belong to the thread, so playing takes no lock;
                // only fetching and handing in a block and the final merge do.
                Tisch tisch(opt);
                Auswertung a;
                std::ostringstream puffer;
                for (long long b; (b = verteiler.naechster()) >= 0;) {
                    const auto [von, bis] = verteiler.spiele(b);
                    // The return value is not needed: the dice list cannot run out here, as --dice
                    // allows one game only and that takes the branch above, and a fault shows in
                    // tisch.fehler.
                    for (long long g = von; g < bis && tisch.fehler.empty(); ++g)
                        tisch.spiele(g, basis, trace ? &puffer : nullptr, a);
                    // Counted per block: the threads do not share a cache line per game.
                    gespielt.fetch_add(bis - von, std::memory_order_relaxed);
                    if (trace) {
                        // Handed in even after a fault, so the trace up to the broken throw is
                        // written once the earlier blocks are. This comes before halt(), while the
                        // block still counts as open.
                        verteiler.fertig(b, std::move(puffer).str());
                        // Without this the next block could repeat this one's text, since str() on
                        // an rvalue moves the text out only from C++20 on.
                        puffer.str({});
                    }
                    if (!tisch.fehler.empty()) {
                        verteiler.halt();
                        break;
                    }
                }
                // Taken once per thread, when it has no more blocks. It guards e and fehlerSpiel.
                std::lock_guard<std::mutex> l(m);
                e.dazu(a);
                // The earliest game's fault, whichever thread found it first.
                if (tisch.fehlerSpiel >= 0 && (fehlerSpiel < 0 || tisch.fehlerSpiel < fehlerSpiel)) {
                    fehlerSpiel = tisch.fehlerSpiel;
                    e.fehler = tisch.fehler;
                }
            };
            std::vector<std::thread> faeden;
            // Starts at 1 because the calling thread works too: 4 jobs start three threads.
            for (int j = 1; j < jobs; ++j) faeden.emplace_back(arbeite);
            arbeite();
            // The threads use verteiler, m and e by reference, so they must all have ended before
            // this block is left and e is returned.
            for (auto& f : faeden) f.join();
        }
    }
    e.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return e;
}

}  // namespace kegelhatz::sim
