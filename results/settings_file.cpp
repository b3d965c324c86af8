/*
 * Turns the settings text into a UserSettings value and back again. On reading, blocks of bytes
 * pass through a decoder that picks the encoding from the byte order mark and hands single UTF-16
 * units to a line reader, which applies each finished line to a working copy. The caller's
 * settings are assigned from that copy only after the end of the file was reached, so a read error
 * halfway changes nothing. Writing builds the whole text first and leaves the replacement of the
 * file to ReplaceFileAtomically. The key strings, including the spaces around the equals sign,
 * must stay identical in both directions.
 */
#include "results/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "engine/c_number.h"
#include "results/text_file.h"

namespace corvala {

namespace {

// No valid settings line comes near this length; longer lines are skipped without being stored.
constexpr size_t kLongestUsefulLine = 4096;

enum class Encoding { EightBit, Utf8, Utf16LE };

// Four short lines; anything beyond this is not a settings file and is not read to its end.
constexpr size_t kLargestSettingsFile = 1 << 20;

// Owns the descriptor so that every early return in ReadSettings closes it. Copying is deleted
// because two owners would close the same number twice.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

// Collects units up to a line feed and applies the line to the settings it refers to, which must
// outlive it.
class LineReader {
public:
    explicit LineReader(UserSettings& settings) : settings_(settings) {}

    void Feed(char16_t c) {
        if (c == u'\n') {
            EndLine();
        } else if (!tooLong_) {
            line_.push_back(c);
            // The unit that makes the length 4097 discards the line; what follows is dropped until
            // the next line feed clears the flag.
            if (line_.size() > kLongestUsefulLine) {
                tooLong_ = true;
                line_.clear();
            }
        }
    }

    // Applies a last line that has no line feed. It must be called once after the last unit, or
    // that line is lost.
    void Finish() {
        if (!line_.empty() || tooLong_) {
            EndLine();
        }
    }

private:
    void EndLine() {
        if (!tooLong_) {
            // Only one carriage return directly before the line feed is removed, so both CR LF and
            // LF endings work.
            if (!line_.empty() && line_.back() == u'\r') {
                line_.pop_back();
            }
            ApplyLine(line_);
        }
        line_.clear();
        tooLong_ = false;
    }

    // The key must stand at the very start of the line and match exactly: "Precision=5" does not
    // match "Precision = ". A line shorter than the key simply compares unequal.
    static bool TakeValue(TextView line, TextView key, TextView& value) {
        if (line.substr(0, key.size()) != key) {
            return false;
        }
        value = Trim(line.substr(key.size()));
        return true;
    }

    // Splits at the first comma, so "120, 80" gives 120 and 80. Without a comma neither output is
    // touched and the caller keeps its earlier pair.
    static bool ReadPair(TextView value, int& first, int& second) {
        const size_t comma = value.find(u',');
        if (comma == TextView::npos) {
            return false;
        }
        first = ClampToInt(LeadingInteger(Trim(value.substr(0, comma))));
        second = ClampToInt(LeadingInteger(Trim(value.substr(comma + 1))));
        return true;
    }

    // Narrows without wrapping: 3000000000 becomes 2147483647.
    static int ClampToInt(long long n) {
        return static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, n)));
    }

    void ApplyLine(TextView line) {
        TextView value;
        if (TakeValue(line, u"Language = ", value)) {
            if (value == u"English" || value == u"Deutsch") {
                settings_.languageName = Text(value);
            }
        } else if (TakeValue(line, u"Precision = ", value)) {
            const long long precision = LeadingInteger(value);
            // A value outside 1 to 20 is ignored, not clamped: 21 leaves the precision as it was.
            if (precision >= 1 && precision <= 20) {
                settings_.precision = static_cast<int>(precision);
            }
        } else if (TakeValue(line, u"StartPosition = ", value)) {
            WindowPoint point;
            if (ReadPair(value, point.x, point.y)) {
                settings_.savedPos = point;
            }
        } else if (TakeValue(line, u"StartSize = ", value)) {
            WindowSize size;
            if (ReadPair(value, size.width, size.height)) {
                settings_.savedSize = size;
            }
        }
    }

    UserSettings& settings_;
    Text line_;
    bool tooLong_ = false;
};

// Decodes the file as it streams by, so that a huge file costs no more memory than one line.
class Decoder {
public:
    Decoder(Encoding encoding, LineReader& lines) : encoding_(encoding), lines_(lines) {}

    void Feed(unsigned char byte) {
        switch (encoding_) {
            case Encoding::EightBit: lines_.Feed(byte); return;
            case Encoding::Utf16LE:
                // The low byte comes first: 0x41 then 0x00 gives 0x0041. The half-read pair is
                // kept in the object, so it may straddle two blocks; an odd last byte of the file
                // is never passed on.
                if (!haveLow_) {
                    low_ = byte;
                    haveLow_ = true;
                } else {
                    lines_.Feed(static_cast<char16_t>(low_ | (byte << 8)));
                    haveLow_ = false;
                }
                return;
            case Encoding::Utf8:
                // Only ASCII can form a valid line; any other byte is kept as a non-ASCII unit.
                lines_.Feed(byte < 0x80 ? byte : char16_t{0xFFFD});
                return;
        }
    }

private:
    Encoding encoding_;
    LineReader& lines_;
    unsigned char low_ = 0;
    bool haveLow_ = false;
};

}  // namespace

std::optional<int> ReadSettings(const std::filesystem::path& file, UserSettings& settings) {
    // Without O_NONBLOCK a FIFO would hold the start until some writer came along.
    const OpenFile opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int fd = opened.fd();
    if (fd < 0) {
        return errno;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        // The error number is copied into the result before the destructor closes the descriptor,
        // so that close cannot alter it.
        return errno;
    }
    // A device such as /dev/zero never ends, a FIFO may never answer: only a plain file is a settings file.
    if (!S_ISREG(status.st_mode)) {
        return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    }
    // Refuses an oversized file before any byte is read; exactly 1048576 bytes still pass.
    if (static_cast<size_t>(status.st_size) > kLargestSettingsFile) {
        return EFBIG;
    }
    unsigned char buffer[65536];
    size_t total = 0;
    UserSettings read = settings;
    LineReader lines(read);
    std::optional<Decoder> decoder;
    for (;;) {
        // The leading colons are needed because the local variable read hides the system call.
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (count == 0) {
            break;
        }
        size_t start = 0;
        // The encoding is chosen once, from the first block, and the mark itself is skipped. An
        // empty file never gets here and leaves the settings unchanged without an error.
        if (!decoder) {
            Encoding encoding = Encoding::EightBit;
            if (count >= 3 && buffer[0] == 0xEF && buffer[1] == 0xBB && buffer[2] == 0xBF) {
                encoding = Encoding::Utf8;
                start = 3;
            } else if (count >= 2 && buffer[0] == 0xFF && buffer[1] == 0xFE) {
                encoding = Encoding::Utf16LE;
                start = 2;
            }
            decoder.emplace(encoding, lines);
        }
        total += static_cast<size_t>(count);
        // A file that grows while it is read is caught here.
        if (total > kLargestSettingsFile) {
            return EFBIG;
        }
        for (size_t i = start; i < static_cast<size_t>(count); ++i) {
            decoder->Feed(buffer[i]);
        }
    }
    lines.Finish();
    settings = read;
    return std::nullopt;
}

Text SettingsErrorText(int errorNumber) {
    const Text code = FormatInteger(errorNumber);
    return u"English Error Message:\nAttention, the settings-file could not be opened. A new one will be created when "
           u"closing the caculator. The Windows error code was: " +
           code +
           u"\nDeutsche Fehlermeldung:\nAchtung, die Settings-Datei konnte nicht geöffnet werden. Beim Schließen des "
           u"Taschenrechners wird eine neue Datei erzeugt. Der Windows Fehlercode war: " +
           code;
}

int WriteSettings(const std::filesystem::path& file, const UserSettings& settings) {
    std::string text;
    // The language is one of the two accepted names; anything else would not be read back.
    text += "Language = " + std::string(settings.languageName == u"English" ? "English" : "Deutsch") + "\r\n";
    // Written as it stands: a precision outside 1 to 20 would be ignored by the next ReadSettings.
    text += "Precision = " + std::to_string(settings.precision) + "\r\n";
    text +=
        "StartPosition = " + std::to_string(settings.savedPos.x) + "," + std::to_string(settings.savedPos.y) + "\r\n";
    text += "StartSize = " + std::to_string(settings.savedSize.width) + "," +
            std::to_string(settings.savedSize.height) + "\r\n";
    return ReplaceFileAtomically(file, text);
}

}  // namespace corvala
