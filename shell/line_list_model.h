#pragma once

#include <QAbstractListModel>

#include "results/line_log.h"

namespace corvala {

// The rows of a list box, read straight from the core's LineLog: no line is copied, and an append
// inserts rows instead of resetting the view, so a long session does not slow down.
class LineListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LineListModel(QObject* parent) : QAbstractListModel(parent) {}

    void Attach(const LineLog& lines);
    // The log has grown by count lines from first on.
    void Appended(size_t first, size_t count);
    void Cleared();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const LineLog* lines_ = nullptr;
    // The rows the view has been told of; the log is already longer while an append is announced.
    int rows_ = 0;
};

}  // namespace corvala
