// The disc window's design: its settings, its ten controls and its event bindings.
#pragma once

#include "runtime/core/form_design.h"

namespace disc_window {

const runtime::FormDesign& FrmCDDesign();

}  // namespace disc_window
