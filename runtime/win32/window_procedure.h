// The window procedure shared by window classes whose windows each belong to one counted object.
#pragma once

#include <windows.h>

#include "runtime/core/ref.h"

namespace runtime::win32 {

// The object is attached at WM_NCCREATE, where its window takes a count on it, and let go after
// WM_NCDESTROY. While a message is handled the object holds one more count, so a handler that
// destroys the window (or its parent) cannot pull the object away underneath. No exception
// escapes. Owner is Counted and has, reachable from here (e.g. as a friend):
//   LRESULT HandleMessage(UINT, WPARAM, LPARAM);
//   void Attach(HWND) noexcept;  // WM_NCCREATE, before HandleMessage
//   void Detach() noexcept;      // after WM_NCDESTROY's HandleMessage
template <class Owner>
LRESULT CALLBACK AttachedWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    Owner* self = nullptr;
    if (message == WM_NCCREATE) {
        self = static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
        self->AddRef();  // the window's count
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->Attach(window);
    } else {
        self = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    if (!self) return DefWindowProcW(window, message, wparam, lparam);

    const Ref<Owner> hold = Ref<Owner>::Share(self);
    LRESULT result = 0;
    try {
        result = self->HandleMessage(message, wparam, lparam);
    } catch (...) {
        result = DefWindowProcW(window, message, wparam, lparam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->Detach();
        self->Release();  // the window's count
    }
    return result;
}

// Registers a window class of the program's module with this procedure and an arrow cursor;
// returns its atom (also when it was registered before), 0 when registration fails.
ATOM RegisterWindowClass(const wchar_t* class_name, WNDPROC procedure) noexcept;

}  // namespace runtime::win32
