/*
 * Turns tunes and chords written as digits into finished stereo clips: a looping menu tune and one
 * fanfare per script line. ReadNotes yields scale degrees with times, Key turns the degrees into
 * pitches, and the instruments are mixed at those times into one dry track. Reverb comes next and
 * loudness last, so that the level is measured on what is heard.
 */
#include <array>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "instruments.h"
#include "sounds.h"

namespace wickora::baker {
namespace {

using Scale = std::array<int, 7>;

const std::map<std::string, Scale> kScales{
    {"major", {0, 2, 4, 5, 7, 9, 11}}, {"minor", {0, 2, 3, 5, 7, 8, 10}}, {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}};

struct Key {
  // The pitch `degree` steps up the scale from the key note, or down when negative.
  int Pitch(int degree) const {
    // C++ remainders keep the sign, hence the second modulo. Degree -1 gives step 6, and (-1 - 6)
    // / 7 is exactly -1 octave: in major that is tonic - 12 + 11, one semitone below the key note.
    const int step = (degree % 7 + 7) % 7;
    return tonic + (degree - step) / 7 * 12 + scale[static_cast<std::size_t>(step)];
  }

  // The triad on `root`, folded into the octave from `lowest` so that one chord leads smoothly to the next.
  std::array<int, 3> Triad(int root, int lowest) const {
    std::array pitches{Pitch(root), Pitch(root + 2), Pitch(root + 4)};
    // Folding keeps the order root, third, fifth, which the bass lines index. With tonic 72 in
    // major, root 3 and lowest 57, the pitches 77, 81, 84 become 65, 57, 60. Adding 120 keeps the
    // remainder from going negative for low pitches.
    for (int& pitch : pitches) pitch = lowest + (pitch + 120 - lowest) % 12;
    return pitches;
  }

  int tonic;
  Scale scale;
};

// Times are in quavers.
struct Note {
  // Counts from 0, so the mark 1 is degree 0; octave marks move it by 7.
  int degree;
  float start;
  float length = 1;
};

// Reads the notation that assets/music/anthems.txt explains.
std::vector<Note> ReadNotes(std::string_view text) {
  std::vector<Note> notes;
  float now = 0;
  for (char mark : text) {
    if (mark == ' ') continue;
    if (mark >= '1' && mark <= '7') {
      notes.push_back({mark - '1', now++});
    } else if (mark == '.') {
      ++now;
    } else if (mark == '-' && !notes.empty()) {
      // Stretches the last note up to the present moment, so 1--- has length 4. A dash after a
      // rest also covers the rest.
      notes.back().length = ++now - notes.back().start;
    } else if ((mark == '\'' || mark == ',') && !notes.empty()) {
      notes.back().degree += mark == ',' ? -7 : 7;
    } else {
      throw std::runtime_error(std::string("unexpected mark ") + mark);
    }
  }
  if (notes.empty()) throw std::runtime_error("no notes");
  return notes;
}

// Horns, tuba and a timpani stroke.
Samples BrassChord(const Key& key, int root, float seconds) {
  Samples sound;
  for (int pitch : key.Triad(root, 52)) Mix(sound, Brass(pitch, seconds, 900), 0, 0.3f);
  // The first of the triad is the root, here folded into 38 to 49; the timpani is tuned to it.
  const int bass = key.Triad(root, 38)[0];
  Mix(sound, Brass(bass, seconds, 500), 0, 0.5f);
  Mix(sound, Drum(Hertz(bass), 0.16f), 0, 0.55f);
  return sound;
}

// A side drum rolls up to the cymbal on the last chord.
void AddFlourish(Samples& sound, float last_chord) {
  Dice dice;
  // Steps back from the chord, louder the nearer it is, and stops at the start of the sound so
  // that no stroke gets a negative time.
  for (float before = 0.05f; before < std::min(1.0f, last_chord); before += 0.055f) {
    Mix(sound, Burst(dice, 3200, 0.6f, 0.001f, 0.03f), last_chord - before, 0.45f * (1.1f - before));
  }
  Mix(sound, Burst(dice, 7000, 0.8f, 0.004f, 0.4f), last_chord, 0.45f);
}

// One bar of a calypso band's backing.
Samples CalypsoBar(Dice& dice, const Key& key, int root, float quaver) {
  Samples bar;
  const auto bass = key.Triad(root, 36);
  Mix(bar, Bass(bass[0], 2.6f * quaver), 0, 0.6f);
  Mix(bar, Bass(bass[2], 2.6f * quaver), 3 * quaver, 0.5f);
  Mix(bar, Bass(bass[0], 1.7f * quaver), 6 * quaver, 0.5f);
  for (float at : {1.0f, 3.0f, 5.0f, 6.5f}) {
    for (int pitch : key.Triad(root, 57)) Mix(bar, Marimba(pitch), at * quaver, 0.14f);
  }
  for (float at : {0.0f, 4.0f}) Mix(bar, Drum(56, 0.07f), at * quaver, 0.6f);
  for (float at : {3.0f, 6.0f}) Mix(bar, Burst(dice, 1900, 1.5f, 0.001f, 0.025f), at * quaver, 0.6f);
  for (float at : {5.5f, 7.0f}) Mix(bar, Drum(at < 6 ? 262 : 196, 0.04f), at * quaver, 0.16f);
  for (int shake = 0; shake < 16; ++shake) {
    const float at = static_cast<float>(shake) / 2 * quaver;
    // Shakes are half a quaver apart; the accents 2, 6, 10 and 14 fall on quavers 1, 3, 5 and 7,
    // between the beats.
    Mix(bar, Burst(dice, 7500, 1.5f, 0.008f, 0.016f), at, shake % 4 == 2 ? 0.2f : 0.08f);
  }
  return bar;
}

}  // namespace

Clip MenuMusic() {
  constexpr float kQuaver = 30.0f / 114, kBar = 8 * kQuaver;
  constexpr std::string_view kTune =
      "3.35.31. 4.46.64. 5.52.27,2 3-1---.. 3.35.51'. 6.61'.64. 5.42.7,2. 1---.135 "
      "6-.6.56. 5-.3.13. 4-.4.34. 5-.2.57. 1'-.6.46. 5-.3.51'. 7.52.42. 1---..5,1";
  // One mark stands for a bar here, so a chord's start counts bars. The 16 chords must match the
  // tune's 16 bars, as they set the length of the loop.
  const std::vector<Note> chords = ReadNotes("1451 1451 4125 4151");
  const Key key{.tonic = 72, .scale = kScales.at("major")};

  Dice dice;
  Samples sound;
  for (const Note& chord : chords) Mix(sound, CalypsoBar(dice, key, chord.degree, kQuaver), chord.start * kBar);
  for (const Note& note : ReadNotes(kTune)) Mix(sound, SteelPan(key.Pitch(note.degree)), note.start * kQuaver, 0.33f);

  Clip clip{"Music/Menu", Reverberate(sound, 1.1f, 0.35f)};
  // Folds the ringing tail onto the opening, so the loop has no gap.
  Wrap(clip.channels, static_cast<float>(chords.size()) * kBar);
  SetLoudness(clip.channels, -20);
  return clip;
}

Clip Fanfare(const std::string& line) {
  std::istringstream fields(line);
  std::string path, scale, tune, harmony;
  int tonic = 0;
  float tempo = 0;
  char bar = 0;
  // `bar` swallows the separators. The scale is read up to white space, so it needs a space before
  // its separator.
  std::getline(fields, path, '|') >> tonic >> bar >> scale >> bar >> tempo >> bar;
  std::getline(std::getline(fields, tune, '|'), harmony);
  if (!fields || tempo <= 0 || !kScales.contains(scale)) {
    throw std::runtime_error("expected: clip | key note | scale | tempo | tune | chords");
  }
  path.erase(path.find_last_not_of(' ') + 1);

  const Key key{.tonic = tonic, .scale = kScales.at(scale)};
  // The tempo counts crotchets a minute: 120 makes a quaver 0.25 s.
  const float quaver = 30 / tempo;
  std::vector<Note> notes = ReadNotes(tune), chords = ReadNotes(harmony);
  // The band holds its last chord for half as long again.
  notes.back().length += 2;
  // Chord times count in units of four quavers, so this half equals the two quavers added to the
  // tune.
  chords.back().length += 0.5f;

  Samples sound;
  for (const Note& note : notes) {
    // Brass adds 0.05 s of its own, so a note ends 0.02 s into the next and the joins stay smooth.
    Mix(sound, Brass(key.Pitch(note.degree), note.length * quaver - 0.03f, 3600), note.start * quaver, 0.8f);
  }
  for (const Note& chord : chords) {
    Mix(sound, BrassChord(key, chord.degree, chord.length * 4 * quaver - 0.03f), chord.start * 4 * quaver);
  }
  AddFlourish(sound, chords.back().start * 4 * quaver);
  // The tune sets the length; a cymbal that rings longer is cut, and the fade hides the cut.
  sound.resize(Count((notes.back().start + notes.back().length) * quaver + 0.6f));
  Fade(sound, 0, Count(0.5f));

  Clip clip{path, Reverberate(sound, 1.6f, 0.6f)};
  for (Samples& channel : clip.channels) {
    channel.resize(sound.size() + Count(0.3f));
    Fade(channel, 0, Count(0.5f));
  }
  SetLoudness(clip.channels, -21);
  return clip;
}

}  // namespace wickora::baker
