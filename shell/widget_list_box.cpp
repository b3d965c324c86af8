/*
 * Gathers appended log lines and shows them in a Qt list view in one go. LinesAppended only widens
 * a pending range and starts a zero-interval timer; when the event loop next runs, ShowAppended
 * announces the range to the model and scrolls to its last line. SetTopIndex flushes the range
 * first, so that the row it scrolls to exists in the model.
 */
#include "shell/widget_list_box.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <algorithm>

namespace corvala {

namespace {

class ExtentDelegate final : public QStyledItemDelegate {
public:
    ExtentDelegate(const WidgetListBox& box, QListView& view) : QStyledItemDelegate(&view), box_(box), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize text = QStyledItemDelegate::sizeHint(option, index);
        return {RowWidth(), text.height()};
    }

protected:
    // A row shows no more characters than it is wide in pixels, as no glyph is narrower than a pixel.
    // Laying out the rest of a log line of a hundred thousand characters at every paint stalled the
    // window for a second.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.size() > RowWidth()) {
            option->text.truncate(RowWidth());
        }
    }

private:
    int RowWidth() const { return std::max(box_.extent(), view_.viewport()->width()); }

    const WidgetListBox& box_;
    QListView& view_;
};

}  // namespace

WidgetListBox::WidgetListBox(QListView& view) : view_(view), model_(&view) {
    view_.setModel(&model_);
    view_.setUniformItemSizes(true);
    view_.setSelectionMode(QAbstractItemView::SingleSelection);
    view_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_.setTextElideMode(Qt::ElideNone);
    delegate_ = new ExtentDelegate(*this, view_);
    view_.setItemDelegate(delegate_);
    showAppended_.setSingleShot(true);
    showAppended_.setInterval(0);
    // With the view as context, Qt drops the connection when the view is destroyed.
    QObject::connect(&showAppended_, &QTimer::timeout, &view_, [this] { ShowAppended(); });
}

void WidgetListBox::LinesAppended(size_t first, size_t count) {
    if (count == 0) {
        return;
    }
    if (pendingCount_ == 0) {
        pendingFirst_ = first;
        showAppended_.start();
    }
    // The range runs from the first pending line to the newest: 10 pending, then first 12 and
    // count 3, gives 5, rows 10 to 14. Appends must therefore arrive in ascending order without
    // gaps.
    pendingCount_ = first + count - pendingFirst_;
}

void WidgetListBox::LinesCleared() {
    // The pending range names lines that no longer exist, so it must not be announced later.
    showAppended_.stop();
    pendingCount_ = 0;
    model_.Cleared();
}

void WidgetListBox::ShowAppended() {
    if (pendingCount_ == 0) {
        return;
    }
    model_.Appended(pendingFirst_, pendingCount_);
    const size_t last = pendingFirst_ + pendingCount_ - 1;
    // Zeroed before SetTopIndex, which calls ShowAppended again and would otherwise announce the
    // same lines without end.
    pendingCount_ = 0;
    SetTopIndex(last);
}

int WidgetListBox::selectedIndex() const {
    const QModelIndexList selected = view_.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void WidgetListBox::SetTopIndex(size_t index) {
    ShowAppended();
    view_.scrollTo(model_.index(static_cast<int>(index)), QAbstractItemView::PositionAtTop);
}

void WidgetListBox::SetHorizontalExtent(int pixels) {
    extent_ = pixels;
    view_.setHorizontalScrollBarPolicy(pixels > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The extent feeds the delegate's size hint, which the view does not ask for again by itself.
    view_.doItemsLayout();
}

}  // namespace corvala
