// The one place where a failure that escaped a handler is shown to the user.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>

namespace runtime::win32 {

// Shows a message box; MessageBoxW in the program, a recorder in tests.
using MessageBoxFunction =
    std::function<int(HWND owner, const std::wstring& text, const std::wstring& caption)>;

MessageBoxFunction SystemMessageBox();

struct Failure {
    std::int32_t number;
    std::wstring description;
};

// "Run-time error 'N':\n\nDESCRIPTION"
std::wstring FailureText(const Failure& failure);

// Shows each failure in a message box owned by the form it came from, captioned with the
// program's name; the program goes on after. The same failure (number and description) from
// the same event source is shown once per run, so a handler failing on every status event
// does not bury the user in boxes. While a box is open, further failures are dropped rather
// than stacked; a dropped one is shown when it happens again after the box has closed.
class ErrorReporter {
public:
    ErrorReporter(std::wstring caption, MessageBoxFunction message_box);

    // source names the form, the control and the event, e.g. L"frmCD.mmcCD.StatusUpdate".
    void Report(HWND owner, const std::wstring& source, const Failure& failure);

    // The failure of the exception being handled; call only inside a catch block.
    static Failure CurrentFailure();

private:
    std::wstring caption_;
    MessageBoxFunction message_box_;
    std::set<std::tuple<std::wstring, std::int32_t, std::wstring>> shown_;
    bool box_open_ = false;
};

}  // namespace runtime::win32
