#include "bridge/LabelItem.h"

#include "platform/Widgets.h"
#include "presentation/RoleReveal.h"

namespace {

RevealView ViewOf(const std::optional<mafia::RevealedRoleParts>& parts) {
    if (!parts) return {};
    QString rest = QString::fromStdString(parts->rest);
    // The sentence goes on below the role, so the breaks that set it apart are the layout's.
    while (rest.startsWith(u'\n')) rest.remove(0, 1);
    return {QString::fromStdString(parts->role), QString::fromStdString(parts->lead), rest,
            QString::fromStdString(parts->side)};
}

}  // namespace

void LabelItem::Sync() {
    SceneItem::Sync();
    const auto* label = core<mafia::Label>();
    static const std::optional<mafia::Label::Revealed> kNoReveal;
    // The hand-over and the reveal come as data beside the text; unchanged, they are as they
    // were.
    const std::string& text = label != nullptr ? label->text : kNone;
    const bool passToMoved = Changed(corePassTo_, label != nullptr ? label->passTo : kNone);
    const bool revealMoved = Changed(coreRevealed_, label != nullptr ? label->revealed : kNoReveal);
    if (text == text_.core && !passToMoved && !revealMoved) return;
    Refresh(text_, text, &LabelItem::textChanged);
    // The three change together, so one signal serves them.
    passLead_ = label != nullptr ? QString::fromStdString(label->passLead) : QString();
    passEnd_ = label != nullptr ? QString::fromStdString(label->passEnd) : QString();
    Refresh(passTo_, label != nullptr ? QString::fromStdString(label->passTo) : QString(),
            &LabelItem::passToChanged);
    Refresh(reveal_, ViewOf(label != nullptr ? mafia::RevealedRoleOn(*label) : std::nullopt),
            &LabelItem::revealChanged);
}
