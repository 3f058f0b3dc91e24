/*
 * Turns the exception in flight into a numbered failure and shows it in a message box, once for
 * each source, number and description. CurrentFailure has to run inside the catch block; its
 * result then goes to Report.
 */
#include "runtime/win32/error_reporter.h"

#include <exception>
#include <new>
#include <utility>

#include "runtime/core/error.h"
#include "runtime/win32/run_time_errors.h"

namespace runtime::win32 {

MessageBoxFunction SystemMessageBox() {
    return [](HWND owner, const std::wstring& text, const std::wstring& caption) {
        return MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
    };
}

std::wstring FailureText(const Failure& failure) {
    return L"Run-time error '" + std::to_wstring(failure.number) + L"':\n\n" + failure.description;
}

ErrorReporter::ErrorReporter(std::wstring caption, MessageBoxFunction message_box)
    : caption_(std::move(caption)), message_box_(std::move(message_box)) {}

void ErrorReporter::Report(HWND owner, const std::wstring& source, const Failure& failure) {
    // An open message box runs its own message loop, so handlers can fail and arrive here again.
    // Testing before the insert below keeps a dropped failure from counting as shown.
    if (box_open_) return;
    if (!shown_.emplace(source, failure.number, failure.description).second) return;
    // The failing handler may have destroyed its own form; the box then appears without an owner.
    if (owner && !IsWindow(owner)) owner = nullptr;
    box_open_ = true;
    try {
        message_box_(owner, FailureText(failure), caption_);
    } catch (...) {
        // A failing box must not take the window procedure down with it.
    }
    box_open_ = false;
}

Failure ErrorReporter::CurrentFailure() {
    try {
        // Rethrowing lets the clauses below sort the exception by type; bad_alloc must precede its
        // base std::exception.
        throw;
    } catch (const Error& e) {
        return {e.number(), WideText(e.description())};
    } catch (const std::bad_alloc&) {
        return {kOutOfMemory, WideText(StandardDescription(kOutOfMemory))};
    } catch (const std::exception& e) {
        return {kInternalError, L"Internal error: " + WideText(e.what())};
    } catch (...) {
        return {kInternalError, L"Internal error"};
    }
}

}  // namespace runtime::win32
