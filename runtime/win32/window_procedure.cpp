/*
 * Registers a window class in such a way that asking again for the same name still succeeds.
 */
#include "runtime/win32/window_procedure.h"

namespace runtime::win32 {

ATOM RegisterWindowClass(const wchar_t* class_name, WNDPROC procedure) noexcept {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = class_name;
    if (const ATOM atom = RegisterClassExW(&window_class)) return atom;
    // A name registered earlier makes RegisterClassExW fail; the lookup then supplies the result,
    // 0 when it finds nothing.
    return static_cast<ATOM>(GetClassInfoExW(window_class.hInstance, class_name, &window_class));
}

}  // namespace runtime::win32
