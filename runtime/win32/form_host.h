// What a form needs of the program it belongs to.
#pragma once

#include <windows.h>

#include <string>

#include "runtime/win32/hosted_control.h"

namespace runtime::win32 {

class ErrorReporter;
class FormWindow;

class FormHost {
public:
    // The class of a hosted control by prog id, or null when the project has none.
    virtual const ControlClass* FindControlClass(const std::wstring& prog_id) const = 0;
    virtual ErrorReporter& Reporter() = 0;
    // The hidden window that owns forms kept out of the taskbar.
    virtual HWND HiddenOwner() = 0;
    // A form's window has been created with all its controls / has been destroyed.
    virtual void FormLoaded(FormWindow& form) = 0;
    virtual void FormDestroyed(FormWindow& form) noexcept = 0;
    // The form object itself is going away.
    virtual void FormDeleted(FormWindow& form) noexcept = 0;

protected:
    ~FormHost() = default;
};

}  // namespace runtime::win32
