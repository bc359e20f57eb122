// What ButtonManager remembers of the table between launches: each mode's set-up as last
// accepted and the last group's names and faces, the first values where nothing is remembered,
// the Mafia count that follows the player count, and Clear names.
#include <algorithm>
#include <string>

#include "journal/GameJournal.h"
#include "platform/Services.h"
#include "platform/TextFormat.h"
#include "setup/ButtonManager.h"
#include "setup/PlayerNameButton.h"

namespace mafia {
namespace {

// The field of `setUp` that gives `number`; null where its mode asks none.
TextInput* FieldOf(const ModeSetUp& setUp, int32_t SetUpNumbers::*number) {
    const std::vector<FieldInfo>& fields = setUp.row->fields;
    for (std::size_t i = 0; i < fields.size() && i < setUp.fields.size(); ++i) {
        if (fields[i].number == number) return setUp.fields[i];
    }
    return nullptr;
}

// The Mafia field shows what the player count suggests.
bool ShowsSuggestion(const ModeSetUp& setUp) {
    const TextInput* players = FieldOf(setUp, &SetUpNumbers::players);
    const TextInput* mafia = FieldOf(setUp, &SetUpNumbers::mafia);
    if (players == nullptr || mafia == nullptr) return false;
    const std::optional<int32_t> count = ParseWholeNumber(players->text);
    return count && mafia->text == std::to_string(SuggestedMafia(*count));
}

template <class Entries>
auto EntryNamed(const Entries& entries, const std::string& name) {
    return std::find_if(entries.begin(), entries.end(),
                        [&name](const auto& entry) { return entry.first == name; });
}

}  // namespace

void ButtonManager::ReadMemory() {
    blankSetUps_.clear();
    for (const ModeSetUp& setUp : setUps) blankSetUps_.push_back(Rematch::SetUp::Of(*setUp.menu));
    if (!data_.Exists(SetUpMemory::kFileName)) return;
    // Nothing read: the folder has said why.
    const std::optional<std::string> text = data_.Read(SetUpMemory::kFileName);
    if (!text) return;
    if (std::optional<SetUpMemory> read = SetUpMemory::FromText(*text)) {
        memory_ = std::move(*read);
        return;
    }
    log_.Write("the remembered set-ups could not be read; the first values are used");
}

void ButtonManager::KeepMemory() {
    if (journal->replaying()) return;
    // A failed write is the folder's to log; the next launch opens on the first values.
    data_.Write(SetUpMemory::kFileName, memory_.Text());
}

SetUpMemory ButtonManager::Recalled() const {
    const SetUpNumbers first = FirstNumbers();
    SetUpMemory fill;
    for (std::size_t i = 0; i < setUps.size() && i < blankSetUps_.size(); ++i) {
        const ModeInfo& row = *setUps[i].row;
        Rematch::SetUp setUp = blankSetUps_[i];
        const Rematch::SetUp* kept = memory_.SetUpOf(setUp.menu);
        // Whatever the memory lacks, a field the build before did not have, is a first value.
        for (auto& [name, text] : setUp.fields) {
            if (kept != nullptr) {
                const auto remembered = EntryNamed(kept->fields, name);
                if (remembered != kept->fields.end()) {
                    text = remembered->second;
                    continue;
                }
            }
            for (const FieldInfo& field : row.fields) {
                if (field.name == name) text = std::to_string(first.*(field.number));
            }
        }
        for (auto& [name, on] : setUp.switches) {
            if (kept == nullptr) continue;
            const auto remembered = EntryNamed(kept->switches, name);
            if (remembered != kept->switches.end()) on = remembered->second;
        }
        fill.setUps.push_back(std::move(setUp));
    }
    fill.seats = memory_.seats;
    return fill;
}

void ButtonManager::RecallForNewGame() {
    // A replay is filled in by its journal's own record, as the game it replays was.
    if (journal->replaying()) return;
    const std::string fill = Recalled().Text();
    journal->Recalled(fill);
    FillInRecalled(fill);
}

void ButtonManager::FillInRecalled(std::string_view text) {
    const std::optional<SetUpMemory> fill = SetUpMemory::FromText(text);
    if (!fill) return;
    for (ModeSetUp& setUp : setUps) {
        if (const Rematch::SetUp* kept = fill->SetUpOf(setUp.menu->name)) kept->FillIn(*setUp.menu);
    }
    keptSeats_ = fill->seats;
    // The game played again stands over what was remembered before it.
    if (rematchOpened_) {
        for (ModeSetUp& setUp : setUps) {
            if (setUp.menu->name == rematchOpened_->setUp.menu) {
                rematchOpened_->setUp.FillIn(*setUp.menu);
            }
        }
        keptSeats_ = rematchOpened_->seats;
    }
    for (std::size_t i = 0; i < setUps.size(); ++i) mafiaFollows_[i] = ShowsSuggestion(setUps[i]);
}

void ButtonManager::PlayersEdited(content::GameMode mode) {
    const ModeSetUp& setUp = SetUpOf(mode);
    TextInput* mafia = FieldOf(setUp, &SetUpNumbers::mafia);
    if (mafia == nullptr || !mafiaFollows_[static_cast<std::size_t>(mode)]) return;
    // A count being typed, or cleared, leaves the suggestion where it was.
    const std::optional<int32_t> players =
        ParseWholeNumber(FieldOf(setUp, &SetUpNumbers::players)->text);
    if (players) mafia->text = std::to_string(SuggestedMafia(*players));
}

void ButtonManager::MafiaEdited(content::GameMode mode) {
    mafiaFollows_[static_cast<std::size_t>(mode)] = false;
}

void ButtonManager::ClearNames() {
    for (const auto& child : playerNamesList->children) {
        auto* entry = dynamic_cast<PlayerNameButton*>(child.get());
        if (entry == nullptr) continue;
        entry->playerName->text.clear();
        entry->GenerateNewFaceButton();
    }
    keptSeats_.clear();
    memory_.seats.clear();
    KeepMemory();
}

}  // namespace mafia
