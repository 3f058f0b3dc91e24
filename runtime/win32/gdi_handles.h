// Owners of GDI objects and device contexts; none of them can be copied.
#pragma once

#include <windows.h>

#include <utility>

namespace runtime::win32 {

// Owns a font, brush, pen or bitmap and deletes it.
template <class Handle>
class GdiObject {
public:
    GdiObject() noexcept = default;
    explicit GdiObject(Handle handle) noexcept : handle_(handle) {}
    ~GdiObject() { Reset(); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }

    void Reset() noexcept {
        if (Handle h = std::exchange(handle_, nullptr)) DeleteObject(h);
    }
    Handle get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }

private:
    Handle handle_ = nullptr;
};

using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using Bitmap = GdiObject<HBITMAP>;

// Owns an icon and destroys it.
class Icon {
public:
    Icon() noexcept = default;
    explicit Icon(HICON icon) noexcept : icon_(icon) {}
    ~Icon() {
        if (icon_) DestroyIcon(icon_);
    }
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;
    Icon(Icon&& other) noexcept : icon_(std::exchange(other.icon_, nullptr)) {}
    Icon& operator=(Icon&& other) noexcept {
        if (this != &other) {
            if (icon_) DestroyIcon(icon_);
            icon_ = std::exchange(other.icon_, nullptr);
        }
        return *this;
    }

    HICON get() const noexcept { return icon_; }
    explicit operator bool() const noexcept { return icon_ != nullptr; }

private:
    HICON icon_ = nullptr;
};

// A memory device context, deleted at the end of its scope.
class MemoryDc {
public:
    explicit MemoryDc(HDC compatible_with) noexcept : dc_(CreateCompatibleDC(compatible_with)) {}
    ~MemoryDc() {
        if (dc_) DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC get() const noexcept { return dc_; }
    explicit operator bool() const noexcept { return dc_ != nullptr; }

private:
    HDC dc_;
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

// The screen's device context for one scope.
class ScreenDc {
public:
    ScreenDc() noexcept : dc_(GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_) ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;

    HDC get() const noexcept { return dc_; }

private:
    HDC dc_;
};

// An off-screen surface of a target's kind: painted whole, then copied in one blit.
class BackBuffer {
public:
    BackBuffer(HDC target, int width, int height) noexcept
        : dc_(target),
          bitmap_(CreateCompatibleBitmap(target, width, height)),
          selected_(dc_.get(), bitmap_.get()) {}

    bool IsValid() const noexcept { return dc_ && bitmap_; }
    HDC dc() const noexcept { return dc_.get(); }

private:
    MemoryDc dc_;
    Bitmap bitmap_;
    SelectedObject selected_;  // deselected before the bitmap and the DC go
};

}  // namespace runtime::win32
