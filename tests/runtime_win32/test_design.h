// The form the tests build: labels of each look, a text box, an image, a fake hosted control,
// and handlers that record what reaches them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/form_design.h"
#include "runtime/win32/program.h"

namespace test_forms {

constexpr const wchar_t* kTestFormName = L"frmTest";

// At 96 dpi: a 200 x 120 pixel window; a 160 x 80 background whose top half is kBackTop and
// bottom half kBackBottom; back colour kFormBack; text box (10, 90) 60 x 20; fake control
// (100, 90) 60 x 20; lblPlain (10, 10) 40 x 20, transparent; lblOpaque (60, 10) 40 x 20,
// white with a border; imgBanner (110, 10), its 20 x 10 picture red on the left half and
// transparent on the right; lblSeam (129, 10) 10 x 10, sharing the banner's last column;
// lblClose (150, 10) 20 x 20, whose Click unloads the form.
runtime::FormDesign TestDesign();

constexpr COLORREF kBackTop = RGB(10, 120, 200);
constexpr COLORREF kBackBottom = RGB(200, 60, 20);
constexpr COLORREF kFormBack = RGB(0, 128, 0);

runtime::win32::ProjectDescription TestProject(const runtime::FormDesign& design);

// What the handlers saw, in order.
std::vector<std::string>& Log();
void Record(const std::string& entry);

// Run by the Load handler and by fakeCtl's "Fail" handler when set.
extern std::function<void(runtime::Form&)> on_load;
extern std::function<void(runtime::Form&)> on_fail;

}  // namespace test_forms
