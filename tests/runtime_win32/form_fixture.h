// A program with the test design installed as the run time's services, its message boxes
// recorded instead of shown.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/services.h"
#include "runtime/win32/application.h"
#include "runtime/win32/units.h"
#include "test_design.h"

namespace test_forms {

struct ShownBox {
    HWND owner;
    std::wstring text;
    std::wstring caption;
};

inline runtime::win32::MessageBoxFunction Recorder(std::vector<ShownBox>& boxes) {
    // The vector is captured by reference and must outlive the function returned.
    return [&boxes](HWND owner, const std::wstring& text, const std::wstring& caption) {
        boxes.push_back({owner, text, caption});
        return IDOK;
    };
}

// Handles what is queued, the quit message included.
inline void DrainMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // A quit message left in the queue would end the message loop of the next test as soon as
        // it started.
        if (message.message == WM_QUIT) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        on_load = nullptr;
        on_fail = nullptr;
        app_ = std::make_unique<runtime::win32::Application>(project_, Recorder(boxes_));
        previous_ = runtime::SetServices(app_.get());
    }
    void TearDown() override {
        // The services are put back before the application they point to is destroyed. The queue
        // is drained last, because destroying forms can post messages too.
        runtime::SetServices(previous_);
        app_.reset();
        DrainMessages();
        on_load = nullptr;
        on_fail = nullptr;
    }

    runtime::Ref<runtime::win32::FormWindow> Load() { return app_->DefaultForm(kTestFormName); }
    static bool At96Dpi() {
        const auto dpi = runtime::win32::ScreenResolution();
        return dpi.x == 96 && dpi.y == 96;
    }

    // The order of these members matters: project_ is built from design_, and app_ is given
    // project_ and a recorder that refers to boxes_. Members are destroyed in reverse, so app_
    // goes before all three.
    runtime::FormDesign design_ = TestDesign();
    runtime::win32::ProjectDescription project_ = TestProject(design_);
    std::vector<ShownBox> boxes_;
    std::unique_ptr<runtime::win32::Application> app_;
    runtime::Services* previous_ = nullptr;
};

}  // namespace test_forms
