#include "services/QtAudioOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <cmath>

#include "presentation/AudioManager.h"

QtAudioOutput::QtAudioOutput(mafia::DebugLog& log) {
    if (QMediaDevices::audioOutputs().isEmpty()) {
        log.Write("No audio device: the game goes on without sound.");
        return;
    }
    voiceOut_ = std::make_unique<QAudioOutput>();
    musicOut_ = std::make_unique<QAudioOutput>();
    voice_ = std::make_unique<QMediaPlayer>();
    music_ = std::make_unique<QMediaPlayer>();
    voice_->setAudioOutput(voiceOut_.get());
    music_->setAudioOutput(musicOut_.get());
    music_->setSource(MusicUrl());
    music_->setLoops(QMediaPlayer::Infinite);
}

QtAudioOutput::~QtAudioOutput() = default;

QUrl QtAudioOutput::VoiceUrl(const QString& clip) {
    return QUrl(QStringLiteral("qrc:/voice/%1.ogg").arg(clip));
}

QUrl QtAudioOutput::MusicUrl() {
    return QUrl(QStringLiteral("qrc:/music/night.ogg"));
}

float QtAudioOutput::GainFor(float decibels) {
    if (decibels <= mafia::AudioManager::kSilence) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

void QtAudioOutput::PlayVoice(const std::string& clip) {
    if (!voice_) return;
    // One voice channel: a new line cuts off the one still playing.
    voice_->stop();
    voice_->setSource(VoiceUrl(QString::fromStdString(clip)));
    voice_->play();
}

void QtAudioOutput::StopVoice() {
    if (voice_) voice_->stop();
}

void QtAudioOutput::StartMusic() {
    if (music_) music_->play();
}

void QtAudioOutput::StopMusic() {
    if (music_) music_->stop();
}

void QtAudioOutput::SetLevel(const std::string& parameter, float decibels) {
    QAudioOutput* out = parameter == "VolVoices"  ? voiceOut_.get()
                        : parameter == "VolMusic" ? musicOut_.get()
                                                  : nullptr;
    if (out != nullptr) out->setVolume(GainFor(decibels));
}
