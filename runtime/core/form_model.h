// What the run time hands to event handlers: forms, their controls, the global object.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/ref.h"
#include "runtime/core/variant.h"

namespace runtime {

using DispId = std::int32_t;

// A hosted control, reached through its dispatch interface by dispatch ID.
class DispatchControl : public Counted {
public:
    // Puts a value (not an object reference) into a property; raises the run time's error when
    // the control refuses it.
    virtual void PutProperty(DispId id, const Variant& value) = 0;
    // Reads a property without arguments.
    virtual Variant GetProperty(DispId id) = 0;
};

class TextBox : public Counted {
public:
    virtual void SetText(const std::wstring& text) = 0;
    virtual std::wstring Text() = 0;
};

class Label : public Counted {
public:
    virtual void SetCaption(const std::wstring& caption) = 0;
    virtual std::wstring Caption() = 0;
};

enum class WindowState : std::int16_t { Normal = 0, Minimized = 1, Maximized = 2 };

// The generic form type: what every window of the run time is.
class Form : public Counted {
public:
    // The form's controls by name; an unknown name, or a control of another kind, raises.
    virtual Ref<DispatchControl> HostedControl(const std::wstring& name) = 0;
    virtual Ref<TextBox> TextBoxControl(const std::wstring& name) = 0;
    virtual Ref<Label> LabelControl(const std::wstring& name) = 0;

    // The window's system handle, 32 bits; raises when the window has none.
    virtual std::int32_t hWnd() = 0;
    virtual void SetWindowState(std::int16_t state) = 0;
    virtual std::int16_t GetWindowState() = 0;
};

// The run time's own object, through which a window is unloaded.
class GlobalObject : public Counted {
public:
    // Destroys the window and its controls. Allowed from the window's own handler, which then
    // runs to its end with the form object still valid.
    virtual void Unload(Form& form) = 0;
};

// Mouse buttons and shift keys as the MouseDown event reports them.
enum MouseButton : std::int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftKeys : std::int16_t { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

}  // namespace runtime
