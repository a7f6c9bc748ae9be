#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace wickora {

// A value that is made when first asked for, so that an undrawn game never pays for its art.
template <class T>
class Lazy {
 public:
  explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}

  const T& Get() const {
    if (!value_) value_ = make_();
    return *value_;
  }

  // Frees the value, as after a copy has gone to the GPU; asking again makes it again.
  void Forget() const { value_.reset(); }

 private:
  std::function<T()> make_;
  mutable std::optional<T> value_;
};

}  // namespace wickora
