/*
 * Runs a project from start to finish and yields its exit code. RunProject sets up COM, the
 * application and the run's services as locals, then starts the application. Run does the same
 * with the system message box and ends the process with that code.
 */
#include "runtime/win32/program.h"

#include <objbase.h>

#include <cstdlib>
#include <memory>

#include "runtime/core/date_value.h"
#include "runtime/core/declared_function.h"
#include "runtime/core/services.h"
#include "runtime/win32/application.h"
#include "runtime/win32/platform_date_formatter.h"
#include "runtime/win32/run_project.h"
#include "runtime/win32/system_library_loader.h"

namespace runtime::win32 {

namespace {

class ComApartment {
public:
    ComApartment() noexcept
        : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        // S_FALSE, for an apartment already initialised, also counts as success and needs this
        // balancing call; a failed initialisation must not be balanced.
        if (initialised_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

// Installs the services for one run and puts the earlier ones back after it.
class InstalledServices {
public:
    // Each setter hands back the previous value, which the destructor reinstalls in reverse order.
    explicit InstalledServices(Services& services)
        : services_(SetServices(&services)),
          formatter_(SetDateFormatter(std::make_shared<PlatformDateFormatter>())),
          bindings_(SetBindings(
              std::make_unique<FunctionBindings>(std::make_unique<SystemLibraryLoader>()))) {}
    ~InstalledServices() {
        SetBindings(std::move(bindings_));
        SetDateFormatter(std::move(formatter_));
        SetServices(services_);
    }
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;

private:
    Services* services_;
    std::shared_ptr<const DateFormatter> formatter_;
    std::unique_ptr<FunctionBindings> bindings_;
};

}  // namespace

int RunProject(const ProjectDescription& project, MessageBoxFunction message_box) {
    // Locals are destroyed in reverse, so the earlier services return before the application they
    // pointed to dies, and COM closes last.
    const ComApartment com;
    Application application(project, std::move(message_box));
    const InstalledServices installed(application);
    return application.Start();
}

void Run(const ProjectDescription& project) {
    // std::exit does not unwind the stack, but RunProject has already returned and destroyed its
    // locals by then.
    std::exit(RunProject(project, SystemMessageBox()));
}

}  // namespace runtime::win32
