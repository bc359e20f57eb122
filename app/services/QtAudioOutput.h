#pragma once

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Services.h"

// Loads the library of Qt Multimedia's backend `backend` (as QT_MEDIA_BACKEND names it) from
// the `multimedia` folder under one of `pluginFolders`, and makes nothing of it: Qt then finds
// it loaded when it makes its first player. Does nothing when no such plugin is found.
void LoadMediaBackend(const QStringList& pluginFolders, const QString& backend);

// Where the recordings are, whether the device has an audio output to play them on, and what
// readies Qt Multimedia off the GUI thread. The defaults are the app's resources, Qt
// Multimedia's list of outputs and its backend's library; a test points them at recordings
// that cannot be played, at outputs that come and go, or at a readying it holds up.
struct AudioSources {
    // A clip's recording, with %1 for the clip's name.
    QString voice = QStringLiteral("qrc:/voice/%1.ogg");
    QUrl music = QUrl(QStringLiteral("qrc:/music/night.ogg"));
    std::function<bool()> anyOutput = [] { return !QMediaDevices::audioOutputs().isEmpty(); };
    // Run on a thread of its own by Open(), with Qt's plugin folders and the backend's name.
    std::function<void(const QStringList&, const QString&)> ready = LoadMediaBackend;
};

// The voice and music channels over Qt Multimedia, playing the recorded lines and the night
// music. Levels arrive in decibels and are applied as linear gain. What goes wrong is logged
// once and the game goes on: a recording that cannot be played (once per recording), no
// audio output when the output opens, the output going away while it runs (silent from then
// on).
//
// Nothing of Qt Multimedia is made until Open(): loading its backend takes longer than the
// app takes to draw its first screen. Until the players are made, what the game asks for is
// kept (the line still wanted, whether the music plays, each level) and carried out as soon
// as they are.
class QtAudioOutput : public mafia::AudioOutput {
public:
    explicit QtAudioOutput(mafia::DebugLog& log, AudioSources sources = AudioSources());
    ~QtAudioOutput() override;

    // Readies the backend on a thread of its own, then makes the players on this thread. Once
    // only; later calls do nothing.
    void Open();
    // Whether the output has opened: the players made, or found to be unusable.
    bool IsOpen() const { return opened_; }

    void PlayVoice(const std::string& clip) override;
    void StopVoice() override;
    void StartMusic() override;
    void StopMusic() override;
    void SetLevel(const std::string& parameter, float decibels) override;

    // The linear volume the channel of that level plays at; none while it has no player.
    std::optional<float> Volume(const std::string& parameter) const;

    // The resource holding a clip's recording.
    static QUrl VoiceUrl(const QString& clip);
    static QUrl MusicUrl();
    // 10^(dB/20); the silence level and below give 0.
    static float GainFor(float decibels);

private:
    // Makes the players and carries out what was asked for before.
    void MakePlayers();
    // Whether the players may be used; lets go of them once the output has gone.
    bool Attached();
    void Report(const QUrl& recording, const QString& why);
    QAudioOutput* Channel(const std::string& parameter) const;

    mafia::DebugLog& log_;
    AudioSources sources_;
    // The recordings already reported, so that a line played every night is reported once.
    QSet<QUrl> reported_;
    // What the game asked for before the players were made.
    std::string wantedVoice_;
    bool musicWanted_ = false;
    std::map<std::string, float> wantedLevels_;
    bool opened_ = false;
    // Receives the readying's end on this thread.
    std::unique_ptr<QObject> receiver_;
    std::unique_ptr<QThread> readying_;
    std::unique_ptr<QMediaDevices> devices_;
    std::unique_ptr<QAudioOutput> voiceOut_;
    std::unique_ptr<QAudioOutput> musicOut_;
    std::unique_ptr<QMediaPlayer> voice_;
    std::unique_ptr<QMediaPlayer> music_;
};
