// The multimedia control's properties by dispatch ID.
#pragma once

#include <cstdint>

#include "runtime/core/form_model.h"

namespace multimedia_control {

enum DispatchId : runtime::DispId {
    kDeviceTypeId = 21,  // text
    kCommandId = 23,     // text, write only
    kLengthId = 36,      // 32-bit integer in the time format, read only
    kTimeFormatId = 39,  // 32-bit integer
    kTrackId = 41,       // 32-bit integer
    kTracksId = 42,      // 32-bit integer, read only
};

// Time format: tracks, minutes, seconds, frames. The disc's length then reads as MSF:
// minutes in bits 0-7, seconds in bits 8-15, frames in bits 16-23.
constexpr std::int32_t kTimeFormatTmsf = 10;

// The control's programmatic identifier and its one event that a window handles.
constexpr const wchar_t* kProgId = L"MCI.MMControl";
constexpr const wchar_t* kStatusUpdateEvent = L"StatusUpdate";

}  // namespace multimedia_control
