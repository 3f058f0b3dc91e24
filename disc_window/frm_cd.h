// The disc window: its controls as members, and its default instance.
#pragma once

#include "runtime/core/form_model.h"

namespace disc_window {

constexpr const wchar_t* kFormName = L"frmCD";

// The members of a disc window that its handlers use. Each accessor hands out a fresh
// reference that the caller releases as soon as it is done.
class FrmCD {
public:
    explicit FrmCD(runtime::Form& form) : form_(form) {}

    runtime::Ref<runtime::DispatchControl> mmcCD() const { return form_.HostedControl(L"mmcCD"); }
    runtime::Ref<runtime::TextBox> Text1() const { return form_.TextBoxControl(L"Text1"); }
    runtime::Ref<runtime::Label> lblTrackNum() const { return form_.LabelControl(L"lblTrackNum"); }
    runtime::Ref<runtime::Label> lblNumTracks() const {
        return form_.LabelControl(L"lblNumTracks");
    }

private:
    runtime::Form& form_;
};

// frmCD: the window's one default instance, created at first reference.
runtime::Ref<runtime::Form> frmCD();

}  // namespace disc_window
