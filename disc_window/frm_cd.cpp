/*
 * Looks up the default window by its name in the runtime services.
 */
#include "disc_window/frm_cd.h"

#include "runtime/core/services.h"

namespace disc_window {

runtime::Ref<runtime::Form> frmCD() {
    return runtime::CurrentServices().DefaultInstance(kFormName);
}

}  // namespace disc_window
