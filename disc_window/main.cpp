/*
 * Hands the runtime the form name, the single form design and the class of the hosted multimedia
 * control, then lets it run.
 */
#include <windows.h>

#include "disc_window/frm_cd.h"
#include "disc_window/frm_cd_design.h"
#include "multimedia_control/win32/multimedia_control.h"
#include "runtime/win32/program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    runtime::win32::Run({
        L"Orvanel",
        disc_window::kFormName,
        {&disc_window::FrmCDDesign()},
        {multimedia_control::kMultimediaControlClass},
        nullptr,  // no help file
    });
}
