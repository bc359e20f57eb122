#include "services/QtAudioOutput.h"

#include <cmath>

#include "presentation/AudioManager.h"

QtAudioOutput::QtAudioOutput(mafia::DebugLog& log, AudioSources sources)
    : log_(log), sources_(std::move(sources)) {
    // Qt's FFmpeg player crashes on a recording it can decode when there is nowhere to play it.
    if (!sources_.anyOutput()) {
        log_.Write("No audio device: the game goes on without sound.");
        return;
    }
    voiceOut_ = std::make_unique<QAudioOutput>();
    musicOut_ = std::make_unique<QAudioOutput>();
    voice_ = std::make_unique<QMediaPlayer>();
    music_ = std::make_unique<QMediaPlayer>();
    voice_->setAudioOutput(voiceOut_.get());
    music_->setAudioOutput(musicOut_.get());
    for (QMediaPlayer* player : {voice_.get(), music_.get()}) {
        QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                         [this, player](QMediaPlayer::Error, const QString& why) {
                             Report(player->source(), why);
                         });
    }
    devices_ = std::make_unique<QMediaDevices>();
    QObject::connect(devices_.get(), &QMediaDevices::audioOutputsChanged, devices_.get(),
                     [this] { Attached(); });
    music_->setLoops(QMediaPlayer::Infinite);
}

QtAudioOutput::~QtAudioOutput() = default;

QUrl QtAudioOutput::VoiceUrl(const QString& clip) {
    return QUrl(AudioSources().voice.arg(clip));
}

QUrl QtAudioOutput::MusicUrl() {
    return AudioSources().music;
}

float QtAudioOutput::GainFor(float decibels) {
    if (decibels <= mafia::AudioManager::kSilence) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

bool QtAudioOutput::Attached() {
    if (!voice_) return false;
    // Checked before every use as well as on Qt's signal: with PulseAudio, Qt 6.4 updates its
    // list when the output goes but does not signal it.
    if (sources_.anyOutput()) return true;
    log_.Write("The audio output is gone: the game goes on without sound.");
    // Qt 6.4's players abort or hang in any call once their output has gone, their destructor
    // too (seen with PulseAudio), so they are let go of, never to be used or deleted; the app
    // has its sound again when it is next started.
    for (QMediaPlayer* player : {voice_.get(), music_.get()}) {
        QObject::disconnect(player, nullptr, nullptr, nullptr);
    }
    (void)voice_.release();
    (void)music_.release();
    (void)voiceOut_.release();
    (void)musicOut_.release();
    return false;
}

void QtAudioOutput::Report(const QUrl& recording, const QString& why) {
    if (recording.isEmpty() || reported_.contains(recording)) return;
    reported_.insert(recording);
    log_.Write(QStringLiteral("Cannot play %1: %2").arg(recording.toString(), why).toStdString());
}

void QtAudioOutput::PlayVoice(const std::string& clip) {
    if (!Attached()) return;
    // One voice channel: a new line cuts off the one still playing.
    voice_->stop();
    voice_->setSource(QUrl(sources_.voice.arg(QString::fromStdString(clip))));
    voice_->play();
}

void QtAudioOutput::StopVoice() {
    if (Attached()) voice_->stop();
}

void QtAudioOutput::StartMusic() {
    if (!Attached()) return;
    // Loaded when first wanted, so that a start-up without it is none the slower.
    if (music_->source().isEmpty()) music_->setSource(sources_.music);
    music_->play();
}

void QtAudioOutput::StopMusic() {
    if (Attached()) music_->stop();
}

void QtAudioOutput::SetLevel(const std::string& parameter, float decibels) {
    if (!Attached()) return;
    QAudioOutput* out = parameter == "VolVoices"  ? voiceOut_.get()
                        : parameter == "VolMusic" ? musicOut_.get()
                                                  : nullptr;
    if (out != nullptr) out->setVolume(GainFor(decibels));
}
