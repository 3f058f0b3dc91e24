// Test doubles for the disc window's handlers: a form, its controls and the run time's
// services, all writing what is done to them into one shared log.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/error.h"
#include "runtime/core/form_model.h"
#include "runtime/core/services.h"

namespace disc_window_test {

using Log = std::vector<std::string>;

std::string Narrow(const std::wstring& text);

// Counts like a real object, but is owned by the test: logs "release NAME" when the last
// handed-out reference goes.
template <class Interface>
class Owned : public Interface {
public:
    explicit Owned(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void AddRef() noexcept override { ++refs_; }
    void Release() noexcept override {
        if (--refs_ == 0) log_.push_back("release " + name_);
    }
    int outstanding() const { return refs_; }

    // A reference handed out to a caller.
    runtime::Ref<Interface> Hand() { return runtime::Ref<Interface>::Share(this); }

protected:
    std::string name_;
    Log& log_;

private:
    int refs_ = 0;
};

class FakeControl : public Owned<runtime::DispatchControl> {
public:
    using Owned::Owned;
    void PutProperty(runtime::DispId id, const runtime::Variant& value) override;
    runtime::Variant GetProperty(runtime::DispId id) override;

    std::map<runtime::DispId, std::vector<runtime::Variant>> answers;  // served in turn
    std::map<runtime::DispId, runtime::Error> failures;                // raised by put or get
};

class FakeLabel : public Owned<runtime::Label> {
public:
    using Owned::Owned;
    void SetCaption(const std::wstring& caption) override;
    std::wstring Caption() override { return caption; }
    std::wstring caption;
};

class FakeTextBox : public Owned<runtime::TextBox> {
public:
    using Owned::Owned;
    void SetText(const std::wstring& text) override;
    std::wstring Text() override { return text; }
    std::wstring text;
};

class FakeForm : public Owned<runtime::Form> {
public:
    explicit FakeForm(Log& log);

    runtime::Ref<runtime::DispatchControl> HostedControl(const std::wstring& name) override;
    runtime::Ref<runtime::TextBox> TextBoxControl(const std::wstring& name) override;
    runtime::Ref<runtime::Label> LabelControl(const std::wstring& name) override;
    std::int32_t hWnd() override;
    void SetWindowState(std::int16_t state) override;
    std::int16_t GetWindowState() override { return state; }

    FakeControl mmcCD;
    FakeTextBox Text1;
    FakeLabel lblTrackNum, lblNumTracks;
    std::int16_t state = 0;
    bool loaded = true;
    std::int32_t handle = 0x1234;
};

// The run time's services around one form; Unload marks the form unloaded.
class FakeServices : public runtime::Services {
public:
    explicit FakeServices(FakeForm& form, Log& log);
    ~FakeServices() override;
    runtime::Ref<runtime::GlobalObject> Global() override;
    runtime::Ref<runtime::Form> DefaultInstance(const std::wstring& form_name) override;

    std::function<void()> during_unload;  // runs inside Unload, before the form goes

private:
    class FakeGlobal;
    FakeForm& form_;
    Log& log_;
    std::unique_ptr<FakeGlobal> global_;
    runtime::Services* previous_;
};

}  // namespace disc_window_test
