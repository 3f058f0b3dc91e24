// Loads libraries for declared functions from the system directory only.
#pragma once

#include <string>

#include "runtime/core/declared_function.h"

namespace runtime {
namespace win32 {

// Opens a library by bare name ("user32", "user32.dll") from the system directory, never
// through the DLL search path; a name with a path in it is refused. Modules stay loaded for
// the rest of the run, so bound addresses never go stale.
class SystemLibraryLoader : public LibraryLoader {
public:
    void* OpenLibrary(const std::string& library) override;
    void* FindFunction(void* library, const std::string& function) override;
};

}  // namespace win32
}  // namespace runtime
