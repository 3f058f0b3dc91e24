// MCI time formats and the arithmetic the control needs on positions in them.
#pragma once

#include <cstdint>
#include <optional>

#include "multimedia_control/core/dispatch_ids.h"

namespace multimedia_control {

constexpr std::int32_t kTimeFormatMilliseconds = 0;
constexpr std::int32_t kTimeFormatMsf = 2;
// MCI numbers its formats from milliseconds (0) to tracks, minutes, seconds, frames (10).
constexpr std::int32_t kLastTimeFormat = kTimeFormatTmsf;

bool IsTimeFormat(std::int32_t value);

// How far a position lies past the start of its track, in milliseconds; nothing for a format
// the control cannot reckon in. In TMSF the position itself counts from its track's start;
// in MSF and milliseconds track_start is the track's start in the same format.
std::optional<std::uint32_t> MillisecondsIntoTrack(std::int32_t format, std::uint32_t position,
                                                   std::uint32_t track_start);

}  // namespace multimedia_control
