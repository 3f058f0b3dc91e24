/*
 * Raises the Windows half's errors, each with its own number and message, and converts text
 * between wide strings and the ANSI code page; a hosted control's wide prog id is narrowed this
 * way because error descriptions are narrow text.
 */
#include "runtime/win32/run_time_errors.h"

#include <windows.h>

#include "runtime/core/error.h"

namespace runtime::win32 {

void RaiseInvalidPicture() {
    Raise(kInvalidPicture, "Invalid picture");
}

void RaiseObjectUnloaded() {
    Raise(kObjectUnloaded, "Object was unloaded");
}

void RaiseCannotCreateControl(const std::wstring& prog_id) {
    Raise(kCannotCreateObject, "ActiveX component can't create object: " + NarrowText(prog_id));
}

// Call this straight after the failed creation: GetLastError gives the thread's latest error,
// which another system call may replace.
void RaiseWindowNotCreated() {
    Raise(kOutOfMemory, "Out of memory: the window could not be created (system error " +
                            std::to_string(GetLastError()) + ")");
}

std::wstring WideText(const std::string& text) {
    if (text.empty()) return {};
    // The first call has no buffer and only measures. The source length is explicit, so no
    // terminator is counted; a failed measurement gives 0 and so an empty string.
    const int length =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                            length);
    return wide;
}

std::string NarrowText(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &narrow[0],
                            length, nullptr, nullptr);
    return narrow;
}

}  // namespace runtime::win32
