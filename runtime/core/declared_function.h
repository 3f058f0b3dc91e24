// Functions of a library, declared by name and bound at their first call.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#if defined(_WIN32)
#define RUNTIME_STDCALL __stdcall
#else
#define RUNTIME_STDCALL
#endif

namespace runtime {

// Finds libraries and their functions. The Win32 run time loads from the system directory only.
class LibraryLoader {
public:
    virtual ~LibraryLoader() = default;
    // A handle for the library, or null when it cannot be loaded.
    virtual void* OpenLibrary(const std::string& library) = 0;
    // The function's address, or null when the library has no such function.
    virtual void* FindFunction(void* library, const std::string& function) = 0;
};

// The bindings made so far; each function is looked up once and kept for the rest of the run.
class FunctionBindings {
public:
    explicit FunctionBindings(std::unique_ptr<LibraryLoader> loader);
    // Raises "File not found" when the library cannot be loaded and "Can't find DLL entry
    // point" when it lacks the function.
    void* Resolve(const std::string& library, const std::string& function);

private:
    std::unique_ptr<LibraryLoader> loader_;
    std::map<std::string, void*> libraries_;
    std::map<std::pair<std::string, std::string>, void*> functions_;
};

// The bindings in force; the Win32 run time installs its own, tests install fakes.
FunctionBindings& CurrentBindings();
// Installs new bindings (forgetting all earlier ones); returns the previous ones.
std::unique_ptr<FunctionBindings> SetBindings(std::unique_ptr<FunctionBindings> bindings);

template <class Signature>
class DeclaredFunction;

// A declared function: DeclaredFunction<int32_t(int32_t)> F{"user32", "Name"}; F(1);
template <class Result, class... Args>
class DeclaredFunction<Result(Args...)> {
public:
    using Pointer = Result(RUNTIME_STDCALL*)(Args...);

    DeclaredFunction(const char* library, const char* function)
        : library_(library), function_(function) {}

    Result operator()(Args... args) const {
        auto f = reinterpret_cast<Pointer>(CurrentBindings().Resolve(library_, function_));
        return f(args...);
    }

private:
    const char* library_;
    const char* function_;
};

}  // namespace runtime
