#pragma once

#include "input/core_parts.h"

namespace corvala {

// The buttons that edit the input field or copy it: back, del, clear, Fmt and the two copy buttons.
class EditingCommands {
public:
    explicit EditingCommands(CoreParts& parts) : p_(parts) {}

    void Back() { RemoveCharacter(u"'back'", true); }
    void Del() { RemoveCharacter(u"'del'", false); }
    void Clear();
    void Format();
    void CopyFormula();
    void CopyResult();
    // font+ and font-: the input field's font size step, 3 to 7.
    void ChangeFontSize(bool larger);
    // "bar": forces a horizontal scrollbar on the result field, or lets the length decide again.
    void ToggleScrollbar();

private:
    void RemoveCharacter(TextView logName, bool last);

    CoreParts& p_;
};

}  // namespace corvala
