// Synthesises the fanfares of a score, and with them the effects, the crowd and the menu music.

#include "script.h"
#include "sounds.h"

namespace wickora::baker {
namespace {

void Write(const Clip& clip, const std::filesystem::path& folder) {
  WriteWave(folder / (clip.path + ".wav"), clip.channels);
}

int BakeSounds(int argc, char** argv) {
  const int status = BakeScript(argc, argv, [](const auto& line, const auto& folder) { Write(Fanfare(line), folder); });
  if (status != 0) return status;
  for (const auto& clips : {Effects(), Crowd(), {MenuMusic()}}) {
    for (const Clip& clip : clips) Write(clip, argv[2]);
  }
  return 0;
}

}  // namespace
}  // namespace wickora::baker

int main(int argc, char** argv) { return wickora::baker::BakeSounds(argc, argv); }
