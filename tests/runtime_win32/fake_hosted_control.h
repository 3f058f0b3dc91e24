// A hosted control for tests: a plain child window that records its property calls and
// raises events on request.
#pragma once

#include <string>
#include <vector>

#include "runtime/win32/hosted_control.h"

namespace test_forms {

constexpr const wchar_t* kFakeProgId = L"Test.FakeControl";

class FakeHostedControl final : public runtime::RefCounted<runtime::win32::HostedControl> {
public:
    static runtime::Ref<runtime::win32::HostedControl> Create(
        const runtime::win32::HostedControlSite& site);
    // The one made last, or null.
    static FakeHostedControl* Last() noexcept;

    HWND Window() const noexcept override { return window_; }
    void PutProperty(runtime::DispId id, const runtime::Variant& value) override;
    runtime::Variant GetProperty(runtime::DispId id) override;

    void RaiseEvent(const wchar_t* name) { events_->Raise(name); }
    const runtime::win32::HostedControlSite& site() const noexcept { return site_; }

    explicit FakeHostedControl(const runtime::win32::HostedControlSite& site) : site_(site) {}
    ~FakeHostedControl() override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    runtime::win32::HostedControlSite site_;
    runtime::win32::ControlEvents* events_ = site_.events;
    HWND window_ = nullptr;
};

extern const runtime::win32::ControlClass kFakeControlClass;

}  // namespace test_forms
