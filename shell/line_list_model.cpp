/*
 * Serves a LineLog to a Qt view, fetching a line's text only when the view asks for it. The row
 * count moves only between Qt's begin and end calls, so view and model agree. The log given to
 * Attach is not owned and must stay alive while the model reads it.
 */
#include "shell/line_list_model.h"

#include "shell/qt_text.h"

namespace corvala {

void LineListModel::Attach(const LineLog& lines) {
    beginResetModel();
    lines_ = &lines;
    rows_ = static_cast<int>(lines.size());
    endResetModel();
}

void LineListModel::Appended(size_t first, size_t count) {
    if (lines_ == nullptr || count == 0) {
        return;
    }
    const int firstRow = static_cast<int>(first);
    // Qt takes the last row inclusively: 3 lines from row 10 on are rows 10 to 12, and rows_
    // becomes 13.
    beginInsertRows(QModelIndex(), firstRow, firstRow + static_cast<int>(count) - 1);
    rows_ = firstRow + static_cast<int>(count);
    endInsertRows();
}

void LineListModel::Cleared() {
    beginResetModel();
    rows_ = 0;
    endResetModel();
}

int LineListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    if (lines_ == nullptr || role != Qt::DisplayRole || index.row() < 0 || index.row() >= rows_) {
        return QVariant();
    }
    return ToQString(lines_->line(static_cast<size_t>(index.row())));
}

}  // namespace corvala
