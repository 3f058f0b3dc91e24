// Counted references to run-time objects (windows, controls, the global object).
#pragma once

#include <utility>

namespace runtime {

// An object that lives as long as someone holds a count on it.
class Counted {
public:
    virtual void AddRef() noexcept = 0;
    virtual void Release() noexcept = 0;

protected:
    ~Counted() = default;
};

// The usual implementation: deletes itself when the last count goes.
template <class Interface>
class RefCounted : public Interface {
public:
    void AddRef() noexcept override { ++refs_; }
    void Release() noexcept override {
        if (--refs_ == 0) delete this;
    }

protected:
    template <class... Args>
    explicit RefCounted(Args&&... args) : Interface(std::forward<Args>(args)...) {}
    virtual ~RefCounted() = default;

private:
    long refs_ = 1;
};

// Holds one count; releases it when it goes out of scope, also during unwinding.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}

    // Takes over a count the caller already holds.
    static Ref Adopt(T* p) noexcept {
        Ref r;
        r.p_ = p;
        return r;
    }
    // Adds a count of its own.
    static Ref Share(T* p) noexcept {
        if (p) p->AddRef();
        return Adopt(p);
    }

    Ref(const Ref& other) noexcept : p_(other.p_) {
        if (p_) p_->AddRef();
    }
    Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <class U>
    Ref(Ref<U> other) noexcept : p_(other.Detach()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Ref() { Reset(); }

    void Reset() noexcept {
        if (T* p = std::exchange(p_, nullptr)) p->Release();
    }
    T* Detach() noexcept { return std::exchange(p_, nullptr); }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace runtime
