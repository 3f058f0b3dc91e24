/*
 * Keeps one program-wide pointer to services owned elsewhere; asking for them while none are
 * installed raises kObjectNotSet.
 */
#include "runtime/core/services.h"

#include <utility>

#include "runtime/core/error.h"

namespace runtime {

namespace {
Services* installed_services = nullptr;
}

Services& CurrentServices() {
    if (!installed_services) Raise(kObjectNotSet);
    return *installed_services;
}

Services* SetServices(Services* services) {
    return std::exchange(installed_services, services);
}

}  // namespace runtime
