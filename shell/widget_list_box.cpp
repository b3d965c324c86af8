#include "shell/widget_list_box.h"

#include <QItemSelectionModel>
#include <QListView>

namespace corvala {

WidgetListBox::WidgetListBox(QListView& view) : view_(view), model_(&view) {
    view_.setModel(&model_);
    view_.setUniformItemSizes(true);
    view_.setSelectionMode(QAbstractItemView::SingleSelection);
    view_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void WidgetListBox::LinesAppended(size_t first, size_t count) {
    model_.Appended(first, count);
    if (count > 0) {
        SetTopIndex(first + count - 1);
    }
}

int WidgetListBox::selectedIndex() const {
    const QModelIndexList selected = view_.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void WidgetListBox::SetTopIndex(size_t index) {
    view_.scrollTo(model_.index(static_cast<int>(index)), QAbstractItemView::PositionAtTop);
}

// The view knows its content width; the extent only decides whether the scrollbar shows.
void WidgetListBox::SetHorizontalExtent(int pixels) {
    view_.setHorizontalScrollBarPolicy(pixels > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

}  // namespace corvala
