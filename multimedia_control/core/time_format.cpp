/*
 * Turns packed MCI positions, lowest byte first, into milliseconds past a track's start. Packed
 * times become counts of CD frames first, so a difference is taken in whole frames and rounded
 * down just once.
 */
#include "multimedia_control/core/time_format.h"

namespace multimedia_control {

namespace {

constexpr std::uint32_t kFramesPerSecond = 75;

std::uint32_t Byte(std::uint32_t value, int index) {
    return (value >> (8 * index)) & 0xFFu;
}

// Minutes sit in byte 0, seconds in byte 1, frames in byte 2: 0x000A0201 is 1:02 and 10 frames,
// (60 + 2) * 75 + 10 = 4660.
std::uint32_t MsfToFrames(std::uint32_t msf) {
    return (Byte(msf, 0) * 60 + Byte(msf, 1)) * kFramesPerSecond + Byte(msf, 2);
}

std::uint32_t FramesToMilliseconds(std::uint32_t frames) {
    // Widened because frames * 1000 passes 32 bits above 4,294,967 frames.
    return static_cast<std::uint32_t>(std::uint64_t{frames} * 1000 / kFramesPerSecond);
}

}  // namespace

bool IsTimeFormat(std::int32_t value) {
    return value >= 0 && value <= kLastTimeFormat;
}

std::optional<std::uint32_t> MillisecondsIntoTrack(std::int32_t format, std::uint32_t position,
                                                   std::uint32_t track_start) {
    switch (format) {
        case kTimeFormatTmsf:
            // Byte 0 holds the track number and plays no part here.
            return FramesToMilliseconds((Byte(position, 1) * 60 + Byte(position, 2)) *
                                            kFramesPerSecond +
                                        Byte(position, 3));
        case kTimeFormatMsf: {
            const std::uint32_t at = MsfToFrames(position), start = MsfToFrames(track_start);
            // A position before the track counts as 0; the unsigned subtraction would otherwise
            // wrap to a huge value.
            return FramesToMilliseconds(at > start ? at - start : 0);
        }
        case kTimeFormatMilliseconds:
            return position > track_start ? position - track_start : 0;
        default:
            return std::nullopt;
    }
}

}  // namespace multimedia_control
