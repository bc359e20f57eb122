/*
 * Captures how a game was set up, puts it back into a menu and turns it into bytes and back. Menu
 * entries are matched by object name, while faces go by position, in the one order that Looks
 * gives to both writing and reading. Bytes and FromBytes mirror each other step by step, so a
 * change to one needs the same change in the other.
 */
#include "setup/Rematch.h"

#include <algorithm>
#include <array>

#include "journal/Bytes.h"
#include "model/GameData.h"
#include "platform/Widgets.h"

namespace mafia {
namespace {

// Gives the first entry with this name, or end() when there is none; with duplicate names the
// later ones are not reached.
template <class Entries>
auto Named(const Entries& entries, const std::string& name) {
    return std::find_if(entries.begin(), entries.end(),
                        [&name](const auto& entry) { return entry.first == name; });
}

// The order here is the order of a face in the bytes: changing it would make bytes written earlier
// read back with looks swapped. The pointers lead into `f` and last only as long as it does.
std::array<int32_t*, 9> Looks(Rematch::Face& f) {
    return {&f.eyes,      &f.nose,      &f.mouth,     &f.brows,          &f.hair,
            &f.skinColor, &f.hairColor, &f.bodyColor, &f.backgroundColor};
}

}  // namespace

Rematch::SetUp Rematch::SetUp::Of(SceneObject& menu) {
    SetUp setUp;
    setUp.menu = menu.name;
    menu.Walk([&setUp](SceneObject& object) {
        if (auto* field = dynamic_cast<TextInput*>(&object)) {
            setUp.fields.emplace_back(field->name, field->text);
        } else if (auto* toggle = dynamic_cast<Toggle*>(&object)) {
            setUp.switches.emplace_back(toggle->name, toggle->isOn);
        }
        return true;
    });
    return setUp;
}

// Works from the menu's side: an object with no kept entry stays as it is, and a kept entry with
// no object is passed over.
void Rematch::SetUp::FillIn(SceneObject& menu) const {
    menu.Walk([this](SceneObject& object) {
        if (auto* field = dynamic_cast<TextInput*>(&object)) {
            const auto kept = Named(fields, field->name);
            if (kept != fields.end()) field->text = kept->second;
        } else if (auto* toggle = dynamic_cast<Toggle*>(&object)) {
            const auto kept = Named(switches, toggle->name);
            if (kept != switches.end()) toggle->Set(kept->second);
        }
        return true;
    });
}

Rematch::Face Rematch::Face::Of(const PlayerClass& p) {
    // Filled by position, so this must follow the order in which Face declares its members; all
    // are int32_t, and a swap would still compile.
    return {p.eyes,      p.nose,      p.mouth,     p.brows,          p.hair,
            p.skinColor, p.hairColor, p.bodyColor, p.backgroundColor};
}

void Rematch::Face::ApplyTo(PlayerClass& p) const {
    p.eyes = eyes;
    p.nose = nose;
    p.mouth = mouth;
    p.brows = brows;
    p.hair = hair;
    p.skinColor = skinColor;
    p.hairColor = hairColor;
    p.bodyColor = bodyColor;
    p.backgroundColor = backgroundColor;
}

bool Rematch::Face::FitsIn(const GameData& d) const {
    auto in = [](int32_t look, std::size_t count) {
        return look >= 0 && static_cast<std::size_t>(look) < count;
    };
    // Valid indices run from 0 to one less than the list's size. Hair must fit both its front and
    // back lists, so with 12 fronts and 10 backs the highest allowed is 9.
    return in(eyes, d.characterEyes.size()) && in(nose, d.characterNoses.size()) &&
           in(mouth, d.characterMouths.size()) && in(brows, d.characterBrows.size()) &&
           in(hair, std::min(d.characterHairFront.size(), d.characterHairBack.size())) &&
           in(skinColor, d.characterSkinColors.size()) &&
           in(hairColor, d.characterHairColors.size()) &&
           in(bodyColor, d.characterBodyColors.size()) &&
           in(backgroundColor, d.characterBackgroundColors.size());
}

// Each list is preceded by its count, which tells FromBytes how many entries to read.
std::string Rematch::Bytes() const {
    using journal::Put32;
    using journal::PutText;
    std::string out;
    PutText(out, setUp.menu);
    Put32(out, static_cast<uint32_t>(setUp.fields.size()));
    for (const auto& [name, text] : setUp.fields) {
        PutText(out, name);
        PutText(out, text);
    }
    Put32(out, static_cast<uint32_t>(setUp.switches.size()));
    for (const auto& [name, on] : setUp.switches) {
        PutText(out, name);
        out += static_cast<char>(on ? 1 : 0);
    }
    Put32(out, static_cast<uint32_t>(seats.size()));
    for (const Seat& seat : seats) {
        PutText(out, seat.typedName);
        // Looks needs a face it may change, and the seat is const, hence the copy.
        Face face = seat.face;
        for (const int32_t* look : Looks(face)) Put32(out, static_cast<uint32_t>(*look));
    }
    return out;
}

std::optional<Rematch> Rematch::FromBytes(std::string_view bytes) {
    journal::Cursor in(bytes);
    Rematch game;
    game.setUp.menu = in.GetText();
    // A count is trusted only as far as there are bytes behind it.
    for (uint32_t n = in.Get32(); n > 0 && !in.failed(); --n) {
        // Read on its own line because the order in which arguments are evaluated is not fixed:
        // two reads inside one call could swap name and text.
        std::string name = in.GetText();
        game.setUp.fields.emplace_back(std::move(name), in.GetText());
    }
    for (uint32_t n = in.Get32(); n > 0 && !in.failed(); --n) {
        std::string name = in.GetText();
        const uint8_t on = in.Get8();
        if (on > 1) return std::nullopt;
        game.setUp.switches.emplace_back(std::move(name), on == 1);
    }
    for (uint32_t n = in.Get32(); n > 0 && !in.failed(); --n) {
        Seat& seat = game.seats.emplace_back();
        seat.typedName = in.GetText();
        // A negative look survives the round trip through unsigned; whether it can be drawn is for
        // FitsIn to tell.
        for (int32_t* look : Looks(seat.face)) *look = static_cast<int32_t>(in.Get32());
    }
    // Bytes left over are refused just as missing ones are, and a half-read entry is dropped with
    // the rest.
    if (in.failed() || !in.atEnd()) return std::nullopt;
    return game;
}

}  // namespace mafia
