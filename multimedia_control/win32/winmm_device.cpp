/*
 * Carries out device commands by filling an MCI parameter block and sending it to winmm. Open
 * obtains the device id that the other commands use through Send, and Close gives it up. Queries
 * go through the same path and translate between the control's enumerations and MCI's constants.
 * On failure the queries still set their output, to zero, false or not ready, and return the
 * error.
 */
#include "multimedia_control/win32/winmm_device.h"

namespace multimedia_control {

namespace {

// What a 32-bit answer means as a mode; anything unknown counts as not ready.
DeviceMode ModeOf(DWORD_PTR mode) {
    switch (mode) {
        case MCI_MODE_STOP:
            return DeviceMode::Stopped;
        case MCI_MODE_PLAY:
            return DeviceMode::Playing;
        case MCI_MODE_RECORD:
            return DeviceMode::Recording;
        case MCI_MODE_SEEK:
            return DeviceMode::Seeking;
        case MCI_MODE_PAUSE:
            return DeviceMode::Paused;
        case MCI_MODE_OPEN:
            return DeviceMode::Open;
        default:
            return DeviceMode::NotReady;
    }
}

DWORD StatusItemOf(StatusItem item) {
    switch (item) {
        case StatusItem::Length:
            return MCI_STATUS_LENGTH;
        case StatusItem::Position:
            return MCI_STATUS_POSITION;
        case StatusItem::NumberOfTracks:
            return MCI_STATUS_NUMBER_OF_TRACKS;
        case StatusItem::CurrentTrack:
            return MCI_STATUS_CURRENT_TRACK;
        case StatusItem::MediaPresent:
            return MCI_STATUS_MEDIA_PRESENT;
    }
    // Reached only by a value outside the enumeration; it is then asked as a mode query.
    return MCI_STATUS_MODE;
}

DWORD CapabilityOf(DeviceCapability capability) {
    switch (capability) {
        case DeviceCapability::CanEject:
            return MCI_GETDEVCAPS_CAN_EJECT;
        case DeviceCapability::CanPlay:
            return MCI_GETDEVCAPS_CAN_PLAY;
        case DeviceCapability::CanRecord:
            return MCI_GETDEVCAPS_CAN_RECORD;
    }
    return MCI_GETDEVCAPS_CAN_PLAY;
}

}  // namespace

WinmmDevice::~WinmmDevice() {
    Close();
}

MciError WinmmDevice::Send(UINT message, DWORD flags, void* parameters) {
    // Commands without an open device fail here. Id 0 never reaches winmm through this method;
    // Open calls winmm directly because it has no id yet.
    if (id_ == 0) return kMciErrInvalidDeviceId;
    return static_cast<MciError>(
        mciSendCommandW(id_, message, flags, reinterpret_cast<DWORD_PTR>(parameters)));
}

MciError WinmmDevice::Open(const std::wstring& device_type) {
    // One object holds one device, so an earlier one is closed first and its closing error
    // dropped.
    if (id_ != 0) Close();
    MCI_OPEN_PARMSW parameters{};
    parameters.lpstrDeviceType = device_type.c_str();
    const MCIERROR error = mciSendCommandW(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_WAIT,
                                           reinterpret_cast<DWORD_PTR>(&parameters));
    // id_ is still 0 here, so later commands answer kMciErrInvalidDeviceId until an Open succeeds.
    if (error != 0) return static_cast<MciError>(error);
    id_ = parameters.wDeviceID;
    // A driver that answers success without a device leaves nothing to close.
    return id_ != 0 ? kMciNoError : kMciErrInvalidDeviceId;
}

MciError WinmmDevice::Close() {
    // Closing twice, or without ever opening, counts as success, which lets the destructor call
    // this unconditionally.
    if (id_ == 0) return kMciNoError;
    MCI_GENERIC_PARMS parameters{};
    const MciError error = Send(MCI_CLOSE, MCI_WAIT, &parameters);
    id_ = 0;  // the id is gone either way; winmm frees it even when the driver complains
    return error;
}

// Sent without MCI_WAIT, unlike the other commands, so the call does not block until playback
// ends. The flags tell winmm which limits are set, so a position of 0 differs from none; without a
// start, playback goes on from the current position.
MciError WinmmDevice::Play(std::optional<std::uint32_t> from, std::optional<std::uint32_t> to) {
    MCI_PLAY_PARMS parameters{};
    DWORD flags = 0;
    if (from) {
        parameters.dwFrom = *from;
        flags |= MCI_FROM;
    }
    if (to) {
        parameters.dwTo = *to;
        flags |= MCI_TO;
    }
    return Send(MCI_PLAY, flags, &parameters);
}

MciError WinmmDevice::Pause() {
    MCI_GENERIC_PARMS parameters{};
    return Send(MCI_PAUSE, MCI_WAIT, &parameters);
}

MciError WinmmDevice::Stop() {
    MCI_GENERIC_PARMS parameters{};
    return Send(MCI_STOP, MCI_WAIT, &parameters);
}

// The position is read in the device's current time format, so SetTimeFormat has to come before a
// seek in new units.
MciError WinmmDevice::Seek(std::uint32_t to) {
    MCI_SEEK_PARMS parameters{};
    parameters.dwTo = to;
    return Send(MCI_SEEK, MCI_TO | MCI_WAIT, &parameters);
}

MciError WinmmDevice::SeekToStart() {
    MCI_SEEK_PARMS parameters{};
    return Send(MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, &parameters);
}

MciError WinmmDevice::SetTimeFormat(std::int32_t format) {
    MCI_SET_PARMS parameters{};
    // The format number goes to MCI unchanged; a format the device does not support comes back as
    // its error.
    parameters.dwTimeFormat = static_cast<DWORD>(format);
    return Send(MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, &parameters);
}

MciError WinmmDevice::SetDoorOpen(bool open) {
    MCI_SET_PARMS parameters{};
    return Send(MCI_SET, (open ? MCI_SET_DOOR_OPEN : MCI_SET_DOOR_CLOSED) | MCI_WAIT, &parameters);
}

MciError WinmmDevice::StatusOf(DWORD item, DWORD track, bool with_track, DWORD_PTR& value) {
    MCI_STATUS_PARMS parameters{};
    parameters.dwItem = item;
    parameters.dwTrack = track;
    const MciError error =
        Send(MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT | (with_track ? MCI_TRACK : 0), &parameters);
    // Zeroed on failure, so a caller that ignores the error does not read a stale answer.
    value = error == kMciNoError ? parameters.dwReturn : 0;
    return error;
}

MciError WinmmDevice::Mode(DeviceMode& mode) {
    DWORD_PTR value = 0;
    const MciError error = StatusOf(MCI_STATUS_MODE, 0, false, value);
    mode = error == kMciNoError ? ModeOf(value) : DeviceMode::NotReady;
    return error;
}

MciError WinmmDevice::Status(StatusItem item, std::uint32_t track, std::uint32_t& value) {
    DWORD_PTR answer = 0;
    // Track 0 stands for no track, and the question then concerns the whole medium or the current
    // position. With track 3, Length gives that track's length and Position its start.
    const MciError error = StatusOf(StatusItemOf(item), track, track != 0, answer);
    // Keeps the low 32 bits, which hold packed times and counts.
    value = static_cast<std::uint32_t>(answer);
    return error;
}

MciError WinmmDevice::Capability(DeviceCapability capability, bool& value) {
    MCI_GETDEVCAPS_PARMS parameters{};
    parameters.dwItem = CapabilityOf(capability);
    const MciError error = Send(MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM | MCI_WAIT, &parameters);
    // A failed query reads as a missing capability.
    value = error == kMciNoError && parameters.dwReturn != 0;
    return error;
}

}  // namespace multimedia_control
