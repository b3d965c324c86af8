#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "controls/control_ids.h"
#include "input/calculator.h"
#include "platform/headless.h"

namespace corvala::testing {

using namespace control;

// Every line of the log, in order.
inline std::vector<Text> Lines(const LineLog& log) {
    std::vector<Text> lines;
    for (size_t i = 0; i < log.size(); ++i) {
        lines.push_back(log.line(i).ToText());
    }
    return lines;
}

// The lines without their "007:  " numbers.
inline std::vector<Text> WithoutNumbers(const LineLog& log) {
    std::vector<Text> texts;
    for (const Text& line : Lines(log)) {
        const size_t colon = line.find(u":  ");
        texts.emplace_back(colon == TextView::npos ? line : line.substr(colon + 3));
    }
    return texts;
}

// A fresh calculator on the headless platform, started as the window would start it, on a fixed day
// (Wednesday 16 December 2026).
class CalculatorTest : public ::testing::Test {
protected:
    explicit CalculatorTest(CalculatorOptions options = {})
        : clock_(LocalTime{CivilDate{2026, 12, 16, 3}, 10, 30, 0}),
          platform_(clock_),
          calculator_(platform_.platform(), options) {
        calculator_.Start();
    }

    void Press(std::initializer_list<int> ids) {
        for (int id : ids) {
            calculator_.Click(id);
        }
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            calculator_.Tick();
        }
    }
    // What the keyboard does: the key-down first, then the character at the caret.
    void Type(const std::u16string& text) {
        for (char16_t c : text) {
            calculator_.KeyDown(c >= u'a' && c <= u'z' ? c - u'a' + 'A' : c, Shift::Released);
            platform_.inputField.TypeCharacter(c);
        }
    }
    void PasteAndReturn(const std::u16string& text) {
        calculator_.KeyDown(86, Shift::Released);
        platform_.inputField.Paste(text);
        calculator_.KeyDown(13, Shift::Released);
    }

    Text input() const { return platform_.inputField.text(); }
    // The result field's text without its leading blank; empty when it holds no line.
    Text result() const { return calculator_.ResultText(); }
    std::vector<Text> lb1() const { return WithoutNumbers(calculator_.lb1Lines()); }
    std::vector<Text> lb2() const { return WithoutNumbers(calculator_.lb2Lines()); }
    // LB2 without the separator lines between calculations.
    std::vector<Text> steps() const {
        std::vector<Text> out;
        for (const Text& line : lb2()) {
            if (line.find(u"-----") != 0) {
                out.push_back(line);
            }
        }
        return out;
    }
    ParseMode mode() const { return calculator_.parseMode(); }

    FixedClock clock_;
    HeadlessPlatform platform_;
    Calculator calculator_;
};

}  // namespace corvala::testing
