#include <gtest/gtest.h>

#include "fuzz/mutation.h"
#include "fuzz/readers.h"
#include "fuzz/rig.h"

namespace wickora::fuzz {
namespace {

class OutsideBytes : public testing::TestWithParam<Reader> {};

// A slice of what tools/fuzz/run does at length.
TEST_P(OutsideBytes, SeedsAndTheirMutationsDoNoHarm) {
  constexpr int kMutations = 8;
  Random random(1);
  std::vector<std::string> inputs = GetParam().seeds();
  for (int i = 0; i < kMutations; ++i) inputs.push_back(Mutated(random.Pick(inputs), random));
  Rig rig;
  for (const std::string& input : inputs) EXPECT_NO_THROW(GetParam().read(rig, input)) << input;
}

INSTANTIATE_TEST_SUITE_P(, OutsideBytes, testing::ValuesIn(Readers().begin(), Readers().end()), [](const auto& test) {
  std::string name(test.param.name);
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace wickora::fuzz
