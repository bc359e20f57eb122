#include "platform/Input.h"

#include <cmath>

#include "platform/TextFormat.h"
#include "platform/Widgets.h"

namespace mafia {
namespace {

template <class T>
Status Reach(SceneObject* object, const char* what, T*& out) {
    if (object == nullptr) return Status::Error("no such object");
    // The cast both tests the kind and sets `out`, so a caller may use `out` only after an Ok
    // status.
    out = dynamic_cast<T*>(object);
    if (out == nullptr) return Status::Error(object->name + " is not " + what);
    if (!object->IsShown()) return Status::Error(object->name + " is not shown");
    return Status::Ok();
}

}  // namespace

Status ClickObject(SceneObject* object) {
    Button* button = nullptr;
    Status s = Reach(object, "a button", button);
    if (!s.ok()) return s;
    if (!button->interactable) return Status::Error(button->name + " cannot be pressed now");
    // A button without a handler still counts as pressed and returns Ok.
    if (button->onClick) button->onClick();
    return Status::Ok();
}

Status TypeInto(SceneObject* object, const std::string& text) {
    TextInput* input = nullptr;
    Status s = Reach(object, "a text input", input);
    if (!s.ok()) return s;
    input->text = input->maxLength != 0 ? FirstCharacters(text, input->maxLength) : text;
    if (input->onEdit) input->onEdit();
    return Status::Ok();
}

Status SwitchToggle(SceneObject* object, bool on) {
    Toggle* toggle = nullptr;
    Status s = Reach(object, "a toggle", toggle);
    if (!s.ok()) return s;
    if (!toggle->interactable) return Status::Error(toggle->name + " cannot be switched now");
    // A group that keeps one entry on ignores switching that entry off, as on the screen.
    toggle->Set(on);
    return Status::Ok();
}

Status MoveSlider(SceneObject* object, float value) {
    Slider* slider = nullptr;
    Status s = Reach(object, "a slider", slider);
    if (!s.ok()) return s;
    // No hand moves a slider to NaN or infinity, and the clamp would let NaN through to the
    // mixer and the settings: such a value (a damaged journal's) is refused.
    if (!std::isfinite(value)) return Status::Error(slider->name + " takes a finite number");
    slider->Set(value);
    return Status::Ok();
}

}  // namespace mafia
