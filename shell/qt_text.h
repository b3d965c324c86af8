#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "engine/text.h"
#include "results/colour.h"
#include "results/log_line.h"

// The core's UTF-16 text, the shell's UTF-8 names and colours as Qt holds them; all lossless.
namespace corvala {

inline QString ToQString(TextView text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString ToQString(const LogLine& line) {
    const auto size = static_cast<qsizetype>(line.size());
    return line.narrow() ? QString::fromLatin1(line.narrowCharacters(), size)
                         : QString(reinterpret_cast<const QChar*>(line.wideCharacters()), size);
}

// A view of the string's characters, valid as long as the string is unchanged.
inline TextView ToTextView(const QString& text) {
    return TextView(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

inline QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace corvala
