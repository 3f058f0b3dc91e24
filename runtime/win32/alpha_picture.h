// A picture with an alpha channel, decoded from a GIF resource by the system's image codecs.
#pragma once

#include <windows.h>

#include "runtime/win32/gdi_handles.h"

namespace runtime::win32 {

class AlphaPicture {
public:
    // Decodes the first frame of the GIF stored as an RCDATA resource of the module, to
    // premultiplied 32-bit pixels (alpha 0 where the GIF is transparent). Raises "Invalid
    // picture" when the resource is missing or does not decode. COM must be initialised.
    static AlphaPicture FromGifResource(HMODULE module, int resource_id);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

    // Blends the picture at its own size with its top-left corner at (x, y).
    void Draw(HDC dc, int x, int y) const;

private:
    AlphaPicture(Bitmap bitmap, int width, int height) noexcept
        : bitmap_(std::move(bitmap)), width_(width), height_(height) {}

    Bitmap bitmap_;  // a top-down 32-bit DIB section
    int width_;
    int height_;
};

}  // namespace runtime::win32
