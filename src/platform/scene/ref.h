#pragma once

#include <concepts>
#include <cstddef>

namespace wickora {

class Referable;

// Whether something still exists. Its copies share one record, which outlives the thing itself.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Referable& target);
  Lifeline(const Lifeline& other) noexcept;
  Lifeline& operator=(Lifeline other) noexcept;
  ~Lifeline();

  bool alive() const { return record_ && record_->alive; }

 private:
  friend class Referable;
  struct Record {
    int holders = 1;
    bool alive = true;
  };

  Record* record_ = nullptr;
};

// Something that handles can point to: an object or a component.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable();

 private:
  friend class Lifeline;
  Lifeline lifeline_;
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
  Ref(U& target) : target_(&target), lifeline_(target) {}
  template <std::derived_from<T> U>
  Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return lifeline_.alive() ? target_ : nullptr; }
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
  Lifeline lifeline_;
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
