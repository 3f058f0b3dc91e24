/*
 * Readies the CD device when the window loads; the time format and device type are written before
 * the Open command, which uses both.
 */
#include "disc_window/frm_cd.h"
#include "disc_window/handlers.h"
#include "multimedia_control/core/dispatch_ids.h"

namespace disc_window {

using namespace multimedia_control;

void Form_Load(runtime::Form& me) {
    const FrmCD form(me);
    form.mmcCD()->PutProperty(kTimeFormatId, runtime::Variant(kTimeFormatTmsf));
    form.mmcCD()->PutProperty(kDeviceTypeId, runtime::Variant(L"CDAudio"));
    form.mmcCD()->PutProperty(kCommandId, runtime::Variant(L"Open"));
}

}  // namespace disc_window
