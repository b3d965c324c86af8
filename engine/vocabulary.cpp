#include "engine/vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace corvala {

namespace {

struct ValidCharSet {
    Text chars;

    ValidCharSet() {
        ForEachValidPiece([this](TextView piece) { chars.append(piece); });
    }
};

const ValidCharSet& TheValidCharSet() {
    static const ValidCharSet set;
    return set;
}

}  // namespace

NameIndex::NameIndex(std::span<const TextView> names) : names_(names) {
    for (std::size_t k = 0; k < names_.size(); ++k) {
        byFirstChar_[names_[k][0]].push_back(k);
    }
    if (!names_.empty() && names_.size() <= kMostSingles &&
        std::all_of(names_.begin(), names_.end(), [](TextView name) { return name.size() == 1; })) {
        singles_.emplace();
        singles_->fill(names_[0][0]);
        std::transform(names_.begin(), names_.end(), singles_->begin(), [](TextView name) { return name[0]; });
    }
}

const Text& ValidChars() { return TheValidCharSet().chars; }

int PriorityClass(TextView name) {
    if (IsMemberOf<OneArgFunctions>(name) || IsMemberOf<Conversions>(name)) {
        return 1;
    }
    if (IsMemberOf<MulDivOperators>(name)) {
        return 2;
    }
    if (IsMemberOf<AddSubOperators>(name)) {
        return 3;
    }
    if (IsMemberOf<OtherTwoArgFunctions>(name)) {
        return 4;
    }
    return 0;
}

Text ToInternalForms(TextView text) {
    // One pass, as every read of the input field passes here: no display form overlaps another (none
    // ends in a letter that one begins with) and no internal form can complete one next to it, so
    // replacing each where it stands equals replacing the names one after the other.
    static constexpr std::array<bool, 128> firstLetters = [] {
        std::array<bool, 128> letters{};
        for (TextView name : AliasDisplayNames) {
            letters[name[0]] = true;
        }
        return letters;
    }();
    Text out;
    out.reserve(text.size());
    std::size_t copied = 0;
    const char16_t* const data = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (data[i] >= firstLetters.size() || !firstLetters[data[i]]) {
            continue;
        }
        const TextView rest = text.substr(i);
        const auto alias = std::find_if(AliasDisplayNames.begin(), AliasDisplayNames.end(),
                                        [rest](TextView name) { return rest.starts_with(name); });
        if (alias == AliasDisplayNames.end()) {
            continue;
        }
        out.append(text.substr(copied, i - copied));
        out.append(AliasInternalNames[static_cast<std::size_t>(alias - AliasDisplayNames.begin())]);
        copied = i + alias->size();
        i = copied - 1;
    }
    out.append(text.substr(copied));
    return out;
}

namespace {

// The sign marker, which the display forms write as a minus.
constexpr char16_t kSignMarker = u'~';

// Where a replacement by a display form may start: the sign marker and the first letters of the
// internal forms.
constexpr TextView kDisplayFormStarts = u"~aiEx";
static_assert(kDisplayFormStarts[0] == kSignMarker);
static_assert(std::all_of(AliasInternalNames.begin(), AliasInternalNames.end(),
                          [](TextView name) { return kDisplayFormStarts.find(name[0]) != TextView::npos; }));

// A display form is exactly as long as its internal form: an LB2 line keeps its length when it is
// written in display forms, so the log reserves its room before writing it.
static_assert([] {
    for (std::size_t k = 0; k < AliasInternalNames.size(); ++k) {
        if (AliasInternalNames[k].size() != AliasDisplayNames[k].size()) {
            return false;
        }
    }
    return true;
}());

// The lanes that hold one of the characters that start a display form, and the lanes where the first
// two letters of an internal form stand, next holding the characters after units. Folded over the
// tables at compile time, so every optimisation level compares constants.
template <std::size_t... K>
TextLanes DisplayFormStartLanes(TextLanes units, std::index_sequence<K...>) {
    return ((units == TextLane(kDisplayFormStarts[K])) | ...);
}
template <std::size_t... K>
TextLanes InternalFormLanes(TextLanes units, TextLanes next, std::index_sequence<K...>) {
    return (((units == TextLane(AliasInternalNames[K][0])) & (next == TextLane(AliasInternalNames[K][1]))) | ...);
}

// The first of the eight positions at at where a display form replaces what stands, kTextLanes when
// there is none; at + kTextLanes must still be readable.
std::size_t FirstDisplayFormLane(const char16_t* at) {
    const TextLanes units = LoadLanes(at);
    if (!AnyLane(DisplayFormStartLanes(units, std::make_index_sequence<kDisplayFormStarts.size()>()))) {
        return kTextLanes;
    }
    const TextLanes next = LoadLanes(at + 1);
    return FirstHitLane((units == TextLane(kSignMarker)) |
                        InternalFormLanes(units, next, std::make_index_sequence<AliasInternalNames.size()>()));
}

// The first position at or after from where a display form replaces what stands; the text's size
// when there is none. Eight positions are compared at once: with the first letters, and where one
// stands, each together with the character after it, so the letters of the log's own words
// ("Expression", "Value") do not stop the search. The last positions are compared the same way in a
// copy padded with zeros, which start no form and end every pair.
std::size_t NextDisplayFormStart(TextView text, std::size_t from) {
    for (; from + kTextLanes < text.size(); from += kTextLanes) {
        const std::size_t lane = FirstDisplayFormLane(text.data() + from);
        if (lane < kTextLanes) {
            return from + lane;
        }
    }
    std::array<char16_t, 2 * kTextLanes> padded{};
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(), padded.begin());
    return std::min(from + FirstDisplayFormLane(padded.data()), text.size());
}

}  // namespace

void AppendDisplayForms(TextView text, Text& out) {
    // One pass over the text, as every LB2 line passes here: no internal name overlaps another or
    // arises next to a display form, so replacing each where it stands equals replacing the names
    // one after the other.
    std::size_t copied = 0;
    for (std::size_t i = NextDisplayFormStart(text, 0); i < text.size(); i = NextDisplayFormStart(text, i)) {
        TextView display = u"-";
        std::size_t length = 1;
        if (text[i] != kSignMarker) {
            const auto alias = std::find_if(AliasInternalNames.begin(), AliasInternalNames.end(),
                                            [rest = text.substr(i)](TextView name) { return rest.starts_with(name); });
            if (alias == AliasInternalNames.end()) {
                ++i;
                continue;
            }
            const auto k = static_cast<std::size_t>(alias - AliasInternalNames.begin());
            display = AliasDisplayNames[k];
            length = alias->size();
        }
        out.append(text.substr(copied, i - copied));
        out.append(display);
        copied = i + length;
        i = copied;
    }
    out.append(text.substr(copied));
}

Text ToDisplayForms(TextView text) {
    Text out;
    out.reserve(text.size());
    AppendDisplayForms(text, out);
    return out;
}

}  // namespace corvala
