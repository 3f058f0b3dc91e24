// Where the nine buttons sit in the bar: equal widths across the client area, left to right.
#pragma once

#include <windows.h>

#include <optional>

#include "multimedia_control/core/transport_button.h"

namespace multimedia_control {

RECT ButtonRect(const RECT& client, TransportButton button);

// The button under a point of the client area, if any.
std::optional<TransportButton> ButtonAt(const RECT& client, POINT point);

}  // namespace multimedia_control
