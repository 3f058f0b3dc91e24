// A fake MCI device that records every request as a line of text and answers from a small
// model of a CD drive that a test sets up.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "multimedia_control/core/mci_device.h"

namespace multimedia_control::testing {

class RecordingDevice final : public MciDevice {
public:
    // What the fake answers. Play makes the mode Playing, Stop makes it Stopped, Pause makes it
    // Paused, or Stopped when pause_reports_stopped (as some drivers do).
    DeviceMode mode = DeviceMode::Stopped;
    bool media_present = true;
    bool can_eject = true;
    bool pause_reports_stopped = false;
    std::uint32_t length = 0;
    std::uint32_t tracks = 0;
    std::uint32_t current_track = 0;
    std::uint32_t position = 0;
    std::map<std::uint32_t, std::uint32_t> track_starts;
    // Requests that fail, by the first word of their log line ("open", "play", "status", ...)
    // or by the whole line ("status length").
    std::map<std::string, MciError> failures;

    std::vector<std::string> log;

    MciError Open(const std::wstring& device_type) override;
    MciError Close() override;
    MciError Play(std::optional<std::uint32_t> from, std::optional<std::uint32_t> to) override;
    MciError Pause() override;
    MciError Stop() override;
    MciError Seek(std::uint32_t to) override;
    MciError SeekToStart() override;
    MciError SetTimeFormat(std::int32_t format) override;
    MciError SetDoorOpen(bool open) override;
    MciError Mode(DeviceMode& value) override;
    MciError Status(StatusItem item, std::uint32_t track, std::uint32_t& value) override;
    MciError Capability(DeviceCapability capability, bool& value) override;

    bool is_open() const { return open_; }
    int opens() const { return opens_; }

private:
    MciError Record(const std::string& line);

    bool open_ = false;
    int opens_ = 0;
};

std::string Hex(std::uint32_t value);

}  // namespace multimedia_control::testing
