/*
 * Writes and removes the two D-Bus files that let the session bus start the program and describe
 * its interface. Register builds the quoted command line first, then opens both folders, and only
 * then writes. Unregister treats missing folders or files as already done. File access goes
 * through NoFollowFolder, which also supplies most error texts.
 */
#include "window_logic/registration.h"

#include <optional>
#include <string_view>

#include "window_logic/automation_names.h"
#include "window_logic/no_follow_folder.h"

namespace corvala {

namespace {

const std::filesystem::path kServicesFolder = "dbus-1/services";
const std::filesystem::path kInterfacesFolder = "dbus-1/interfaces";

std::string ActivationName() { return std::string(kServiceName) + ".service"; }

std::string DescriptionName() { return std::string(kInterfaceName) + ".xml"; }

constexpr std::string_view kPlainPathCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._+-";

// The bus reads Exec in two layers: the key file's escapes first (a backslash is doubled), then a split
// like a shell's, in which single quotes keep the path in one piece. Control characters cannot stand there.
std::optional<std::string> ExecWord(const std::string& path) {
    // An empty path passes here too; Register's is_absolute check turns it away.
    if (path.find_first_not_of(kPlainPathCharacters) == std::string::npos) {
        return path;
    }
    std::string word = "'";
    for (const char c : path) {
        // The cast keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative and
        // being taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return std::nullopt;
        }
        // A quote closes the quoted part, adds an escaped quote and reopens it: it's becomes
        // 'it'\\''s', which the key file layer reads as 'it'\''s' and the split as it's.
        word += c == '\'' ? R"('\\'')" : c == '\\' ? R"(\\)" : std::string(1, c);
    }
    return word + "'";
}

}  // namespace

bool Register(const std::filesystem::path& dataFolder, const std::filesystem::path& program, std::string& error) {
    const std::optional<std::string> exec = ExecWord(program.string());
    if (!exec || !program.is_absolute()) {
        error = "the program's path cannot be started by the bus: " + program.string();
        return false;
    }
    const std::string activation =
        "[D-BUS Service]\nName=" + std::string(kServiceName) + "\nExec=" + *exec + " --in-data-folder -Embedding\n";
    std::optional<NoFollowFolder> services =
        NoFollowFolder::Open(dataFolder, kServicesFolder, NoFollowFolder::Missing::Create, error);
    if (!services) {
        return false;
    }
    std::optional<NoFollowFolder> interfaces =
        NoFollowFolder::Open(dataFolder, kInterfacesFolder, NoFollowFolder::Missing::Create, error);
    // The description goes first, so a failure there returns before the activation file is
    // touched.
    return interfaces && interfaces->WriteFile(DescriptionName(), CalculatorDescriptionXml(), error) &&
           services->WriteFile(ActivationName(), activation, error);
}

bool Unregister(const std::filesystem::path& dataFolder, std::string& error) {
    // Open leaves error untouched for a missing folder, so stale text from the caller would look
    // like a failure below.
    error.clear();
    const std::optional<NoFollowFolder> services =
        NoFollowFolder::Open(dataFolder, kServicesFolder, NoFollowFolder::Missing::Absent, error);
    // No folder with an empty error means nothing to remove here, and the work goes on to the
    // interfaces folder.
    if (!error.empty() || (services && !services->RemoveFile(ActivationName(), error))) {
        return false;
    }
    const std::optional<NoFollowFolder> interfaces =
        NoFollowFolder::Open(dataFolder, kInterfacesFolder, NoFollowFolder::Missing::Absent, error);
    return error.empty() && (!interfaces || interfaces->RemoveFile(DescriptionName(), error));
}

}  // namespace corvala
