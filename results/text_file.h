#pragma once

#include <filesystem>
#include <string_view>

namespace corvala {

// Replaces the file's content in one step: the bytes go to a temporary file in the same folder,
// which is flushed to disk and renamed over the target. A failure at any point leaves the old file
// as it was and no temporary file behind. An entry of the target's name that is a symbolic link is
// replaced, never written through. Returns 0, or the errno of the failure.
int ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files of replacements in this folder whose writer was killed before it could
// rename or remove them; those of a replacement still under way elsewhere stay.
void RemoveAbandonedReplacements(const std::filesystem::path& folder);

}  // namespace corvala
