// The app record of ButtonManager: which version of the app last ran, kept in the data folder.
#include <array>
#include <cstring>

#include "model/GameData.h"
#include "platform/Services.h"
#include "setup/ButtonManager.h"

namespace mafia {
namespace {

constexpr std::array<char, 4> kTag = {'M', 'G', 'S', 'V'};
constexpr uint32_t kFormat = 1;
constexpr std::size_t kSize = kTag.size() + 4 + 4;

void PutLittleEndian(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((value >> shift) & 0xFFu);
    }
}

uint32_t GetLittleEndian(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

}  // namespace

ButtonManager::Save ButtonManager::CreateSave(int32_t version) {
    return Save{.gameVersion = version};
}

std::string ButtonManager::SaveBytes(const Save& save) {
    std::string bytes(kTag.begin(), kTag.end());
    PutLittleEndian(bytes, kFormat);
    PutLittleEndian(bytes, static_cast<uint32_t>(save.gameVersion));
    return bytes;
}

std::optional<ButtonManager::Save> ButtonManager::ReadSave(const std::string& bytes) {
    if (bytes.size() != kSize || std::memcmp(bytes.data(), kTag.data(), kTag.size()) != 0) {
        return std::nullopt;
    }
    if (GetLittleEndian(bytes, kTag.size()) != kFormat) return std::nullopt;
    return CreateSave(static_cast<int32_t>(GetLittleEndian(bytes, kTag.size() + 4)));
}

void ButtonManager::saveGame() {
    // A failed write is the folder's to log, once; the game goes on without the record.
    data_.Write(kSaveFile, SaveBytes(CreateSave(gameData->currentGameVersion)));
}

void ButtonManager::loadGame() {
    if (!data_.Exists(kSaveFile)) return;
    // Nothing read: the folder has said why. Bytes that are no record are this class's to say.
    const std::optional<std::string> bytes = data_.Read(kSaveFile);
    if (!bytes) return;
    const std::optional<Save> save = ReadSave(*bytes);
    if (!save) {
        log_.Write("the app record could not be read; it counts as absent");
        return;
    }
    gameData->savedGameVersion = save->gameVersion;
}

}  // namespace mafia
