#pragma once

#include "engine/text.h"

namespace corvala {

// One of the conversions between display and internal name forms, applied to a text that mostly
// differs from the one converted before at its end (typing, the keypad appending a token). Only the
// part from the last character that no name contains up to the end is converted again: a name cannot
// reach across such a character, so the conversion of the text is the conversion of the part before it
// followed by the conversion of the rest.
class NameFormConversion {
public:
    // Writes the converted text onto the end of its second argument. A conversion keeps the text's
    // length, so the conversion of the part before a split is as long as that part.
    using Conversion = void (*)(TextView, Text&);

    explicit NameFormConversion(Conversion conversion) : conversion_(conversion) {}

    const Text& Convert(TextView text);
    // For a new conversion: keeps the storage of the one it replaces (see storage_handover.h).
    void TakeStorageFrom(NameFormConversion& old);

private:
    Conversion conversion_;
    bool valid_ = false;
    Text from_;
    Text to_;
};

}  // namespace corvala
