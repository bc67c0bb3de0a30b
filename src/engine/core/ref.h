#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace toyshelf {

/// Anything that a `Ref` can point at. Main thread only.
class Object {
 public:
  Object();
  /// A copy is an object of its own: references to the original do not follow it.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

 protected:
  /// Makes every reference to this object absent, ahead of its deletion.
  void Retire();

 private:
  friend class AnyRef;

  struct Slot {
    Object* object = nullptr;
    uint32_t serial = 0;
  };
  static Slot* slots;

  uint32_t slot;
  uint32_t serial;
};

/// An object that is nothing but an identity: a tween id, or the owner of subscriptions and
/// callbacks that belong to no component.
class Token final : public Object {};

/// A reference to an object of any type. It tests false once the object is gone, yet keeps its
/// identity: it still equals its copies, and sorts by the age of what it pointed at.
class AnyRef {
 public:
  AnyRef() = default;
  AnyRef(const Object* object)
      : serial(object ? object->serial : 0), slot(object ? object->slot : 0) {}
  AnyRef(const Object& object) : AnyRef(&object) {}

  Object* Get() const {
    return serial != 0 && Object::slots[slot].serial == serial ? Object::slots[slot].object
                                                               : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  /// True when it did point at an object, which is gone now.
  bool IsGone() const { return serial != 0 && !*this; }

  friend auto operator<=>(const AnyRef&, const AnyRef&) = default;
  /// Test the reference itself: a gone object is absent, but not equal to nothing.
  bool operator==(std::nullptr_t) const = delete;
  friend bool operator==(const AnyRef&, const AnyRef&) = default;

 private:
  uint32_t serial = 0;
  uint32_t slot = 0;
};

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowAbsent(const std::type_info& type);

/// How everyone but its owner holds an object. Using an absent one is a `Fault`.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : AnyRef(object) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : AnyRef(other) {}

  /// The object, or null when it is absent. Do not keep the pointer past the frame.
  T* Get() const { return static_cast<T*>(AnyRef::Get()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowAbsent(typeid(T));
    return *object;
  }

  /// The same object as an `Other`; absent when it is not one.
  template <class Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(AnyRef::Get());
  }
};

}  // namespace toyshelf
