#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QString>

class SceneItem;

// A list container of the core as a model: one row per entry made at run time, in order.
// A delegate reaches the entry's item through the `entry` role and its parts by name
// (`Ui.get(entryName + ".playerName")`).
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from Ui, which makes one per scene object")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { EntryNameRole = Qt::UserRole + 1, EntryRole };

    explicit EntryListModel(const QString& name) : name_(name) {}

    QString name() const { return name_; }
    bool shown() const { return shown_; }
    int count() const { return static_cast<int>(entries_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The entries the core holds now; rows change only when they do, in place: the rows that
    // stay are never made again.
    void Sync(bool shown, const QList<SceneItem*>& entries);

signals:
    void shownChanged();
    void countChanged();

private:
    void Replace(const QList<SceneItem*>& entries);

    QString name_;
    bool shown_ = false;
    QList<SceneItem*> entries_;
};
