#include "jsondatei.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#define KEGELHATZ_PID _getpid()
#else
#include <unistd.h>
#define KEGELHATZ_PID getpid()
#endif

#include "simulator.h"

#ifndef O_BINARY
#define O_BINARY 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif

namespace kegelhatz::sim {

std::string grund(int e) {
    switch (e) {
        case 0: return "";
        case ENOSPC: return ": kein Platz mehr auf dem Datenträger";
        case EBADF: return ": die Ausgabe ist geschlossen";
        case EPIPE: return ": der Empfänger liest nicht mehr";
        case EACCES: return ": keine Berechtigung";
        case ENOENT: return ": den Ordner gibt es nicht";
        case EISDIR: return ": das ist ein Ordner";
        case EROFS: return ": das Dateisystem ist schreibgeschützt";
        default: return std::string(": ") + std::strerror(e);
    }
}

namespace {

std::string nichtSchreibbar(const std::string& pfad, int e) {
    return zeigbar(pfad) + " kann nicht geschrieben werden" + grund(e);
}

}  // namespace

Jsondatei::~Jsondatei() {
    verwirf();
}

void Jsondatei::verwirf() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!neu_.empty()) std::remove(neu_.c_str());
    neu_.clear();
}

std::optional<std::string> Jsondatei::beginne(const std::string& pfad) {
    name_ = pfad;
    struct stat st {};
    const bool da = stat(pfad.c_str(), &st) == 0;
    if (da && S_ISDIR(st.st_mode)) return nichtSchreibbar(pfad, EISDIR);
    if (da && !S_ISREG(st.st_mode)) {
        // A device or a pipe: written to as it is.
        ziel_ = pfad;
        fd_ = open(pfad.c_str(), O_WRONLY | O_TRUNC | O_BINARY | O_CLOEXEC);
        if (fd_ < 0) return nichtSchreibbar(pfad, errno);
        return std::nullopt;
    }
    ziel_ = pfad;
#ifndef _WIN32
    // Through a link the file it points to is replaced, not the link.
    if (da) {
        if (char* echt = realpath(pfad.c_str(), nullptr)) {
            ziel_ = echt;
            std::free(echt);
        }
    }
#endif
    // Beside the file, in the same folder, so the rename stays on one file
    // system; a name of its own, made anew, never someone else's file.
    for (int n = 0; fd_ < 0; ++n) {
        neu_ = ziel_ + "." + std::to_string(KEGELHATZ_PID) + "." + std::to_string(n) + ".neu";
        fd_ = open(neu_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || n >= 100)) {
            const int e = errno;
            neu_.clear();
            return nichtSchreibbar(pfad, e);
        }
    }
#ifndef _WIN32
    // The old file's permissions go over to the new one.
    if (da) fchmod(fd_, st.st_mode & 07777);
#endif
    return std::nullopt;
}

std::optional<std::string> Jsondatei::schreibe(const std::string& text) {
    auto fehlschlag = [&](int e) {
        verwirf();
        return "Schreiben in " + zeigbar(name_) + " fehlgeschlagen" + grund(e);
    };
    for (size_t geschrieben = 0; geschrieben < text.size();) {
        const auto n = write(fd_, text.data() + geschrieben, static_cast<unsigned>(text.size() - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fehlschlag(n < 0 ? errno : ENOSPC);
        geschrieben += static_cast<size_t>(n);
    }
#ifndef _WIN32
    // On the disk before it takes the old file's place.
    if (!neu_.empty() && fsync(fd_) != 0) return fehlschlag(errno);
#endif
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return fehlschlag(errno);
    if (neu_.empty()) return std::nullopt;
    std::error_code ec;
    std::filesystem::rename(neu_, ziel_, ec);
    if (ec) return fehlschlag(ec.value());
    neu_.clear();
    return std::nullopt;
}

}  // namespace kegelhatz::sim
