/*
 * Builds the disc window's look and wiring as plain data, which wWinMain hands to the runtime.
 * Controls are rows in one table and event handlers rows in another, joined by control name. FrmCD
 * looks up its controls by the same names, so renaming one of those means changing both places.
 */
#include "disc_window/frm_cd_design.h"

#include "disc_window/frm_cd.h"
#include "disc_window/handlers.h"
#include "multimedia_control/core/dispatch_ids.h"
#include "resources/resource_ids.h"

namespace disc_window {

namespace {

using runtime::Alignment;
using runtime::BackStyle;
using runtime::ControlDesign;
using runtime::ControlKind;
using runtime::FontDesign;
using runtime::Rgb;

// The control rows keep the addresses of these fonts, so the fonts must outlive the design; as
// locals of MakeDesign they would leave dangling pointers.
constexpr FontDesign kComic975{L"Comic Sans MS", 975, 700, 0, false, false, false};
constexpr FontDesign kComic825{L"Comic Sans MS", 825, 700, 0, false, false, false};
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
// Fills the back colour column for the transparent controls and the hosted one, where no colour is
// chosen.
constexpr std::uint32_t kNone = 0;

runtime::FormDesign MakeDesign() {
    runtime::FormDesign d{};
    d.name = kFormName;
    d.caption = L"Orvanel";
    d.width = 7500;
    d.height = 3000;
    d.left = 2040;
    d.top = 2925;
    d.start_up_position = runtime::StartUpPosition::CenterScreen;
    // With no border or control box, Label3 and Label4 serve as the close and minimise buttons,
    // and Form_MouseDown replaces dragging by the caption.
    d.border = false;
    d.control_box = false;
    d.min_button = false;
    d.max_button = false;
    d.show_in_taskbar = false;
    d.back_color = Rgb(192, 192, 192);
    d.picture = kBackgroundBitmapId;
    d.icon = kIconGroupId;

    // name, kind, left, top, width, height, text, alignment, back style, back colour, border,
    // font, tab index, picture, prog id, saved settings
    d.controls = {
        {L"Text1", ControlKind::TextBox, 6480, 1440, 735, 375, L"", Alignment::Center,
         BackStyle::Opaque, kWhite, true, nullptr, 3, 0, nullptr, nullptr},
        {L"mmcCD", ControlKind::Hosted, 2280, 1920, 2370, 615, nullptr, Alignment::Left,
         BackStyle::Opaque, kNone, false, nullptr, 0, 0, multimedia_control::kProgId,
         L"DeviceType=CDAudio"},
        {L"Label4", ControlKind::Label, 6840, 120, 255, 255, L"-", Alignment::Center,
         BackStyle::Transparent, kNone, false, &kComic975, 8, 0, nullptr, nullptr},
        {L"Label3", ControlKind::Label, 7080, 120, 255, 255, L"X", Alignment::Center,
         BackStyle::Transparent, kNone, false, &kComic825, 7, 0, nullptr, nullptr},
        {L"Label2", ControlKind::Label, 4920, 2400, 1575, 375, L"Num. ofTracks:", Alignment::Left,
         BackStyle::Transparent, kNone, false, &kComic975, 6, 0, nullptr, nullptr},
        {L"lblNumTracks", ControlKind::Label, 6480, 2400, 615, 375, L"", Alignment::Center,
         BackStyle::Opaque, kWhite, true, nullptr, 5, 0, nullptr, nullptr},
        {L"Image1", ControlKind::Image, 600, 120, 6255, 1035, nullptr, Alignment::Left,
         BackStyle::Transparent, kNone, false, nullptr, -1, kBannerImageId, nullptr, nullptr},
        {L"Label1", ControlKind::Label, 5160, 1440, 1335, 375, L"CD Length:", Alignment::Center,
         BackStyle::Transparent, kNone, false, &kComic975, 4, 0, nullptr, nullptr},
        {L"lblTrackNum", ControlKind::Label, 6480, 1920, 615, 375, L"", Alignment::Center,
         BackStyle::Opaque, kWhite, true, nullptr, 2, 0, nullptr, nullptr},
        {L"lblTrack", ControlKind::Label, 5520, 1920, 975, 375, L"Track #:", Alignment::Right,
         BackStyle::Transparent, kNone, false, &kComic975, 1, 0, nullptr, nullptr},
    };

    // Each row fills one of two handler slots: the third column takes handlers that need only the
    // form, the fourth takes the mouse signature. The other slot stays null.
    d.events = {
        {kFormName, L"Load", &Form_Load, nullptr},
        {kFormName, L"MouseDown", nullptr, &Form_MouseDown},
        {L"Label3", L"Click", &Label3_Click, nullptr},
        {L"Label4", L"Click", &Label4_Click, nullptr},
        {L"mmcCD", multimedia_control::kStatusUpdateEvent, &mmcCD_StatusUpdate, nullptr},
    };
    return d;
}

}  // namespace

// Built at the first call and kept until the program ends, so the address that wWinMain takes
// stays valid.
const runtime::FormDesign& FrmCDDesign() {
    static const runtime::FormDesign design = MakeDesign();
    return design;
}

}  // namespace disc_window
