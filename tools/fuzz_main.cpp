// The libFuzzer program. tools/fuzz/run runs it.
//   wickora-fuzz                               names the readers
//   wickora-fuzz --reader=NAME --seeds=FOLDER  writes that reader's seeds there
//   wickora-fuzz --reader=NAME ...             fuzzes it, or replays the given files, with libFuzzer's own options

#include <fstream>

#include "fuzz/mutation.h"
#include "fuzz/readers.h"
#include "fuzz/rig.h"

namespace {

using namespace wickora::fuzz;

// libFuzzer calls plain functions, which can share nothing but these.
const Reader* chosen_reader = nullptr;
Rig rig;

std::optional<std::string_view> OptionValue(std::span<char*> arguments, std::string_view option) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(option)) return argument.substr(option.size());
  }
  return std::nullopt;
}

[[noreturn]] void ListReaders() {
  for (const Reader& reader : Readers()) fmt::print("{}\n", reader.name);
  std::exit(0);
}

[[noreturn]] void WriteSeeds(std::string_view folder) {
  for (int i = 0; const std::string& seed : chosen_reader->seeds()) {
    std::ofstream(fmt::format("{}/seed{}", folder, i++)) << seed;
  }
  std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
  const std::span<char*> arguments(*values, *values + *count);
  const auto name = OptionValue(arguments, "--reader=");
  if (!name) ListReaders();
  chosen_reader = &ReaderNamed(*name);
  if (const auto folder = OptionValue(arguments, "--seeds=")) WriteSeeds(*folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen_reader->read(rig, {reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t max_size);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t max_size, unsigned seed) {
  wickora::Random random(seed);
  if (random.Chance(0.4f)) return LLVMFuzzerMutate(data, size, max_size);
  return Mutated({data, size}, random).copy(data, max_size);
}
