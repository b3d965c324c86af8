#pragma once

// Pixel rectangles and points of the window, in the edge convention of the layout table: right and
// bottom are the coordinates just past the control, so width = right - left.
namespace corvala {

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    // Edges count as inside, so the cursor on a button's border still finds the button.
    constexpr bool Contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace corvala
