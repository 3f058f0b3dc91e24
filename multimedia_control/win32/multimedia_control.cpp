/*
 * Binds the control's prog id to a factory that passes the host's site on to
 * MultimediaControlWindow::Create, which does the actual work.
 */
#include "multimedia_control/win32/multimedia_control.h"

#include "multimedia_control/core/dispatch_ids.h"
#include "multimedia_control/win32/multimedia_control_window.h"

namespace multimedia_control {

runtime::Ref<runtime::win32::HostedControl> CreateMultimediaControl(
    const runtime::win32::HostedControlSite& site) {
    return MultimediaControlWindow::Create(site);
}

const runtime::win32::ControlClass kMultimediaControlClass{kProgId, &CreateMultimediaControl};

}  // namespace multimedia_control
