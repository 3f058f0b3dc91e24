/*
 * Turns a GIF resource into a GDI bitmap and blends that onto a device context. Decoding happens
 * once, as a chain from resource bytes through memory stream, decoder, first frame and format
 * converter into a DIB section. A failure at any link raises the same invalid-picture error, and
 * the ComPtr holders release what was acquired. Drawing then needs only the bitmap and its stored
 * size.
 */
#include "runtime/win32/alpha_picture.h"

#include <wincodec.h>

#include <cstdint>

#include "runtime/win32/com_ptr.h"
#include "runtime/win32/run_time_errors.h"

namespace runtime::win32 {

namespace {

void Check(HRESULT result) {
    if (FAILED(result)) RaiseInvalidPicture();
}

}  // namespace

AlphaPicture AlphaPicture::FromGifResource(HMODULE module, int resource_id) {
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(resource_id), MAKEINTRESOURCEW(10));
    if (!resource) RaiseInvalidPicture();
    HGLOBAL loaded = LoadResource(module, resource);
    const DWORD size = SizeofResource(module, resource);
    auto* bytes = loaded ? static_cast<BYTE*>(LockResource(loaded)) : nullptr;
    if (!bytes || size == 0) RaiseInvalidPicture();

    ComPtr<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Put())));
    ComPtr<IWICStream> stream;
    Check(factory->CreateStream(stream.Put()));
    // The stream reads the resource memory in place, without a copy; that memory stays valid while
    // the module is loaded.
    Check(stream->InitializeFromMemory(bytes, size));
    ComPtr<IWICBitmapDecoder> decoder;
    Check(factory->CreateDecoder(GUID_ContainerFormatGif, nullptr, decoder.Put()));
    Check(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnLoad));
    ComPtr<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, frame.Put()));
    ComPtr<IWICFormatConverter> converter;
    Check(factory->CreateFormatConverter(converter.Put()));
    Check(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                nullptr, 0.0, WICBitmapPaletteTypeCustom));
    UINT width = 0;
    UINT height = 0;
    Check(converter->GetSize(&width, &height));
    // The bound also keeps the byte count below within 32 bits: 0x7FFF * 4 * 0x7FFF is just under
    // 2^32.
    if (width == 0 || height == 0 || width > 0x7FFF || height > 0x7FFF) RaiseInvalidPicture();

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    // CopyPixels writes the top row first; a positive height would show the picture upside down.
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) RaiseInvalidPicture();
    // Rows of 32-bit pixels are DWORD-aligned as they are, so the stride needs no padding.
    const UINT stride = width * 4;
    Check(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)));
    return AlphaPicture(std::move(bitmap), static_cast<int>(width), static_cast<int>(height));
}

void AlphaPicture::Draw(HDC dc, int x, int y) const {
    const MemoryDc source(dc);
    const SelectedObject selected(source.get(), bitmap_.get());
    // A constant alpha of 255 leaves the blending to each pixel's own alpha.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, x, y, width_, height_, source.get(), 0, 0, width_, height_, blend);
}

}  // namespace runtime::win32
