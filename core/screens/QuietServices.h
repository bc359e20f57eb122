#pragma once

#include <string>

#include "platform/Services.h"

namespace mafia {

// The app's sound and log as its screens reach them: passed through, except while a game is
// replayed to where it was cut off, which is neither heard nor logged line by line.

class QuietAudio : public AudioOutput {
public:
    explicit QuietAudio(AudioOutput& out) : out_(out) {}

    // From now on no line is heard and the music is not started or stopped.
    void Hush() {
        quiet_ = true;
        heardMusic_ = musicOn_;
    }
    // Sound again, the music as the replayed game left it; the lines it spoke stay unheard.
    void Speak() {
        quiet_ = false;
        if (musicOn_ && !heardMusic_) out_.StartMusic();
        if (!musicOn_ && heardMusic_) out_.StopMusic();
    }

    void PlayVoice(const std::string& clip) override {
        if (!quiet_) out_.PlayVoice(clip);
    }
    void StopVoice() override {
        if (!quiet_) out_.StopVoice();
    }
    void StartMusic() override {
        musicOn_ = true;
        if (!quiet_) out_.StartMusic();
    }
    void StopMusic() override {
        musicOn_ = false;
        if (!quiet_) out_.StopMusic();
    }
    // The levels are the stored ones, in a replay as ever.
    void SetLevel(const std::string& parameter, float decibels) override {
        out_.SetLevel(parameter, decibels);
    }

private:
    AudioOutput& out_;
    bool quiet_ = false;
    bool musicOn_ = false;
    bool heardMusic_ = false;
};

class QuietLog : public DebugLog {
public:
    explicit QuietLog(DebugLog& out) : out_(out) {}

    void Hush() { quiet_ = true; }
    void Speak() { quiet_ = false; }

    void Write(const std::string& line) override {
        if (!quiet_) out_.Write(line);
    }

private:
    DebugLog& out_;
    bool quiet_ = false;
};

}  // namespace mafia
