// The disc window's event handlers, bound in its design.
#pragma once

#include <cstdint>

#include "runtime/core/form_model.h"

namespace disc_window {

// frmCD Load: sets up the multimedia control for the CD and opens the device.
void Form_Load(runtime::Form& me);

// mmcCD StatusUpdate: rewrites the length, track and track-count read-outs.
void mmcCD_StatusUpdate(runtime::Form& me);

// frmCD MouseDown on the window's own surface: drags the borderless window.
void Form_MouseDown(runtime::Form& me, std::int16_t button, std::int16_t shift, float x, float y);

// Label3 ("X") Click: closes the device, then unloads the window.
void Label3_Click(runtime::Form& me);

// Label4 ("-") Click: minimises the window.
void Label4_Click(runtime::Form& me);

}  // namespace disc_window
