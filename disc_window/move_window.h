// MoveFrm: lets the user drag any borderless window of the run time.
#pragma once

#include "runtime/core/form_model.h"

namespace MoveFrm {

// Hands the window to the system's own move, which follows the mouse until the button is
// released; returns when the move has ended.
void DragForm(runtime::Form& frm);

}  // namespace MoveFrm
