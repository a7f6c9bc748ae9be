/*
 * Feeds the program's readers of outside data with sample inputs, with damaged copies of them, and
 * with particular inputs that are worth repeating. A reader passes if it throws nothing.
 */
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
  // The fixed seed makes the same inputs on each run, so a failure can be repeated.
  Random random(1);
  std::vector<std::string> inputs = GetParam().seeds();
  // Picks from the growing list, so a mutation may be mutated again. Three seeds would make 11
  // inputs.
  for (int i = 0; i < kMutations; ++i) inputs.push_back(Mutated(random.Pick(inputs), random));
  Rig rig;
  for (const std::string& input : inputs) EXPECT_NO_THROW(GetParam().read(rig, input)) << input;
}

INSTANTIATE_TEST_SUITE_P(, OutsideBytes, testing::ValuesIn(Readers().begin(), Readers().end()), [](const auto& test) {
  std::string name(test.param.name);
  // GoogleTest takes no hyphens in a test's name, so "two-device-match" becomes
  // "two_device_match".
  std::ranges::replace(name, '-', '_');
  return name;
});

// What the fuzzer has found, cut down.
TEST(OutsideBytesFindings, DoNoHarmAnyMore) {
  const std::string run_up =
      "bowl\n#ReadyBtn_\n"
      R"({"type":"Play","time":0,"event":"RunUp"})"
      "\n";
  const std::string hit = R"({"type":"Play","time":3.6,"event":"Hit","fromX":0.2,"fromY":0.8,"fromZ":6.5,)"
                          R"("impulseX":9.5,"impulseY":6.5,"impulseZ":-14.5})"
                          "\n";
  // Both inputs open with the same run-up. The first holds one hit, the second the same hit twice.
  const struct {
    const char* what;
    const char* reader;
    std::string input;
  } kFindings[] = {
      {"a hit told of while the unhit ball is thrown in", "two-device-match", run_up + "@90\n" + hit + "@10"},
      {"a second hit while the first is thrown in", "two-device-match", run_up + hit + "@80\n" + hit + "@10"},
  };
  Rig rig;
  for (const auto& [what, reader, input] : kFindings) EXPECT_NO_THROW(ReaderNamed(reader).read(rig, input)) << what;
}

}  // namespace
}  // namespace wickora::fuzz
