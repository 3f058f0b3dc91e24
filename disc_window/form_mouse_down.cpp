/*
 * Passes a mouse press on the window's surface to DragForm, ignoring button, shift and position.
 */
#include "disc_window/handlers.h"
#include "disc_window/move_window.h"

namespace disc_window {

void Form_MouseDown(runtime::Form& me, std::int16_t, std::int16_t, float, float) {
    const auto frm = runtime::Ref<runtime::Form>::Share(&me);
    MoveFrm::DragForm(*frm);
}

}  // namespace disc_window
