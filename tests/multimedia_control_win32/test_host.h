// A plain window that hosts the control for the tests, a recording event sink, and the
// simulated drive's disc description and request log.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "multimedia_control/win32/multimedia_control_window.h"
#include "runtime/win32/hosted_control.h"

namespace multimedia_control::testing {

// Runs the thread's messages for the given time.
void PumpMessages(DWORD milliseconds);
// Runs messages until the predicate holds or the time is up; says whether it held.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds);

class RecordingEvents final : public runtime::win32::ControlEvents {
public:
    void Raise(const wchar_t* event_name) noexcept override;

    std::vector<std::wstring> names;
    std::vector<DWORD> times;  // GetTickCount at each event
    std::function<void()> on_raise;
};

// A top-level test window, hidden until a test shows it (Wine waits at the unmap of a shown
// window when there is no window manager), with the control in it at 158 x 41 pixels.
class HostWindow {
public:
    explicit HostWindow(const wchar_t* saved_settings = L"DeviceType=CDAudio");
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND window() const { return window_; }
    MultimediaControlWindow& control() const { return *control_; }
    runtime::Ref<MultimediaControlWindow>& control_ref() { return control_; }
    RecordingEvents& events() { return events_; }

    void Destroy();  // the window and with it the control's window
    // The client centre of a button, in the control's client coordinates.
    POINT CentreOf(TransportButton button) const;
    void Click(TransportButton button);

private:
    HWND window_ = nullptr;
    RecordingEvents events_;
    runtime::Ref<MultimediaControlWindow> control_;
};

// The simulated drive's disc and log, in files of the temporary folder, named in FAKECD_DISC and
// FAKECD_LOG for this process.
class SimulatedDisc {
public:
    explicit SimulatedDisc(const std::string& description);
    ~SimulatedDisc();
    SimulatedDisc(const SimulatedDisc&) = delete;
    SimulatedDisc& operator=(const SimulatedDisc&) = delete;

    // Replaces the description in one step, as a disc change mid-run.
    void Change(const std::string& description);
    std::vector<std::string> Log() const;
    // The log's lines that start with one of the words, without the " wait" flag.
    std::vector<std::string> Requests(const std::vector<std::string>& words) const;

private:
    std::wstring disc_path_, log_path_;
};

// No disc description: the simulated drive refuses to open, as with no drive.
void ForgetSimulatedDisc();

// The control's client area as painted, 32 bits a pixel.
class PaintedBar {
public:
    explicit PaintedBar(const MultimediaControlWindow& control);
    COLORREF Pixel(int x, int y) const;
    // Pixels of the colour within a button's face, its edge and focus rectangle left out.
    int CountInButton(TransportButton button, COLORREF colour) const;

private:
    RECT client_{};
    std::vector<RECT> buttons_;
    std::vector<DWORD> pixels_;
};

}  // namespace multimedia_control::testing
