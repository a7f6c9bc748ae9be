/*
 * Turns the text of clip files into compiled clips and state machines. Blocks are first filed
 * unread under their kind and name; then the clips are read, pulling in the poses and clips they
 * mention, and last the machines. That order matters, because a state takes its clip from the
 * library that the clip pass has filled. Mistakes in the text are thrown through the Line that
 * shows them, and so carry a file and line number.
 */
#include "art/figure/clip_library.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "art/figure/clip_text.h"
#include "art/figure/figure_clip.h"
#include "platform/storage/files.h"

namespace wickora::figure {
namespace {

using Form = Setting::Form;

struct ControlWord {
  std::string_view word;
  Control control;
  std::size_t count;  // at most; numbers left out are 0
  Form form = Form::Plain;
};

// Several words may write one control: rh, rarm and middle all set the right hand's reach and
// differ only in form, so the last one written in a key wins. A count must not exceed
// kControlSize, since ReadSetting stores that many numbers in one ControlValues.
constexpr ControlWord kControlWords[] = {
    {"hips", kHipsPlace, 3},
    {"pelvis", kPelvisTurn, 3},
    {"chest", kChestTurn, 3},
    {"head", kHeadTurn, 3},
    {"lf", kFootPlace, 5},
    {"rf", kFootPlace + kRightSide, 5},
    {"lknee", kKneeTurn, 1},
    {"rknee", kKneeTurn + kRightSide, 1},
    {"lh", kHandReach, 3, Form::HandPoint},
    {"rh", kHandReach + kRightSide, 3, Form::HandPoint},
    {"larm", kHandReach, 3, Form::ArmAngles},
    {"rarm", kHandReach + kRightSide, 3, Form::ArmAngles},
    {"middle", kHandReach + kRightSide, 3, Form::BatMiddle},
    {"lelbow", kElbowTurn, 1},
    {"relbow", kElbowTurn + kRightSide, 1},
    {"lwrist", kWristTurn, 2},
    {"rwrist", kWristTurn + kRightSide, 2},
    {"lfingers", kFingerCurl, 2},
    {"rfingers", kFingerCurl + kRightSide, 2},
    {"bat", kBatTurn, 4},
    {"grip", kGrip, 1},
    {"ball", kBallHand, 1},
    {"gait", kGaitWeight, 3},
    {"steps", kSteps, 1},
    {"travel", kTravel, 3},
};

// Stops at kGrip, so that `rest` in a key leaves the ball hand, gait, steps and travel alone. This
// relies on the order of the Control enum.
KeyPose RestPose() {
  const Controls resting = RestingControls();
  KeyPose pose;
  for (int control = 0; control <= kGrip; ++control) pose[static_cast<Control>(control)] = {resting[control]};
  return pose;
}

// The named things of one kind. Each is read when first asked for, so that order does not matter.
template <class T>
class Definitions {
 public:
  Definitions(std::string kind, std::function<T(Block&)> read) : kind_(std::move(kind)), read_(std::move(read)) {}

  // Uses up the kind and name and stores the block with the rest of its first line unread. If the
  // kind does not match, nothing is used up, and the caller can offer the same block to the next
  // kind.
  bool TryAdd(Block& block) {
    if (!block.front().Take(kind_)) return false;
    const std::string name = block.front().Word();
    if (!entries_.try_emplace(name, Entry{block}).second) block.front().Fail("a second " + kind_ + " " + name);
    return true;
  }

  // Reading uses up the words of the block, so it happens once and the result is kept. `user` is
  // the line that mentions the name, and is where an unknown one is reported. The reference stays
  // good while other entries are read, since a map does not move its elements.
  const T& Get(const std::string& name, const Line& user) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) user.Fail("unknown " + kind_ + " " + name);
    Entry& entry = found->second;
    // An entry that has begun but has no value is still being read further up the call stack. If
    // clip a is like b and b is like a, the second request for a fails here instead of recursing
    // without end.
    if (!entry.value && std::exchange(entry.begun, true)) user.Fail(name + " is made of itself");
    if (!entry.value) entry.value = read_(entry.block);
    return *entry.value;
  }

  void ForEach(const std::function<void(const std::string&, const T&, const Line&)>& visit) {
    for (auto& [name, entry] : entries_) visit(name, Get(name, entry.block.front()), entry.block.front());
  }

 private:
  struct Entry {
    Block block;
    bool begun = false;
    std::optional<T> value{};
  };
  std::string kind_;
  std::function<T(Block&)> read_;
  std::map<std::string, Entry> entries_;
};

struct MachineScript {
  std::vector<AnimationState> states;
  std::vector<Transition> transitions;

  // A later line overrides an earlier one.
  void Add(const AnimationState& state) {
    const auto same = std::ranges::find(states, state.name, &AnimationState::name);
    (same == states.end() ? states.emplace_back() : *same) = state;
  }
  // New transitions go to the front, so the list runs from the last written to the first.
  void Add(const Transition& transition) { transitions.insert(transitions.begin(), transition); }
};

class Parser {
 public:
  ClipLibrary Parse(const std::vector<ClipFile>& files) {
    for (const ClipFile& file : files) {
      for (Block& block : SplitIntoBlocks(file)) {
        if (poses_.TryAdd(block) || clips_.TryAdd(block) || machines_.TryAdd(block)) continue;
        block.front().Fail("expected pose, clip or machine");
      }
    }
    clips_.ForEach(
        [this](const std::string& name, const ClipScript& clip, const Line&) { library_.clips[name] = Compile(clip); });
    machines_.ForEach([this](const std::string& name, const MachineScript& machine, const Line& line) {
      try {
        library_.machines[name] = std::make_shared<StateMachine>(machine.states, machine.transitions);
      } catch (const std::invalid_argument& error) {
        // The exception knows no place in the text, so it is reported at the machine's first line.
        line.Fail(error.what());
      }
    });
    return std::move(library_);
  }

 private:
  // One control with its numbers, or the name of a pose.
  void ReadSetting(Line& line, KeyPose& pose) {
    const std::string word = line.Word();
    if (const auto known = std::ranges::find(kControlWords, word, &ControlWord::word);
        known != std::end(kControlWords)) {
      // The first number is required and the others default to 0: `hips 0.1` gives 0.1, 0, 0. The
      // whole setting is replaced, including the form left by an earlier word.
      Setting& setting = pose[known->control] = {.values = {line.Number()}, .form = known->form};
      for (std::size_t n = 1; n < known->count; ++n) setting.values[n] = line.TakeNumber().value_or(0);
      return;
    }
    KeyPose named = word == "rest"   ? RestPose()
                    : word[0] == '~' ? Mirrored(poses_.Get(word.substr(1), line))
                                     : poses_.Get(word, line);
    // merge only adds the controls that the named pose lacks, so the pose wins over what stands
    // before it and loses to what follows: `head 10 rest` ends with the resting head, `rest head
    // 10` with 10.
    named.merge(pose);
    pose = std::move(named);
  }

  KeyPose ReadPose(Block& block) {
    KeyPose pose;
    for (Line& line : block) {
      while (!line.done()) ReadSetting(line, pose);
    }
    return pose;
  }

  // The copied clip comes first and the rest of the heading amends it: a length replaces the
  // copied one, loop can only be switched on, and silent drops the copied events before the block
  // adds its own. With no copy the length starts at 0, so leaving it out fails the check below.
  ClipScript ReadClipHeading(Line& line) {
    ClipScript clip;
    if (line.Take("mirror")) {
      clip = Mirrored(clips_.Get(line.Word(), line));
    } else if (line.Take("like")) {
      clip = clips_.Get(line.Word(), line);
    }
    clip.length = line.TakeNumber().value_or(clip.length);
    clip.loops |= line.Take("loop");
    if (line.Take("silent")) clip.events.clear();
    if (clip.length <= 0 || !line.done()) line.Fail("expected: clip NAME [like|mirror OTHER] LENGTH [loop] [silent]");
    return clip;
  }

  // An even walk or run through the whole clip.
  static void ReadCycle(Line& line, ClipScript& clip) {
    // The time on the line plays no part. Speed 1.5 in a clip of length 2 puts a travel key of 3
    // at the end, with 2 steps unless another number is given.
    const float speed = line.Number(), steps = line.TakeNumber().value_or(2);
    clip.keys[0][kGaitWeight] = {{1, 1, 1}};
    clip.keys[clip.length][kTravel] = {{0, speed * clip.length}};
    clip.keys[clip.length][kSteps] = {{steps}};
  }

  ClipScript ReadClip(Block& block) {
    ClipScript clip = ReadClipHeading(block.front());
    float time = 0;
    for (Line& line : block) {
      // A line without a time continues the key of the line before. The heading comes round here
      // too, but has no words left and leaves the time at 0.
      time = line.TakeNumber().value_or(time);
      if (time < 0 || time > clip.length) line.Fail("the key lies outside the clip");
      while (!line.done()) {
        if (line.Take("event")) {
          clip.events.push_back({time, line.Word(), static_cast<int>(line.TakeNumber().value_or(0))});
        } else if (line.Take("cycle")) {
          ReadCycle(line, clip);
        } else {
          // In a clip copied from another, an equal time finds the copied key, and only the
          // controls written here change.
          ReadSetting(line, clip.keys[time]);
        }
      }
    }
    return clip;
  }

  static bool ReadTransitionOption(Line& line, Transition& transition) {
    if (line.Take("from")) {
      transition.from = line.List();
    } else if (line.Take("force")) {
      transition.when_busy = WhenBusy::Interrupt;
    } else if (line.Take("wait")) {
      transition.when_busy = WhenBusy::Wait;
    } else {
      return false;
    }
    return true;
  }

  // The state's name serves as its clip and its trigger until `clip` or `on` says otherwise.
  // Options may come in any order, because nothing is stored until the whole line is read.
  void ReadState(Line& line, MachineScript& machine) {
    AnimationState state{.name = line.Word()};
    std::string clip = state.name;
    std::vector<std::string> triggers{state.name};
    Transition transition{.to = state.name};
    while (!line.done()) {
      if (ReadTransitionOption(line, transition)) continue;
      const std::string option = line.Word();
      // clang-format off
      if (option == "clip") clip = line.Word();
      else if (option == "on") triggers = line.List();
      else if (option == "then") state.then = line.Word();
      else if (option == "fade") state.fade = line.Number();
      else if (option == "busy") state.busy = line.Number();
      else if (option == "speed") state.speed = line.Number();
      else if (option == "inplace") state.in_place = true;
      else line.Fail("unknown option " + option);
      // clang-format on
    }
    // Called for its check: an unknown clip fails here with this line's place, where `at` below
    // would throw without one.
    clips_.Get(clip, line);
    state.clip = library_.clips.at(clip);
    machine.Add(state);
    AddTriggers(triggers, transition, machine);
  }

  static void ReadTransition(Line& line, MachineScript& machine) {
    const std::vector<std::string> triggers = line.List();
    Transition transition{.to = line.Word()};
    while (ReadTransitionOption(line, transition)) {
    }
    AddTriggers(triggers, transition, machine);
  }

  // A trigger written as - adds nothing, so `state idle on -` makes a state with no transition
  // into it from this line.
  static void AddTriggers(const std::vector<std::string>& triggers, Transition transition, MachineScript& machine) {
    for (const std::string& trigger : triggers) {
      transition.trigger = trigger;
      if (trigger != "-") machine.Add(transition);
    }
  }

  MachineScript ReadMachine(Block& block) {
    MachineScript machine;
    for (Line& line : block) {
      if (line.Take("state")) {
        ReadState(line, machine);
      } else if (line.Take("on")) {
        ReadTransition(line, machine);
      } else if (line.Take("include")) {
        const MachineScript& other = machines_.Get(line.Word(), line);
        for (const AnimationState& state : other.states) machine.Add(state);
        // Inserted as one piece, because adding them singly at the front would reverse their
        // order.
        machine.transitions.insert(machine.transitions.begin(), other.transitions.begin(), other.transitions.end());
      }
      if (!line.done()) line.Fail("unexpected " + line.Word());
    }
    return machine;
  }

  ClipLibrary library_;
  // These readers capture `this`, so a Parser must not be copied or moved.
  Definitions<KeyPose> poses_{"pose", [this](Block& block) { return ReadPose(block); }};
  Definitions<ClipScript> clips_{"clip", [this](Block& block) { return ReadClip(block); }};
  Definitions<MachineScript> machines_{"machine", [this](Block& block) { return ReadMachine(block); }};
};

// Directory order is unspecified, but does not matter: names are looked up after all files are
// filed, and a second use of a name is an error. A file that cannot be read counts as empty.
std::vector<ClipFile> ReadClipFiles() {
  std::vector<ClipFile> files;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath("clips"))) {
    if (entry.path().extension() == ".clips")
      files.push_back({entry.path().filename(), ReadFile(entry.path()).value_or("")});
  }
  return files;
}

}  // namespace

ClipLibrary ParseClips(const std::vector<ClipFile>& files) { return Parser().Parse(files); }

// If parsing throws, the static stays uninitialised and the next call tries again.
const ClipLibrary& GameClips() {
  static const ClipLibrary library = ParseClips(ReadClipFiles());
  return library;
}

}  // namespace wickora::figure
