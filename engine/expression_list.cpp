/*
 * Keeps bracket texts in blocks and finds them by binary search over views sorted by number, which
 * relies on Add receiving rising numbers.
 */
#include "engine/expression_list.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/placeholder.h"

namespace corvala {

// The result points into entries_, so a later Add may invalidate the pointer, though not the view
// it points to.
const TextView* ExpressionList::Find(TextView placeholder) const {
    // Only the form the engine writes names a text, and it writes no leading zero: "[012]" names none.
    const std::optional<std::int32_t> number = PlaceholderNumber(placeholder);
    if (!number || placeholder[1] == u'0') {
        return nullptr;
    }
    const auto entry = std::lower_bound(entries_.begin(), entries_.end(), *number,
                                        [](const auto& stored, std::int32_t wanted) { return stored.first < wanted; });
    // With 3 and 7 stored, "[5]" stops at 7, and the comparison turns that into nullptr.
    return entry != entries_.end() && entry->first == *number ? &entry->second : nullptr;
}

TextView ExpressionList::at(TextView placeholder) const {
    const TextView* text = Find(placeholder);
    if (text == nullptr) {
        throw std::out_of_range("no expression under this placeholder");
    }
    return *text;
}

TextView ExpressionList::Add(std::int32_t number, TextView text) {
    entries_.emplace_back(number, texts_.Add(text));
    return entries_.back().second;
}

void ExpressionList::clear() {
    // The entries are views into texts_, so both are emptied together.
    entries_.clear();
    texts_.KeepOneEmpty();
}

}  // namespace corvala
