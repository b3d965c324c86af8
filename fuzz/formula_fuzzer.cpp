// Arbitrary text through what `corvala --eval` does with it: a fresh calculator, the text pasted into
// the input field in one edit, RETURN pressed. A finding replays as `corvala --eval "$(cat FILE)"`
// (with --today 2026-12-16), apart from bytes a command line cannot carry.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const corvala::Text formula = corvala::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    // The terminal refuses what the input field could not hold.
    if (formula.size() > static_cast<std::size_t>(corvala::InputField::kMaxUserLength)) {
        return 0;
    }
    corvala::cli::Options options;
    options.today = corvala::CivilDate{2026, 12, 16, 3};
    corvala::cli::Session session(options);
    session.Paste(formula);
    session.PressReturn();
    return 0;
}
