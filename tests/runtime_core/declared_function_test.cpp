/*
 * Checks how functions declared by library and name are found, remembered and called. A
 * DeclaredFunction asks the installed FunctionBindings for an address, and the bindings ask a
 * LibraryLoader, here a fake that answers from tables and logs each request. The logs show what
 * was remembered and what was asked for again. Installed bindings are shared by the whole program,
 * so the tests that replace them use a fixture that saves and restores them.
 */
#include "runtime/core/declared_function.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "error_matchers.h"

namespace {

using Log = std::vector<std::string>;

std::int32_t Twice(std::int32_t value) {
    return 2 * value;
}
std::int32_t Sum(std::int32_t a, std::int32_t b) {
    return a + b;
}

// Libraries and functions the test makes available; every request is logged.
struct FakeSystem {
    // FakeLoader hands out pointers to these strings as handles, so a name must stay in the set
    // while bindings may still use its handle.
    std::set<std::string> libraries;
    std::map<std::string, void*> functions;  // "library!function"
    // Requests in the order made, failed ones included, since the loader logs before it looks.
    Log log;
};

// Keeps a reference to the FakeSystem, not a copy, so a test can change the tables after the
// bindings own the loader and the next request sees it. The system must outlive every lookup made
// through the loader.
class FakeLoader : public runtime::LibraryLoader {
public:
    explicit FakeLoader(FakeSystem& system) : system_(system) {}

    void* OpenLibrary(const std::string& library) override {
        system_.log.push_back("open " + library);
        auto found = system_.libraries.find(library);
        // The handle is the library's name as kept in the set.
        return found == system_.libraries.end() ? nullptr : const_cast<std::string*>(&*found);
    }
    void* FindFunction(void* library, const std::string& function) override {
        // The handle must be a non-null result of OpenLibrary above; the cast gives back the
        // library name that forms the first half of the key.
        const std::string& name = *static_cast<const std::string*>(library);
        system_.log.push_back("find " + name + "!" + function);
        auto found = system_.functions.find(name + "!" + function);
        return found == system_.functions.end() ? nullptr : found->second;
    }

private:
    FakeSystem& system_;
};

// The overloads let &Twice and &Sum be passed alike, with the parameter list picking the right
// one. The cast drops the signature, so whoever calls through the address must restore the same
// one.
void* Address(std::int32_t (*f)(std::int32_t)) {
    return reinterpret_cast<void*>(f);
}
void* Address(std::int32_t (*f)(std::int32_t, std::int32_t)) {
    return reinterpret_cast<void*>(f);
}

// Folds number and description into one string so a single comparison checks both. Other exception
// types are not caught and fail the test.
std::string Raised(runtime::FunctionBindings& bindings, const std::string& library,
                   const std::string& function) {
    try {
        bindings.Resolve(library, function);
    } catch (const runtime::Error& e) {
        return std::to_string(e.number()) + " " + e.description();
    }
    return "nothing raised";
}

// Three rounds over two functions would make six lookups; the log must hold one open and one find
// per function.
TEST(FunctionBindings, LoadsEachLibraryAndFunctionOnce) {
    FakeSystem system;
    system.libraries = {"user32"};
    system.functions = {{"user32!Twice", Address(&Twice)}, {"user32!Sum", Address(&Sum)}};
    runtime::FunctionBindings bindings(std::make_unique<FakeLoader>(system));

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bindings.Resolve("user32", "Twice"), Address(&Twice));
        EXPECT_EQ(bindings.Resolve("user32", "Sum"), Address(&Sum));
    }
    EXPECT_EQ(system.log, (Log{"open user32", "find user32!Twice", "find user32!Sum"}));
}

// A failed open must not be remembered: each attempt asks the loader again, so a library that
// turns up later is found.
TEST(FunctionBindings, MissingLibraryIsFileNotFoundAndIsTriedAgain) {
    FakeSystem system;
    system.functions = {{"user32!Twice", Address(&Twice)}};
    runtime::FunctionBindings bindings(std::make_unique<FakeLoader>(system));

    EXPECT_EQ(Raised(bindings, "user32", "Twice"), "53 File not found: user32");
    EXPECT_EQ(Raised(bindings, "user32", "Twice"), "53 File not found: user32");
    // Reaches the loader through its reference, so the third attempt succeeds on the same
    // bindings.
    system.libraries = {"user32"};
    EXPECT_EQ(bindings.Resolve("user32", "Twice"), Address(&Twice));
    EXPECT_EQ(system.log, (Log{"open user32", "open user32", "open user32", "find user32!Twice"}));
}

// The open library is kept although the function was missing, so the log has one open. The failed
// find is repeated, and once it succeeds the address is remembered: three calls to Resolve, two
// finds.
TEST(FunctionBindings, MissingFunctionIsEntryPointNotFoundAndIsLookedUpAgain) {
    FakeSystem system;
    system.libraries = {"user32"};
    runtime::FunctionBindings bindings(std::make_unique<FakeLoader>(system));

    EXPECT_EQ(Raised(bindings, "user32", "Twice"),
              "453 Can't find DLL entry point Twice in user32");
    system.functions = {{"user32!Twice", Address(&Twice)}};
    EXPECT_EQ(bindings.Resolve("user32", "Twice"), Address(&Twice));
    EXPECT_EQ(bindings.Resolve("user32", "Twice"), Address(&Twice));
    EXPECT_EQ(system.log, (Log{"open user32", "find user32!Twice", "find user32!Twice"}));
}

// Each test starts from the default bindings, and whatever was installed before comes back
// afterwards.
class InstalledBindingsTest : public testing::Test {
protected:
    // SetBindings passes ownership of the replaced bindings to the caller, so they must be kept
    // here to survive the test.
    void SetUp() override { saved_ = runtime::SetBindings(nullptr); }
    void TearDown() override { runtime::SetBindings(std::move(saved_)); }

private:
    std::unique_ptr<runtime::FunctionBindings> saved_;
};

TEST_F(InstalledBindingsTest, DefaultBindingsFindNothing) {
    // Declaring the function looks nothing up; the error comes only with the call on the next
    // line.
    runtime::DeclaredFunction<std::int32_t()> release_capture{"user32", "ReleaseCapture"};
    EXPECT_RAISES(release_capture(), runtime::kFileNotFound);
    EXPECT_EQ(Raised(runtime::CurrentBindings(), "user32", "ReleaseCapture"),
              "53 File not found: user32");
}

// Follows two declared functions through one set of bindings, then swaps in another set while both
// are already bound.
TEST_F(InstalledBindingsTest, DeclaredFunctionCallsThroughTheInstalledBindings) {
    FakeSystem first;
    first.libraries = {"user32"};
    first.functions = {{"user32!Twice", Address(&Twice)}, {"user32!Sum", Address(&Sum)}};
    runtime::SetBindings(
        std::make_unique<runtime::FunctionBindings>(std::make_unique<FakeLoader>(first)));

    const runtime::DeclaredFunction<std::int32_t(std::int32_t)> twice{"user32", "Twice"};
    const runtime::DeclaredFunction<std::int32_t(std::int32_t, std::int32_t)> sum{"user32", "Sum"};
    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(twice(-4), -8);
    EXPECT_EQ(sum(2, 3), 5);
    // Twice was called two times but looked up once.
    EXPECT_EQ(first.log, (Log{"open user32", "find user32!Twice", "find user32!Sum"}));

    // New bindings forget the old ones: the next call binds afresh.
    FakeSystem second;
    second.libraries = {"user32"};
    second.functions = {{"user32!Twice", Address(&Twice)}};
    auto previous = runtime::SetBindings(
        std::make_unique<runtime::FunctionBindings>(std::make_unique<FakeLoader>(second)));
    ASSERT_NE(previous, nullptr);
    // The replaced bindings still work for their new owner and answer from memory, as the size
    // check on the first log confirms at the end.
    EXPECT_EQ(previous->Resolve("user32", "Twice"), Address(&Twice));
    // The address bound earlier must not be reused, even though it is the same function; the
    // second log has to show a fresh open and find.
    EXPECT_EQ(twice(5), 10);
    EXPECT_EQ(second.log, (Log{"open user32", "find user32!Twice"}));
    // Sum worked through the first bindings, but the second system lacks it, so a stale address
    // would show up here as a call that succeeds.
    EXPECT_RAISES(sum(1, 1), runtime::kDllEntryPointNotFound);
    EXPECT_EQ(first.log.size(), 3u);
}

}  // namespace
