#include "engine/text.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace corvala {
namespace {

// What replacing every occurrence means, written with the library's own search: left to right, each
// search going on after the replacement, so overlapping occurrences are replaced once.
Text ReplacedWithLibrarySearch(Text text, TextView from, TextView to) {
    for (size_t pos = text.find(from); pos != Text::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

// UTF-8 written one code point at a time, the plain way: a pair is one code point, a surrogate without
// its partner becomes U+FFFD.
std::string Utf8OneCodePointAtATime(TextView text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        const bool high = cp >= 0xD800 && cp <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00u);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

TEST(Text, replace_all_equals_the_library_search_on_runs_of_blanks_and_overlaps) {
    const std::vector<std::pair<Text, Text>> replacements = {{u"  ", u" "},   {u"aa", u"a"}, {u"aba", u"X"},
                                                             {u" a", u""},    {u"a", u"aa"}, {u"b", u"~ "},
                                                             {u"ab ", u"ba"}, {u"ab", u"ba"}};
    std::mt19937 random(13);
    std::uniform_int_distribution<int> letter(0, 3);
    for (int n = 0; n < 3000; ++n) {
        Text text;
        for (int k = n % 24; k > 0; --k) {
            text.push_back(u" ab~"[letter(random)]);
        }
        for (const auto& [from, to] : replacements) {
            Text replaced = text;
            ReplaceAll(replaced, from, to);
            ASSERT_EQ(replaced, ReplacedWithLibrarySearch(text, from, to))
                << ToUtf8(text) << " / " << ToUtf8(from) << " -> " << ToUtf8(to);
        }
    }
}

TEST(Text, replace_all_equals_the_library_search_in_long_texts_with_few_occurrences) {
    const std::vector<std::pair<Text, Text>> replacements = {{u"  ", u" "}, {u"ab", u"X"}, {u"a b", u""}};
    std::mt19937 random(17);
    std::uniform_int_distribution<int> letter(0, 9);
    for (int n = 0; n < 500; ++n) {
        Text text;
        for (int k = n; k > 0; --k) {
            // Mostly "1 + " with now and then a letter or a second blank.
            const int pick = letter(random);
            text += pick == 0 ? u"a" : pick == 1 ? u" " : pick == 2 ? u"b" : u"1 + ";
        }
        for (const auto& [from, to] : replacements) {
            Text replaced = text;
            ReplaceAll(replaced, from, to);
            ASSERT_EQ(replaced, ReplacedWithLibrarySearch(text, from, to)) << n << " / " << ToUtf8(from);
        }
    }
}

// Eight characters are compared at once: texts of up to 40 characters put the sought ones at every
// place within those eight and in the rest after the last whole eight.
TEST(Text, find_first_of_equals_the_library_search_from_every_position) {
    std::mt19937 random(9);
    const std::u16string alphabet = u"~aiEx-+0 1(";
    for (int n = 0; n < 2000; ++n) {
        Text text;
        for (int k = n % 40; k > 0; --k) {
            text += alphabet[random() % alphabet.size()];
        }
        const TextView view = text;
        for (std::size_t from = 0; from <= text.size() + 1; ++from) {
            ASSERT_EQ((FindFirstOf<u'~', u'a', u'i', u'E', u'x'>(text, from)), view.find_first_of(u"~aiEx", from))
                << ToUtf8(text) << " " << from;
            ASSERT_EQ(FindFirstOf<u'-'>(text, from), view.find_first_of(u"-", from)) << ToUtf8(text) << " " << from;
            ASSERT_EQ((FindFirstOf<u'+', u'('>(text, from)), view.find_first_of(u"+(", from))
                << ToUtf8(text) << " " << from;
            ASSERT_EQ(FindFirstOf<u'z'>(text, from), view.find_first_of(u"z", from)) << ToUtf8(text) << " " << from;
        }
    }
}

// Every character, ASCII or not, must be tested as the library's search of the set's text tests it;
// a character whose low bits name a member must not pass for one.
TEST(Text, ascii_set_holds_exactly_the_characters_of_its_text) {
    static constexpr TextView kChars = u"~-1234567890.,Ebhx _";
    static constexpr AsciiSet kSet{kChars};
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const auto unit = static_cast<char16_t>(c);
        ASSERT_EQ(kSet.Holds(unit), kChars.find(unit) != TextView::npos) << static_cast<unsigned>(c);
    }
    EXPECT_TRUE(ConsistsOf(u"", kSet));
    EXPECT_TRUE(ConsistsOf(u"~12.5 E-3", kSet));
    EXPECT_FALSE(ConsistsOf(u"1 + 2", kSet));
    EXPECT_FALSE(ConsistsOf(u"1\u0131", kSet));
}

TEST(Text, utf8_of_chosen_texts_around_the_ascii_blocks) {
    const Text sixteen(16, u'-');
    const std::vector<std::pair<Text, std::string>> cases = {
        {u"", ""},
        {u"LB2 001:  1 + 1 = 2", "LB2 001:  1 + 1 = 2"},
        {u"Schaltfl\u00e4che \u00fcber", std::string("Schaltfl\xc3\xa4") + "che \xc3\xbc" + "ber"},
        {u"\u007f\u0080\u07ff\u0800\uffff", "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf"},
        {u"\U0001F600", "\xf0\x9f\x98\x80"},
        {u"\U0010FFFF", "\xf4\x8f\xbf\xbf"},
        // Lone surrogates, a pair in the wrong order, a high surrogate at the very end.
        {Text(u"a") + char16_t(0xDC00) + u"b", std::string("a\xef\xbf\xbd") + "b"},
        {Text(1, char16_t(0xDE00)) + char16_t(0xD83D), "\xef\xbf\xbd\xef\xbf\xbd"},
        {Text(u"1 +") + char16_t(0xD800), "1 +\xef\xbf\xbd"},
        // A block of ASCII exactly, one more, a non-ASCII unit last in a block, a pair across two blocks.
        {sixteen, std::string(16, '-')},
        {sixteen + u"x", std::string(16, '-') + "x"},
        {Text(15, u'-') + u"\u00e4" + sixteen, std::string(15, '-') + "\xc3\xa4" + std::string(16, '-')},
        {Text(15, u'-') + u"\U0001F600" + sixteen, std::string(15, '-') + "\xf0\x9f\x98\x80" + std::string(16, '-')},
        {Text(15, u'-') + char16_t(0xD800) + sixteen, std::string(15, '-') + "\xef\xbf\xbd" + std::string(16, '-')},
    };
    for (const auto& [text, utf8] : cases) {
        EXPECT_EQ(ToUtf8(text), utf8) << Utf8OneCodePointAtATime(text);
        std::string appended = "LB1 ";
        AppendAsUtf8(text, appended);
        EXPECT_EQ(appended, "LB1 " + utf8) << Utf8OneCodePointAtATime(text);
    }
}

TEST(Text, utf8_equals_one_code_point_at_a_time_on_random_texts) {
    // Long ASCII runs as in the logs, with now and then an umlaut, a character of three bytes, a pair, or
    // a surrogate on its own.
    const std::vector<Text> pieces = {u"-",
                                      u" ",
                                      u"1 + 23 = 24",
                                      u"\u00e4",
                                      u"\u00df",
                                      u"\u20ac",
                                      u"\uFFFD",
                                      u"\U0001F600",
                                      u"\U00010000",
                                      Text(1, char16_t(0xD800)),
                                      Text(1, char16_t(0xDBFF)),
                                      Text(1, char16_t(0xDC00)),
                                      Text(1, char16_t(0xDFFF))};
    std::mt19937 random(29);
    std::uniform_int_distribution<int> asciiRun(0, 70);
    std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> runs(0, 6);
    for (int n = 0; n < 5000; ++n) {
        Text text;
        for (int k = runs(random); k > 0; --k) {
            text.append(static_cast<size_t>(asciiRun(random)), static_cast<char16_t>(u'!' + k));
            text += pieces[piece(random)];
        }
        const std::string expected = Utf8OneCodePointAtATime(text);
        ASSERT_EQ(ToUtf8(text), expected) << n;
        std::string appended = expected;
        AppendAsUtf8(text, appended);
        ASSERT_EQ(appended, expected + expected) << n;
        // Lone surrogates came out as U+FFFD, which reads back as itself.
        ASSERT_EQ(ToUtf8(FromUtf8(expected)), expected) << n;
    }
}

// Input lines are read as UTF-8: ASCII runs are widened in one go, and every byte that starts no valid
// sequence becomes U+FFFD without taking the ASCII after it along.
TEST(Text, utf8_input_with_invalid_bytes_between_ascii_runs) {
    const std::vector<std::pair<std::string, Text>> cases = {
        {"", u""},
        {"12 + 34 * (5 - 6)", u"12 + 34 * (5 - 6)"},
        {"ab\xff cd", u"ab\uFFFD cd"},
        {"1 + \xc3", u"1 + \uFFFD"},
        {"\xc0\xaf"
         "2",
         u"\uFFFD\uFFFD2"},
        {"\xed\xa0\x80x", u"\uFFFD\uFFFD\uFFFDx"},
        {"Gr\xc3\xb6\xc3\x9f"
         "e 7",
         u"Gr\u00f6\u00dfe 7"},
        {std::string(40, '7') + "\xe2\x82\xac" + std::string(9, '8'), Text(40, u'7') + u"\u20ac" + Text(9, u'8')},
    };
    for (const auto& [utf8, text] : cases) {
        EXPECT_EQ(FromUtf8(utf8), text) << utf8;
    }
}

TEST(Text, pad_number_fills_zeros_after_the_sign_up_to_the_width) {
    const std::vector<std::tuple<long long, int, Text>> cases = {
        {0, 3, u"000"},
        {7, 3, u"007"},
        {42, 3, u"042"},
        {999, 3, u"999"},
        {1000, 3, u"1000"},
        {-5, 3, u"-05"},
        {-123, 3, u"-123"},
        {12, 0, u"12"},
        {-9223372036854775807LL - 1, 3, u"-9223372036854775808"},
        // Wider than the digits ever are.
        {5, 60, Text(59, u'0') + u"5"},
        {-5, 60, u"-" + Text(58, u'0') + u"5"},
        {-12, 48, u"-" + Text(45, u'0') + u"12"}};
    for (const auto& [n, width, padded] : cases) {
        EXPECT_EQ(PadNumber(n, width), padded) << n << " " << width;
    }
}

// Digits are written two at a time, and a written integer counts its digits first: every count of
// digits, odd and even, either side of each power of ten, and the largest magnitudes.
TEST(Text, integers_without_width_equal_the_library_for_every_count_of_digits) {
    std::vector<long long> values = {0, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    for (long long power = 10; power <= 1000000000000000000LL; power *= 10) {
        values.insert(values.end(), {power - 1, power, power + 1, -power});
        if (power > std::numeric_limits<long long>::max() / 10) {
            break;
        }
    }
    std::mt19937_64 random(53);
    for (int n = 0; n < 20000; ++n) {
        const auto value = static_cast<long long>(random() >> (random() % 64));
        values.push_back(n % 2 == 0 ? value : -value);
    }
    for (const long long value : values) {
        ASSERT_EQ(ToUtf8(PadNumber(value, 0)), std::to_string(value)) << value;
        std::array<char16_t, 20> written;
        const char16_t* const end = WriteInteger(value, written.data());
        ASSERT_EQ(ToUtf8(TextView(written.data(), static_cast<std::size_t>(end - written.data()))),
                  std::to_string(value))
            << value;
    }
}

}  // namespace
}  // namespace corvala
