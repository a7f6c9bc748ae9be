#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace wickora {

// Something that handles can point to: an object or a component.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

// A handle that tests as empty once its target is destroyed. Using an empty one is an error, which ends the current
// step and is logged. T may be an incomplete type wherever the handle is not being made.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U& target) : target_(&target), alive_(static_cast<const Referable&>(target).alive_) {}
  template <std::derived_from<T> U>
  Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) ThrowEmptyHandle();
    return *target;
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// A handle that must be given: a Links struct that leaves one out does not compile. Optional links are Refs.
template <class T>
class Link : public Ref<T> {
 public:
  template <std::derived_from<T> U>
  Link(U& target) : Ref<T>(target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Link(const Ref<U>& target) : Ref<T>(*target) {}
};

}  // namespace wickora
