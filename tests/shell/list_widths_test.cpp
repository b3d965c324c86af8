/*
 * Checks at run time that texts and indicators fit the room the window gives them. One helper
 * opens the popup of each list in kSelectionLists and compares the width of its items with that of
 * its viewport; the first test repeats this after changing language and size through button
 * clicks. The other two shrink the window to half first, then measure the commands popup and the
 * check boxes.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionButton>
#include <QTest>

#include "window_fixture.h"

namespace corvala::testing {
namespace {

constexpr int kLanguage = 1066;
constexpr int kSizeMinus = 1093;
constexpr int kSizePlus = 1094;
constexpr const char* kSelectionLists[] = {"combo_1060", "combo_1061", "combo_1062", "combo_1071"};

class ListWidthsTest : public WindowTest {
protected:
    void ExpectPopupsShowTheirLongestItems(const char* when);
};

// The open popup lays its items out in its viewport: an item wider than that is cut.
void ListWidthsTest::ExpectPopupsShowTheirLongestItems(const char* when) {
    for (const char* name : kSelectionLists) {
        auto* list = Find<QComboBox>(name);
        list->showPopup();
        QAbstractItemView* view = list->view();
        // The widths count only once the popup is on the screen, so its exposure is awaited; a
        // failure here leaves this helper, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window())) << name;
        EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << name << " " << when;
        list->hidePopup();
    }
}

TEST_F(ListWidthsTest, every_open_popup_shows_its_longest_item_whole_in_both_languages_and_sizes) {
    ExpectPopupsShowTheirLongestItems("English");
    Click({kLanguage});
    ExpectPopupsShowTheirLongestItems("German");
    // Three steps of 10 % from 100 % give 130 %.
    Click({kSizePlus, kSizePlus, kSizePlus});
    ExpectPopupsShowTheirLongestItems("German at 130 %");
}

TEST_F(ListWidthsTest, the_commands_popup_keeps_its_285_pixels_where_the_items_need_less) {
    for (int click = 0; click < 5; ++click) {
        Click({kSizeMinus});
    }
    auto* commands = Find<QComboBox>("combo_1061");
    commands->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(commands->view()->window()));
    EXPECT_GE(commands->view()->width(), 285);
    commands->hidePopup();
}

TEST_F(ListWidthsTest, at_fifty_percent_every_check_box_indicator_lies_inside_its_box) {
    for (int click = 0; click < 5; ++click) {
        Click({kSizeMinus});
    }
    // Half of 918 x 579 is 459 x 289.5, cut to 289; asserting it first shows that five clicks did
    // reach 50 %.
    ASSERT_EQ(dialog().size(), QSize(459, 289));
    for (const char* name : {"check_1028", "check_1029", "check_1096"}) {
        auto* box = Find<QCheckBox>(name);
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        EXPECT_TRUE(box->rect().contains(indicator)) << name << ": indicator " << indicator.y() << "+"
                                                     << indicator.height() << " in a box of height " << box->height();
    }
}

}  // namespace
}  // namespace corvala::testing
