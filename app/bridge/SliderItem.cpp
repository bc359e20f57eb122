#include "bridge/SliderItem.h"

#include "bridge/SceneBridge.h"
#include "platform/Widgets.h"

void SliderItem::setValue(double value) {
    bridge_.Slide(name(), value);
    // A refused or clamped move leaves another value than the drag's; tell the view to read it.
    if (value != value_) emit valueChanged();
}

void SliderItem::Sync() {
    SceneItem::Sync();
    const auto* slider = core<mafia::Slider>();
    Refresh(caption_, slider != nullptr ? slider->caption : kNone, &SliderItem::captionChanged);
    if (slider == nullptr) return;
    Refresh(value_, static_cast<double>(slider->value), &SliderItem::valueChanged);
    const double lo = slider->minValue;
    const double hi = slider->maxValue;
    if (lo != minimum_ || hi != maximum_) {
        minimum_ = lo;
        maximum_ = hi;
        emit rangeChanged();
    }
}
