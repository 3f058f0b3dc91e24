/*
 * Moves a window by sending it a press on a caption, which starts the system's own move loop.
 */
#include "disc_window/move_window.h"

#include <cstdint>

#include "runtime/core/declared_function.h"

namespace MoveFrm {

namespace {

constexpr std::int32_t kWmNcLButtonDown = 0xA1;
constexpr std::int32_t kHtCaption = 2;

const runtime::DeclaredFunction<std::int32_t()> ReleaseCapture{"user32", "ReleaseCapture"};
const runtime::DeclaredFunction<std::int32_t(std::int32_t, std::int32_t, std::int32_t,
                                             std::int32_t)>
    SendMessageA{"user32", "SendMessageA"};

}  // namespace

void DragForm(runtime::Form& frm) {
    // The pressed window may hold the mouse capture, which has to go before the move loop can take
    // over.
    ReleaseCapture();
    SendMessageA(frm.hWnd(), kWmNcLButtonDown, kHtCaption, 0);
}

}  // namespace MoveFrm
