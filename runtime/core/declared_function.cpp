/*
 * Finds library functions by name and keeps their addresses for later calls. A DeclaredFunction
 * call asks CurrentBindings for the bindings in force and then Resolve for the address, which
 * opens the library first if needed. One process-wide slot holds the bindings, and SetBindings
 * swaps its content.
 */
#include "runtime/core/declared_function.h"

#include "runtime/core/error.h"

namespace runtime {

namespace {

// The loader in force until the run time installs its own: it finds nothing.
class NoLibraries : public LibraryLoader {
public:
    void* OpenLibrary(const std::string&) override { return nullptr; }
    void* FindFunction(void*, const std::string&) override { return nullptr; }
};

std::unique_ptr<FunctionBindings>& InstalledBindings() {
    static std::unique_ptr<FunctionBindings> bindings;
    return bindings;
}

}  // namespace

// A null loader is replaced, so Resolve can use loader_ without a test.
FunctionBindings::FunctionBindings(std::unique_ptr<LibraryLoader> loader)
    : loader_(loader ? std::move(loader) : std::make_unique<NoLibraries>()) {}

void* FunctionBindings::Resolve(const std::string& library, const std::string& function) {
    const auto key = std::make_pair(library, function);
    if (auto bound = functions_.find(key); bound != functions_.end()) return bound->second;

    // Failures are not kept, so a later call tries again.
    auto opened = libraries_.find(library);
    if (opened == libraries_.end()) {
        void* handle = loader_->OpenLibrary(library);
        if (!handle) Raise(kFileNotFound, "File not found: " + library);
        // The handle is kept even if the function lookup below fails, so the next try does not
        // open the library again.
        opened = libraries_.emplace(library, handle).first;
    }
    void* address = loader_->FindFunction(opened->second, function);
    if (!address)
        Raise(kDllEntryPointNotFound, "Can't find DLL entry point " + function + " in " + library);
    functions_.emplace(key, address);
    return address;
}

FunctionBindings& CurrentBindings() {
    std::unique_ptr<FunctionBindings>& bindings = InstalledBindings();
    // Fills an empty slot, at first use or after SetBindings was given null. The returned
    // reference is valid only as long as these bindings live.
    if (!bindings) bindings = std::make_unique<FunctionBindings>(std::make_unique<NoLibraries>());
    return *bindings;
}

std::unique_ptr<FunctionBindings> SetBindings(std::unique_ptr<FunctionBindings> bindings) {
    // Null when no bindings were installed or used before; otherwise the caller now owns the old
    // ones with their cached addresses.
    std::unique_ptr<FunctionBindings> previous = std::move(InstalledBindings());
    InstalledBindings() = std::move(bindings);
    return previous;
}

}  // namespace runtime
