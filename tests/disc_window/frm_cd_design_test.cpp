/*
 * Compares the disc window's design data with the values it must have: the form's own properties,
 * the place and look of each control, the tab order and the event bindings. The design is read as
 * plain data, so no window is created. Positions are stored in twips and checked as pixels at 96
 * dpi, where 1440 / 96 makes 15 twips to the pixel. The order of the controls matters as well,
 * since the expected rows are matched by index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

#include "disc_window/frm_cd_design.h"
#include "disc_window/handlers.h"

namespace disc_window_test {
namespace {

using runtime::Alignment;
using runtime::BackStyle;
using runtime::ControlKind;

// One expected control. Alignment, back and border are compared for labels only; for other kinds
// they just fill the row.
struct Row {
    const wchar_t* name;
    ControlKind kind;
    int x, y, w, h;  // pixels at 96 dpi
    // Null means the text is not compared, while an empty string must match exactly.
    const wchar_t* text;
    Alignment alignment;
    BackStyle back;
    bool border;
    // In hundredths of a point: 975 is 9.75 pt.
    int font_hundredths;  // 0: no font of its own
};

// The window's controls in creation order, in pixels as they must stand at 96 dpi.
const Row kRows[] = {
    {L"Text1", ControlKind::TextBox, 432, 96, 49, 25, L"", Alignment::Center, BackStyle::Opaque,
     true, 0},
    {L"mmcCD", ControlKind::Hosted, 152, 128, 158, 41, nullptr, Alignment::Left, BackStyle::Opaque,
     false, 0},
    {L"Label4", ControlKind::Label, 456, 8, 17, 17, L"-", Alignment::Center, BackStyle::Transparent,
     false, 975},
    {L"Label3", ControlKind::Label, 472, 8, 17, 17, L"X", Alignment::Center, BackStyle::Transparent,
     false, 825},
    {L"Label2", ControlKind::Label, 328, 160, 105, 25, L"Num. ofTracks:", Alignment::Left,
     BackStyle::Transparent, false, 975},
    {L"lblNumTracks", ControlKind::Label, 432, 160, 41, 25, L"", Alignment::Center,
     BackStyle::Opaque, true, 0},
    {L"Image1", ControlKind::Image, 40, 8, 417, 69, nullptr, Alignment::Left,
     BackStyle::Transparent, false, 0},
    {L"Label1", ControlKind::Label, 344, 96, 89, 25, L"CD Length:", Alignment::Center,
     BackStyle::Transparent, false, 975},
    {L"lblTrackNum", ControlKind::Label, 432, 128, 41, 25, L"", Alignment::Center,
     BackStyle::Opaque, true, 0},
    {L"lblTrack", ControlKind::Label, 368, 128, 65, 25, L"Track #:", Alignment::Right,
     BackStyle::Transparent, false, 975},
};

// Gives names as narrow strings, which compare by content and print readably in failures; a null
// name becomes "(none)" instead of being read.
std::string Name(const wchar_t* w) {
    return w ? std::string(w, w + std::wcslen(w)) : "(none)";
}

TEST(FrmCDDesign, WindowIsABorderless500By200GreyWindowCentredWithoutTaskbarButton) {
    const auto& d = disc_window::FrmCDDesign();
    EXPECT_STREQ(d.name, L"frmCD");
    EXPECT_STREQ(d.caption, L"Orvanel");
    EXPECT_EQ(d.width / 15, 500);
    EXPECT_EQ(d.height / 15, 200);
    EXPECT_EQ(d.start_up_position, runtime::StartUpPosition::CenterScreen);
    // Joined with "or" so that a single flag left on fails the check.
    EXPECT_FALSE(d.border || d.control_box || d.min_button || d.max_button || d.show_in_taskbar);
    EXPECT_EQ(d.back_color, runtime::Rgb(192, 192, 192));
    EXPECT_NE(d.picture, 0);
    EXPECT_EQ(d.icon, 1);
}

TEST(FrmCDDesign, ControlsStandWhereTheyMustInCreationOrder) {
    const auto& controls = disc_window::FrmCDDesign().controls;
    // Must stop the test here when the counts differ, because the loop indexes both lists with the
    // same i.
    ASSERT_EQ(controls.size(), std::size(kRows));
    for (size_t i = 0; i < controls.size(); ++i) {
        const auto& c = controls[i];
        const Row& r = kRows[i];
        // Adds the control's name to failure messages, which would otherwise not tell one pass of
        // the loop from another.
        SCOPED_TRACE(Name(r.name));
        EXPECT_STREQ(c.name, r.name);
        EXPECT_EQ(c.kind, r.kind);
        // Checked before dividing, since integer division would hide a remainder: 6480 / 15 is
        // exactly 432, but 6487 / 15 gives 432 too.
        for (int twips : {c.left, c.top, c.width, c.height}) EXPECT_EQ(twips % 15, 0);
        EXPECT_EQ(c.left / 15, r.x);
        EXPECT_EQ(c.top / 15, r.y);
        EXPECT_EQ(c.width / 15, r.w);
        EXPECT_EQ(c.height / 15, r.h);
        if (r.text) {
            EXPECT_STREQ(c.text, r.text);
        }
        if (c.kind == ControlKind::Label) {
            EXPECT_EQ(c.alignment, r.alignment);
            EXPECT_EQ(c.back_style, r.back);
            EXPECT_EQ(c.border, r.border);
            // Only an opaque label paints its background, so the colour is checked for those alone
            // and must be white.
            if (r.back == BackStyle::Opaque) {
                EXPECT_EQ(c.back_color, runtime::Rgb(255, 255, 255));
            }
        }
        if (r.font_hundredths) {
            // Asserted, not just expected, because the lines below read through the pointer.
            ASSERT_NE(c.font, nullptr);
            EXPECT_STREQ(c.font->face, L"Comic Sans MS");
            EXPECT_EQ(c.font->size_hundredths_pt, r.font_hundredths);
            EXPECT_EQ(c.font->weight, 700);
            EXPECT_EQ(c.font->charset, 0);
            EXPECT_FALSE(c.font->italic || c.font->underline || c.font->strikeout);
        } else {
            // A control without a font of its own must hold null, not a copy of some default.
            EXPECT_EQ(c.font, nullptr);
        }
    }
    // Index 1 is mmcCD and index 6 is Image1, as the rows above have established.
    EXPECT_STREQ(controls[1].prog_id, L"MCI.MMControl");
    EXPECT_NE(std::wstring(controls[1].saved_settings).find(L"CDAudio"), std::wstring::npos);
    EXPECT_NE(controls[6].picture, 0);
}

// Collects the controls that have a tab index, sorts them by it and compares the names. Image1 is
// missing from the expected list, so its index must be negative.
TEST(FrmCDDesign, TabOrderStartsAtTheTransportBar) {
    std::vector<std::pair<int, std::string>> order;
    for (const auto& c : disc_window::FrmCDDesign().controls)
        if (c.tab_index >= 0) order.emplace_back(c.tab_index, Name(c.name));
    std::sort(order.begin(), order.end());
    std::vector<std::string> names;
    for (const auto& [index, name] : order) names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"mmcCD", "lblTrack", "lblTrackNum", "Text1", "Label1",
                                        "lblNumTracks", "Label2", "Label3", "Label4"}));
    // Nine names running from 0 to 8 leave no gap unless an index is used twice.
    EXPECT_EQ(order.front().first, 0);
    EXPECT_EQ(order.back().first, 8);
}

// The bindings are compared in order, so moving an entry in the design's event list fails this
// test even when the same five remain.
TEST(FrmCDDesign, BindsExactlyTheFiveHandlers) {
    struct Binding {
        std::string source, event;
        // An event carries either a plain handler or a mouse handler; the other pointer must be
        // null, and both are compared.
        runtime::FormHandler handler;
        runtime::MouseHandler mouse;
    };
    std::vector<Binding> bound;
    for (const auto& e : disc_window::FrmCDDesign().events)
        bound.push_back({Name(e.source), Name(e.event), e.handler, e.mouse_handler});
    // The loop below indexes the expected array by this count, so a different number has to stop
    // the test.
    ASSERT_EQ(bound.size(), 5u);
    const Binding expected[] = {
        {"frmCD", "Load", &disc_window::Form_Load, nullptr},
        {"frmCD", "MouseDown", nullptr, &disc_window::Form_MouseDown},
        {"Label3", "Click", &disc_window::Label3_Click, nullptr},
        {"Label4", "Click", &disc_window::Label4_Click, nullptr},
        {"mmcCD", "StatusUpdate", &disc_window::mmcCD_StatusUpdate, nullptr},
    };
    for (size_t i = 0; i < bound.size(); ++i) {
        EXPECT_EQ(bound[i].source, expected[i].source);
        EXPECT_EQ(bound[i].event, expected[i].event);
        EXPECT_EQ(bound[i].handler, expected[i].handler);
        EXPECT_EQ(bound[i].mouse, expected[i].mouse);
    }
}

}  // namespace
}  // namespace disc_window_test
