// Speaks a commentary script into one clip per line.

#include <flite/flite.h>

#include <map>
#include <memory>
#include <sstream>

#include "samples.h"
#include "script.h"

extern "C" cst_voice* register_cmu_us_awb(const char* folder);
extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace wickora::baker {
namespace {

struct Speaker {
  cst_voice* voice;
  float pitch;    // Hz, when calm
  float stretch;  // below 1 is faster than the voice's own pace
};

// How a line is delivered, told by its last character.
struct Delivery {
  float pitch;   // times the speaker's own
  float melody;  // spread of the pitch, as a share of it
  float level;   // dB
  float breath;  // seconds of silence before the next clip
};

Delivery DeliveryOf(const std::string& words) {
  if (words.ends_with('!')) return {.pitch = 1.22f, .melody = 0.19f, .level = -16.5f, .breath = 0.14f};
  const bool closes = words.ends_with('.') || words.ends_with('?');
  return {.pitch = 1, .melody = 0.16f, .level = -18, .breath = closes ? 0.16f : 0.05f};
}

// The sound of a commentator's lip microphone: no rumble, and enough presence to carry over the crowd.
Samples Broadcast(const cst_wave& wave) {
  Samples samples = Upsample(Samples(wave.samples, wave.samples + wave.num_samples), wave.sample_rate);
  Filter rumble(100, 0.7f), presence(3000, 0.7f);
  for (float& sample : samples) {
    sample = rumble.HighPass(sample);
    sample += 0.8f * presence.BandPass(sample);
  }
  return samples;
}

void Speak(const Speaker& speaker, const std::string& words, const std::filesystem::path& file) {
  const Delivery delivery = DeliveryOf(words);
  const float pitch = speaker.pitch * delivery.pitch;
  flite_feat_set_float(speaker.voice->features, "duration_stretch", speaker.stretch);
  flite_feat_set_float(speaker.voice->features, "int_f0_target_mean", pitch);
  flite_feat_set_float(speaker.voice->features, "int_f0_target_stddev", pitch * delivery.melody);
  const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(words.c_str(), speaker.voice),
                                                            delete_wave);
  if (!wave || wave->num_samples == 0) throw std::runtime_error("cannot speak these words");

  Channels clip{Broadcast(*wave)};
  Trim(clip[0], -42);
  Fade(clip[0], Count(0.004f), Count(0.015f));
  SetLoudness(clip, delivery.level);
  clip[0].resize(clip[0].size() + Count(delivery.breath));
  WriteWave(file, clip);
}

// Takes a script line by line, and remembers which bank it is in.
class Studio {
 public:
  void operator()(const std::string& line, const std::filesystem::path& folder) {
    if (line.starts_with('[') && line.ends_with(']')) {
      bank_ = line.substr(1, line.size() - 2);
      return;
    }
    std::istringstream fields(line);
    int number = 0;
    std::string speaker, words;
    std::getline(fields >> number >> speaker >> std::ws, words);
    if (bank_.empty() || words.empty() || !speakers_.contains(speaker)) {
      throw std::runtime_error("expected a [bank], or in one: a number, caller or expert, and the words");
    }
    Speak(speakers_.at(speaker), words, folder / bank_ / (std::to_string(number) + ".wav"));
  }

 private:
  std::map<std::string, Speaker> speakers_{{"caller", {register_cmu_us_awb(nullptr), 132, 0.95f}},
                                           {"expert", {register_cmu_us_rms(nullptr), 102, 0.86f}}};
  std::string bank_;
};

}  // namespace
}  // namespace wickora::baker

int main(int argc, char** argv) {
  flite_init();
  return wickora::baker::BakeScript(argc, argv, wickora::baker::Studio());
}
