// The run time's error: what every failing operation raises.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace runtime {

// Error numbers the run time raises.
enum ErrorNumber : std::int32_t {
    kInvalidProcedureCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kTypeMismatch = 13,
    kErrorLoadingDll = 48,
    kFileNotFound = 53,
    kObjectNotSet = 91,
    kInvalidPropertyValue = 380,
    kPropertyReadOnly = 383,
    kPropertyWriteOnly = 394,
    kUnsupportedMethod = 438,
    kDllEntryPointNotFound = 453,
};

class Error : public std::runtime_error {
public:
    Error(std::int32_t number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    std::int32_t number() const noexcept { return number_; }
    std::string description() const { return what(); }

private:
    std::int32_t number_;
};

// The standard description of an error number ("Overflow", "Type mismatch", ...).
std::string StandardDescription(std::int32_t number);

// Raises the error with its standard description, or with the given one.
[[noreturn]] void Raise(std::int32_t number);
[[noreturn]] void Raise(std::int32_t number, const std::string& description);

}  // namespace runtime
