// The export writer and a reader of what it wrote. Arbitrary UTF-16 (the input's bytes taken in
// pairs, so lone surrogates, NULs and bare CRs occur) is written with WriteUnicodeTextFile, and the
// same text is pasted into a calculator whose LB1 and LB2 are then exported by their buttons. Each
// file must read back, byte for byte, as a byte order mark and the text with every line end as CR LF.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/session.h"
#include "controls/control_ids.h"
#include "fuzz/scratch_folder.h"
#include "results/exports.h"

namespace {

using corvala::Text;
using corvala::fuzz::Require;

// What the file must hold once decoded: every line feed that has no carriage return before it gets one.
Text WithCrLf(const Text& content) {
    Text out;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] == u'\n' && (i == 0 || content[i - 1] != u'\r')) {
            out.push_back(u'\r');
        }
        out.push_back(content[i]);
    }
    return out;
}

// The reader: a byte order mark, then little-endian UTF-16 code units.
Text ReadUnicodeTextFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    Require(bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE', "an export starts with FF FE");
    Require(bytes.size() % 2 == 0, "an export holds whole UTF-16 code units");
    Text text;
    for (std::size_t i = 2; i < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
}

// "LB1 ..." or "LB2 ..." lines of the transcript, without that prefix, each followed by a line end;
// the last one, the notice written after the export, is left out.
Text ListContent(const std::vector<Text>& transcript, char16_t list) {
    std::vector<Text> lines;
    for (const Text& line : transcript) {
        if (line.size() >= 4 && line[2] == list) {
            lines.push_back(line.substr(4));
        }
    }
    Require(!lines.empty(), "an export leaves its notice in its list");
    lines.pop_back();
    Text content;
    for (const Text& line : lines) {
        content += line + u'\n';
    }
    return content;
}

// The export that the calculator opened last, as it asks the desktop to open every export.
std::filesystem::path LastOpened(corvala::cli::Session& session, std::size_t before) {
    const auto& requests = session.platform().desktop.requests();
    Require(requests.size() == before + 1, "an export is opened once it is written");
    return requests.back().path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Text text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    }
    if (text.size() > static_cast<std::size_t>(corvala::InputField::kMaxUserLength)) {
        return 0;
    }

    const std::filesystem::path plain = corvala::fuzz::ScratchFolder() / "plain.txt";
    Require(corvala::WriteUnicodeTextFile(plain, text) == 0, "the text can be written");
    Require(ReadUnicodeTextFile(plain) == WithCrLf(text), "written text reads back");

    corvala::cli::Options options;
    options.today = corvala::CivilDate{2026, 12, 16, 3};
    options.baseFolder = corvala::fuzz::ScratchFolder();
    corvala::cli::Session session(options);
    session.Paste(text);
    session.PressReturn();

    session.calculator().Click(corvala::control::kSaveLB1);
    const std::filesystem::path lb1 = LastOpened(session, 0);
    Require(ReadUnicodeTextFile(lb1) == WithCrLf(ListContent(session.transcript(), u'1')),
            "the LB1 export holds every line of LB1");

    session.calculator().Click(corvala::control::kSaveLB2);
    const std::filesystem::path lb2 = LastOpened(session, 1);
    const Text formula = session.platform().inputField.text();
    const Text block = formula.empty() ? Text() : u"Formula, which was input by the User: \n" + formula + u"\n\n";
    Require(ReadUnicodeTextFile(lb2) == WithCrLf(block + ListContent(session.transcript(), u'2')),
            "the LB2 export holds the formula and every line of LB2");
    return 0;
}
