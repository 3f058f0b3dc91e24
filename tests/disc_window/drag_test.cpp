/*
 * Checks that a mouse press on the disc window hands the drag to the system: capture is released,
 * the form's handle is read, and a message goes to that handle. The code under test reaches user32
 * through the run time's function bindings, so the fixture installs bindings over a fake library
 * whose functions write to the same log as the fake form. One ordered log thus shows loading,
 * binding, calls and the form's release together. The bindings are global, so the fixture installs
 * them before a test and removes them after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "disc_window/handlers.h"
#include "disc_window/move_window.h"
#include "fake_form.h"
#include "runtime/core/declared_function.h"

namespace disc_window_test {
namespace {

// The fake functions are plain functions with no object to carry state, so they find the running
// test's log here. Bind sets it and TearDown clears it.
Log* g_log = nullptr;

std::int32_t RUNTIME_STDCALL FakeReleaseCapture() {
    g_log->push_back("ReleaseCapture");
    return 1;
}

std::int32_t RUNTIME_STDCALL FakeSendMessageA(std::int32_t hwnd, std::int32_t msg,
                                              std::int32_t wparam, std::int32_t lparam) {
    g_log->push_back("SendMessageA " + std::to_string(hwnd) + " " + std::to_string(msg) + " " +
                     std::to_string(wparam) + " " + std::to_string(lparam));
    return 0;
}

// A user32 that logs its binding and holds only the functions not listed as missing.
class FakeUser32 : public runtime::LibraryLoader {
public:
    explicit FakeUser32(std::set<std::string> missing) : missing_(std::move(missing)) {}
    void* OpenLibrary(const std::string& library) override {
        g_log->push_back("load " + library);
        // The fake hands out itself as the module; it only has to be non-null, since FindFunction
        // ignores it.
        return library == "user32" ? this : nullptr;
    }
    void* FindFunction(void*, const std::string& function) override {
        // Logged before the lookup, so a missing function still leaves its bind entry.
        g_log->push_back("bind " + function);
        if (missing_.count(function)) return nullptr;
        if (function == "ReleaseCapture") return reinterpret_cast<void*>(&FakeReleaseCapture);
        if (function == "SendMessageA") return reinterpret_cast<void*>(&FakeSendMessageA);
        return nullptr;
    }

private:
    std::set<std::string> missing_;
};

class Drag : public ::testing::Test {
protected:
    void SetUp() override { Bind({}); }
    void TearDown() override {
        runtime::SetBindings(nullptr);
        g_log = nullptr;
    }
    // New bindings remember nothing, so a second Bind within one test makes the library load and
    // the functions bind again.
    void Bind(std::set<std::string> missing) {
        g_log = &log;
        runtime::SetBindings(std::make_unique<runtime::FunctionBindings>(
            std::make_unique<FakeUser32>(std::move(missing))));
    }

    // Declared before the form, which keeps a reference to it from construction on.
    Log log;
    FakeForm form{log};
};

struct Press {
    std::int16_t button, shift;
    float x, y;
};

TEST_F(Drag, EveryPressReleasesCaptureAndStartsTheSystemMoveWithLParamZero) {
    // 0x1234 is the fake form's handle; 161 is WM_NCLBUTTONDOWN, 2 HTCAPTION.
    const std::string send = "SendMessageA 4660 161 2 0";
    const Press presses[] = {
        {runtime::kLeftButton, 0, 10.0f, 20.0f},
        {runtime::kRightButton, runtime::kShiftMask, 7485.0f, 2985.0f},
        {runtime::kMiddleButton, runtime::kCtrlMask | runtime::kAltMask, 0.0f, 0.0f},
        {runtime::kLeftButton, runtime::kShiftMask | runtime::kCtrlMask, 3000.0f, 45.0f},
    };
    // The first press loads user32 and binds both functions; later presses reuse the addresses, so
    // only the calls themselves are logged.
    bool first = true;
    for (const Press& p : presses) {
        log.clear();
        disc_window::Form_MouseDown(form, p.button, p.shift, p.x, p.y);
        const Log expected = first ? Log{"load user32",  "bind ReleaseCapture", "ReleaseCapture",
                                         "hWnd",         "bind SendMessageA",   send,
                                         "release frmCD"}
                                   : Log{"ReleaseCapture", "hWnd", send, "release frmCD"};
        EXPECT_EQ(log, expected) << "button " << p.button << " shift " << p.shift;
        first = false;
    }
}

TEST_F(Drag, MovesAnyFormItIsGiven) {
    FakeForm other(log);
    other.handle = 0x777;
    MoveFrm::DragForm(other);
    // 0x777 is 1911. The send is the last entry because DragForm is called directly, without the
    // handler's reference whose release would follow.
    EXPECT_EQ(log.back(), "SendMessageA 1911 161 2 0");
}

// An unloaded form raises before it logs hWnd, so SendMessageA is not even bound; the handler's
// reference is still released as the error leaves.
TEST_F(Drag, FailedHandleReadSendsNoMessageAfterReleasingCapture) {
    form.loaded = false;
    EXPECT_THROW(disc_window::Form_MouseDown(form, runtime::kLeftButton, 0, 0, 0), runtime::Error);
    const Log expected = {"load user32", "bind ReleaseCapture", "ReleaseCapture", "release frmCD"};
    EXPECT_EQ(log, expected);
}

TEST_F(Drag, MissingFunctionRaisesAtItsCallAndNothingAfterItRuns) {
    Bind({"ReleaseCapture"});
    try {
        disc_window::Form_MouseDown(form, runtime::kLeftButton, 0, 0, 0);
        FAIL() << "no error";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.number(), runtime::kDllEntryPointNotFound);
    }
    EXPECT_EQ(log, (Log{"load user32", "bind ReleaseCapture", "release frmCD"}));

    log.clear();
    Bind({"SendMessageA"});
    EXPECT_THROW(disc_window::Form_MouseDown(form, runtime::kLeftButton, 0, 0, 0), runtime::Error);
    // The handle is read before SendMessageA is looked up, so hWnd stands ahead of the failing
    // bind.
    EXPECT_EQ(log, (Log{"load user32", "bind ReleaseCapture", "ReleaseCapture", "hWnd",
                        "bind SendMessageA", "release frmCD"}));
}

}  // namespace
}  // namespace disc_window_test
