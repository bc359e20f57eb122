#pragma once

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <memory>

#include "bridge/CoreHost.h"
#include "platform/SeededRandom.h"
#include "support/InMemoryServices.h"

// The real QML over the core with in-memory services and time stepped by hand. Items are
// found by objectName (the core's names) and pressed with real mouse and key events.
class UiFixture {
public:
    explicit UiFixture(uint32_t seed = 2026);
    ~UiFixture();

    QQuickWindow* window() const { return window_; }
    CoreHost& host() { return *host_; }

    // The visible item of that name, or null.
    QQuickItem* Find(const QString& name) const;
    // A mouse press and release at the middle of the named item; false if it is not visible.
    bool Click(const QString& name);
    // Focuses the named field by clicking it, clears it and types `text` key by key.
    bool TypeInto(const QString& name, const QString& text);
    // Game time passes; everything is drawn again.
    void Step(double seconds = 0.1);
    // With MAFIA_GM_SHOTS=DIR set, saves what the window shows as DIR/NN-label.png.
    void Shot(const QString& label);

    static void SetUpApplication();

private:
    void Settle() const;
    QQuickItem* FindDrawn(const QString& name) const;

private:
    mafia::SeededRandom random_;
    mafia::InMemoryServices services_;
    std::unique_ptr<CoreHost> host_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};
