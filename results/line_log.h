#pragma once

#include "engine/block_list.h"
#include "engine/text.h"
#include "engine/text_blocks.h"
#include "results/log_line.h"

namespace corvala {

// The lines of one list box (LB1, LB2 or the result field). The log owns the lines; a view on the
// platform side is told what changed and reads them from here, so no line is ever stored twice.
//
// The lines stand back to back in large blocks that never move, so a long session costs the text of
// its lines and one view each, not an allocation per line; a view of a line stays valid until Clear.
// Once a log is long, a line whose characters are all below 256, as the calculator's own texts are,
// takes a byte for each: a long session's logs take half the memory. A short log keeps its lines as
// written, as narrowing costs a pass over every character, which the logs of a batch, emptied after
// every formula, would pay for nothing. The views stand in a block list: a long session never copies
// them, as a growing array would copy a million of them in one keystroke.
class LineLog {
public:
    class Observer {
    public:
        virtual void LinesAppended(size_t first, size_t count) = 0;
        virtual void LinesCleared() = 0;

    protected:
        ~Observer() = default;
    };

    void SetObserver(Observer* observer) { observer_ = observer; }

    // Adds the text, or the two texts one after the other, as one line, unnumbered (the result field).
    void AddLine(TextView first, TextView second = TextView());
    // Writes text into a line at out, exactly as many characters as the text has: the line is
    // written straight into room reserved for it.
    using Writer = void (*)(TextView text, char16_t* out);

    // Numbers the text "007:  text" and adds it, unless the log is muted; write, when given, puts
    // the text into the line in place of a plain copy.
    void AppendNumbered(TextView text, Writer write = nullptr);
    // Drops every line; the last block stays for the lines to come.
    void Clear();

    // Takes the storage of a log that is about to be dropped, which is left without lines and without
    // telling its observer: a calculator that starts again hands its logs' storage to its new ones,
    // which then need no allocation for lines that fit. A log that holds lines keeps its own storage.
    void TakeRoomFrom(LineLog& old);

    // The characters a log keeps as written, a few hundred lines, before it narrows the lines to come.
    static constexpr size_t kWideCharacters = 16384;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    int lineNumber() const { return lineNumber_; }

    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    LogLine line(size_t index) const { return lines_[index]; }
    // Empty when the log holds no line.
    LogLine LastLine() const { return lines_.empty() ? LogLine() : lines_.back(); }

    // Characters the blocks have room for, used or not.
    size_t reservedCharacters() const { return narrowBlocks_.reservedCharacters() + wideBlocks_.reservedCharacters(); }

private:
    // The start of a line before the first one is counted: at least three digits and the end of the
    // number.
    static constexpr TextView kNoLineNumber = u"000:  ";
    static constexpr TextView kNumberEnd = u":  ";
    static_assert(kNoLineNumber.ends_with(kNumberEnd));

    bool Narrowing() const { return wideCharacters_ >= kWideCharacters; }
    // Keeps the two texts as one line, a byte a character when the log narrows and every one fits:
    // narrowed straight from the texts, so a long line never takes wide room it gives back.
    void KeepPieces(TextView first, TextView second);
    // Keeps the line, written at line in the wide blocks, a byte a character when the log narrows and
    // every one fits.
    void KeepWideLine(char16_t* line, size_t length);
    // Lists a line written into the blocks and tells the observer.
    void KeepLine(LogLine line);

    NarrowTextBlocks narrowBlocks_;
    // The lines of a short log and those with a character of 256 or more, and the room a line is
    // written into before it is known whether it fits a byte a character.
    TextBlocks wideBlocks_;
    // Characters of the lines kept in the wide blocks since the log was last emptied.
    size_t wideCharacters_ = 0;
    // 4 KiB a block: the first one holds the lines of dozens of formulas.
    BlockList<LogLine, 256> lines_;
    bool enabled_ = true;
    int lineNumber_ = 0;
    // lineNumber_ as the lines begin with it, counted up in place.
    Text numberText_{kNoLineNumber};
    Observer* observer_ = nullptr;
};

}  // namespace corvala
