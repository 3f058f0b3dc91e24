/*
 * Derives the allowed buttons from one snapshot of the device and keeps no state. The early
 * returns cover a closed device, an open door and a device that is not ready; after them the mode
 * picks the transport buttons, and disc presence and eject ability add theirs.
 */
#include "multimedia_control/core/auto_enable.h"

namespace multimedia_control {

ButtonSet EnabledButtons(const DeviceState& state) {
    ButtonSet enabled;
    if (!state.open) return enabled;
    // With the door open, Eject closes it again.
    if (state.mode == DeviceMode::Open) {
        if (state.can_eject) enabled.Add(TransportButton::Eject);
        return enabled;
    }
    // Returns before the eject check below, so even a device able to eject offers no button.
    if (state.mode == DeviceMode::NotReady) return enabled;

    switch (state.mode) {
        case DeviceMode::Stopped:
        case DeviceMode::Paused:
            enabled.Add(TransportButton::Play);
            break;
        case DeviceMode::Playing:
            enabled.Add(TransportButton::Pause);
            enabled.Add(TransportButton::Stop);
            break;
        case DeviceMode::Seeking:
        case DeviceMode::Recording:
            enabled.Add(TransportButton::Stop);
            break;
        default:
            break;
    }
    if (state.media_present) {
        enabled.Add(TransportButton::Prev);
        enabled.Add(TransportButton::Next);
    }
    if (state.can_eject) enabled.Add(TransportButton::Eject);
    return enabled;
}

}  // namespace multimedia_control
