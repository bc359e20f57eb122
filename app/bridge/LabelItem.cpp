#include "bridge/LabelItem.h"

#include "platform/Widgets.h"

QString LabelItem::PassToName(const QString& text) {
    static const QString kPrefix = QStringLiteral("Pass the phone to ");
    if (!text.startsWith(kPrefix) || !text.endsWith(u'.') || text.size() <= kPrefix.size() + 1) {
        return {};
    }
    return text.mid(kPrefix.size(), text.size() - kPrefix.size() - 1);
}

void LabelItem::Sync() {
    SceneItem::Sync();
    const auto* label = core<mafia::Label>();
    const QString now = label != nullptr ? QString::fromStdString(label->text) : QString();
    Refresh(text_, now, &LabelItem::textChanged);
    Refresh(passTo_, PassToName(now), &LabelItem::passToChanged);
}
