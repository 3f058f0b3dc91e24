// The tests' thread is a COM apartment, as the program's is.
#include <objbase.h>

#include <gtest/gtest.h>

namespace {

class ComEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override { CoUninitialize(); }
};

[[maybe_unused]] const auto* const com_environment =
    ::testing::AddGlobalTestEnvironment(new ComEnvironment);

}  // namespace
