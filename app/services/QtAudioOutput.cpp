#include "services/QtAudioOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <cmath>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "presentation/AudioManager.h"

namespace {

// Gives up ownership for good. The leak checker is told that this object, and what it holds,
// is kept on purpose.
template <class T>
void LetGo(std::unique_ptr<T>& owner) {
    T* object = owner.release();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_ignore_object(object);
#else
    (void)object;
#endif
}

}  // namespace

void LoadMediaBackend(const QStringList& pluginFolders, const QString& backend) {
    // QPluginLoader is reentrant, and Qt's own loader shares the library it loads here; the
    // plugin's object, and Qt Multimedia with it, is still made on the GUI thread.
    for (const QString& folder : pluginFolders) {
        const QDir plugins(folder + QStringLiteral("/multimedia"));
        for (const QString& file : plugins.entryList(QDir::Files)) {
            QPluginLoader plugin(plugins.filePath(file));
            const QJsonArray keys = plugin.metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            if (keys.contains(backend)) {
                plugin.load();
                return;
            }
        }
    }
}

QtAudioOutput::QtAudioOutput(mafia::DebugLog& log, AudioSources sources)
    : log_(log), sources_(std::move(sources)) {}

QtAudioOutput::~QtAudioOutput() {
    // A thread must not be destroyed while it runs; the end it then posts goes unread, with
    // the receiver.
    if (readying_) readying_->wait();
}

void QtAudioOutput::Open() {
    if (readying_ || opened_) return;
    // Qt's FFmpeg player crashes on a recording it can decode when there is nowhere to play it;
    // and with nowhere to play, its backend is not worth loading.
    if (!sources_.anyOutput()) {
        opened_ = true;
        log_.Write("No audio device: the game goes on without sound.");
        return;
    }
    QString backend = qEnvironmentVariable("QT_MEDIA_BACKEND");
    if (backend.isEmpty()) backend = QStringLiteral("ffmpeg");
    readying_.reset(QThread::create(sources_.ready, QCoreApplication::libraryPaths(), backend));
    receiver_ = std::make_unique<QObject>();
    QObject::connect(readying_.get(), &QThread::finished, receiver_.get(),
                     [this] { MakePlayers(); });
    readying_->start();
}

void QtAudioOutput::MakePlayers() {
    opened_ = true;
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

    for (const auto& [parameter, decibels] : wantedLevels_) SetLevel(parameter, decibels);
    if (musicWanted_) StartMusic();
    if (!wantedVoice_.empty()) PlayVoice(wantedVoice_);
    wantedLevels_.clear();
    wantedVoice_.clear();
}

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
    LetGo(voice_);
    LetGo(music_);
    LetGo(voiceOut_);
    LetGo(musicOut_);
    return false;
}

void QtAudioOutput::Report(const QUrl& recording, const QString& why) {
    if (recording.isEmpty() || reported_.contains(recording)) return;
    reported_.insert(recording);
    log_.Write(QStringLiteral("Cannot play %1: %2").arg(recording.toString(), why).toStdString());
}

QAudioOutput* QtAudioOutput::Channel(const std::string& parameter) const {
    return parameter == "VolVoices"  ? voiceOut_.get()
           : parameter == "VolMusic" ? musicOut_.get()
                                     : nullptr;
}

void QtAudioOutput::PlayVoice(const std::string& clip) {
    // One voice channel: a new line cuts off the one still playing, or still waiting.
    if (!opened_) wantedVoice_ = clip;
    if (!Attached()) return;
    voice_->stop();
    voice_->setSource(QUrl(sources_.voice.arg(QString::fromStdString(clip))));
    voice_->play();
}

void QtAudioOutput::StopVoice() {
    if (!opened_) wantedVoice_.clear();
    if (Attached()) voice_->stop();
}

void QtAudioOutput::StartMusic() {
    if (!opened_) musicWanted_ = true;
    if (!Attached()) return;
    // Loaded when first wanted, so that a start-up without it is none the slower.
    if (music_->source().isEmpty()) music_->setSource(sources_.music);
    music_->play();
}

void QtAudioOutput::StopMusic() {
    if (!opened_) musicWanted_ = false;
    if (Attached()) music_->stop();
}

void QtAudioOutput::SetLevel(const std::string& parameter, float decibels) {
    if (!opened_) wantedLevels_[parameter] = decibels;
    if (!Attached()) return;
    if (QAudioOutput* out = Channel(parameter)) out->setVolume(GainFor(decibels));
}

std::optional<float> QtAudioOutput::Volume(const std::string& parameter) const {
    const QAudioOutput* out = Channel(parameter);
    if (out == nullptr) return std::nullopt;
    return static_cast<float>(out->volume());
}
