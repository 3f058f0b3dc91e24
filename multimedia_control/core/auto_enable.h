// Which buttons of the bar a device in a given state allows.
#pragma once

#include "multimedia_control/core/mci_device.h"
#include "multimedia_control/core/transport_button.h"

namespace multimedia_control {

struct DeviceState {
    bool open = false;
    DeviceMode mode = DeviceMode::NotReady;
    bool media_present = false;
    bool can_eject = false;
};

// CD audio rules: nothing without an open device; Play when stopped or paused; Pause and Stop
// when playing; Prev and Next with a disc; Eject when the device can eject. A CD can neither
// step nor record, so Back, Step and Record stay disabled.
ButtonSet EnabledButtons(const DeviceState& state);

}  // namespace multimedia_control
