/*
 * Stands in for the form, its controls and the run time's services, so that handlers run without
 * windows. Each double writes its calls to the one log it was built with, and references handed
 * out through Hand log their release, which lets a test compare the whole order of events.
 * FakeServices installs itself as the run time's services for its lifetime and steers global calls
 * to the same form.
 */
#include "fake_form.h"

#include "runtime/core/variant.h"

namespace disc_window_test {

// Cuts each wide character down to one char, so it suits ASCII names and texts only.
std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

void FakeControl::PutProperty(runtime::DispId id, const runtime::Variant& value) {
    log_.push_back("put " + std::to_string(id) + " " + runtime::Describe(value));
    // The attempt is logged before the error is thrown, so a refused put still shows in the log.
    if (auto f = failures.find(id); f != failures.end()) throw f->second;
}

// Takes the oldest prepared answer for this id and removes it; with two answers, the third read
// gives a 32-bit 0, as does an id that has none.
runtime::Variant FakeControl::GetProperty(runtime::DispId id) {
    log_.push_back("get " + std::to_string(id));
    if (auto f = failures.find(id); f != failures.end()) throw f->second;
    auto& queue = answers[id];
    if (queue.empty()) return runtime::Variant(std::int32_t{0});
    runtime::Variant v = queue.front();
    queue.erase(queue.begin());
    return v;
}

void FakeLabel::SetCaption(const std::wstring& c) {
    log_.push_back(name_ + " := \"" + Narrow(c) + "\"");
    caption = c;
}

void FakeTextBox::SetText(const std::wstring& t) {
    log_.push_back(name_ + " := \"" + Narrow(t) + "\"");
    text = t;
}

FakeForm::FakeForm(Log& log)
    : Owned("frmCD", log),
      mmcCD("mmcCD", log),
      Text1("Text1", log),
      lblTrackNum("lblTrackNum", log),
      lblNumTracks("lblNumTracks", log) {}

namespace {
// Called before anything is logged, so a call on an unloaded form raises and leaves no entry.
void Require(bool loaded) {
    if (!loaded) runtime::Raise(runtime::kObjectNotSet);
}
}  // namespace

// Only this lookup logs a fetch; the text box and label lookups are silent until their reference
// is released. An unknown name raises instead of returning null.
runtime::Ref<runtime::DispatchControl> FakeForm::HostedControl(const std::wstring& name) {
    Require(loaded);
    log_.push_back("fetch " + Narrow(name));
    if (name == L"mmcCD") return mmcCD.Hand();
    runtime::Raise(runtime::kUnsupportedMethod);
}

runtime::Ref<runtime::TextBox> FakeForm::TextBoxControl(const std::wstring& name) {
    Require(loaded);
    if (name == L"Text1") return Text1.Hand();
    runtime::Raise(runtime::kUnsupportedMethod);
}

runtime::Ref<runtime::Label> FakeForm::LabelControl(const std::wstring& name) {
    Require(loaded);
    if (name == L"lblTrackNum") return lblTrackNum.Hand();
    if (name == L"lblNumTracks") return lblNumTracks.Hand();
    runtime::Raise(runtime::kUnsupportedMethod);
}

std::int32_t FakeForm::hWnd() {
    Require(loaded);
    log_.push_back("hWnd");
    return handle;
}

void FakeForm::SetWindowState(std::int16_t s) {
    Require(loaded);
    log_.push_back("window state " + std::to_string(s));
    state = s;
}

// Nested in FakeServices so that it can reach the private form whose loaded flag Unload clears.
class FakeServices::FakeGlobal : public Owned<runtime::GlobalObject> {
public:
    FakeGlobal(FakeServices& services, Log& log) : Owned("global", log), services_(services) {}
    void Unload(runtime::Form& form) override {
        log_.push_back(std::string("unload ") +
                       (&form == &services_.form_ ? "frmCD" : "another form"));
        // Runs while the form still counts as loaded, so a test can use the form again from inside
        // the unload.
        if (services_.during_unload) services_.during_unload();
        services_.form_.loaded = false;
    }

private:
    FakeServices& services_;
};

// Installing comes last, when the global object already exists; the services it replaces are kept
// for the destructor to put back.
FakeServices::FakeServices(FakeForm& form, Log& log)
    : form_(form),
      log_(log),
      global_(std::make_unique<FakeGlobal>(*this, log)),
      previous_(runtime::SetServices(this)) {}

FakeServices::~FakeServices() {
    runtime::SetServices(previous_);
}

runtime::Ref<runtime::GlobalObject> FakeServices::Global() {
    log_.push_back("global object");
    return global_->Hand();
}

// The name is only logged: whichever form is asked for, the one fake form is returned.
runtime::Ref<runtime::Form> FakeServices::DefaultInstance(const std::wstring& form_name) {
    log_.push_back("default instance " + Narrow(form_name));
    return form_.Hand();
}

}  // namespace disc_window_test
