/*
 * Checks the loader that opens real Windows libraries, first by itself and then behind
 * FunctionBindings and DeclaredFunction. It must find system libraries by bare name and return
 * null for paths and for libraries that lie elsewhere. Null is the loader's only sign of failure;
 * the bindings turn it into a numbered error.
 */
#include "runtime/win32/system_library_loader.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "runtime/core/error.h"

namespace {

using runtime::win32::SystemLibraryLoader;

// GetModuleHandleW finds only modules already loaded in this process, so the library has to be
// opened before this is called.
void* SystemAddress(const wchar_t* module, const char* function) {
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), function));
}

// The extension is optional and case does not matter. Comparing with the address Windows itself
// reports shows that the real function was found.
TEST(SystemLibraryLoader, FindsFunctionsOfSystemLibraries) {
    SystemLibraryLoader loader;
    for (const char* name : {"user32", "user32.dll", "USER32.DLL"}) {
        SCOPED_TRACE(name);
        void* user32 = loader.OpenLibrary(name);
        ASSERT_NE(user32, nullptr);
        EXPECT_EQ(loader.FindFunction(user32, "ReleaseCapture"),
                  SystemAddress(L"user32.dll", "ReleaseCapture"));
        EXPECT_EQ(loader.FindFunction(user32, "NoSuchFunction"), nullptr);
    }
}

TEST(SystemLibraryLoader, RefusesPathsAndLibrariesOutsideTheSystemDirectory) {
    // The probe lies next to this program, where the DLL search path would find it.
    HMODULE probe = LoadLibraryW(L"orvanel_search_path_probe.dll");
    ASSERT_NE(probe, nullptr) << "the probe library is missing next to the test program";
    // Gives up the reference so that this test does not keep the probe loaded while the loader is
    // asked for it.
    FreeLibrary(probe);

    char system_directory[MAX_PATH];
    ASSERT_GT(GetSystemDirectoryA(system_directory, MAX_PATH), 0u);
    // Names a library that does exist in the system directory, so a refusal can only be due to the
    // path.
    const std::string user32_path = std::string(system_directory) + "\\user32.dll";

    SystemLibraryLoader loader;
    // Covers the probe with and without extension, a full path, relative paths with either slash,
    // a drive prefix, an unknown name and an empty one.
    for (const std::string& name :
         {std::string("orvanel_search_path_probe"), std::string("orvanel_search_path_probe.dll"),
          user32_path, std::string(".\\user32"), std::string("system32/user32"),
          std::string("C:user32.dll"), std::string("no_such_library"), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(loader.OpenLibrary(name), nullptr);
    }
}

TEST(SystemLibraryLoader, DeclaredFunctionsCallTheSystem) {
    auto saved = runtime::SetBindings(
        std::make_unique<runtime::FunctionBindings>(std::make_unique<SystemLibraryLoader>()));

    const runtime::DeclaredFunction<std::int32_t(const char*)> length{"kernel32", "lstrlenA"};
    const runtime::DeclaredFunction<std::uint32_t()> process_id{"kernel32", "GetCurrentProcessId"};
    EXPECT_EQ(length("12:04:05"), 8);
    EXPECT_EQ(length(""), 0);
    EXPECT_EQ(process_id(), GetCurrentProcessId());

    // The library exists but the function does not, so declaring it succeeds and only the call
    // raises.
    const runtime::DeclaredFunction<std::int32_t()> missing{"user32", "NoSuchFunction"};
    try {
        missing();
        ADD_FAILURE() << "nothing raised";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.number(), runtime::kDllEntryPointNotFound);
        EXPECT_EQ(e.description(), "Can't find DLL entry point NoSuchFunction in user32");
    }

    // The checks above do not return on failure, so the saved bindings are put back even after a
    // failed one.
    runtime::SetBindings(std::move(saved));
}

}  // namespace
