/*
 * Plays the part of a CD drive by turning each request into a line of text. The lines go through
 * one private method that logs them and looks up whether a test wants them to fail. Requests that
 * move the drive change the mode only if they succeed, so a later status read agrees with what was
 * accepted. Status and capability reads fill in their value even when they return an error, which
 * lets tests check that callers ignore it.
 */
#include "recording_device.h"

#include <cstdio>

namespace multimedia_control::testing {

// Pads to eight digits, so that expected lines can be written out exactly: 500 becomes
// "0x000001f4". The text takes 11 bytes with its terminator and fits the buffer.
std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(value));
    return text;
}

// Logs the line before looking for a failure, so refused requests appear in the log too. An entry
// for the whole line wins over one for its first word: "status length" is tried before "status". A
// line without a space, such as "pause", is its own first word.
MciError RecordingDevice::Record(const std::string& line) {
    log.push_back(line);
    if (auto whole = failures.find(line); whole != failures.end()) return whole->second;
    if (auto first = failures.find(line.substr(0, line.find(' '))); first != failures.end())
        return first->second;
    return kMciNoError;
}

MciError RecordingDevice::Open(const std::wstring& device_type) {
    // Narrows character by character, which keeps ASCII device names intact but not wider
    // characters.
    std::string type(device_type.begin(), device_type.end());
    const MciError error = Record("open " + type);
    if (error == kMciNoError) {
        open_ = true;
        // Counts successful opens only.
        ++opens_;
    }
    return error;
}

MciError RecordingDevice::Close() {
    // Cleared before the request is recorded, so the device counts as closed even if a test makes
    // "close" fail.
    open_ = false;
    return Record("close");
}

MciError RecordingDevice::Play(std::optional<std::uint32_t> from, std::optional<std::uint32_t> to) {
    std::string line = "play";
    // An absent position is left out altogether, so "play" and "play from=0x00000000" stay
    // different requests.
    if (from) line += " from=" + Hex(*from);
    if (to) line += " to=" + Hex(*to);
    const MciError error = Record(line);
    if (error == kMciNoError) mode = DeviceMode::Playing;
    return error;
}

MciError RecordingDevice::Pause() {
    const MciError error = Record("pause");
    if (error == kMciNoError)
        mode = pause_reports_stopped ? DeviceMode::Stopped : DeviceMode::Paused;
    return error;
}

MciError RecordingDevice::Stop() {
    const MciError error = Record("stop");
    if (error == kMciNoError) mode = DeviceMode::Stopped;
    return error;
}

MciError RecordingDevice::Seek(std::uint32_t to) {
    const MciError error = Record("seek to=" + Hex(to));
    // Only the mode changes. The position field keeps what the test gave it, so a later position
    // read doesn't show the seek.
    if (error == kMciNoError) mode = DeviceMode::Stopped;
    return error;
}

MciError RecordingDevice::SeekToStart() {
    const MciError error = Record("seek to_start");
    if (error == kMciNoError) mode = DeviceMode::Stopped;
    return error;
}

MciError RecordingDevice::SetTimeFormat(std::int32_t format) {
    return Record("set time_format=" + std::to_string(format));
}

MciError RecordingDevice::SetDoorOpen(bool open) {
    const MciError error = Record(open ? "set door_open" : "set door_closed");
    // Closing the door leaves the drive Stopped, and media_present is untouched either way.
    if (error == kMciNoError) mode = open ? DeviceMode::Open : DeviceMode::Stopped;
    return error;
}

MciError RecordingDevice::Mode(DeviceMode& value) {
    const MciError error = Record("status mode");
    value = mode;
    return error;
}

MciError RecordingDevice::Status(StatusItem item, std::uint32_t track, std::uint32_t& value) {
    // Track 0 stands for the device as a whole and adds no suffix. Only length and position lines
    // carry one.
    const std::string suffix = track ? " track=" + std::to_string(track) : "";
    switch (item) {
        case StatusItem::Length:
            value = length;
            return Record("status length" + suffix);
        case StatusItem::Position:
            // A track missing from the map reads as start 0, because operator[] inserts a zero
            // entry.
            value = track ? track_starts[track] : position;
            return Record("status position" + suffix);
        case StatusItem::NumberOfTracks:
            value = tracks;
            return Record("status tracks");
        case StatusItem::CurrentTrack:
            value = current_track;
            return Record("status current_track");
        case StatusItem::MediaPresent:
            value = media_present ? 1 : 0;
            return Record("status media_present");
    }
    // Reached only by a value outside the listed items; such a request is not logged.
    return kMciErrUnsupportedFunction;
}

// Only the eject answer can be set by a test; the fake always says that it can play and can't
// record.
MciError RecordingDevice::Capability(DeviceCapability capability, bool& value) {
    switch (capability) {
        case DeviceCapability::CanEject:
            value = can_eject;
            return Record("caps can_eject");
        case DeviceCapability::CanPlay:
            value = true;
            return Record("caps can_play");
        case DeviceCapability::CanRecord:
            value = false;
            return Record("caps can_record");
    }
    return kMciErrUnsupportedFunction;
}

}  // namespace multimedia_control::testing
