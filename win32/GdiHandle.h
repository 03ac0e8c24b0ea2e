// GDI objects that delete themselves.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace nox::win32 {

struct GdiObjectDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};

template <typename Handle>
using GdiHandle = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

using FontHandle = GdiHandle<HFONT>;
using PenHandle = GdiHandle<HPEN>;
using BrushHandle = GdiHandle<HBRUSH>;
using BitmapHandle = GdiHandle<HBITMAP>;

struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

// A device context of our own making (CreateCompatibleDC, CreateDCW).
using DcHandle = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

}  // namespace nox::win32
