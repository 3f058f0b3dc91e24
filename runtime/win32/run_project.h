// The whole run of a project on this thread, returning the exit code instead of ending the
// process: what Run does, with the message box replaceable for tests.
#pragma once

#include "runtime/win32/error_reporter.h"
#include "runtime/win32/program.h"

namespace runtime::win32 {

// Initialises COM for the thread (apartment-threaded), installs the run time's services, the
// platform's date formatter and the declared functions' bindings, then starts the project;
// 0 when the last form has gone, 1 when the start-up form could not be created.
int RunProject(const ProjectDescription& project, MessageBoxFunction message_box);

}  // namespace runtime::win32
