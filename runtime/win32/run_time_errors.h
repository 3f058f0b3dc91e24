// Errors that the Windows half of the run time raises, beyond the core's.
#pragma once

#include <cstdint>
#include <string>

namespace runtime::win32 {

enum Win32ErrorNumber : std::int32_t {
    kInternalError = 51,
    kObjectUnloaded = 364,
    kCannotCreateObject = 429,
    kInvalidPicture = 481,
};

[[noreturn]] void RaiseInvalidPicture();
// A call on a form or control whose window has been destroyed.
[[noreturn]] void RaiseObjectUnloaded();
// A hosted control's class that the project does not provide.
[[noreturn]] void RaiseCannotCreateControl(const std::wstring& prog_id);
// A window that the system would not create.
[[noreturn]] void RaiseWindowNotCreated();

// Narrow text (the run time's error descriptions) to the system's wide text, and back.
std::wstring WideText(const std::string& text);
std::string NarrowText(const std::wstring& text);

}  // namespace runtime::win32
