#include "results/line_log.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace corvala {
namespace {

TEST(LineLog, numbers_lines_from_001_with_a_colon_and_two_blanks) {
    LineLog log;
    log.AppendNumbered(u"first");
    log.AppendNumbered(u"second");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.line(0), u"001:  first");
    EXPECT_EQ(log.LastLine(), u"002:  second");
}

TEST(LineLog, numbers_grow_past_999_without_truncation) {
    LineLog log;
    for (int i = 0; i < 1001; ++i) {
        log.AppendNumbered(u"x");
    }
    EXPECT_EQ(log.line(998), u"999:  x");
    EXPECT_EQ(log.line(999), u"1000:  x");
    EXPECT_EQ(log.LastLine(), u"1001:  x");
}

// A long session keeps every line, so none may hold room for more than it needs, whatever the width
// of its number: a separator line with a six-digit number once kept twice its length.
TEST(LineLog, lines_keep_no_spare_room_at_any_width_of_their_number) {
    LineLog log;
    const Text separator(500, u'-');
    for (int n = 1; n <= 100001; ++n) {
        if (n == 1 || n == 1000 || n == 10000 || n == 100000 || n == 100001) {
            log.AppendNumbered(separator, [](TextView text, Text& line) { line += text; });
            const Text& line = log.line(log.size() - 1);
            EXPECT_EQ(line.capacity(), line.size()) << n;
        } else {
            log.AppendNumbered(u"x");
        }
    }
}

TEST(LineLog, muted_log_drops_lines_without_advancing_the_number) {
    LineLog log;
    log.AppendNumbered(u"kept");
    log.SetEnabled(false);
    log.AppendNumbered(u"lost");
    log.SetEnabled(true);
    log.AppendNumbered(u"kept again");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.LastLine(), u"002:  kept again");
}

TEST(LineLog, clearing_restarts_the_numbering_at_001) {
    LineLog log;
    log.AppendNumbered(u"a");
    log.AppendNumbered(u"b");
    log.Clear();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(log.LastLine(), u"");
    log.AppendNumbered(u"c");
    EXPECT_EQ(log.LastLine(), u"001:  c");
}

TEST(LineLog, unnumbered_lines_are_kept_as_given) {
    LineLog log;
    log.AddLine(u" 2.500");
    EXPECT_EQ(log.LastLine(), u" 2.500");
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
