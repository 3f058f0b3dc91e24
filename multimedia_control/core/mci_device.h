// The MCI device the control drives, as an interface so the control's logic runs without Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace multimedia_control {

// An MCI error code as winmm numbers them; 0 is success.
using MciError = std::uint32_t;

constexpr MciError kMciNoError = 0;
// The codes the control gives itself, with winmm's numbers.
constexpr MciError kMciErrInvalidDeviceId = 257;      // no device is open
constexpr MciError kMciErrUnsupportedFunction = 274;  // the device cannot do that

enum class DeviceMode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

enum class StatusItem { Length, Position, NumberOfTracks, CurrentTrack, MediaPresent };

enum class DeviceCapability { CanEject, CanPlay, CanRecord };

// One open device at a time. Every call answers an MCI error code; values come back through the
// out parameters and are only meaningful on success.
class MciDevice {
public:
    virtual ~MciDevice() = default;

    virtual MciError Open(const std::wstring& device_type) = 0;
    virtual MciError Close() = 0;
    // No `from`: from the current position. No `to`: to the end. Returns without waiting.
    virtual MciError Play(std::optional<std::uint32_t> from, std::optional<std::uint32_t> to) = 0;
    virtual MciError Pause() = 0;
    virtual MciError Stop() = 0;
    virtual MciError Seek(std::uint32_t to) = 0;
    virtual MciError SeekToStart() = 0;
    virtual MciError SetTimeFormat(std::int32_t format) = 0;
    virtual MciError SetDoorOpen(bool open) = 0;
    virtual MciError Mode(DeviceMode& mode) = 0;
    // Track 0 asks for the whole disc (length) or the current place (position); a track number
    // asks for that track's length or start.
    virtual MciError Status(StatusItem item, std::uint32_t track, std::uint32_t& value) = 0;
    virtual MciError Capability(DeviceCapability capability, bool& value) = 0;
};

}  // namespace multimedia_control
