// Hosting of controls that are child windows of their own (the multimedia control).
#pragma once

#include <windows.h>

#include <vector>

#include "runtime/core/form_model.h"

namespace runtime::win32 {

// Where a hosted control raises its events, on the window's thread. The form catches and
// reports whatever a handler throws, so Raise itself never throws. Valid while the control's
// window exists.
class ControlEvents {
public:
    virtual void Raise(const wchar_t* event_name) noexcept = 0;

protected:
    ~ControlEvents() = default;
};

struct HostedControlSite {
    HWND parent;
    RECT bounds;  // pixels, in the parent's client area
    int control_id;
    const wchar_t* saved_settings;  // from the design, in the control's own format
    ControlEvents* events;
};

// A hosted control: a child window with a dispatch interface. Its window holds a count on the
// object from WM_NCCREATE to WM_NCDESTROY; the form holds another while it is loaded.
class HostedControl : public DispatchControl {
public:
    virtual HWND Window() const noexcept = 0;
};

// Creates the control's window in the site; raises the run time's error when it cannot.
using HostedControlFactory = Ref<HostedControl> (*)(const HostedControlSite& site);

struct ControlClass {
    const wchar_t* prog_id;
    HostedControlFactory create;
};

}  // namespace runtime::win32
