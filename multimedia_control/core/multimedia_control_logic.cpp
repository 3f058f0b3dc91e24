/*
 * Runs one MCI device from property accesses, button presses and periodic updates. Text commands
 * and buttons meet in Execute, whose helpers call the device and note failures through Succeeded;
 * Refresh then polls the device and recomputes the enabled buttons. The helpers share the open
 * flag, the remembered pause and the last error. Device type and time format may be set before
 * Open, which passes them on; transport commands and track changes need an open device.
 */
#include "multimedia_control/core/multimedia_control_logic.h"

#include "multimedia_control/core/saved_settings.h"
#include "multimedia_control/core/text_matching.h"
#include "runtime/core/error.h"

namespace multimedia_control {

namespace {

// A Prev within this time of a track's start goes to the track before.
constexpr std::uint32_t kPrevRestartMilliseconds = 2000;

// Makes no conversion: a number raises a type mismatch instead of becoming text.
const std::wstring& TextOf(const runtime::Variant& value) {
    if (value.type() != runtime::VariantType::Bstr) runtime::Raise(runtime::kTypeMismatch);
    return value.AsBstr();
}

// Widens 16-bit values, so callers may pass either integer size; text is refused even if it holds
// digits.
std::int32_t IntegerOf(const runtime::Variant& value) {
    switch (value.type()) {
        case runtime::VariantType::I2:
            return value.AsI2();
        case runtime::VariantType::I4:
            return value.AsI4();
        default:
            runtime::Raise(runtime::kTypeMismatch);
    }
}

}  // namespace

MultimediaControlLogic::MultimediaControlLogic(MciDevice& device) : device_(device) {}

MultimediaControlLogic::~MultimediaControlLogic() {
    // The result is dropped, since nobody can read LastError once the object is gone.
    if (open_) device_.Close();
}

void MultimediaControlLogic::ApplySavedSettings(const std::wstring& settings) {
    for (const Setting& setting : ParseSavedSettings(settings)) {
        // There is no early exit, so with duplicate keys the last one wins. Other keys are
        // ignored.
        if (EqualsIgnoringCase(setting.first, L"DeviceType")) device_type_ = setting.second;
    }
}

void MultimediaControlLogic::PutProperty(runtime::DispId id, const runtime::Variant& value) {
    switch (id) {
        case kDeviceTypeId:
            device_type_ = TextOf(value);
            return;
        case kCommandId: {
            const std::optional<Command> command = ParseCommand(TextOf(value));
            if (!command) runtime::Raise(runtime::kInvalidPropertyValue);
            Execute(*command);
            return;
        }
        case kTimeFormatId: {
            const std::int32_t format = IntegerOf(value);
            if (!IsTimeFormat(format)) runtime::Raise(runtime::kInvalidPropertyValue);
            SetTimeFormat(format);
            return;
        }
        case kTrackId: {
            const std::int32_t track = IntegerOf(value);
            // Keeps 0 from reaching GoToTrack, where it would ask for the current place instead of
            // a track's start, and keeps negatives out of the cast to unsigned in SetTrack.
            if (track < 1) runtime::Raise(runtime::kInvalidPropertyValue);
            SetTrack(track);
            return;
        }
        case kLengthId:
        case kTracksId:
            runtime::Raise(runtime::kPropertyReadOnly);
        default:
            runtime::Raise(runtime::kUnsupportedMethod);
    }
}

runtime::Variant MultimediaControlLogic::GetProperty(runtime::DispId id) {
    switch (id) {
        case kDeviceTypeId:
            return device_type_;
        case kCommandId:
            runtime::Raise(runtime::kPropertyWriteOnly);
        case kTimeFormatId:
            return time_format_;
        case kLengthId:
            return ReadStatus(StatusItem::Length);
        case kTrackId:
            return ReadStatus(StatusItem::CurrentTrack);
        case kTracksId:
            return ReadStatus(StatusItem::NumberOfTracks);
        default:
            runtime::Raise(runtime::kUnsupportedMethod);
    }
}

void MultimediaControlLogic::Execute(Command command) {
    // Close goes its own way: it resets the error and refreshes itself, and without an open device
    // it leaves an earlier error code readable.
    if (command == Command::Close) {
        Close();
        return;
    }
    last_error_ = kMciNoError;
    if (command == Command::Open) {
        Open();
    } else if (!open_) {
        last_error_ = kMciErrInvalidDeviceId;
        return;
    } else {
        switch (command) {
            case Command::Play:
                Play();
                break;
            case Command::Pause:
                Pause();
                break;
            case Command::Stop:
                Stop();
                break;
            case Command::Prev:
                Prev();
                break;
            case Command::Next:
                Next();
                break;
            case Command::Eject:
                Eject();
                break;
            case Command::Seek:
                // The command carries no target, so Seek means the start of the disc.
                if (Succeeded(device_.SeekToStart())) ForgetPause();
                break;
            case Command::Back:
            case Command::Step:
            case Command::Record:
                last_error_ = kMciErrUnsupportedFunction;  // not on a CD
                break;
            // Open and Close were dealt with above and do not get here.
            default:
                break;
        }
    }
    Refresh();
}

void MultimediaControlLogic::Update(StatusEventSink& sink) {
    // Polled first, so that a handler reading the button state sees the current one.
    Refresh();
    sink.RaiseStatusUpdate();
}

void MultimediaControlLogic::Open() {
    if (open_) Close();  // a second Open must not leave the first device held
    // Drops an error from closing the previous device, so the code left behind belongs to this
    // Open.
    last_error_ = kMciNoError;
    if (!Succeeded(device_.Open(device_type_))) return;
    open_ = true;
    // A refused format leaves the device in its own, which the control then reports.
    if (!Succeeded(device_.SetTimeFormat(time_format_))) time_format_ = kTimeFormatMsf;
    bool can_eject = false;
    // Asked without Succeeded: a driver that cannot answer counts as unable to eject, and Open is
    // not marked as failed. The answer is kept until Close.
    can_eject_ =
        device_.Capability(DeviceCapability::CanEject, can_eject) == kMciNoError && can_eject;
}

void MultimediaControlLogic::Close() {
    if (!open_) return;
    last_error_ = kMciNoError;
    // Even if this fails the control treats the device as closed; the failure shows only in the
    // last error.
    Succeeded(device_.Close());
    open_ = false;
    can_eject_ = false;
    ForgetPause();
    Refresh();
}

void MultimediaControlLogic::Play() {
    // cdaudio's resume is not reliable: after a pause, play from where it stopped.
    const std::optional<std::uint32_t> from = paused_ ? paused_at_ : std::nullopt;
    if (Succeeded(device_.Play(from, std::nullopt))) ForgetPause();
}

void MultimediaControlLogic::Pause() {
    if (!Succeeded(device_.Pause())) return;
    paused_ = true;
    // Read after the device has paused, so the position should no longer be moving. A failed read
    // still leaves the pause in force.
    paused_at_ = StatusValue(StatusItem::Position);
}

void MultimediaControlLogic::Stop() {
    if (Succeeded(device_.Stop())) ForgetPause();
}

// Goes back one track if the current one has just begun, otherwise to its start: 1500 ms into
// track 5 leads to track 4, but 2000 ms in, or on track 1, the same track starts over. A playing
// disc plays on from there, any other only seeks. A failed status read ends the command before
// anything moves.
void MultimediaControlLogic::Prev() {
    const bool playing = IsPlaying();
    const std::optional<std::uint32_t> track = StatusValue(StatusItem::CurrentTrack);
    if (!track) return;
    const std::optional<std::uint32_t> position = StatusValue(StatusItem::Position);
    if (!position) return;
    const std::optional<std::uint32_t> start = StatusValue(StatusItem::Position, *track);
    if (!start) return;
    const std::optional<std::uint32_t> into =
        MillisecondsIntoTrack(time_format_, *position, *start);
    // If the time into the track cannot be worked out, the track counts as not just begun.
    const bool just_begun = into && *into < kPrevRestartMilliseconds;
    if (just_begun && *track > 1) {
        GoToTrack(*track - 1, playing);
    } else if (playing) {
        if (Succeeded(device_.Play(*start, std::nullopt))) ForgetPause();
    } else if (Succeeded(device_.Seek(*start))) {
        ForgetPause();
    }
}

// Opens the door, or closes it again when it stands open.
void MultimediaControlLogic::Eject() {
    DeviceMode mode = DeviceMode::NotReady;
    if (!Succeeded(device_.Mode(mode))) return;
    // Any mode but Open opens the door; if the mode cannot be read, the door is left alone.
    if (Succeeded(device_.SetDoorOpen(mode != DeviceMode::Open))) ForgetPause();
}

// From track 3 of 12 this goes to track 4. On track 12 it does nothing and sets no error.
void MultimediaControlLogic::Next() {
    const bool playing = IsPlaying();
    const std::optional<std::uint32_t> track = StatusValue(StatusItem::CurrentTrack);
    if (!track) return;
    const std::optional<std::uint32_t> tracks = StatusValue(StatusItem::NumberOfTracks);
    if (!tracks || *track >= *tracks) return;  // the last track has no next
    GoToTrack(*track + 1, playing);
}

// Clears the error and refreshes by itself, because a write to the track property does not pass
// through Execute.
void MultimediaControlLogic::SetTrack(std::int32_t track) {
    last_error_ = kMciNoError;
    if (!open_) {
        last_error_ = kMciErrInvalidDeviceId;
        return;
    }
    GoToTrack(static_cast<std::uint32_t>(track), IsPlaying());
    Refresh();
}

// Asks the device where the track starts, then plays from there without an end, or only seeks. A
// failed lookup leaves the disc where it is.
void MultimediaControlLogic::GoToTrack(std::uint32_t track, bool playing) {
    const std::optional<std::uint32_t> start = StatusValue(StatusItem::Position, track);
    if (!start) return;
    const MciError error = playing ? device_.Play(*start, std::nullopt) : device_.Seek(*start);
    if (Succeeded(error)) ForgetPause();
}

// Without an open device the format is only stored, for Open to send later. With one, it is stored
// only after the device accepts it, so time_format_ stays the format the device answers in.
void MultimediaControlLogic::SetTimeFormat(std::int32_t format) {
    if (open_) {
        last_error_ = kMciNoError;
        if (!Succeeded(device_.SetTimeFormat(format))) return;  // the device keeps its format
    }
    time_format_ = format;
}

// Records failures only. A later success does not wipe an earlier code, so each command has to
// reset last_error_ at its start, and the latest failure wins.
bool MultimediaControlLogic::Succeeded(MciError error) {
    if (error != kMciNoError) last_error_ = error;
    return error == kMciNoError;
}

// A failed mode read counts as not playing and leaves the last error alone.
bool MultimediaControlLogic::IsPlaying() {
    DeviceMode mode = DeviceMode::NotReady;
    return device_.Mode(mode) == kMciNoError && mode == DeviceMode::Playing;
}

std::optional<std::uint32_t> MultimediaControlLogic::StatusValue(StatusItem item,
                                                                 std::uint32_t track) {
    std::uint32_t value = 0;
    if (!Succeeded(device_.Status(item, track, value))) return std::nullopt;
    return value;
}

// Gives 0 both without an open device and after a failed read, but only the failed read changes
// the last error.
runtime::Variant MultimediaControlLogic::ReadStatus(StatusItem item) {
    if (!open_) return std::int32_t{0};
    const std::optional<std::uint32_t> value = StatusValue(item);
    return static_cast<std::int32_t>(value.value_or(0));
}

// Starts from a blank state, so a closed device ends up with no button enabled. Failed polls count
// as not ready or no disc and do not overwrite the error of the command just run.
void MultimediaControlLogic::Refresh() {
    state_ = DeviceState{};
    if (open_) {
        state_.open = true;
        state_.can_eject = can_eject_;
        DeviceMode mode = DeviceMode::NotReady;
        if (device_.Mode(mode) != kMciNoError) mode = DeviceMode::NotReady;
        // Some drivers report a paused disc as stopped.
        if (paused_ && mode == DeviceMode::Stopped) mode = DeviceMode::Paused;
        // Any other mode, including a failed read, ends the remembered pause, so a later Play
        // cannot jump back to a stale position.
        if (mode != DeviceMode::Paused) ForgetPause();
        state_.mode = mode;
        std::uint32_t present = 0;
        state_.media_present =
            device_.Status(StatusItem::MediaPresent, 0, present) == kMciNoError && present != 0;
    }
    enabled_ = multimedia_control::EnabledButtons(state_);
}

void MultimediaControlLogic::ForgetPause() {
    paused_ = false;
    paused_at_.reset();
}

}  // namespace multimedia_control
