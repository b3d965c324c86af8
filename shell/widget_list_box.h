#pragma once

#include "platform/list_box.h"
#include "shell/line_list_model.h"

class QListView;

namespace corvala {

// LB1, LB2 or the result field: a list view over the core's lines that follows every append.
class WidgetListBox final : public ListBox {
public:
    explicit WidgetListBox(QListView& view);

    void Attach(const LineLog& lines) { model_.Attach(lines); }

    void LinesAppended(size_t first, size_t count) override;
    void LinesCleared() override { model_.Cleared(); }
    int selectedIndex() const override;
    void SetTopIndex(size_t index) override;
    void SetHorizontalExtent(int pixels) override;

private:
    QListView& view_;
    LineListModel model_;
};

}  // namespace corvala
