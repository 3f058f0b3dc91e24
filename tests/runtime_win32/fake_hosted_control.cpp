/*
 * Implements a hosted control as a real child window tied to a reference-counted object. Create
 * makes the object and then its window; WM_NCCREATE stores the object in the window and takes a
 * reference, and WM_NCDESTROY gives it back, so the object lives at least as long as its window.
 * Property calls go to the log the tests read.
 */
#include "fake_hosted_control.h"

#include "runtime/core/error.h"
#include "test_design.h"

namespace test_forms {

namespace {

// Holds no reference. The destructor clears it, so after the newest control has gone Last() gives
// null, not an older control.
FakeHostedControl* last_made = nullptr;

ATOM FakeClass(WNDPROC window_proc) {
    // The static local registers the class on the first call only; later calls return the same
    // atom and ignore their argument.
    static const ATOM atom = [window_proc] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.lpfnWndProc = window_proc;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.lpszClassName = L"TestFakeControl";
        return RegisterClassExW(&window_class);
    }();
    return atom;
}

}  // namespace

const runtime::win32::ControlClass kFakeControlClass{kFakeProgId, &FakeHostedControl::Create};

runtime::Ref<runtime::win32::HostedControl> FakeHostedControl::Create(
    const runtime::win32::HostedControlSite& site) {
    auto control = runtime::MakeRef<FakeHostedControl>(site);
    const RECT& b = site.bounds;
    CreateWindowExW(0, MAKEINTATOM(FakeClass(&WindowProc)), L"", WS_CHILD | WS_VISIBLE, b.left,
                    b.top, b.right - b.left, b.bottom - b.top, site.parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(site.control_id)),
                    GetModuleHandleW(nullptr), control.get());
    // WindowProc sets window_ while CreateWindowExW is still running, so null here means that
    // creation failed.
    if (!control->window_) runtime::Raise(runtime::kOutOfMemory);
    last_made = control.get();
    return control;
}

FakeHostedControl* FakeHostedControl::Last() noexcept {
    return last_made;
}

FakeHostedControl::~FakeHostedControl() {
    if (last_made == this) last_made = nullptr;
}

void FakeHostedControl::PutProperty(runtime::DispId id, const runtime::Variant& value) {
    Record("put " + std::to_string(id) + " " + runtime::Describe(value));
}

runtime::Variant FakeHostedControl::GetProperty(runtime::DispId id) {
    Record("get " + std::to_string(id));
    // The value read is the id itself: property 23 reads as 23.
    return runtime::Variant(static_cast<std::int32_t>(id));
}

LRESULT CALLBACK FakeHostedControl::WindowProc(HWND window, UINT message, WPARAM wparam,
                                               LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FakeHostedControl*>(
            reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        self->window_ = window;
        self->AddRef();
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else if (message == WM_NCDESTROY) {
        auto* self = reinterpret_cast<FakeHostedControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self) {
            self->window_ = nullptr;
            self->events_ = nullptr;
            // This can be the last reference, so self must not be used after it.
            self->Release();
        }
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace test_forms
