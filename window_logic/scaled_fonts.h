#pragma once

// Which of the three font families, at which height, each control shows for a window scale.
namespace corvala {

enum class FontFamily {
    Normal,  // "Segoe UI", weight 400, heights 1..50
    Heavy,   // "Segoe UI", weight 900, heights 1..50
    Black,   // "Segoe UI Black", heights 5, 10, ... 100
};

struct FontPick {
    FontFamily family = FontFamily::Normal;
    int height = 13;  // cell height in pixels
    friend constexpr bool operator==(const FontPick&, const FontPick&) = default;
};

// The smaller of the two client-size ratios, so text never outgrows its control.
double FontScale(double clientWidth, double clientHeight, double firstClientWidth, double firstClientHeight);

// LB1, LB2, the selection lists, the check boxes and the caption labels.
FontPick ListFont(double scale);
// The input field and the result field.
FontPick FieldFont(double scale);
// A coloured button by its number 1..98.
FontPick ButtonFont(int buttonNumber, double scale);
// "font+"/"font-" steps 3..7 give the input field heights 15..35.
FontPick InputFontOfStep(int step);

// The families are specified by cell height (ascent plus descent); a pixel size is the em height,
// three quarters of the cell in "Segoe UI".
int PixelSizeOfHeight(int cellHeight);

}  // namespace corvala
