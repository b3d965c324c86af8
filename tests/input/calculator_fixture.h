#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "input/calculator.h"
#include "platform/headless.h"

namespace corvala::testing {

// Control ids of the keypad and commands, as the window numbers them.
enum Id {
    k1 = 1000, k2 = 1002, k3 = 1003, k4 = 1004, k5 = 1005, k6 = 1006, k7 = 1007, k8 = 1008, k9 = 1009, k0 = 1010,
    kPoint = 1011, kOpen = 1012, kClose = 1013, kE = 1014, kClearLB1 = 1015, kSpace = 1019, kEquals = 1020,
    kClearLB2 = 1021, kClear = 1022, kDel = 1023, kBack = 1024, kCopyResult = 1025, kSaveLB2 = 1026,
    kCopyLineLB1 = 1027, kStopLB1 = 1028, kStopLB2 = 1029, kPlus = 1030, kMinus = 1031, kTimes = 1032,
    kDivide = 1033, kPow = 1034, kXor = 1039, kSign = 1045, kSqrt = 1047, kPrecMinus = 1043, kPrecPlus = 1044,
    kLanguage = 1066, kSaveLB1 = 1063, kCopyLineLB2 = 1064, kCopyFormula = 1065, kFormat = 1067, kEnter = 1068,
    kBase = 1070, kSignMinus = 1074, kClearAll = 1085, kSaveAll = 1086, kRca1 = 1097, kSav1 = 1103,
    kRcl1 = 1109, kCopyToInput = 1115, kSizeMinus = 1093, kSizePlus = 1094,
    kFunctions = 1060, kCommands = 1061, kConversions = 1062, kConstants = 1071,
};

// The lines without their "007:  " numbers.
inline std::vector<Text> WithoutNumbers(const LineLog& log) {
    std::vector<Text> texts;
    for (const Text& line : log.lines()) {
        const size_t colon = line.find(u":  ");
        texts.push_back(colon == Text::npos ? line : line.substr(colon + 3));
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
            calculator_.KeyDown(c >= u'a' && c <= u'z' ? c - u'a' + 'A' : c, false);
            platform_.inputField.TypeCharacter(c);
        }
    }
    void PasteAndReturn(const std::u16string& text) {
        calculator_.KeyDown(86, false);
        platform_.inputField.Paste(text);
        calculator_.KeyDown(13, false);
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
