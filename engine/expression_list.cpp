#include "engine/expression_list.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace corvala {

namespace {

// The number of a placeholder as the engine writes it: digits without a leading zero between square
// brackets. Anything else names no stored text.
std::int32_t PlaceholderNumber(TextView placeholder) {
    if (placeholder.size() < 3 || placeholder.front() != u'[' || placeholder.back() != u']' || placeholder[1] == u'0') {
        return 0;
    }
    long long number = 0;
    for (const char16_t c : placeholder.substr(1, placeholder.size() - 2)) {
        if (c < u'0' || c > u'9') {
            return 0;
        }
        number = number * 10 + (c - u'0');
        if (number > std::numeric_limits<std::int32_t>::max()) {
            return 0;
        }
    }
    return static_cast<std::int32_t>(number);
}

// Blocks grow by doubling from a size that holds the brackets of a typical formula, up to a limit, so
// a long session's texts do not sit in one huge block.
constexpr std::size_t kFirstBlock = 256;
constexpr std::size_t kLargestBlock = std::size_t{1} << 16;

}  // namespace

const TextView* ExpressionList::Find(TextView placeholder) const {
    const std::int32_t number = PlaceholderNumber(placeholder);
    const auto entry = std::lower_bound(entries_.begin(), entries_.end(), number,
                                        [](const auto& stored, std::int32_t wanted) { return stored.first < wanted; });
    return entry != entries_.end() && entry->first == number ? &entry->second : nullptr;
}

TextView ExpressionList::at(TextView placeholder) const {
    const TextView* text = Find(placeholder);
    if (text == nullptr) {
        throw std::out_of_range("no expression under this placeholder");
    }
    return *text;
}

TextView ExpressionList::Add(std::int32_t number, TextView text) {
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < text.size()) {
        const std::size_t last = blocks_.empty() ? kFirstBlock / 2 : blocks_.back().capacity();
        Text block;
        block.reserve(std::max(std::min(2 * last, kLargestBlock), text.size()));
        blocks_.push_back(std::move(block));
    }
    Text& block = blocks_.back();
    const std::size_t start = block.size();
    block.append(text);
    entries_.emplace_back(number, TextView(block).substr(start));
    return entries_.back().second;
}

void ExpressionList::clear() {
    entries_.clear();
    if (blocks_.size() > 1) {
        blocks_.erase(blocks_.begin(), blocks_.end() - 1);
    }
    if (!blocks_.empty()) {
        blocks_.back().clear();
    }
}

}  // namespace corvala
