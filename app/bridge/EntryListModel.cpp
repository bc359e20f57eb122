#include "bridge/EntryListModel.h"

#include "bridge/SceneItem.h"

int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size()) return {};
    SceneItem* entry = entries_.at(index.row());
    switch (role) {
        case EntryNameRole:
            return entry->name();
        case EntryRole:
            return QVariant::fromValue(static_cast<QObject*>(entry));
        default:
            return {};
    }
}

QHash<int, QByteArray> EntryListModel::roleNames() const {
    return {{EntryNameRole, "entryName"}, {EntryRole, "entry"}};
}

void EntryListModel::Sync(bool shown, const QList<SceneItem*>& entries) {
    if (entries != entries_) {
        const bool countChanges = entries.size() != entries_.size();
        beginResetModel();
        entries_ = entries;
        endResetModel();
        if (countChanges) emit countChanged();
    }
    if (shown != shown_) {
        shown_ = shown;
        emit shownChanged();
    }
}
