// The program's run-time services: the forms' default instances, the global object, the
// failure reports and the message loop.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "runtime/core/services.h"
#include "runtime/win32/error_reporter.h"
#include "runtime/win32/form_host.h"
#include "runtime/win32/form_window.h"
#include "runtime/win32/program.h"

namespace runtime::win32 {

class Application final : public Services, private FormHost {
public:
    Application(const ProjectDescription& project, MessageBoxFunction message_box);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Ref<GlobalObject> Global() override;
    // Creates the form, hidden, and raises its Load event, at the first reference and again
    // after the form has been unloaded.
    Ref<Form> DefaultInstance(const std::wstring& form_name) override;
    Ref<FormWindow> DefaultForm(const std::wstring& form_name);

    // Creates and shows the start-up form and runs the message loop until no form is left:
    // 0 then, 1 when the start-up form could not be created (reported first).
    int Start();
    // Until the quit message that the last form's end posts; returns its exit code.
    int RunMessageLoop();

    int LoadedForms() const noexcept { return loaded_forms_; }
    ErrorReporter& Reporter() override { return reporter_; }

private:
    const ControlClass* FindControlClass(const std::wstring& prog_id) const override;
    HWND HiddenOwner() override;
    void FormLoaded(FormWindow& form) override;
    void FormDestroyed(FormWindow& form) noexcept override;
    void FormDeleted(FormWindow& form) noexcept override;

    const ProjectDescription& project_;
    ErrorReporter reporter_;
    Ref<GlobalObject> global_;
    std::vector<std::pair<const FormDesign*, Ref<FormWindow>>> default_instances_;
    std::vector<FormWindow*> forms_;  // every form object alive that this program made
    HWND hidden_owner_ = nullptr;
    int loaded_forms_ = 0;
};

}  // namespace runtime::win32
