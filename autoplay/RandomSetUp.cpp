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
    // Asked for a plan only on a set-up; the last mode's stands in for none.
    const Mode mode = ShownSetUp(app).value_or(kModes.back());
    const ModeInfo& row = ModeOf(mode);
    const std::vector<const char*>& fields = NumberFields(mode);
    const bool chosen =
        row.switches == RoleSwitchKind::Plain || row.switches == RoleSwitchKind::WithPublic;
    const bool publicSwitches = row.switches == RoleSwitchKind::WithPublic;
    // Where each number goes among the fields' texts; past the end for one the mode asks none of.
    const auto at = [&row](int32_t SetUpNumbers::*number) {
        std::size_t i = 0;
        while (i < row.fields.size() && row.fields[i].number != number) ++i;
        return i;
    };
    const bool asksMafia = at(&SetUpNumbers::mafia) < row.fields.size();
    const bool asksDay = at(&SetUpNumbers::dayMinutes) < row.fields.size();
    plan_.clear();
    needPlan_ = false;
    const bool valid = setUpTries_ >= 3 || dice_.Chance(setUpTries_ == 0 ? 0.75 : 0.6);

    int64_t players = dice_.Between(4, 15);
    int64_t minutes = FromTable(dice_, {{1, 6}, {2, 3}, {3, 1}, {10, 0.3}, {100000, 0.05}});
    const int64_t townHall = FromTable(dice_, {{1, 4}, {0, 2}, {2, 2}, {-3, 0.5}, {5, 0.5}});
    std::vector<bool> on(RoleSwitches().size(), false);
    int64_t mafia = 0;
    if (chosen) {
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

    std::vector<std::string> texts;
    for (const FieldInfo& field : row.fields) {
        const int64_t number = field.number == &SetUpNumbers::players      ? players
                               : field.number == &SetUpNumbers::mafia      ? mafia
                               : field.number == &SetUpNumbers::dayMinutes ? minutes
                                                                           : townHall;
        texts.push_back(NumberText(dice_, number));
    }

    if (!valid) {
        const std::size_t field = dice_.Below(texts.size());
        // The breaks of the Mafia count and the day's minutes only where the mode asks for them.
        switch (dice_.Below(asksMafia ? 7 : asksDay ? 4 : 3)) {
            case 0:
                texts[field].clear();
                break;
            case 1:
                texts[field] = JunkNumberText(dice_);
                break;
            case 2:
                texts[at(&SetUpNumbers::players)] =
                    NumberText(dice_, FromTable(dice_, {{3, 3},
                                                        {16, 3},
                                                        {0, 1},
                                                        {-4, 1},
                                                        {1, 1},
                                                        {100, 1},
                                                        {2147483647, 1},
                                                        {-2147483648LL, 1}}));
                break;
            case 3:
                texts[at(&SetUpNumbers::dayMinutes)] =
                    NumberText(dice_, FromTable(dice_, {{0, 3}, {-1, 2}, {-2147483648LL, 1}}));
                break;
            case 4:
                texts[at(&SetUpNumbers::mafia)] =
                    NumberText(dice_, players + static_cast<int64_t>(dice_.Below(3)));
                break;
            case 5:
                texts[at(&SetUpNumbers::mafia)] =
                    NumberText(dice_, -static_cast<int64_t>(1 + dice_.Below(3)));
                break;
            default:
                // More roles than the table holds, or more Mafia roles than Mafia members.
                std::fill(on.begin(), on.end(), true);
                if (dice_.Chance(0.5)) {
                    texts[at(&SetUpNumbers::mafia)] = NumberText(dice_, dice_.Between(0, 2));
                }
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
    if (row.switches == RoleSwitchKind::Frequency) {
        const std::size_t count = row.frequencies.size();
        const std::size_t wanted = dice_.Below(count + 1);  // count: none of them
        for (std::size_t i = 0; i < count; ++i) set(row.frequencies[i].name, i == wanted);
    } else if (chosen) {
        for (std::size_t i = 0; i < on.size(); ++i) {
            const RoleSwitch& role = RoleSwitches()[i];
            set(RoleToggleName(row, role.stem), on[i]);
            if (publicSwitches && !role.publicName.empty() && dice_.Chance(0.4)) {
                plan_.push_back(
                    Step::Toggle(RoleToggleName(row, role.stem, true), dice_.Chance(0.6)));
            }
        }
    }
    set(row.secretRoles, dice_.Chance(0.3));
    // Fields and toggles in any order; a Public switch may come before its role, and is refused.
    for (std::size_t i = plan_.size(); i > 1; --i) std::swap(plan_[i - 1], plan_[dice_.Below(i)]);
    // Modern Public switches are switched again at the end, when their roles are on.
    if (publicSwitches) {
        for (std::size_t i = 0; i < on.size(); ++i) {
            const RoleSwitch& role = RoleSwitches()[i];
            if (on[i] && !role.publicName.empty() && dice_.Chance(0.3)) {
                plan_.push_back(
                    Step::Toggle(RoleToggleName(row, role.stem, true), dice_.Chance(0.5)));
            }
        }
    }
}

}  // namespace mafia::autoplay
