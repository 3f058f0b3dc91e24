// The multimedia control's class, as the form run time creates it by prog id.
#pragma once

#include "runtime/win32/hosted_control.h"

namespace multimedia_control {

// Creates the transport bar as a child window in the site's bounds.
runtime::Ref<runtime::win32::HostedControl> CreateMultimediaControl(
    const runtime::win32::HostedControlSite& site);

extern const runtime::win32::ControlClass kMultimediaControlClass;

}  // namespace multimedia_control
