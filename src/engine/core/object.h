#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Names one object for as long as it lives. Slots are reused; the generation tells the tenants apart.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool alive() const;
    bool operator==(const ObjectId&) const = default;
};

/// Anything a `Ref` can point at. Objects belong to the thread that runs the game.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId objectId() const { return id_; }

private:
    ObjectId id_;
};

[[noreturn]] void throwAbsent(const std::type_info& pointerType);

/// A weak handle: it reads as absent once its target is destroyed, and following it then throws.
/// `T` may be incomplete where a `Ref<T>` is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), id_(target.objectId()) {}
    Ref(T* target) : target_(target), id_(target ? target->objectId() : ObjectId{}) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return id_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return id_.alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.alive()) throwAbsent(typeid(T*));
        return target_;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
