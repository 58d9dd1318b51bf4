#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace common {

// Owns an object that is made the first time it is reached, not before: a window's dialogs,
// which most runs never open, cost nothing at the start. It is reached as through a
// `std::unique_ptr`; the object lives until the holder goes.
template <class T>
class OnFirstUse {
public:
    OnFirstUse() = default;
    explicit OnFirstUse(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}

    T* get() const
    {
        if (!object_)
            object_ = make_();
        return object_.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // Whether it has been reached yet.
    bool made() const { return object_ != nullptr; }

private:
    std::function<std::unique_ptr<T>()> make_;
    mutable std::unique_ptr<T> object_;
};

// The holder of what its maker makes: `OnFirstUse([..] { return std::make_unique<T>(..); })`.
template <class Make>
OnFirstUse(Make) -> OnFirstUse<typename std::invoke_result_t<Make>::element_type>;

} // namespace common
