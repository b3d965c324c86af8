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

namespace {

// The sign marker, which the display forms write as a minus.
constexpr char16_t kSignMarker = u'~';

// What LB2 lines and field writes replace, paired by index with what replaces it.
template <std::size_t N>
constexpr std::array<TextView, N + 1> WithSign(const std::array<TextView, N>& names, TextView sign) {
    std::array<TextView, N + 1> forms{};
    std::copy(names.begin(), names.end(), forms.begin());
    forms[N] = sign;
    return forms;
}
constexpr auto kInternalForms = WithSign(AliasInternalNames, TextView(&kSignMarker, 1));
constexpr auto kDisplayForms = WithSign(AliasDisplayNames, u"-");

// A display form is exactly as long as its internal form: an LB2 line keeps its length when it is
// written in display forms, so the log reserves its room before writing it.
static_assert([] {
    for (std::size_t k = 0; k < kInternalForms.size(); ++k) {
        if (kInternalForms[k].size() != kDisplayForms[k].size()) {
            return false;
        }
    }
    return true;
}());

// The lanes where form K of Forms may start: its first character, and for a longer form the second
// one in next, which holds the characters after units.
template <const auto& Forms, std::size_t K>
TextLanes FormStartLanes(TextLanes units, TextLanes next) {
    if constexpr (Forms[K].size() == 1) {
        return units == TextLane(Forms[K][0]);
    } else {
        return (units == TextLane(Forms[K][0])) & (next == TextLane(Forms[K][1]));
    }
}

// The first of the eight positions at at where one of Forms may start, kTextLanes when there is none;
// at + kTextLanes must still be readable. The first characters alone rule out most blocks, so the log's
// own words ("Expression", "Value") do not stop the search. Folded over the table at compile time, so
// every optimisation level compares constants.
template <const auto& Forms, std::size_t... K>
std::size_t FirstFormLane(const char16_t* at, std::index_sequence<K...>) {
    const TextLanes units = LoadLanes(at);
    if (!AnyLane(((units == TextLane(Forms[K][0])) | ...))) {
        return kTextLanes;
    }
    const TextLanes next = LoadLanes(at + 1);
    return FirstHitLane((FormStartLanes<Forms, K>(units, next) | ...));
}

// The first position at or after from where one of Forms may start; the text's size when there is
// none. The last positions are compared the same way in a copy padded with zeros, which start no
// form and end every pair.
template <const auto& Forms>
std::size_t NextFormStart(TextView text, std::size_t from) {
    constexpr auto kForms = std::make_index_sequence<Forms.size()>();
    for (; from + kTextLanes < text.size(); from += kTextLanes) {
        const std::size_t lane = FirstFormLane<Forms>(text.data() + from, kForms);
        if (lane < kTextLanes) {
            return from + lane;
        }
    }
    std::array<char16_t, 2 * kTextLanes> padded{};
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(), padded.begin());
    return std::min(from + FirstFormLane<Forms>(padded.data(), kForms), text.size());
}

// Text handed piece by piece to put, with each of From where it stands replaced by the form of To at
// its index. One pass is enough, as every field read and LB2 line passes here: no form overlaps
// another (none ends in a letter that one begins with) or arises next to a replacement, so replacing
// each where it stands equals replacing the forms one after the other.
template <const auto& From, const auto& To, typename Put>
void ReplaceForms(TextView text, Put put) {
    std::size_t copied = 0;
    for (std::size_t i = NextFormStart<From>(text, 0); i < text.size(); i = NextFormStart<From>(text, i)) {
        const auto form = std::find_if(From.begin(), From.end(),
                                       [rest = text.substr(i)](TextView name) { return rest.starts_with(name); });
        if (form == From.end()) {
            ++i;
            continue;
        }
        put(text.substr(copied, i - copied));
        put(To[static_cast<std::size_t>(form - From.begin())]);
        copied = i + form->size();
        i = copied;
    }
    put(text.substr(copied));
}

template <const auto& From, const auto& To>
void AppendReplacingForms(TextView text, Text& out) {
    ReplaceForms<From, To>(text, [&out](TextView piece) { out.append(piece); });
}

}  // namespace

void AppendInternalForms(TextView text, Text& out) {
    AppendReplacingForms<AliasDisplayNames, AliasInternalNames>(text, out);
}

Text ToInternalForms(TextView text) {
    Text out;
    out.reserve(text.size());
    AppendInternalForms(text, out);
    return out;
}

void AppendDisplayForms(TextView text, Text& out) { AppendReplacingForms<kInternalForms, kDisplayForms>(text, out); }

void WriteDisplayForms(TextView text, char16_t* out) {
    ReplaceForms<kInternalForms, kDisplayForms>(text, [&out](TextView piece) { out += piece.copy(out, piece.size()); });
}

bool MayHoldInternalForms(TextView text) { return NextFormStart<kInternalForms>(text, 0) < text.size(); }

Text ToDisplayForms(TextView text) {
    Text out;
    out.reserve(text.size());
    AppendDisplayForms(text, out);
    return out;
}

}  // namespace corvala
