#pragma once

#include <QTimer>

#include "platform/list_box.h"
#include "shell/line_list_model.h"

class QListView;
class QStyledItemDelegate;

namespace corvala {

// LB1, LB2 or the result field: a list view over the core's lines that follows every append. Every row
// is as wide as the horizontal extent, so long lines scroll instead of being cut short, while the
// view still measures one row only, however long the log grows. The lines that one event appends
// reach the view together once the event is handled: announcing and scrolling to each of thousands
// of lines (one formula can log that many) lays the view out again each time and froze the window
// for seconds.
class WidgetListBox final : public ListBox {
public:
    explicit WidgetListBox(QListView& view);

    void Attach(const LineLog& lines) { model_.Attach(lines); }

    void LinesAppended(size_t first, size_t count) override;
    void LinesCleared() override;
    int selectedIndex() const override;
    void SetTopIndex(size_t index) override;
    void SetHorizontalExtent(int pixels) override;
    int extent() const { return extent_; }

private:
    // Shows the lines appended since the last time and scrolls to the last of them.
    void ShowAppended();

    QListView& view_;
    LineListModel model_;
    QTimer showAppended_;
    size_t pendingFirst_ = 0;
    size_t pendingCount_ = 0;
    int extent_ = 0;
    QStyledItemDelegate* delegate_ = nullptr;
};

}  // namespace corvala
