/*
 * Checks the places of all controls in the window, buttons and others together: each id occurs
 * once, each rectangle lies inside the window, and no two overlap. AllPlaces joins the two tables
 * into one list, so a control added to either is covered at once.
 */
#include <gtest/gtest.h>

#include <set>

#include "controls/button_table.h"
#include "controls/control_layout.h"
#include "input/scale_steps.h"

namespace corvala {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: a right edge at
    // 10 and a left edge at 10 give false.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Place {
    int controlId;
    Rect rect;
};

std::vector<Place> AllPlaces() {
    std::vector<Place> places;
    for (const ButtonSpec& button : ButtonTable) {
        places.push_back({button.controlId, button.place});
    }
    for (const ControlSpec& control : OtherControls) {
        places.push_back({control.controlId, control.place});
    }
    return places;
}

TEST(ControlLayout, every_control_has_one_place) {
    std::set<int> ids;
    for (const Place& place : AllPlaces()) {
        EXPECT_TRUE(ids.insert(place.controlId).second) << place.controlId;
        EXPECT_EQ(PlaceOf(place.controlId), place.rect) << place.controlId;
    }
    EXPECT_EQ(ids.size(), kButtonCount + kOtherControlCount);
}

TEST(ControlLayout, controls_lie_inside_the_window_and_never_overlap) {
    const std::vector<Place> places = AllPlaces();
    for (size_t i = 0; i < places.size(); ++i) {
        const Rect& r = places[i].rect;
        EXPECT_GT(r.width(), 0) << places[i].controlId;
        EXPECT_GT(r.height(), 0) << places[i].controlId;
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, kOriginalWindowSize.width) << places[i].controlId;
        EXPECT_LE(r.bottom, kOriginalWindowSize.height) << places[i].controlId;
        // Starting at i + 1 tests each pair once and never a control against itself.
        for (size_t j = i + 1; j < places.size(); ++j) {
            EXPECT_FALSE(Overlap(r, places[j].rect)) << places[i].controlId << " " << places[j].controlId;
        }
    }
}

TEST(ControlLayout, the_selection_lists_share_one_row_across_the_window) {
    const int top = PlaceOf(1060)->top;
    // Multiplying first matters in whole numbers: 119274 / 332 gives 359, while 206 / 332 would
    // give 0. Tops from 357 to 361 pass.
    EXPECT_NEAR(top, 579 * 206 / 332, 2);
    for (int id : {1062, 1071, 1061}) {
        EXPECT_EQ(PlaceOf(id)->top, top);
    }
    // From left to right the order is 1060, 1062, 1071, 1061, with a gap between neighbours.
    EXPECT_LT(PlaceOf(1060)->right, PlaceOf(1062)->left);
    EXPECT_LT(PlaceOf(1062)->right, PlaceOf(1071)->left);
    EXPECT_LT(PlaceOf(1071)->right, PlaceOf(1061)->left);
    EXPECT_LT(PlaceOf(1001)->right, PlaceOf(1017)->left);
    EXPECT_GT(PlaceOf(1001)->top, top);
}

}  // namespace
}  // namespace corvala
