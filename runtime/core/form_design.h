// A form's design as data: the window's settings, its controls and its event bindings.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/form_model.h"

namespace runtime {

constexpr int kTwipsPerInch = 1440;

enum class ControlKind { Label, TextBox, Image, Hosted };
enum class Alignment { Left, Right, Center };
enum class BackStyle { Transparent, Opaque };
enum class StartUpPosition { Manual, CenterScreen };

struct FontDesign {
    const wchar_t* face;
    int size_hundredths_pt;  // 975 is 9.75 pt
    int weight;              // 700 is bold
    int charset;             // 0 is ANSI
    bool italic, underline, strikeout;
};

// Colours as 0x00BBGGRR.
constexpr std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

struct ControlDesign {
    const wchar_t* name;
    ControlKind kind;
    int left, top, width, height;  // twips
    const wchar_t* text;           // a label's caption or a text box's text
    Alignment alignment;
    BackStyle back_style;
    std::uint32_t back_color;
    bool border;                    // single border
    const FontDesign* font;         // null: the default font of the window's controls
    int tab_index;                  // -1: none
    int picture;                    // resource id of an image's picture, 0: none
    const wchar_t* prog_id;         // a hosted control's class
    const wchar_t* saved_settings;  // a hosted control's own settings, in its own format
};

using FormHandler = void (*)(Form& me);
using MouseHandler = void (*)(Form& me, std::int16_t button, std::int16_t shift, float x, float y);

// source is the form's own name or a control's; exactly one of the two handlers is set.
struct EventBinding {
    const wchar_t* source;
    const wchar_t* event;  // "Load", "MouseDown", "Click", or a hosted control's event name
    FormHandler handler;
    MouseHandler mouse_handler;
};

struct FormDesign {
    const wchar_t* name;
    const wchar_t* caption;
    int width, height;  // twips
    int left, top;      // stored position, twips
    StartUpPosition start_up_position;
    bool border;  // false: no frame and no title bar
    bool control_box, min_button, max_button;
    bool show_in_taskbar;
    std::uint32_t back_color;
    int picture;                          // resource id of the background picture
    int icon;                             // resource id of the icon group
    std::vector<ControlDesign> controls;  // in creation order
    std::vector<EventBinding> events;
};

}  // namespace runtime
