#include "engine/formula_engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/c_number.h"
#include "engine/calendar.h"
#include "engine/formula_analysis.h"
#include "engine/function_library.h"
#include "engine/literals.h"
#include "engine/vocabulary.h"

namespace corvala {

using namespace std::string_view_literals;

namespace {

constexpr auto ClassOneNames = [] {
    std::array<TextView, OneArgFunctions.size() + Conversions.size()> names{};
    const auto next = std::copy(OneArgFunctions.begin(), OneArgFunctions.end(), names.begin());
    std::copy(Conversions.begin(), Conversions.end(), next);
    return names;
}();

const NameIndex& NamesOfClass(int priorityClass) {
    static const std::array<NameIndex, 4> classes = {NameIndex(ClassOneNames), NameIndex(MulDivOperators),
                                                     NameIndex(AddSubOperators), NameIndex(OtherTwoArgFunctions)};
    return classes[static_cast<std::size_t>(priorityClass - 1)];
}

// ScanNames for names of one character each: every occurrence is a hit of its own, and eight
// characters are compared with all names at once.
void ScanSingles(TextView text, const NameIndex& index, std::vector<std::pair<std::size_t, std::size_t>>& hits) {
    const std::array<char16_t, NameIndex::kMostSingles>& singles = *index.singles();
    const auto record = [&hits, &index](std::size_t position, char16_t c) {
        if (hits.empty()) {
            // Room for the names of a typical formula at once, not grown one doubling at a time.
            hits.reserve(32);
        }
        hits.emplace_back(position, index.StartingWith(c).front());
    };
    std::size_t from = 0;
    for (; from + kTextLanes <= text.size(); from += kTextLanes) {
        const TextLanes units = LoadLanes(text.data() + from);
        const TextLanes hit = (units == TextLane(singles[0])) | (units == TextLane(singles[1])) |
                              (units == TextLane(singles[2])) | (units == TextLane(singles[3]));
        ForEachHitLane(hit, [&](std::size_t lane) { record(from + lane, text[from + lane]); });
    }
    for (; from < text.size(); ++from) {
        if (std::find(singles.begin(), singles.end(), text[from]) != singles.end()) {
            record(from, text[from]);
        }
    }
}

// Whether an operand fetched from text stands at position, the place that the single blank beside
// the name leaves for it. The operand is a view of the text, and its end facing the name is no white
// space; when the view begins elsewhere, that end of the place falls on the white space in between.
// So the place holds the operand's characters exactly when the view begins there. An empty operand
// stands anywhere.
bool StandsAt(TextView operand, TextView text, std::size_t position) {
    return operand.empty() || operand.data() == text.data() + position;
}

// What searching each name from the start, continuing after every hit, records into hits: position
// and name index in ascending position; of several names at one position the later one in the table.
// nextStart is scratch space, one place per name of the index.
void ScanNames(TextView text, const NameIndex& index, std::vector<std::pair<std::size_t, std::size_t>>& hits,
               std::span<std::size_t> nextStart) {
    hits.clear();
    if (index.singles()) {
        ScanSingles(text, index, hits);
        return;
    }
    // Most texts that a class scans (a bracket in a deep nesting) hold none of its names.
    bool started = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (std::size_t k : index.StartingWith(text[i])) {
            // The first character is known to match, and the second rules out most other names.
            const TextView name = index.names()[k];
            if (name.size() > text.size() - i || (name.size() > 1 && text[i + 1] != name[1]) ||
                text.compare(i, name.size(), name) != 0) {
                continue;
            }
            if (!started) {
                std::fill(nextStart.begin(), nextStart.end(), 0);
                // Room for the names of a typical formula at once, not grown one doubling at a time.
                hits.reserve(32);
                started = true;
            }
            if (i < nextStart[k]) {
                continue;
            }
            nextStart[k] = i + name.size();
            if (!hits.empty() && hits.back().first == i) {
                hits.back().second = k;
            } else {
                hits.emplace_back(i, k);
            }
        }
    }
}

struct CheckFailure {
    Condition condition;
    Text argument;
};

// Walks the formula once: invalid characters (12), a closing bracket too early (8), unequal counts (7).
// What the check does with a character: one table lookup each, as most characters just pass.
enum class CheckedAs : unsigned char { Invalid, Valid, Opening, Closing };

constexpr auto kCheckedAs = [] {
    static_assert(ValidAscii[u'('] && ValidAscii[u')']);
    std::array<CheckedAs, ValidAscii.size()> checked{};
    for (std::size_t c = 0; c < checked.size(); ++c) {
        if (ValidAscii[c]) {
            checked[c] = c == u'(' ? CheckedAs::Opening : c == u')' ? CheckedAs::Closing : CheckedAs::Valid;
        }
    }
    return checked;
}();

std::optional<CheckFailure> CheckCharactersAndBrackets(TextView text) {
    int opening = 0;
    int closing = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const CheckedAs checked = c < kCheckedAs.size() ? kCheckedAs[c] : CheckedAs::Invalid;
        if (checked == CheckedAs::Valid) {
            continue;
        }
        if (checked == CheckedAs::Opening) {
            ++opening;
        } else if (checked == CheckedAs::Closing) {
            if (++closing > opening) {
                return CheckFailure{Condition::ClosingBracketFirst, u""};
            }
        } else {
            // A character outside the basic plane is reported whole, not as half a surrogate pair.
            const bool pair =
                c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            return CheckFailure{Condition::InvalidCharacter, Text(text.substr(i, pair ? 2 : 1))};
        }
    }
    if (opening != closing) {
        return CheckFailure{Condition::BracketCountsDiffer, u""};
    }
    return std::nullopt;
}

// The formula from begin to end with every bracket from first up to last that no other one of them
// holds replaced by its placeholder, appended to out.
void Compose(TextView formula, std::size_t begin, std::size_t end, std::size_t first, std::size_t last,
             const std::vector<BracketNode>& nodes, Text& out) {
    std::size_t cursor = begin;
    for (std::size_t node = first; node < last; node = nodes[node].past) {
        out.append(formula.substr(cursor, nodes[node].start - cursor));
        out += nodes[node].placeholder;
        cursor = nodes[node].end + 1;
    }
    out.append(formula.substr(cursor, end - cursor));
}

// Brackets of one pass with equal texts all stand for the first one's placeholder, as replacing every
// occurrence of the first text would leave them. texts holds each bracket's text and number in the
// order of evaluation.
void ShareFirstPlaceholders(std::vector<std::pair<TextView, std::size_t>>& texts, std::vector<BracketNode>& nodes) {
    if (texts.size() < 2) {
        return;
    }
    // Equal texts stay in the order of evaluation, which is the order of their numbers.
    std::sort(texts.begin(), texts.end());
    for (std::size_t i = 1; i < texts.size(); ++i) {
        if (texts[i].first == texts[i - 1].first) {
            nodes[texts[i].second].placeholder = nodes[texts[i - 1].second].placeholder;
        }
    }
}

}  // namespace

FormulaEngine::FormulaEngine(EngineHost& host, PlainFormulaPath plainFormulas)
    : host_(host), plainFormulas_(plainFormulas) {
    static_assert(std::max({ClassOneNames.size(), MulDivOperators.size(), AddSubOperators.size(),
                            OtherTwoArgFunctions.size()}) <= kMostNamesOfAClass);
}

FormulaOutcome FormulaEngine::EvaluateFormula(const Text& normalised) {
    TextView text = normalised;
    if (!TrailingOperatorClass(text).empty()) {
        const TextView stripped = TrimRight(text);
        text = stripped.substr(0, stripped.rfind(u' '));
    }
    if (!HoldsOperation(text)) {
        return {};
    }
    StartEvaluation();
    if (const std::optional<CheckFailure> failure = CheckCharactersAndBrackets(text)) {
        host_.AppendToLB2(host_.GeneralMessage(EngineMessage::FormulaProcessingError));
        host_.ReportCondition(failure->condition, failure->argument);
        return {2, false, NoValue};
    }
    linesMayHoldInternalForms_ = MayHoldInternalForms(text);
    ScanBrackets(text);
    const TextView rest = ResolveBrackets();
    host_.ReportCondition(Condition::ClearErrorFlags, u"");

    const std::int32_t before = valueIndex_;
    const TextView leftover = Evaluate(rest);
    if (valueIndex_ != before) {
        RejectGluedValues(leftover);
    } else if (Trim(rest) != TextView(Placeholder(valueIndex_))) {
        // Only a bracket's value, signed or glued to something, or no value at all.
        GiveOwnValue(Trim(rest));
    }
    return {0, true, CurrentValue()};
}

void FormulaEngine::EvaluateExpression(const Text& expression) {
    StartEvaluation();
    linesMayHoldInternalForms_ = MayHoldInternalForms(expression);
    Evaluate(expression);
}

void FormulaEngine::StartEvaluation() {
    loopBudget_.Refill();
    shownResultBits_.reset();
}

TextView FormulaEngine::Evaluate(TextView text) {
    const TextView message = host_.GeneralMessage(EngineMessage::CalculatedSubExpression);
    FindPlaceholders(text, room_.placeholders);
    char16_t* const line = room_.line.Reserve(message.size() + text.size() + 4 + ExpressionsRoom(room_.placeholders) +
                                              ValuesRoom(room_.placeholders));
    char16_t* at = WriteText(message, line);
    at = WriteText(text, at);
    at = WriteText(u"  "sv, at);
    at = WriteExpressions(room_.placeholders, at);
    *at++ = u' ';
    at = WriteValues(room_.placeholders, at);
    *at++ = u' ';
    WriteLine(TextView(line, static_cast<std::size_t>(at - line)));
    const std::int32_t before = valueIndex_;
    if (plainFormulas_ == PlainFormulaPath::Tokens && EvaluatePlainFormula(text)) {
        // Rewriting would leave the last value, in the brackets the text had, or the text itself when
        // it holds no step.
        return valueIndex_ == before ? text : TextView();
    }
    // Classes 1 and 4 consist of names with letters, and a rewrite never brings a name in: plain
    // arithmetic needs only the operator classes.
    const bool named = MayHoldNames(text);
    room_.rewritten.Assign(text);
    for (int priorityClass = 1; priorityClass <= 4; ++priorityClass) {
        if (named || priorityClass == 2 || priorityClass == 3) {
            EvaluateClass(room_.rewritten, priorityClass);
        }
    }
    const TextView left = room_.rewritten.Whole();
    const TextView inner =
        left.size() >= 2 && left.front() == u'(' && left.back() == u')' ? left.substr(1, left.size() - 2) : left;
    return SameShortText(inner, Placeholder(valueIndex_)) ? TextView() : left;
}

// The names are taken in the order of their positions when the class begins; each step then works on
// the first occurrence of its name in the current text, as earlier occurrences are already replaced.
// floor[k] is a position before which the current text holds no occurrence of name k: it spares the
// search from the start of a long text, and a rewrite never creates an occurrence (placeholders hold
// no name), so it stays valid when shifted with the text.
void FormulaEngine::EvaluateClass(GapText& text, int priorityClass) {
    const NameIndex& index = NamesOfClass(priorityClass);
    ScanNames(text.Whole(), index, room_.hits, std::span(nextStart_).first(index.names().size()));
    if (room_.hits.empty()) {
        return;
    }
    const std::span<const TextView> names = index.names();
    const std::span<std::size_t> floor = std::span(floors_).first(names.size());
    // Only the names that occur have a floor to keep: a rewrite shifts those, not the whole class.
    std::fill(floor.begin(), floor.end(), Text::npos);
    std::size_t occurring = 0;
    for (const auto& hit : room_.hits) {
        if (floor[hit.second] == Text::npos) {
            floor[hit.second] = 0;
            occurringNames_[occurring++] = hit.second;
        }
    }
    for (const auto& [position, k] : room_.hits) {
        const std::size_t at = text.Find(names[k], floor[k]);
        if (at == Text::npos) {
            // An earlier rewrite took this occurrence along ("3 + 1E+5"): nothing left to evaluate.
            floor[k] = text.size();
            continue;
        }
        floor[k] = at;
        const std::optional<Rewrite> rewrite =
            priorityClass == 1 ? OneArgStep(text, at, names[k]) : TwoArgStep(text, at, names[k]);
        if (priorityClass > 1) {
            lastPriorityClass_ = priorityClass;
        }
        if (!rewrite) {
            continue;
        }
        for (const std::size_t name : std::span(occurringNames_).first(occurring)) {
            std::size_t& f = floor[name];
            if (f > rewrite->start) {
                f = f >= rewrite->end ? f - (rewrite->end - rewrite->start) + rewrite->length : rewrite->start;
            }
        }
    }
}

// The only place where "operand name" can stand in the text before the end of the name is directly
// before the name's first occurrence, so the rewrite checks that one place instead of the whole head.
std::optional<FormulaEngine::Rewrite> FormulaEngine::OneArgStep(GapText& text, std::size_t at, TextView name) {
    const TextView before = text.Split(at).first;
    const Operand operand = FetchBefore(before);
    OneArgValue(operand, name);
    const Placeholder placeholder(valueIndex_);

    const std::size_t length = operand.text.size() + 1;
    if (at < length || before[at - 1] != u' ' || !StandsAt(operand.text, before, at - length)) {
        return std::nullopt;
    }
    const std::size_t start = at - length;
    const std::size_t end = at + name.size();
    text.Replace(start, end, placeholder);
    return Rewrite{start, end, placeholder.size()};
}

// As for one-argument functions, "left operator right" can only stand around the first occurrence of
// the operator, and only when single blanks separate the three.
std::optional<FormulaEngine::Rewrite> FormulaEngine::TwoArgStep(GapText& text, std::size_t at, TextView name) {
    const auto [before, from] = text.Split(at);
    const TextView after = from.substr(name.size());
    const Operand left = FetchBefore(before);
    const Operand right = FetchAfter(after);
    TwoArgValue(left, name, right);
    const Placeholder placeholder(valueIndex_);

    const std::size_t leftLength = left.text.size() + 1;
    if (at < leftLength || right.text.empty() || 1 + right.text.size() > after.size() || before[at - 1] != u' ' ||
        after[0] != u' ' || !StandsAt(left.text, before, at - leftLength) || !StandsAt(right.text, after, 1)) {
        return std::nullopt;
    }
    const std::size_t start = at - leftLength;
    const std::size_t end = at + name.size() + 1 + right.text.size();
    text.Replace(start, end, placeholder);
    return Rewrite{start, end, placeholder.size()};
}

double FormulaEngine::OneArgValue(const Operand& operand, TextView name) {
    double value = 0.0;
    if (SameShortText(name, u"2ds"sv)) {
        value = static_cast<double>(DaysUntil(ParseDate(operand.text), host_.Today()));
    } else if (SameShortText(name, u"wdy"sv)) {
        value = WeekdayOf(operand.text, host_);
    } else {
        value = EvaluateOneArg(name, operand.value);
    }
    NewValue(value, operand.text, TextView(), name);
    constexpr TextView kEquals = u" = "sv;
    char16_t* const line = NextStepLine(ShownRoom(operand) + 1 + name.size() + kEquals.size() + kMostResultCharacters);
    char16_t* at = WriteShown(operand, line);
    *at++ = u' ';
    at = WriteText(name, at);
    at = WriteText(kEquals, at);
    at = WriteStepResult(value, at);
    WriteLine(TextView(line, static_cast<std::size_t>(at - line)));
    return value;
}

double FormulaEngine::TwoArgValue(const Operand& left, TextView name, const Operand& right) {
    const double value = EvaluateTwoArg(name, left.value, right.value, loopBudget_);
    NewValue(value, left.text, right.text, name);
    constexpr TextView kEquals = u" = "sv;
    char16_t* const line =
        NextStepLine(ShownRoom(left) + 1 + name.size() + 1 + ShownRoom(right) + kEquals.size() + kMostResultCharacters);
    char16_t* at = WriteShown(left, line);
    *at++ = u' ';
    at = WriteText(name, at);
    *at++ = u' ';
    at = WriteShown(right, at);
    at = WriteText(kEquals, at);
    at = WriteStepResult(value, at);
    WriteLine(TextView(line, static_cast<std::size_t>(at - line)));
    return value;
}

Operand FormulaEngine::FetchOperand(TextView text, TextView name, OperandSide side) {
    const std::size_t at = text.find(name);
    if (at == TextView::npos) {
        return {};
    }
    return side == OperandSide::Left ? FetchBefore(text.substr(0, at)) : FetchAfter(text.substr(at + name.size()));
}

// The operand ends at a blank or an opening bracket before it, and at a blank or a closing bracket
// after it. Plain loops: the library's search for any of two characters runs a search per character.
Operand FormulaEngine::FetchBefore(TextView before) {
    const TextView piece = TrimRight(before);
    std::size_t start = piece.size();
    while (start > 0 && piece[start - 1] != u' ' && piece[start - 1] != u'(') {
        --start;
    }
    return ReadOperand(piece.substr(start));
}

Operand FormulaEngine::FetchAfter(TextView after) {
    const TextView piece = TrimLeft(after);
    std::size_t end = 0;
    while (end < piece.size() && piece[end] != u' ' && piece[end] != u')') {
        ++end;
    }
    return ReadOperand(piece.substr(0, end));
}

Operand FormulaEngine::ReadOperand(TextView text) {
    Operand operand;
    operand.text = text;
    if (Contains(text, u'[')) {
        operand.kind = OperandKind::ValueRef;
        const std::optional<double> value = PlaceholderValue(text);
        if (!value) {
            // A number or value glued to another one ("2[1]", "[1][2]") has no value of its own.
            host_.ReportCondition(Condition::UnconvertibleOperand, Text(text));
        }
        operand.known = value.has_value();
        operand.value = value.value_or(NoValue);
        return operand;
    }
    if (const std::optional<double> plain = PlainDecimalValue(text)) {
        operand.value = *plain;
        return operand;
    }
    operand.value = NamedValue(text, host_);
    if (operand.value == NoValue) {
        operand.value = OperandToDouble(text, Reporting::Report, host_);
    }
    return operand;
}

// "[n]" with an existing entry n, after any number of signs "~", each of which negates.
std::optional<double> FormulaEngine::PlaceholderValue(TextView text) const {
    const std::size_t signs = std::min(text.find_first_not_of(u'~'), text.size());
    const std::optional<std::int32_t> number = PlaceholderNumber(text.substr(signs));
    const ValueEntry* entry = number ? room_.values.Find(*number) : nullptr;
    if (entry == nullptr) {
        return std::nullopt;
    }
    return signs % 2 == 0 ? entry->value : -entry->value;
}

// A result form never holds a register token, so a resolved placeholder is shown as its result form.
char16_t* FormulaEngine::WriteShown(const Operand& operand, char16_t* out) const {
    if (operand.kind != OperandKind::ValueRef || !operand.known) {
        return host_.WriteOperandNote(operand.text, WriteText(operand.text, out));
    }
    if (shownResultBits_ == std::bit_cast<std::uint64_t>(operand.value)) {
        return WriteText(shownResult_, out);
    }
    return host_.WriteResult(operand.value, out);
}

std::size_t FormulaEngine::ShownRoom(const Operand& operand) const {
    return operand.kind != OperandKind::ValueRef || !operand.known ? operand.text.size() + kMostNoteCharacters
                                                                   : kMostResultCharacters;
}

char16_t* FormulaEngine::NextStepLine(std::size_t room) {
    stepLine_ = 1 - stepLine_;
    return room_.stepLines[stepLine_].Reserve(room);
}

char16_t* FormulaEngine::WriteStepResult(double value, char16_t* out) {
    char16_t* const end = host_.WriteResult(value, out);
    shownResult_ = TextView(out, static_cast<std::size_t>(end - out));
    shownResultBits_ = std::bit_cast<std::uint64_t>(value);
    return end;
}

// A line is made of the formula's own pieces, placeholders, rendered numbers and catalogue texts,
// joined at blanks, brackets and punctuation. None of the last three holds an internal form, and no
// form, being letters or the sign marker, can straddle such a joint: a formula without internal forms
// writes lines without them.
void FormulaEngine::WriteLine(TextView line) {
    if (linesMayHoldInternalForms_) {
        host_.AppendToLB2(line);
    } else {
        host_.AppendDisplayLineToLB2(line);
    }
}

void FormulaEngine::NewValue(double value, TextView leftText, TextView rightText, TextView opName) {
    valueIndex_ = room_.values.Add(value, leftText, rightText, opName);
}

Text FormulaEngine::ListExpressions(TextView text) const {
    std::vector<ListedPlaceholder> placeholders;
    FindPlaceholders(text, placeholders);
    Text out(ExpressionsRoom(placeholders), u'\0');
    out.resize(static_cast<std::size_t>(WriteExpressions(placeholders, out.data()) - out.data()));
    return out;
}

Text FormulaEngine::ListValues(TextView text) const {
    std::vector<ListedPlaceholder> placeholders;
    FindPlaceholders(text, placeholders);
    Text out(ValuesRoom(placeholders), u'\0');
    out.resize(static_cast<std::size_t>(WriteValues(placeholders, out.data()) - out.data()));
    return out;
}

// Each "[" of a text up to the next "]", or to the end when none follows, in place. The sub-expression
// line lists them twice, so they are found once, eight characters at a time: the library searches
// UTF-16 text for one character one unit at a time.
void FormulaEngine::FindPlaceholders(TextView text, std::vector<ListedPlaceholder>& placeholders) const {
    placeholders.clear();
    for (std::size_t open = FindFirstOf<u'['>(text); open != TextView::npos;) {
        const std::size_t close = FindFirstOf<u']'>(text, open);
        const TextView placeholder = close == TextView::npos ? text.substr(open) : text.substr(open, close - open + 1);
        placeholders.push_back({placeholder, room_.expressions.Find(placeholder)});
        open = close == TextView::npos ? close : FindFirstOf<u'['>(text, close + 1);
    }
}

namespace {

constexpr TextView kExpressionStart = u"Expression "sv;
constexpr TextView kValueStart = u"Value ["sv;
constexpr TextView kListedEquals = u" = "sv;
constexpr TextView kValueEquals = u"] = "sv;
// A listed value has five places.
constexpr int kListedPlaces = 5;

}  // namespace

std::size_t FormulaEngine::ExpressionsRoom(std::span<const ListedPlaceholder> placeholders) {
    std::size_t room = 0;
    for (const auto& [placeholder, expression] : placeholders) {
        room += kExpressionStart.size() + placeholder.size() + kListedEquals.size() +
                (expression != nullptr ? expression->size() : 0) + 1;
    }
    return room;
}

char16_t* FormulaEngine::WriteExpressions(std::span<const ListedPlaceholder> placeholders, char16_t* out) {
    for (const auto& [placeholder, expression] : placeholders) {
        out = WriteText(kExpressionStart, out);
        out = WriteText(placeholder, out);
        out = WriteText(kListedEquals, out);
        if (expression != nullptr) {
            out = WriteText(*expression, out);
        }
        *out++ = u' ';
    }
    return out;
}

std::size_t FormulaEngine::ValuesRoom(std::span<const ListedPlaceholder> placeholders) {
    std::size_t room = 0;
    for (const ListedPlaceholder& listed : placeholders) {
        room += kValueStart.size() + listed.placeholder.size() + kValueEquals.size() + kMostWholeCharacters +
                kListedPlaces + 1;
    }
    return room;
}

char16_t* FormulaEngine::WriteValues(std::span<const ListedPlaceholder> placeholders, char16_t* out) const {
    for (const ListedPlaceholder& listed : placeholders) {
        const TextView placeholder = listed.placeholder;
        const TextView digits = placeholder.substr(1, placeholder.size() - (placeholder.ends_with(u']') ? 2 : 1));
        const ValueEntry* entry = room_.values.Find(LeadingInteger(digits));
        out = WriteText(kValueStart, out);
        out = WriteText(digits, out);
        out = WriteText(kValueEquals, out);
        out = WriteFixed(entry == nullptr ? 0.0 : entry->value, kListedPlaces, out);
        *out++ = u' ';
    }
    return out;
}

int FormulaEngine::ScanBrackets(TextView formula) {
    room_.brackets.clear();
    room_.scanned.assign(formula);
    const TextView scanned = room_.scanned;
    // The brackets still open, by index.
    std::vector<std::size_t>& open = room_.openBrackets;
    open.clear();
    // A bracket's depth is final once it closes (or the text ends); it then raises its parent's.
    const auto settle = [this, &open](std::size_t closed) {
        if (!open.empty()) {
            BracketInfo& parent = room_.brackets[open.back()];
            parent.depth = std::max(parent.depth, room_.brackets[closed].depth + 1);
        }
    };
    int count = 0;
    for (std::size_t i = FindFirstOf<u'(', u')'>(scanned); i != TextView::npos;
         i = FindFirstOf<u'(', u')'>(scanned, i + 1)) {
        if (scanned[i] == u'(') {
            room_.brackets.push_back(BracketInfo{static_cast<int>(i), -1, 1, TextView()});
            open.push_back(static_cast<std::size_t>(count));
            ++count;
        } else if (scanned[i] == u')' && !open.empty()) {
            const std::size_t closed = open.back();
            open.pop_back();
            BracketInfo& info = room_.brackets[closed];
            info.end = static_cast<int>(i);
            info.text =
                scanned.substr(static_cast<std::size_t>(info.start), i - static_cast<std::size_t>(info.start) + 1);
            settle(closed);
        }
    }
    while (!open.empty()) {
        const std::size_t closed = open.back();
        open.pop_back();
        settle(closed);
    }
    return count;
}

// Equivalent to scanning again after every pass: removing all innermost brackets lowers every other
// bracket's depth by one, so pass d evaluates exactly the brackets of depth d, in the order of their
// opening brackets. A bracket's text in its pass is its original text with the brackets inside it
// replaced by their placeholders; equal texts in one pass share the first one's placeholder, as a
// replacement of every occurrence would leave them.
TextView FormulaEngine::ResolveBrackets() {
    std::vector<BracketNode>& nodes = room_.bracketNodes;
    nodes.clear();
    nodes.reserve(room_.brackets.size());
    for (const BracketInfo& info : room_.brackets) {
        nodes.push_back({static_cast<std::size_t>(info.start), static_cast<std::size_t>(info.end), info.depth, 0, {}});
    }
    // From the last bracket back, a bracket's inner brackets are known: the next one and, past each of
    // them, the next that still opens inside it.
    for (std::size_t node = nodes.size(); node-- > 0;) {
        std::size_t next = node + 1;
        while (next < nodes.size() && nodes[next].start < nodes[node].end) {
            next = nodes[next].past;
        }
        nodes[node].past = next;
    }
    std::vector<std::size_t>& order = room_.passOrder;
    order.resize(nodes.size());
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        order[node] = node;
    }
    // By depth, and by number within one depth.
    std::sort(order.begin(), order.end(), [&nodes](std::size_t a, std::size_t b) {
        return nodes[a].depth != nodes[b].depth ? nodes[a].depth < nodes[b].depth : a < b;
    });

    std::vector<std::pair<TextView, std::size_t>>& passTexts = room_.passTexts;
    passTexts.reserve(nodes.size());
    for (std::size_t passStart = 0; passStart < order.size();) {
        const int depth = nodes[order[passStart]].depth;
        passTexts.clear();
        std::size_t passEnd = passStart;
        for (; passEnd < order.size() && nodes[order[passEnd]].depth == depth; ++passEnd) {
            const std::size_t node = order[passEnd];
            BracketNode& bracket = nodes[node];
            Text& current = room_.composed;
            current.clear();
            Compose(room_.scanned, bracket.start, bracket.end + 1, node + 1, bracket.past, nodes, current);
            const std::int32_t before = valueIndex_;
            const TextView leftover = Evaluate(current);
            if (valueIndex_ == before) {
                // A bracket without an operation stands for the value of its content.
                GiveOwnValue(Trim(TextView(current).substr(1, current.size() - 2)));
            } else {
                RejectGluedValues(leftover);
            }
            bracket.placeholder = TextView(Placeholder(valueIndex_));
            // Every bracket makes a new value, so its placeholder's number is larger than any stored.
            passTexts.emplace_back(room_.expressions.Add(valueIndex_, current), node);
        }
        ShareFirstPlaceholders(passTexts, nodes);
        passStart = passEnd;
    }
    room_.composed.clear();
    // Room for the whole formula at once, which a bracket and its placeholder seldom outgrow: a long
    // formula would otherwise be copied at every doubling.
    room_.composed.reserve(room_.scanned.size());
    Compose(room_.scanned, 0, room_.scanned.size(), 0, nodes.size(), nodes, room_.composed);
    return room_.composed;
}

void FormulaEngine::GiveOwnValue(TextView content) {
    Operand own = ReadOperand(content);
    NewValue(own.value, own.text, TextView(), TextView());
}

// What an evaluation leaves besides its result is discarded, except a value glued to a number or to
// another value ("2 sqrt(4)" leaves "[2][1]"): that is reported, and the whole has no value.
void FormulaEngine::RejectGluedValues(TextView leftover) {
    std::size_t start = 0;
    while (start < leftover.size()) {
        const std::size_t end = std::min(
            FindFirstOf<u' ', u'(', u')', u'\t', u'\n', u'\v', u'\f', u'\r'>(leftover, start), leftover.size());
        const TextView word = leftover.substr(start, end - start);
        if (Contains(word, u'[') && !PlaceholderValue(word)) {
            host_.ReportCondition(Condition::UnconvertibleOperand, Text(word));
            NewValue(NoValue, leftover, TextView(), TextView());
            return;
        }
        start = end + 1;
    }
}

void FormulaEngine::Reset() {
    room_.values.clear();
    valueIndex_ = 0;
    room_.expressions.clear();
    room_.brackets.clear();
    room_.scanned.clear();
    lastPriorityClass_ = 1;
}

void FormulaEngine::TakeRoomFrom(FormulaEngine& old) {
    old.EmptyRoom();
    if (room_.values.empty()) {
        room_.swap(old.room_);
    }
}

void FormulaEngine::Room::swap(Room& other) noexcept {
    values.swap(other.values);
    expressions.swap(other.expressions);
    brackets.swap(other.brackets);
    scanned.swap(other.scanned);
    composed.swap(other.composed);
    rewritten.swap(other.rewritten);
    line.swap(other.line);
    hits.swap(other.hits);
    openBrackets.swap(other.openBrackets);
    bracketNodes.swap(other.bracketNodes);
    passOrder.swap(other.passOrder);
    passTexts.swap(other.passTexts);
    tokens.swap(other.tokens);
    placeholders.swap(other.placeholders);
    stepLines[0].swap(other.stepLines[0]);
    stepLines[1].swap(other.stepLines[1]);
}

void FormulaEngine::EmptyRoom() {
    Reset();
    room_.composed.clear();
    room_.hits.clear();
    room_.openBrackets.clear();
    room_.bracketNodes.clear();
    room_.passOrder.clear();
    room_.passTexts.clear();
    room_.tokens.clear();
    room_.placeholders.clear();
}

double FormulaEngine::CurrentValue() const {
    const ValueEntry* entry = room_.values.Find(valueIndex_);
    return entry == nullptr ? 0.0 : entry->value;
}

}  // namespace corvala
