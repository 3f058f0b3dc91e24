/*
 * Creates forms on demand, tracks them while they live and runs the message loop that ends with
 * the last loaded one. A form asked for by name is found among the designs, then either its
 * default instance is returned or a new one is registered, built and loaded. default_instances_
 * holds counted references, forms_ only bare pointers that FormDeleted removes. FormLoaded and
 * FormDestroyed keep the count of loaded forms, and the quit message is posted when it returns to
 * zero.
 */
#include "runtime/win32/application.h"

#include <algorithm>

#include "runtime/core/error.h"
#include "runtime/win32/names.h"

namespace runtime::win32 {

namespace {

class RunTimeGlobal final : public RefCounted<GlobalObject> {
public:
    void Unload(Form& form) override {
        auto* window = dynamic_cast<FormWindow*>(&form);
        if (!window) Raise(kTypeMismatch);
        window->Unload();
    }
};

}  // namespace

Application::Application(const ProjectDescription& project, MessageBoxFunction message_box)
    : project_(project), reporter_(project.name ? project.name : L"", std::move(message_box)) {}

Application::~Application() {
    // These references keep the form objects alive while both lists are cleared and the windows
    // are destroyed one by one.
    std::vector<Ref<FormWindow>> remaining;
    for (FormWindow* form : forms_) {
        form->ForgetHost();
        remaining.push_back(Ref<FormWindow>::Share(form));
    }
    forms_.clear();
    default_instances_.clear();
    for (const auto& form : remaining) form->Unload();
    // The owner goes last, because destroying it would take the windows it owns along.
    if (hidden_owner_) DestroyWindow(hidden_owner_);
}

Ref<GlobalObject> Application::Global() {
    if (!global_) global_ = MakeRef<RunTimeGlobal>();
    return global_;
}

Ref<Form> Application::DefaultInstance(const std::wstring& form_name) {
    return DefaultForm(form_name);
}

Ref<FormWindow> Application::DefaultForm(const std::wstring& form_name) {
    const auto design =
        std::find_if(project_.forms.begin(), project_.forms.end(),
                     [&](const FormDesign* d) { return SameName(d->name, form_name); });
    if (design == project_.forms.end()) Raise(kObjectNotSet);

    // Matching is by the design's address, so each spelling that SameName accepts reaches the same
    // instance.
    for (const auto& [instance_design, form] : default_instances_)
        if (instance_design == *design) return form;

    // Known as the default instance before it is built, so that code running while it is
    // built or loaded reaches this same form.
    auto form = MakeRef<FormWindow>(**design, static_cast<FormHost&>(*this));
    forms_.push_back(form.get());
    default_instances_.emplace_back(*design, form);
    try {
        form->Build();
    } catch (...) {
        // The entry is found by identity, not popped from the end, since code run during Build may
        // have registered further forms behind it.
        default_instances_.erase(
            std::remove_if(default_instances_.begin(), default_instances_.end(),
                           [&](const auto& entry) { return entry.second.get() == form.get(); }),
            default_instances_.end());
        throw;
    }
    // Load comes after Build, so its handler finds the controls in place. The handler may unload
    // the form; the local reference keeps the object alive for the caller.
    form->RaiseLoad();
    return form;
}

int Application::Start() {
    Ref<FormWindow> form;
    try {
        form = DefaultForm(project_.start_up_form ? project_.start_up_form : L"");
    } catch (...) {
        // Reporting can throw as well, and Start still has to return 1.
        try {
            reporter_.Report(nullptr, L"start-up", ErrorReporter::CurrentFailure());
        } catch (...) {
        }
        return 1;
    }
    if (form->IsLoaded()) form->Show();
    // Without this, the local reference would keep the start-up form's object alive until the loop
    // ends, even after its window has gone.
    form.Reset();
    // A form unloaded by its own Load handler has already posted the quit message.
    RunMessageLoop();
    return 0;
}

int Application::RunMessageLoop() {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW returns -1 on an error; treating that as a message would dispatch stale
        // data.
        if (got == 0 || got == -1) break;
        const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        // Tab and Shift+Tab move the focus among a form's tab stops.
        if (root && FormWindow::IsFormWindow(root) && IsDialogMessageW(root, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

const ControlClass* Application::FindControlClass(const std::wstring& prog_id) const {
    for (const ControlClass& control_class : project_.control_classes)
        if (SameName(control_class.prog_id, prog_id)) return &control_class;
    return nullptr;
}

HWND Application::HiddenOwner() {
    if (!hidden_owner_)
        hidden_owner_ =
            CreateWindowExW(0, L"STATIC", project_.name ? project_.name : L"", WS_POPUP, 0, 0, 0, 0,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return hidden_owner_;
}

void Application::FormLoaded(FormWindow&) {
    ++loaded_forms_;
}

void Application::FormDestroyed(FormWindow& form) noexcept {
    // The next reference creates the form anew. The window still holds a count, so the form
    // object outlives this.
    default_instances_.erase(
        std::remove_if(default_instances_.begin(), default_instances_.end(),
                       [&](const auto& entry) { return entry.second.get() == &form; }),
        default_instances_.end());
    // FormWindow reports only windows it had announced through FormLoaded, so a failed Build does
    // not unbalance the count.
    if (--loaded_forms_ == 0) PostQuitMessage(0);
}

void Application::FormDeleted(FormWindow& form) noexcept {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
}

}  // namespace runtime::win32
