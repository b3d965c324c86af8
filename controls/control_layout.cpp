/*
 * Holds the fixed rectangles of the controls that are not coloured buttons and finds where a
 * control sits from its id. PlaceOf asks the button table first and then walks OtherControls, so a
 * caller need not know which of the two holds an id.
 */
#include "controls/control_layout.h"

#include "controls/control_ids.h"

namespace corvala {

using namespace control;

// The size comes from kOtherControlCount, so a new record needs that count raised as well; a count
// above the number of records would leave blank ones with control id 0. Tooltip rows share one
// numbering with the buttons' rows, so each must be a number no button uses.
const std::array<ControlSpec, kOtherControlCount> OtherControls{{
    {kInputCaption, {6, 6, 76, 48}, std::nullopt},
    {kResultCaption, {6, 54, 76, 96}, std::nullopt},
    // The selection lists stand where the dialog template put them (x 5, 153, 302, 450 and y 206 of
    // 601 x 332 units, 145 units wide), their captions just above.
    {kFunctionsCaption, {8, 337, 229, 355}, std::nullopt},
    {kConversionsCaption, {234, 337, 455, 355}, std::nullopt},
    {kConstantsCaption, {461, 337, 682, 355}, std::nullopt},
    {kCommandsCaption, {687, 337, 908, 355}, std::nullopt},
    {kLed, {712, 54, 742, 96}, std::nullopt},
    {kLB1, {6, 389, 456, 549}, std::nullopt},
    {kLB2, {462, 389, 912, 549}, std::nullopt},
    {kResultField, {80, 54, 706, 96}, std::nullopt},
    {kFunctions, {8, 358, 229, 383}, std::nullopt},
    {kCommands, {687, 358, 908, 383}, std::nullopt},
    {kConversions, {234, 358, 455, 383}, std::nullopt},
    {kConstants, {461, 358, 682, 383}, std::nullopt},
    {kStopEntriesLB1,
     {6, 553, 156, 573},
     TooltipTexts{85, u"Stops entries into listbox 1", u"Stoppt Einträge in die Listbox 1"}},
    {kStopEntriesLB2,
     {462, 553, 612, 573},
     TooltipTexts{86, u"Stops entries into listbox 2", u"Stoppt Einträge in die Listbox 2"}},
    {kTopLayer,
     {812, 553, 912, 573},
     TooltipTexts{71,
                  u"Sets the Calculator windows as the topmost layer in the Windows Z-order, i.e. it will "
                  u"never be covered by other windows",
                  u""}},
    {kInputField, {80, 6, 742, 48}, std::nullopt},
}};

std::optional<Rect> PlaceOf(int controlId) {
    // Returning here gives a button precedence, should an id ever stand in both tables.
    if (const ButtonSpec* button = FindButton(controlId)) {
        return button->place;
    }
    for (const ControlSpec& control : OtherControls) {
        if (control.controlId == controlId) {
            return control.place;
        }
    }
    return std::nullopt;
}

}  // namespace corvala
