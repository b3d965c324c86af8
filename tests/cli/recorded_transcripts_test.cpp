#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.h"

namespace corvala::testing {
namespace {

struct RecordedFormula {
    std::uint64_t digest = 0;
    std::string formula;
};

// Each line of the file: the 64-bit FNV-1a digest of everything `--eval - --log` printed for the
// formula, in hexadecimal, a blank, and the formula as it was typed.
std::vector<RecordedFormula> ReadRecorded(const std::string& path) {
    std::ifstream file(path);
    std::vector<RecordedFormula> recorded;
    std::string line;
    while (std::getline(file, line)) {
        recorded.push_back({std::stoull(line.substr(0, 16), nullptr, 16), line.substr(17)});
    }
    return recorded;
}

std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t digest = 0xcbf29ce484222325;
    for (const char byte : bytes) {
        digest = (digest ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return digest;
}

// What the batch printed per formula: its LB1 and LB2 lines up to and including the result line.
std::vector<std::string> SplitPerFormula(const std::string& out) {
    std::vector<std::string> printed(1);
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        printed.back() += line + '\n';
        if (!line.starts_with("LB1 ") && !line.starts_with("LB2 ")) {
            printed.emplace_back();
        }
    }
    printed.pop_back();
    return printed;
}

// The formulas cover every function, conversion, operator, named value, sign, glued operand and
// bracket nesting up to three deep, unbalanced brackets and trailing operators, plain arithmetic and
// two long chains. Their transcripts were recorded before the engine was reworked for speed; every
// log line and result must stay as it was, byte for byte.
TEST(RecordedTranscripts, every_formula_still_prints_what_was_recorded) {
    const std::vector<RecordedFormula> recorded = ReadRecorded(CORVALA_RECORDED "/formula_transcripts.txt");
    ASSERT_GT(recorded.size(), 500u);
    std::string input;
    for (const RecordedFormula& entry : recorded) {
        input += entry.formula + '\n';
    }
    const ProcessResult run = RunProcess(CORVALA_BINARY, {"--eval", "-", "--log", "--today", "2026-12-16"}, input);
    const std::vector<std::string> printed = SplitPerFormula(run.out);
    ASSERT_EQ(printed.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(Fnv1a(printed[i]), recorded[i].digest)
            << "formula " << i + 1 << ": " << recorded[i].formula << "\nnow prints:\n"
            << printed[i];
    }
}

}  // namespace
}  // namespace corvala::testing
