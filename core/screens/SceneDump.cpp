#include "screens/SceneDump.h"

#include "platform/TextFormat.h"
#include "platform/Widgets.h"
#include "presentation/playerVoteButton.h"

namespace mafia {
namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

void Emit(std::vector<std::string>& lines, std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    lines.push_back(std::move(line));
}

std::string Describe(const SceneObject& o) {
    switch (o.kind) {
        case ObjectKind::Label:
            return o.name + ": " + Escaped(static_cast<const Label&>(o).text);
        case ObjectKind::Input:
            return o.name + ": " + Escaped(static_cast<const TextInput&>(o).text);
        case ObjectKind::Toggle:
            return o.name + (static_cast<const Toggle&>(o).isOn ? ": on" : ": off");
        case ObjectKind::Slider:
            return o.name + ": " + FormatFloat(static_cast<const Slider&>(o).value);
        default:
            return o.name;
    }
}

void DumpObject(const SceneObject& o, std::vector<std::string>& lines) {
    if (!o.active) return;
    Emit(lines, Describe(o));
    int index = 0;
    for (const auto& child : o.children) {
        if (const auto* entry = dynamic_cast<const playerVoteButton*>(child.get())) {
            if (entry->active) {
                std::string line =
                    "entry " + std::to_string(index) + ": " + Escaped(entry->pName) + " |";
                if (!entry->job.empty()) line += " " + Escaped(entry->job);
                if (entry->isOn) line += " *";
                Emit(lines, std::move(line));
            }
            ++index;
            continue;
        }
        DumpObject(*child, lines);
    }
}

}  // namespace

std::vector<std::string> DumpShown(SceneObject& root) {
    std::vector<std::string> lines;
    if (!root.IsShown()) return lines;
    for (const auto& child : root.children) DumpObject(*child, lines);
    return lines;
}

}  // namespace mafia
