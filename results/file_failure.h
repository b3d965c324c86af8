#pragma once

#include <filesystem>
#include <string_view>

namespace corvala {

// A failed file operation for which the calculator shows no message of its own: one line on standard
// error naming the path and the reason, so that a user who finds nothing saved can learn why.
// action reads as a verb phrase: "cannot write".
void ReportFileFailure(std::string_view action, const std::filesystem::path& path, int errorNumber);

}  // namespace corvala
