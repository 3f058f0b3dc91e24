/*
 * Sends Close to the control before unloading the default window, because the command needs a
 * control that still exists.
 */
#include "disc_window/frm_cd.h"
#include "disc_window/handlers.h"
#include "multimedia_control/core/dispatch_ids.h"
#include "runtime/core/services.h"

namespace disc_window {

void Label3_Click(runtime::Form& me) {
    FrmCD(me).mmcCD()->PutProperty(multimedia_control::kCommandId, runtime::Variant(L"Close"));
    const auto global = runtime::CurrentServices().Global();
    global->Unload(*frmCD());
}

}  // namespace disc_window
