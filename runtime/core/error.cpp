/*
 * Builds and throws the run time's Error. Raise with a number alone takes its text from
 * StandardDescription, while the other overload keeps the number but carries the caller's text, as
 * Resolve does to name the library or function it could not find.
 */
#include "runtime/core/error.h"

namespace runtime {

std::string StandardDescription(std::int32_t number) {
    switch (number) {
        case kInvalidProcedureCall:
            return "Invalid procedure call or argument";
        case kOverflow:
            return "Overflow";
        case kOutOfMemory:
            return "Out of memory";
        case kTypeMismatch:
            return "Type mismatch";
        case kErrorLoadingDll:
            return "Error in loading DLL";
        case kFileNotFound:
            return "File not found";
        case kObjectNotSet:
            return "Object variable or With block variable not set";
        case kInvalidPropertyValue:
            return "Invalid property value";
        case kPropertyReadOnly:
            return "Property is read-only";
        case kPropertyWriteOnly:
            return "Property is write-only";
        case kUnsupportedMethod:
            return "Object doesn't support this property or method";
        case kDllEntryPointNotFound:
            return "Can't find DLL entry point";
        // Numbers outside the list get this general text, so Raise has a description for whatever
        // number it is given.
        default:
            return "Application-defined or object-defined error";
    }
}

void Raise(std::int32_t number) {
    throw Error(number, StandardDescription(number));
}

// The given text replaces the standard one altogether, so the caller supplies the full sentence.
void Raise(std::int32_t number, const std::string& description) {
    throw Error(number, description);
}

}  // namespace runtime
