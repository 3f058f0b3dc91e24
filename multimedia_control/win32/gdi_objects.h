// Small owners of GDI objects for the bar's painting.
#pragma once

#include <windows.h>

namespace multimedia_control {

// Owns a pen, brush or bitmap and deletes it.
template <class Handle>
class GdiObject {
public:
    explicit GdiObject(Handle handle) noexcept : handle_(handle) {}
    ~GdiObject() {
        if (handle_) DeleteObject(handle_);
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }

private:
    Handle handle_;
};

// Selects an object into a device context for one scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) noexcept
        : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectedObject() {
        if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// An off-screen surface compatible with a target, for drawing without flicker.
class BackBuffer {
public:
    BackBuffer(HDC target, int width, int height) noexcept
        : dc_(CreateCompatibleDC(target)),
          bitmap_(CreateCompatibleBitmap(target, width, height)),
          selected_(dc_.get(), bitmap_.get()) {}
    ~BackBuffer() = default;
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    bool IsValid() const noexcept { return dc_.get() != nullptr && bitmap_; }
    HDC dc() const noexcept { return dc_.get(); }

private:
    class MemoryDc {
    public:
        explicit MemoryDc(HDC dc) noexcept : dc_(dc) {}
        ~MemoryDc() {
            if (dc_) DeleteDC(dc_);
        }
        MemoryDc(const MemoryDc&) = delete;
        MemoryDc& operator=(const MemoryDc&) = delete;
        HDC get() const noexcept { return dc_; }

    private:
        HDC dc_;
    };

    MemoryDc dc_;
    GdiObject<HBITMAP> bitmap_;
    SelectedObject selected_;  // deselected before the bitmap and the DC go
};

}  // namespace multimedia_control
