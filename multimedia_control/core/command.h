// The commands the control takes through its command property and from its buttons.
#pragma once

#include <optional>
#include <string>

#include "multimedia_control/core/transport_button.h"

namespace multimedia_control {

enum class Command { Open, Close, Play, Pause, Stop, Prev, Next, Back, Step, Record, Eject, Seek };

// "Open", "play", "EJECT", ...; nothing for a text that names no command.
std::optional<Command> ParseCommand(const std::wstring& text);

Command CommandOf(TransportButton button);

}  // namespace multimedia_control
