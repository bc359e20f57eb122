// The random player's set-ups: what it means to type and switch before pressing Next, valid
// mostly, broken in one way or another often, and surely valid after a few refusals.
#include <algorithm>

#include "autoplay/RandomPlayer.h"
#include "autoplay/RandomTexts.h"
#include "autoplay/SetUpNames.h"
#include "platform/Widgets.h"
#include "screens/App.h"

namespace mafia::autoplay {
namespace {

// A whole number from a weighted table of values.
int64_t FromTable(Dice& dice, const std::vector<std::pair<int64_t, double>>& table) {
    std::vector<double> weights;
    for (const auto& row : table) weights.push_back(row.second);
    return table[dice.Weighted(weights)].first;
}

}  // namespace

void RandomPlayer::MakePlan(App& app) {
    const Mode mode = ShownSetUp(app).value_or(Mode::Randomizer);
    const content::ModeNames& names = content::NamesOf(mode);
    const std::vector<const char*>& fields = NumberFields(mode);
    plan_.clear();
    needPlan_ = false;
    const bool valid = setUpTries_ >= 3 || dice_.Chance(setUpTries_ == 0 ? 0.75 : 0.6);

    int64_t players = dice_.Between(4, 15);
    int64_t minutes = FromTable(dice_, {{1, 6}, {2, 3}, {3, 1}, {10, 0.3}, {100000, 0.05}});
    const int64_t townHall = FromTable(dice_, {{1, 4}, {0, 2}, {2, 2}, {-3, 0.5}, {5, 0.5}});
    std::vector<bool> on(RoleSwitches().size(), false);
    int64_t mafia = 0;
    if (mode != Mode::Randomizer) {
        const double share = std::vector<double>{0, 0.15, 0.4, 0.8}[dice_.Below(4)];
        for (std::size_t i = 0; i < on.size(); ++i) on[i] = dice_.Chance(share);
        auto count = [&](bool mafiaRole) {
            int64_t n = 0;
            for (std::size_t i = 0; i < on.size(); ++i) {
                n += on[i] && RoleSwitches()[i].mafiaRole == mafiaRole ? 1 : 0;
            }
            return n;
        };
        // Switch roles off until the Mafia's own roles fit the table with the others.
        while (count(true) > std::min(players - 1, players - count(false))) {
            std::vector<std::size_t> others;
            for (std::size_t i = 0; i < on.size(); ++i) {
                if (on[i] && !RoleSwitches()[i].mafiaRole) others.push_back(i);
            }
            if (others.empty()) break;
            on[dice_.Pick(others)] = false;
        }
        const int64_t low = count(true);
        const int64_t high = std::min(players - 1, players - count(false));
        mafia = low >= high ? low : dice_.Between(low, std::min(high, low + 1 + players / 4));
    }

    std::vector<std::string> texts = {NumberText(dice_, players)};
    if (mode != Mode::Randomizer) texts.push_back(NumberText(dice_, mafia));
    texts.push_back(NumberText(dice_, minutes));
    if (mode != Mode::Classic) texts.push_back(NumberText(dice_, townHall));

    if (!valid) {
        const std::size_t field = dice_.Below(texts.size());
        switch (dice_.Below(mode == Mode::Randomizer ? 4 : 7)) {
            case 0:
                texts[field].clear();
                break;
            case 1:
                texts[field] = JunkNumberText(dice_);
                break;
            case 2:
                texts[0] = NumberText(dice_, FromTable(dice_, {{3, 3},
                                                               {16, 3},
                                                               {0, 1},
                                                               {-4, 1},
                                                               {1, 1},
                                                               {100, 1},
                                                               {2147483647, 1},
                                                               {-2147483648LL, 1}}));
                break;
            case 3:
                texts[mode == Mode::Randomizer ? 1 : 2] =
                    NumberText(dice_, FromTable(dice_, {{0, 3}, {-1, 2}, {-2147483648LL, 1}}));
                break;
            case 4:
                texts[1] = NumberText(dice_, players + static_cast<int64_t>(dice_.Below(3)));
                break;
            case 5:
                texts[1] = NumberText(dice_, -static_cast<int64_t>(1 + dice_.Below(3)));
                break;
            default:
                // More roles than the table holds, or more Mafia roles than Mafia members.
                std::fill(on.begin(), on.end(), true);
                if (dice_.Chance(0.5)) texts[1] = NumberText(dice_, dice_.Between(0, 2));
                break;
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        plan_.push_back(Step::Type(fields[i], texts[i]));
    }
    // A toggle already as wanted is mostly left alone, as a person would.
    const auto set = [&](const std::string& name, bool wanted) {
        const auto* toggle = dynamic_cast<const Toggle*>(app.scene().Find(name));
        if (toggle == nullptr || toggle->isOn != wanted || dice_.Chance(0.1)) {
            plan_.push_back(Step::Toggle(name, wanted));
        }
    };
    if (mode == Mode::Randomizer) {
        const std::size_t wanted = dice_.Below(4);  // 3: none of them
        for (std::size_t i = 0; i < 3; ++i) set(content::kFrequencyToggles[i], i == wanted);
    } else {
        for (std::size_t i = 0; i < on.size(); ++i) {
            const RoleSwitch& role = RoleSwitches()[i];
            set(content::RoleToggleName(mode, role.stem), on[i]);
            if (mode == Mode::Modern && !role.publicName.empty() && dice_.Chance(0.4)) {
                plan_.push_back(Step::Toggle(content::RoleToggleName(mode, role.stem, true),
                                             dice_.Chance(0.6)));
            }
        }
    }
    set(names.secretRoles, dice_.Chance(0.3));
    // Fields and toggles in any order; a Public switch may come before its role, and is refused.
    for (std::size_t i = plan_.size(); i > 1; --i) std::swap(plan_[i - 1], plan_[dice_.Below(i)]);
    // Modern Public switches are switched again at the end, when their roles are on.
    if (mode == Mode::Modern) {
        for (std::size_t i = 0; i < on.size(); ++i) {
            const RoleSwitch& role = RoleSwitches()[i];
            if (on[i] && !role.publicName.empty() && dice_.Chance(0.3)) {
                plan_.push_back(Step::Toggle(content::RoleToggleName(mode, role.stem, true),
                                             dice_.Chance(0.5)));
            }
        }
    }
}

}  // namespace mafia::autoplay
