/*
 * Unpacks the disc length into minutes and seconds, lets date arithmetic and formatting turn them
 * into clock text, and shows it beside the track numbers.
 */
#include <cstdint>
#include <string>

#include "disc_window/frm_cd.h"
#include "disc_window/handlers.h"
#include "multimedia_control/core/dispatch_ids.h"
#include "runtime/core/conversions.h"
#include "runtime/core/date_value.h"
#include "runtime/core/text.h"

namespace disc_window {

using namespace multimedia_control;
using namespace runtime;

namespace {

// "12:04:05 AM" gives "04:05", "1:14:12 AM" gives "1:14:12".
std::wstring LengthText(const std::wstring& time_text) {
    // A length under one hour prints with hour 12, which is cut off. Mid counts from 1, and the 6
    // covers "12:" and " AM".
    if (StrComp(Left(time_text, 2), L"12") == 0) return Mid(time_text, 4, Len(time_text) - 6);
    return Left(time_text, Len(time_text) - 3);
}

}  // namespace

void mmcCD_StatusUpdate(Form& me) {
    const FrmCD form(me);
    // Seconds sit in the second byte: 0x2A04 masks to 0x2A00, and dividing by 256 gives 42
    // seconds; the low byte gives 4 minutes.
    const std::int16_t seconds =
        RoundToInt16((ToInt32(form.mmcCD()->GetProperty(kLengthId)) & 0xFF00) / 256.0);
    const std::int16_t minutes =
        NarrowToInt16(ToInt32(form.mmcCD()->GetProperty(kLengthId)) & 0xFF);

    DateValue time;
    time = DateAdd(L"s", seconds, time);
    time = DateAdd(L"n", minutes, time);
    // The 12-hour US form, so the length reads the same in every locale.
    const std::wstring time_text = ToText(time, TextLocale::UsEnglish);

    form.Text1()->SetText(LengthText(time_text));
    const std::int32_t track = ToInt32(form.mmcCD()->GetProperty(kTrackId));
    form.lblTrackNum()->SetCaption(ToDecimalText(track));
    const std::int32_t tracks = ToInt32(form.mmcCD()->GetProperty(kTracksId));
    form.lblNumTracks()->SetCaption(ToDecimalText(tracks));
}

}  // namespace disc_window
