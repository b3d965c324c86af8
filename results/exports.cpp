/*
 * Lists folders, names and writes export files, and decides from a name alone whether an export is
 * old. ExportTimestamp and IsOutdatedExport form a pair: the date the first writes before the
 * underscore is what the second parses, so their formats must change together. File names are
 * turned into text only for comparing and display, while the original paths are what ListFolder
 * returns.
 */
#include "results/exports.h"

#include <system_error>

#include "engine/c_number.h"
#include "engine/calendar.h"
#include "results/text_file.h"

namespace corvala {

namespace {

constexpr int kOutdatedAfterDays = 56;

// Accepts ASCII digits only, so a sign or a space in a date field rejects the name.
bool AllDigits(TextView text) {
    if (text.empty()) {
        return false;
    }
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder, TextView filter) {
    std::vector<std::filesystem::path> names;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing. An error midway
    // ends the loop with the names found so far.
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        // Kept apart from the loop's error, so that one entry of unknown type does not end the
        // listing.
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            continue;
        }
        std::filesystem::path fileName = it->path().filename();
        const Text name = PathText(fileName);
        if (name.size() <= 4) {
            continue;
        }
        // For "a.txt" and ".txt" the test below compares from position 1. An empty filter matches
        // every name as well.
        const bool everyFile = filter.size() >= 2 && filter.substr(filter.size() - 2) == u".*";
        if (everyFile ||
            (name.size() >= filter.size() && TextView(name).substr(name.size() - filter.size()) == filter)) {
            names.push_back(std::move(fileName));
        }
    }
    return names;
}

Text ExportTimestamp(const LocalTime& now) {
    return PadNumber(now.date.year, 4) + u"-" + PadNumber(now.date.month, 2) + u"-" + PadNumber(now.date.day, 2) +
           u"_" + PadNumber(now.hour, 2) + u"." + PadNumber(now.minute, 2) + u"." + PadNumber(now.second, 2);
}

int WriteUnicodeTextFile(const std::filesystem::path& file, TextView content) {
    std::string bytes = "\xFF\xFE";
    // The spare 64 bytes hold 32 added carriage returns; with more the string simply grows.
    bytes.reserve(2 + content.size() * 2 + 64);
    auto put = [&bytes](char16_t c) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    };
    for (size_t i = 0; i < content.size(); ++i) {
        const char16_t c = content[i];
        // A line feed already preceded by a carriage return is not given a second one.
        if (c == u'\n' && (i == 0 || content[i - 1] != u'\r')) {
            put(u'\r');
        }
        put(c);
    }
    return ReplaceFileAtomically(file, bytes);
}

bool IsOutdatedExport(TextView fileName, const CivilDate& today) {
    const size_t underscore = fileName.find(u'_');
    if (underscore == TextView::npos) {
        return false;
    }
    const TextView date = fileName.substr(0, underscore);
    // The shape must be exactly "2026-12-14", which also makes the fixed positions below valid.
    if (date.size() != 10 || date[4] != u'-' || date[7] != u'-') {
        return false;
    }
    const TextView year = date.substr(0, 4);
    const TextView month = date.substr(5, 2);
    const TextView day = date.substr(8, 2);
    if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) {
        return false;
    }
    const long long monthValue = LeadingInteger(month);
    const long long dayValue = LeadingInteger(day);
    if (monthValue < 1 || monthValue > 12 || dayValue < 1 || dayValue > 31) {
        return false;
    }
    // ParseDate is given day, month and year in that order, as in "14.12.2026".
    const Text rebuilt = Text(day) + u"." + Text(month) + u"." + Text(year);
    // A past date counts negative: 56 days ago gives -56 and is kept, 57 days ago gives -57 and is
    // outdated.
    return DaysUntil(ParseDate(rebuilt), today) < -kOutdatedAfterDays;
}

Text PathText(const std::filesystem::path& path) { return FromUtf8(path.string()); }

}  // namespace corvala
