#include "runtime/win32/system_library_loader.h"

#include <windows.h>

namespace runtime {
namespace win32 {

namespace {

// The name as the system's wide text, with ".dll" added when it has no extension; empty for
// a name that is empty, holds a path or drive, or is not valid text.
std::wstring ModuleFileName(const std::string& library) {
    if (library.empty() || library.find_first_of("\\/:") != std::string::npos) return {};
    const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, library.data(),
                                           static_cast<int>(library.size()), nullptr, 0);
    if (length <= 0) return {};
    std::wstring name(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, library.data(),
                        static_cast<int>(library.size()), &name[0], length);
    if (name.find(L'.') == std::wstring::npos) name += L".dll";
    return name;
}

}  // namespace

void* SystemLibraryLoader::OpenLibrary(const std::string& library) {
    const std::wstring name = ModuleFileName(library);
    if (name.empty()) return nullptr;
    if (HMODULE module = LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        return module;
    }
    // Windows 7 without the search-flags update refuses the flag: take the system directory's
    // full path instead, which no search path can redirect either.
    if (GetLastError() != ERROR_INVALID_PARAMETER) return nullptr;
    wchar_t directory[MAX_PATH];
    const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(directory, length) + L"\\" + name;
    return LoadLibraryExW(path.c_str(), nullptr, 0);
}

void* SystemLibraryLoader::FindFunction(void* library, const std::string& function) {
    if (!library || function.empty()) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), function.c_str()));
}

}  // namespace win32
}  // namespace runtime
