#pragma once

#include <span>
#include <string_view>

#include "content/NarrationClips.h"

namespace mafia::content {

// The longest a recorded line may last. Where the game starts another line after a fixed wait,
// it is that wait less the quiet the table needs before the next line; where a press ends the
// line's screen, a cap, since the table cannot act until the line is over.
struct ClipSlot {
    ClipId clip;
    float seconds;
    // What bounds it, for a person reading a failure.
    std::string_view why;
};

// A line that waits for a press and runs longer than this holds the table up: six seconds of
// speech, after the quarter second of quiet every recorded line opens with (a phone that is slow
// to start its audio output cuts into that, not into the first word).
inline constexpr float kPressedLineCap = 6.25f;

// One row per clip of NarrationClips.h.
std::span<const ClipSlot> ClipSlots();
// The row of `clip`; null for a clip without one.
const ClipSlot* FindClipSlot(ClipId clip);

}  // namespace mafia::content
