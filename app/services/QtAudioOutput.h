#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <memory>

#include "platform/Services.h"

// The voice and music channels over Qt Multimedia, playing the recorded lines and the night
// music from the app's resources. Levels arrive in decibels and are applied as linear gain.
// Without an audio device the game goes on silently.
class QtAudioOutput : public mafia::AudioOutput {
public:
    explicit QtAudioOutput(mafia::DebugLog& log);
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
    std::unique_ptr<QAudioOutput> voiceOut_;
    std::unique_ptr<QAudioOutput> musicOut_;
    std::unique_ptr<QMediaPlayer> voice_;
    std::unique_ptr<QMediaPlayer> music_;
};
