#pragma once

#include <filesystem>
#include <vector>

#include "engine/civil_time.h"
#include "engine/text.h"

namespace corvala {

// The names in a folder that pass the filter: an ending such as ".txt" (case-sensitive), or ".*"
// for every name. Folders and names of four characters or fewer are never listed; a folder that
// cannot be read gives no names. The names are the system's bytes, which need not be UTF-8: only
// they reach the file again.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder, TextView filter);

// "2026-12-14_09.05.07": the date part before the "_" is what the purge of old exports reads back.
Text ExportTimestamp(const LocalTime& now);

// UTF-16 little-endian with a byte order mark, every line end written as CR LF. The file is
// replaced as a whole or not at all. Returns 0, or the errno of the failure.
int WriteUnicodeTextFile(const std::filesystem::path& file, TextView content);

// Whether an export file name is dated more than 56 days before today.
bool IsOutdatedExport(TextView fileName, const CivilDate& today);

// A path as text for the lists; bytes that are not valid UTF-8 show as U+FFFD. For display only.
Text PathText(const std::filesystem::path& path);

}  // namespace corvala
