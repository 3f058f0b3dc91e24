/*
 * Converts the text "1" to the 16-bit window state that minimises.
 */
#include "disc_window/frm_cd.h"
#include "disc_window/handlers.h"
#include "runtime/core/conversions.h"

namespace disc_window {

void Label4_Click(runtime::Form&) {
    frmCD()->SetWindowState(runtime::TextToInt16(L"1"));
}

}  // namespace disc_window
