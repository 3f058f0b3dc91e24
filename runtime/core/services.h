// The run time's program-wide services: default instances and the global object.
#pragma once

#include <string>

#include "runtime/core/form_model.h"

namespace runtime {

class Services {
public:
    virtual ~Services() = default;
    // The global object, created at first use.
    virtual Ref<GlobalObject> Global() = 0;
    // The one default instance of a form, created (not shown) at first reference.
    virtual Ref<Form> DefaultInstance(const std::wstring& form_name) = 0;
};

// The services in force. The Win32 run time installs its own at start; tests install doubles.
Services& CurrentServices();
// Installs services (not owned); returns the previous ones. Null removes them.
Services* SetServices(Services* services);

}  // namespace runtime
