/*
 * Implements the counted record through which handles learn that their target is gone.
 */
#include "platform/scene/ref.h"

#include <stdexcept>
#include <utility>

namespace wickora {

Lifeline::Lifeline(const Referable& target) : Lifeline(target.lifeline_) {}

Lifeline::Lifeline(const Lifeline& other) noexcept : record_(other.record_) {
  if (record_) ++record_->holders;
}

Lifeline& Lifeline::operator=(Lifeline other) noexcept {
  // The parameter leaves with the old record and releases it on return.
  std::swap(record_, other.record_);
  return *this;
}

Lifeline::~Lifeline() {
  if (record_ && --record_->holders == 0) delete record_;
}

Referable::Referable() { lifeline_.record_ = new Lifeline::Record; }

// Only marks the record; it is freed when its last holder goes.
Referable::~Referable() { lifeline_.record_->alive = false; }

void ThrowEmptyHandle() { throw std::logic_error("used something that is missing or was destroyed"); }

}  // namespace wickora
