// zeigbar.h for Qt's strings: outside text in a message, shown the one way
// every program of the game shows it. Raw bytes (an environment variable)
// keep their bytes that are not UTF-8 visible as \xff.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "zeigbar.h"

namespace kegelhatz {

inline QString zeigbar(const QByteArray& roh) {
    const std::string z = zeigbar(std::string_view(roh.constData(), static_cast<size_t>(roh.size())));
    return QString::fromUtf8(z.data(), static_cast<qsizetype>(z.size()));
}

inline QString zeigbar(const QString& text) {
    return zeigbar(text.toUtf8());
}

}  // namespace kegelhatz
