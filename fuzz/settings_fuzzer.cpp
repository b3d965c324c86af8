// Arbitrary bytes as Settings.txt: the reader must accept only valid values, and what it read must
// survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz/scratch_folder.h"
#include "results/settings_file.h"

namespace {

// The round trip below compares only through this operator, so a setting missing from it could
// change on rewriting without being noticed.
bool operator==(const corvala::UserSettings& a, const corvala::UserSettings& b) {
    return a.languageName == b.languageName && a.precision == b.precision && a.savedPos == b.savedPos &&
           a.savedSize == b.savedSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using corvala::fuzz::Require;
    const std::filesystem::path given = corvala::fuzz::ScratchFolder() / "Settings.txt";
    const std::filesystem::path rewritten = corvala::fuzz::ScratchFolder() / "Rewritten.txt";
    {
        // The folder outlives a single input, so trunc drops the previous input's bytes. The inner
        // block closes the stream, which flushes the bytes before ReadSettings opens the file.
        std::ofstream file(given, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    corvala::UserSettings read;
    // Even an input of zero bytes leaves an existing file, so the read must succeed and the checks
    // below must hold for whatever it leaves in read. A result that tests true counts as failure.
    Require(!corvala::ReadSettings(given, read), "an existing file can be read");
    Require(read.languageName == u"English" || read.languageName == u"Deutsch", "language is English or Deutsch");
    Require(read.precision >= 1 && read.precision <= 20, "precision lies in 1..20");

    Require(corvala::WriteSettings(rewritten, read) == 0, "the settings can be written");
    corvala::UserSettings reread;
    Require(!corvala::ReadSettings(rewritten, reread), "the written file can be read");
    Require(reread == read, "written settings read back unchanged");
    return 0;
}
