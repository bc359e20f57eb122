// The stored settings file as a phone may hold it after a crash, a full disk or another
// build: any bytes at all, read by the app at start-up from a data folder on disk. The app
// starts with both sliders within their range and the mixer at a level it can set; a slider
// moved then is written so that the next start reads it back exactly, keeps the other level
// as it was read, and writing what was read changes no byte.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "TempFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/FileSettings.h"
#include "platform/MemoryServices.h"
#include "platform/SeededRandom.h"
#include "screens/App.h"

namespace mafia::fuzz {
namespace {

constexpr const char* kFile = "/settings.txt";

// Everything but the settings and the data folder in memory.
struct Run {
    SeededRandom random{1};
    MemoryLog log;
    RecordingUrlOpener urls;
    RecordingAudio audio;
    RecordingAdverts adverts;
    RecordingClipboard clipboard;

    AppServices For(SettingsStore& settings, DataFolder& data) {
        return AppServices{random, log, settings, data, urls, audio, adverts, clipboard};
    }
};

void RequireUsable(App& app, const RecordingAudio& audio) {
    const ButtonManager& b = app.main().buttonManager;
    for (const Slider* s : {b.voicesSlider, b.musicSlider}) {
        Require(s->value >= 0.0f && s->value <= 1.0f, "a slider starts outside its range");
    }
    for (const char* level : {"VolVoices", "VolMusic"}) {
        const auto it = audio.levels.find(level);
        Require(it != audio.levels.end(), "a mixer level was not set at start-up");
        Require(std::isfinite(it->second) && it->second <= 0.0f, "a mixer level is out of range");
    }
}

bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace
}  // namespace mafia::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace mafia;
    using namespace mafia::fuzz;
    MemoryLog log;
    FileDataFolder folder = FolderHolding("settings.txt", data, size, log);
    const std::optional<std::string> asFound = folder.Read(kFile);
    // A file past the cap is not one the app wrote, and is refused whole.
    Require(asFound.has_value() == (size <= FileDataFolderOptions{}.maxFileBytes) &&
                (!asFound || asFound->size() == size),
            "the data folder misread the file");

    // A sentinel no file holds, to tell an absent key from a stored one.
    constexpr float kAbsent = -12345.0f;
    float music = kAbsent;
    float voices = 0.0f;
    std::string written;
    {
        FileSettings settings(folder, log, kFile);
        music = settings.GetFloat("VolMusic", kAbsent);
        Run run;
        App app(run.For(settings, folder));
        RequireUsable(app, run.audio);
        Require(app.Click("settingsButton").ok(), "the settings cannot be opened");
        voices = static_cast<float>(size % 101) / 100.0f;
        Require(app.Slide("voicesSlider", voices).ok(), "the voices slider refused");
        written = folder.Read(kFile).value_or("");
    }

    FileSettings again(folder, log, kFile);
    Require(again.GetFloat("VolVoices", kAbsent) == voices, "a stored level read back otherwise");
    Require(SameFloat(again.GetFloat("VolMusic", kAbsent), music),
            "writing one level changed the other");
    {
        Run run;
        App app(run.For(again, folder));
        RequireUsable(app, run.audio);
        Require(app.main().buttonManager.voicesSlider->value == voices,
                "the next start shows another voices level");
    }
    again.SetFloat("VolVoices", voices);
    Require(folder.Read(kFile).value_or("") == written, "writing what was read changed the file");
    return 0;
}
