#pragma once

#include "platform/list_box.h"
#include "shell/line_list_model.h"

class QListView;
class QStyledItemDelegate;

namespace corvala {

// LB1, LB2 or the result field: a list view over the core's lines that follows every append. Every row
// is as wide as the horizontal extent, so long lines scroll instead of being cut short, while the
// view still measures one row only, however long the log grows.
class WidgetListBox final : public ListBox {
public:
    explicit WidgetListBox(QListView& view);

    void Attach(const LineLog& lines) { model_.Attach(lines); }

    void LinesAppended(size_t first, size_t count) override;
    void LinesCleared() override { model_.Cleared(); }
    int selectedIndex() const override;
    void SetTopIndex(size_t index) override;
    void SetHorizontalExtent(int pixels) override;
    int extent() const { return extent_; }

private:
    QListView& view_;
    LineListModel model_;
    int extent_ = 0;
    QStyledItemDelegate* delegate_ = nullptr;
};

}  // namespace corvala
