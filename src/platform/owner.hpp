// Ownership of delayed work: an owner, and the references that can tell when it is gone.
#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace zindle {

/// Anything that timers, tweens, frame handlers and transfers can belong to. They end when it does.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    [[nodiscard]] bool isGone() const { return isGone_; }

protected:
    ~Owner() = default;

    /// Ends the owner for good, ahead of its destruction.
    void end() {
        isGone_ = true;
        endWork();
    }

    /// Voids every lease taken so far.
    void endWork() { token_.reset(); }

private:
    friend class Lease;

    mutable std::shared_ptr<const char> token_; // made by the first lease; most objects never need one
    bool isGone_ = false;
};

/// An owner to keep as a member, for work that can end before the object that started it.
class Scope final : public Owner {
public:
    /// Ends all the work started so far; new work may follow.
    void renew() { endWork(); }
};

/// True for as long as the owner that it was taken from lasts.
class Lease {
public:
    Lease() = default;
    explicit Lease(const Owner& owner) {
        if (!owner.token_ && !owner.isGone_)
            owner.token_ = std::make_shared<const char>();
        token_ = owner.token_;
    }

    explicit operator bool() const { return !token_.expired(); }

private:
    std::weak_ptr<const char> token_;
};

/// A pointer to an object that someone else owns. It turns null when the object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : lease_(object), object_(&object) {}
    Handle(T* object) : lease_(object ? Lease(*object) : Lease()), object_(object) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    [[nodiscard]] T* get() const { return lease_ ? object_ : nullptr; }
    explicit operator bool() const { return static_cast<bool>(lease_); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(lease_);
        return *object_;
    }

private:
    Lease lease_;
    T* object_ = nullptr;
};

} // namespace zindle
