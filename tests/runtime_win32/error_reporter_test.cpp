/*
 * Drives an ErrorReporter with a lambda in place of the message box, so each box it would show
 * lands in a vector that the tests then count and compare. The lambda answers IDOK at once, so
 * Report returns without waiting for a user. Each test makes its own reporter, because what a
 * reporter has shown before decides whether it shows the next failure.
 */
#include "runtime/win32/error_reporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtime::win32 {
namespace {

using ::testing::ElementsAre;

TEST(ErrorReporter, ShowsTheNumberAndDescriptionCaptionedWithTheProgramsName) {
    std::vector<std::wstring> shown;
    ErrorReporter reporter(L"Orvanel",
                           [&](HWND owner, const std::wstring& text, const std::wstring& caption) {
                               EXPECT_EQ(owner, nullptr);
                               shown.push_back(caption + L"|" + text);
                               return IDOK;
                           });
    reporter.Report(nullptr, L"frmCD.Label3.Click", {5, L"Invalid procedure call or argument"});
    EXPECT_THAT(shown,
                ElementsAre(L"Orvanel|Run-time error '5':\n\nInvalid procedure call or argument"));
}

TEST(ErrorReporter, SameFailureFromTheSameSourceIsShownOnce) {
    std::vector<std::wstring> shown;
    ErrorReporter reporter(L"App", [&](HWND, const std::wstring& text, const std::wstring&) {
        shown.push_back(text);
        return IDOK;
    });
    const Failure not_ready{265, L"The device is not ready"};
    // Five equal reports must give one box. Each of the next three calls changes one part of what
    // identifies a failure (the source, the text, then the number), so the total is 1 + 3 = 4.
    for (int i = 0; i < 5; ++i) reporter.Report(nullptr, L"frm.mmc.StatusUpdate", not_ready);
    reporter.Report(nullptr, L"frm.Label3.Click", not_ready);                 // another source
    reporter.Report(nullptr, L"frm.mmc.StatusUpdate", {265, L"Other text"});  // another failure
    reporter.Report(nullptr, L"frm.mmc.StatusUpdate", {266, L"The device is not ready"});
    EXPECT_EQ(shown.size(), 4u);
}

TEST(ErrorReporter, FailuresWhileABoxIsOpenAreDroppedNotStacked) {
    std::vector<std::wstring> shown;
    // The lambda has to call the reporter it is being passed to, so it goes through this pointer,
    // which must be set before the first Report.
    ErrorReporter* self = nullptr;
    ErrorReporter reporter(L"App", [&](HWND, const std::wstring& text, const std::wstring&) {
        shown.push_back(text);
        // The box's own message loop runs other handlers, which fail too.
        self->Report(nullptr, L"frm.mmc.StatusUpdate", {6, L"Overflow"});
        self->Report(nullptr, L"frm.Label4.Click", {13, L"Type mismatch"});
        return IDOK;
    });
    self = &reporter;
    reporter.Report(nullptr, L"frm.Label3.Click", {5, L"Invalid"});
    ASSERT_EQ(shown.size(), 1u);

    // A dropped failure that happens again after the box has closed is shown then.
    shown.clear();
    reporter.Report(nullptr, L"frm.Label4.Click", {13, L"Type mismatch"});
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], L"Run-time error '13':\n\nType mismatch");
}

}  // namespace
}  // namespace runtime::win32
