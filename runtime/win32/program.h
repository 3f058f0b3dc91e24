// The program's entry into the run time.
#pragma once

#include <vector>

#include "runtime/core/form_design.h"
#include "runtime/win32/hosted_control.h"

namespace runtime::win32 {

struct ProjectDescription {
    const wchar_t* name;  // the program's name, also the caption of the run time's messages
    const wchar_t* start_up_form;  // the name of one of the forms below
    std::vector<const FormDesign*> forms;
    std::vector<ControlClass> control_classes;  // hosted controls the forms use, by prog id
    const wchar_t* help_file;                   // null: none
};

// Takes over the thread: creates the start-up form's default instance, raises its Load event,
// shows it, and runs the message loop until no form is left; then ends the process.
// A start-up form that cannot be created is reported and the process ends with exit code 1.
[[noreturn]] void Run(const ProjectDescription& project);

}  // namespace runtime::win32
