// The multimedia control without its window: properties by dispatch ID, the commands of the
// command property and of the buttons, the auto-enable state and the periodic update.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "multimedia_control/core/auto_enable.h"
#include "multimedia_control/core/command.h"
#include "multimedia_control/core/dispatch_ids.h"
#include "multimedia_control/core/mci_device.h"
#include "multimedia_control/core/time_format.h"
#include "runtime/core/variant.h"

namespace multimedia_control {

// Where the update raises the status event. The handler may destroy the control.
class StatusEventSink {
public:
    virtual void RaiseStatusUpdate() noexcept = 0;

protected:
    ~StatusEventSink() = default;
};

// Device faults are state, not errors: a failing MCI call leaves its code in LastError(),
// the buttons follow what the device still allows, and reads give 0.
class MultimediaControlLogic {
public:
    // The device must outlive this object.
    explicit MultimediaControlLogic(MciDevice& device);
    ~MultimediaControlLogic();  // closes a device it still holds

    MultimediaControlLogic(const MultimediaControlLogic&) = delete;
    MultimediaControlLogic& operator=(const MultimediaControlLogic&) = delete;

    // The design's saved settings; see ParseSavedSettings.
    void ApplySavedSettings(const std::wstring& settings);

    // Raise the run time's error for a value of the wrong kind (13), an invalid value or command
    // (380), a write to a read-only property (383), a read of a write-only one (394) and an
    // unknown dispatch ID (438).
    void PutProperty(runtime::DispId id, const runtime::Variant& value);
    runtime::Variant GetProperty(runtime::DispId id);

    void Execute(Command command);
    void Press(TransportButton button) { Execute(CommandOf(button)); }

    // Polls the device, then raises the status event as its very last act.
    void Update(StatusEventSink& sink);

    ButtonSet EnabledButtons() const { return enabled_; }
    MciError LastError() const { return last_error_; }
    bool IsOpen() const { return open_; }
    const std::wstring& DeviceType() const { return device_type_; }
    std::int32_t TimeFormat() const { return time_format_; }

private:
    void Open();
    void Close();
    void Play();
    void Pause();
    void Stop();
    void Prev();
    void Next();
    void Eject();
    void SetTrack(std::int32_t track);
    void GoToTrack(std::uint32_t track, bool playing);
    void SetTimeFormat(std::int32_t format);

    bool Succeeded(MciError error);
    bool IsPlaying();
    std::optional<std::uint32_t> StatusValue(StatusItem item, std::uint32_t track = 0);
    runtime::Variant ReadStatus(StatusItem item);
    void Refresh();
    void ForgetPause();

    MciDevice& device_;
    std::wstring device_type_;
    std::int32_t time_format_ = kTimeFormatMsf;  // cdaudio's own default
    bool open_ = false;
    bool can_eject_ = false;
    bool paused_ = false;
    std::optional<std::uint32_t> paused_at_;
    DeviceState state_;
    ButtonSet enabled_;
    MciError last_error_ = kMciNoError;
};

}  // namespace multimedia_control
