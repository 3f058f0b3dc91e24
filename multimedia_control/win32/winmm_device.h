// The MCI device through winmm's mciSendCommandW.
#pragma once

#include <windows.h>

#include <mmsystem.h>

#include "multimedia_control/core/mci_device.h"

namespace multimedia_control {

// Holds at most one open MCI device. Opening again replaces it, and commands sent while none is
// open return an error instead of reaching winmm; only Close then succeeds.
class WinmmDevice final : public MciDevice {
public:
    WinmmDevice() = default;
    ~WinmmDevice() override;  // closes a device still open

    // A copy would share the id, and the first destructor to run would close the device under the
    // other object.
    WinmmDevice(const WinmmDevice&) = delete;
    WinmmDevice& operator=(const WinmmDevice&) = delete;

    MciError Open(const std::wstring& device_type) override;
    MciError Close() override;
    MciError Play(std::optional<std::uint32_t> from, std::optional<std::uint32_t> to) override;
    MciError Pause() override;
    MciError Stop() override;
    MciError Seek(std::uint32_t to) override;
    MciError SeekToStart() override;
    MciError SetTimeFormat(std::int32_t format) override;
    MciError SetDoorOpen(bool open) override;
    MciError Mode(DeviceMode& mode) override;
    MciError Status(StatusItem item, std::uint32_t track, std::uint32_t& value) override;
    MciError Capability(DeviceCapability capability, bool& value) override;

private:
    MciError Send(UINT message, DWORD flags, void* parameters);
    MciError StatusOf(DWORD item, DWORD track, bool with_track, DWORD_PTR& value);

    // 0 means no device is open. Open sets it and Close clears it, even when the driver reports an
    // error.
    MCIDEVICEID id_ = 0;
};

}  // namespace multimedia_control
