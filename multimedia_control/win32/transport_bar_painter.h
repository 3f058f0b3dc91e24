// Paints the bar: raised buttons, sunken while pressed, a focus rectangle, greyed glyphs when
// disabled.
#pragma once

#include <windows.h>

#include <array>

#include "multimedia_control/core/transport_button.h"

namespace multimedia_control {

struct ButtonLook {
    bool enabled = false;
    bool pressed = false;
    bool focused = false;
};

using BarLook = std::array<ButtonLook, kTransportButtonCount>;

void PaintTransportBar(HDC dc, const RECT& client, const BarLook& look);

}  // namespace multimedia_control
