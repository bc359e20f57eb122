#pragma once

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/Services.h"

// Where the recordings are, and whether the device has an audio output to play them on. The
// defaults are the app's resources and Qt Multimedia's list of outputs; a test points them
// at recordings that cannot be played, or at outputs that come and go.
struct AudioSources {
    // A clip's recording, with %1 for the clip's name.
    QString voice = QStringLiteral("qrc:/voice/%1.ogg");
    QUrl music = QUrl(QStringLiteral("qrc:/music/night.ogg"));
    std::function<bool()> anyOutput = [] { return !QMediaDevices::audioOutputs().isEmpty(); };
};

// The voice and music channels over Qt Multimedia, playing the recorded lines and the night
// music. Levels arrive in decibels and are applied as linear gain. What goes wrong is logged
// once and the game goes on: a recording that cannot be played (once per recording), no
// audio output when the app starts, the output going away while it runs (silent from then on).
class QtAudioOutput : public mafia::AudioOutput {
public:
    explicit QtAudioOutput(mafia::DebugLog& log, AudioSources sources = AudioSources());
    ~QtAudioOutput() override;

    void PlayVoice(const std::string& clip) override;
    void StopVoice() override;
    void StartMusic() override;
    void StopMusic() override;
    void SetLevel(const std::string& parameter, float decibels) override;

    // The resource holding a clip's recording.
    static QUrl VoiceUrl(const QString& clip);
    static QUrl MusicUrl();
    // 10^(dB/20); the silence level and below give 0.
    static float GainFor(float decibels);

private:
    // Whether the players may be used; lets go of them once the output has gone.
    bool Attached();
    void Report(const QUrl& recording, const QString& why);

    mafia::DebugLog& log_;
    AudioSources sources_;
    // The recordings already reported, so that a line played every night is reported once.
    QSet<QUrl> reported_;
    std::unique_ptr<QMediaDevices> devices_;
    std::unique_ptr<QAudioOutput> voiceOut_;
    std::unique_ptr<QAudioOutput> musicOut_;
    std::unique_ptr<QMediaPlayer> voice_;
    std::unique_ptr<QMediaPlayer> music_;
};
