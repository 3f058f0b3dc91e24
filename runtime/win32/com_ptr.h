// Holds one reference to a COM interface.
#pragma once

#include <unknwn.h>

#include <utility>

namespace runtime::win32 {

template <class Interface>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    void Reset() noexcept {
        if (Interface* p = std::exchange(p_, nullptr)) p->Release();
    }
    // For the out parameter of a call that hands over a reference.
    Interface** Put() noexcept {
        Reset();
        return &p_;
    }
    Interface* get() const noexcept { return p_; }
    Interface* operator->() const noexcept { return p_; }

private:
    Interface* p_ = nullptr;
};

}  // namespace runtime::win32
