#include "bridge/LabelItem.h"

#include "platform/Widgets.h"
#include "presentation/HandOver.h"

void LabelItem::Sync() {
    SceneItem::Sync();
    const auto* label = core<mafia::Label>();
    Refresh(text_, label != nullptr ? QString::fromStdString(label->text) : QString(),
            &LabelItem::textChanged);
    const std::optional<mafia::HandOverParts> handOver =
        label != nullptr ? mafia::HandOverOn(*label) : std::nullopt;
    // The three change together, so one signal serves them.
    const QString name = handOver ? QString::fromStdString(handOver->name) : QString();
    passLead_ = handOver ? QString::fromStdString(handOver->lead) : QString();
    passEnd_ = handOver ? QString::fromStdString(handOver->end) : QString();
    Refresh(passTo_, name, &LabelItem::passToChanged);
}
