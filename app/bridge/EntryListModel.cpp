#include "bridge/EntryListModel.h"

#include <algorithm>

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

// The rows both lists begin and end with stay as they are, and the views' delegates with them;
// the rows between go and the new ones come in their place. A row's data is its entry's item,
// so a row that stays has nothing new to say.
void EntryListModel::Replace(const QList<SceneItem*>& entries) {
    const qsizetype most = std::min(entries.size(), entries_.size());
    qsizetype head = 0;
    while (head < most && entries[head] == entries_[head]) ++head;
    qsizetype tail = 0;
    while (tail < most - head &&
           entries[entries.size() - 1 - tail] == entries_[entries_.size() - 1 - tail]) {
        ++tail;
    }
    const qsizetype gone = entries_.size() - head - tail;
    if (gone > 0) {
        beginRemoveRows({}, static_cast<int>(head), static_cast<int>(head + gone - 1));
        entries_.remove(head, gone);
        endRemoveRows();
    }
    const qsizetype come = entries.size() - head - tail;
    if (come > 0) {
        beginInsertRows({}, static_cast<int>(head), static_cast<int>(head + come - 1));
        for (qsizetype i = 0; i < come; ++i) entries_.insert(head + i, entries[head + i]);
        endInsertRows();
    }
}

QHash<int, QByteArray> EntryListModel::roleNames() const {
    return {{EntryNameRole, "entryName"}, {EntryRole, "entry"}};
}

void EntryListModel::Sync(bool shown, const QList<SceneItem*>& entries) {
    if (entries != entries_) {
        const qsizetype count = entries_.size();
        Replace(entries);
        if (entries_.size() != count) emit countChanged();
    }
    if (shown != shown_) {
        shown_ = shown;
        emit shownChanged();
    }
}
