#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "engine/text.h"

namespace corvala {

// A constant table's entries ordered by the first character of their names, so that a name is
// compared only with the few that begin like it. Every name begins with an ASCII character; the
// entries of one character keep their table order.
template <const auto& Table>
class FirstCharacterIndex {
public:
    using Entry = std::remove_cvref_t<decltype(Table[0])>;

    constexpr FirstCharacterIndex() {
        for (const Entry& entry : Table) {
            ++start_[static_cast<std::size_t>(entry.name[0]) + 1];
        }
        for (std::size_t c = 1; c < start_.size(); ++c) {
            start_[c] += start_[c - 1];
        }
        std::array<std::size_t, kCharacters + 1> next = start_;
        for (std::size_t k = 0; k < Table.size(); ++k) {
            order_[next[static_cast<std::size_t>(Table[k].name[0])]++] = k;
        }
    }

    // The first entry named name; nullptr when there is none.
    constexpr const Entry* Find(TextView name) const {
        if (name.empty() || name[0] >= kCharacters) {
            return nullptr;
        }
        for (std::size_t k = start_[name[0]]; k < start_[static_cast<std::size_t>(name[0]) + 1]; ++k) {
            if (SameShortText(Table[order_[k]].name, name)) {
                return &Table[order_[k]];
            }
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kCharacters = 128;
    std::array<std::size_t, kCharacters + 1> start_{};
    std::array<std::size_t, Table.size()> order_{};
};

}  // namespace corvala
