#include "results/line_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace corvala {
namespace {

TEST(LineLog, numbers_lines_from_001_with_a_colon_and_two_blanks) {
    LineLog log;
    log.AppendNumbered(u"first");
    log.AppendNumbered(u"second");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.line(0).ToText(), u"001:  first");
    EXPECT_EQ(log.LastLine().ToText(), u"002:  second");
}

TEST(LineLog, numbers_grow_past_999_without_truncation) {
    LineLog log;
    for (int i = 0; i < 1001; ++i) {
        log.AppendNumbered(u"x");
    }
    EXPECT_EQ(log.line(998).ToText(), u"999:  x");
    EXPECT_EQ(log.line(999).ToText(), u"1000:  x");
    EXPECT_EQ(log.LastLine().ToText(), u"1001:  x");
}

// A long session keeps every line, so the log may hold little more than their text, whatever the width
// of their numbers: a separator line with a six-digit number once kept twice its length.
TEST(LineLog, storage_stays_close_to_the_text_of_the_lines_at_any_width_of_their_number) {
    LineLog log;
    const Text separator(500, u'-');
    size_t characters = 0;
    for (int n = 1; n <= 100001; ++n) {
        if (n == 1 || n % 1000 == 0 || n == 100001) {
            log.AppendNumbered(separator, [](TextView text, char16_t* out) { text.copy(out, text.size()); });
        } else {
            log.AppendNumbered(u"x");
        }
        characters += log.LastLine().size();
    }
    EXPECT_EQ(log.size(), 100001u);
    EXPECT_EQ(log.line(99999).ToText(), u"100000:  " + separator);
    EXPECT_LE(log.reservedCharacters(), characters + characters / 16 + 16384);
}

// Views handed out earlier stay valid while later lines fill new blocks, and a line longer than a
// block is kept whole.
TEST(LineLog, earlier_lines_survive_new_blocks_and_long_lines) {
    LineLog log;
    const Text longLine(40000, u'7');
    std::vector<LogLine> seen;
    for (int n = 0; n < 3000; ++n) {
        log.AppendNumbered(n == 1500 ? TextView(longLine) : TextView(u"a line of some length"));
        seen.push_back(log.LastLine());
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        ASSERT_EQ(seen[i].narrowCharacters(), log.line(i).narrowCharacters()) << i;
        ASSERT_EQ(log.line(i).ToText(), PadNumber(static_cast<long long>(i) + 1, 3) + u":  " +
                                            (i == 1500 ? longLine : Text(u"a line of some length")))
            << i;
    }
}

// A short log keeps its lines as written. Once it is long, lines of characters below 256 take a byte
// each, any other line two; all read back as written, in the order written, however the two kinds
// alternate and whatever writes them.
TEST(LineLog, lines_read_back_as_written_whether_a_byte_holds_each_character_or_not) {
    LineLog log;
    const Text latin = u"Zähler ß = 5 ÿ";
    const Text wide = u"x ≥ 2 π";
    const Text longWide = Text(20000, u'-') + u"€" + Text(100, u'-');
    const auto copy = [](TextView text, char16_t* out) { text.copy(out, text.size()); };
    log.AppendNumbered(latin);
    log.AppendNumbered(Text(LineLog::kWideCharacters, u'='));
    log.AppendNumbered(latin);
    log.AppendNumbered(wide);
    log.AppendNumbered(latin, copy);
    log.AppendNumbered(wide, copy);
    log.AppendNumbered(longWide, copy);
    log.AppendNumbered(u"plain");
    log.AddLine(u" 2,5", u"00");
    log.AddLine(u"Ω");
    EXPECT_FALSE(log.line(0).narrow());
    const std::vector<Text> expected = {u"003:  " + latin,    u"004:  " + wide, u"005:  " + latin, u"006:  " + wide,
                                        u"007:  " + longWide, u"008:  plain",   u" 2,500",         u"Ω"};
    ASSERT_EQ(log.size(), expected.size() + 2);
    EXPECT_EQ(log.line(0).ToText(), u"001:  " + latin);
    for (size_t i = 0; i < expected.size(); ++i) {
        const LogLine line = log.line(i + 2);
        EXPECT_EQ(line.ToText(), expected[i]) << i;
        EXPECT_EQ(line.narrow(),
                  std::all_of(expected[i].begin(), expected[i].end(), [](char16_t c) { return c < 256; }))
            << i;
    }
    EXPECT_TRUE(log.line(2).Contains(u"ß = 5"));
    EXPECT_FALSE(log.line(2).Contains(u"ß = 6"));
    EXPECT_TRUE(log.line(3).Contains(u"≥ 2"));
    // An emptied log is short again.
    log.Clear();
    log.AppendNumbered(latin);
    EXPECT_FALSE(log.line(0).narrow());
}

TEST(LineLog, muted_log_drops_lines_without_advancing_the_number) {
    LineLog log;
    log.AppendNumbered(u"kept");
    log.SetEnabled(false);
    log.AppendNumbered(u"lost");
    log.SetEnabled(true);
    log.AppendNumbered(u"kept again");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.LastLine().ToText(), u"002:  kept again");
}

TEST(LineLog, clearing_restarts_the_numbering_at_001) {
    LineLog log;
    for (int i = 0; i < 1000; ++i) {
        log.AppendNumbered(u"a");
    }
    log.Clear();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(log.LastLine().ToText(), u"");
    log.AppendNumbered(u"c");
    EXPECT_EQ(log.LastLine().ToText(), u"001:  c");
    EXPECT_EQ(log.size(), 1u);
}

// A restarted calculator's logs take over the room of the old ones: they start empty at 001 all
// the same, and a log that already holds lines keeps them and its own room.
TEST(LineLog, room_handed_on_carries_no_line_and_no_number) {
    LineLog old;
    for (int i = 0; i < 500; ++i) {
        old.AppendNumbered(u"a line of some length");
    }
    LineLog fresh;
    fresh.TakeRoomFrom(old);
    EXPECT_TRUE(old.empty());
    EXPECT_TRUE(fresh.empty());
    EXPECT_GT(fresh.reservedCharacters(), 0u);
    fresh.AppendNumbered(u"first");
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh.line(0).ToText(), u"001:  first");

    LineLog busy;
    busy.AppendNumbered(u"kept");
    busy.TakeRoomFrom(fresh);
    ASSERT_EQ(busy.size(), 1u);
    EXPECT_EQ(busy.line(0).ToText(), u"001:  kept");
    EXPECT_TRUE(fresh.empty());
}

TEST(LineLog, unnumbered_lines_are_kept_as_given) {
    LineLog log;
    log.AddLine(u" 2.500");
    EXPECT_EQ(log.LastLine().ToText(), u" 2.500");
    EXPECT_EQ(log.lineNumber(), 0);
}

class RecordingObserver : public LineLog::Observer {
public:
    void LinesAppended(size_t first, size_t count) override { appended.emplace_back(first, count); }
    void LinesCleared() override { ++clears; }

    std::vector<std::pair<size_t, size_t>> appended;
    int clears = 0;
};

TEST(LineLog, tells_its_observer_what_changed_but_not_what_was_muted) {
    LineLog log;
    RecordingObserver observer;
    log.SetObserver(&observer);
    log.AppendNumbered(u"a");
    log.SetEnabled(false);
    log.AppendNumbered(u"muted");
    log.SetEnabled(true);
    log.AppendNumbered(u"b");
    log.Clear();
    EXPECT_EQ(observer.appended, (std::vector<std::pair<size_t, size_t>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(observer.clears, 1);
}

}  // namespace
}  // namespace corvala
