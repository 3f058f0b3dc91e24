/*
 * Checks installing and replacing the program-wide Services pointer. The setter returns the
 * previous pointer, and each test puts it back at the end.
 */
#include "runtime/core/services.h"

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace {

// Only its address matters here, so both lookups return null.
class NoForms : public runtime::Services {
public:
    runtime::Ref<runtime::GlobalObject> Global() override { return nullptr; }
    runtime::Ref<runtime::Form> DefaultInstance(const std::wstring&) override { return nullptr; }
};

TEST(Services, NoneInstalledIsObjectNotSet) {
    runtime::Services* previous = runtime::SetServices(nullptr);
    // With nothing installed, asking for the services raises an error instead of yielding a null
    // reference.
    EXPECT_RAISES(runtime::CurrentServices(), runtime::kObjectNotSet);
    runtime::SetServices(previous);
}

TEST(Services, SetReturnsThePreviousServices) {
    NoForms first, second;
    runtime::Services* original = runtime::SetServices(&first);
    EXPECT_EQ(&runtime::CurrentServices(), &first);
    EXPECT_EQ(runtime::SetServices(&second), &first);
    EXPECT_EQ(&runtime::CurrentServices(), &second);
    EXPECT_EQ(runtime::SetServices(nullptr), &second);
    EXPECT_RAISES(runtime::CurrentServices(), runtime::kObjectNotSet);
    runtime::SetServices(original);
}

}  // namespace
