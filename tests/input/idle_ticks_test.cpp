#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "calculator_fixture.h"

// A window whose timer slept hands the core the ticks that passed at once. Everything the ticks drive
// must come out as if each had been handled: the random numbers, which share their generator with
// the button colours, and a deferred bracket.
namespace corvala::testing {
namespace {

constexpr std::uint32_t kSeed = 20261216;
constexpr int kRandom64Bits = 20;
constexpr int kRandom16Bits = 18;

CalculatorOptions Seeded() {
    CalculatorOptions options;
    options.randomSeed = kSeed;
    return options;
}

// One calculator as the window drives it: ticks one by one, or a run of them at once.
class Driven {
public:
    Driven() { calculator_.Start(); }

    void Pass(std::uint64_t ticks, bool atOnce) {
        if (atOnce) {
            calculator_.IdleTicks(ticks);
            return;
        }
        for (std::uint64_t i = 0; i < ticks; ++i) {
            calculator_.Tick();
        }
    }
    void Act(int action) {
        if (action < 0) {
            calculator_.Choose(kFunctions, -action);
        } else {
            calculator_.Click(action);
        }
    }
    // What the user sees: the input field and the faces of the command buttons.
    std::vector<Text> Seen() const {
        std::vector<Text> seen{platform_.inputField.text()};
        for (int number = 63; number <= 79; ++number) {
            const Rgb face = platform_.surface.face(number).value_or(Rgb{});
            seen.push_back(
                FromAscii(std::to_string(face.r) + "," + std::to_string(face.g) + "," + std::to_string(face.b)));
        }
        return seen;
    }

private:
    FixedClock clock_{LocalTime{CivilDate{2026, 12, 16, 3}, 10, 30, 0}};
    HeadlessPlatform platform_{clock_};
    Calculator calculator_{platform_.platform(), Seeded()};
};

struct IdleRun {
    const char* name;
    std::vector<std::uint64_t> gaps;  // ticks before each of the actions below
};

void PrintTo(const IdleRun& run, std::ostream* out) { *out << run.name; }

class IdleTicksTest : public ::testing::TestWithParam<IdleRun> {};

// The actions: 64-bit numbers, "Clear All" (new colours), a 16-bit number, "clear"; a negative
// number is a Functions list row.
TEST_P(IdleTicksTest, give_the_random_numbers_and_colours_of_ticks_handled_one_by_one) {
    Driven oneByOne;
    Driven atOnce;
    oneByOne.Pass(1, false);
    atOnce.Pass(1, false);
    const std::vector<int> actions = {-kRandom64Bits, kClearAll, -kRandom16Bits, -kRandom64Bits, kClear};
    for (size_t i = 0; i < actions.size(); ++i) {
        oneByOne.Pass(GetParam().gaps[i], false);
        atOnce.Pass(GetParam().gaps[i], true);
        oneByOne.Act(actions[i]);
        atOnce.Act(actions[i]);
        EXPECT_EQ(atOnce.Seen(), oneByOne.Seen()) << "after action " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Gaps, IdleTicksTest,
                         ::testing::Values(IdleRun{"none", {0, 0, 0, 0, 0}}, IdleRun{"a_few", {1, 3, 0, 7, 2}},
                                           IdleRun{"around_the_pool_size", {255, 256, 257, 511, 513}},
                                           IdleRun{"long", {100000, 3, 250000, 1, 99999}}),
                         [](const ::testing::TestParamInfo<IdleRun>& run) { return std::string(run.param.name); });

TEST_F(CalculatorTest, idle_ticks_still_run_a_deferred_bracket_on_its_tick) {
    Ticks(1);
    Press({kOpenBracket});
    calculator_.IdleTicks(9);
    EXPECT_EQ(input(), u"");
    calculator_.IdleTicks(1);
    EXPECT_EQ(input(), u" (");
    EXPECT_FALSE(calculator_.TickPending());
}

// A bracket click leaves a tick pending: a long run of ticks handed over at once runs the bracket on its
// tick and only counts the rest, with the pool in step.
TEST(IdleTicks, a_pending_bracket_within_a_long_run_acts_on_its_tick_and_the_pool_stays_in_step) {
    Driven oneByOne;
    Driven atOnce;
    for (Driven* calculator : {&oneByOne, &atOnce}) {
        calculator->Pass(1, false);
        calculator->Act(kCloseBracket);
    }
    oneByOne.Pass(5000, false);
    atOnce.Pass(5000, true);
    oneByOne.Act(-kRandom64Bits);
    atOnce.Act(-kRandom64Bits);
    EXPECT_EQ(atOnce.Seen(), oneByOne.Seen());
    EXPECT_EQ(atOnce.Seen()[0].substr(0, 2), u") ");
}

}  // namespace
}  // namespace corvala::testing
