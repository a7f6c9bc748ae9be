/*
 * Turns a line of text into calls on a Driver and the outcome into a line of JSON. Execute picks a
 * function from kCommands by the first word; that function reads the remaining words through the
 * same Arguments, acts on the driver and may add fields to the answer. Failures of reading and of
 * doing alike are thrown, and Execute alone turns them into an answer. Input is only reported
 * here: apart from the commands that step frames themselves, the caller must send a step for it to
 * take effect.
 */
#include "driver/commands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "driver/driver.h"

namespace wickora {
namespace {

using Answer = nlohmann::ordered_json;

// The words after a command's name. Each reader throws when the next word is not what it wants.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  // Skips blanks as it looks, which is why Rest begins at a word and not at the space before it.
  bool empty() { return (words_ >> std::ws).eof(); }

  std::string Word(const char* what) {
    std::string word;
    if (!(words_ >> word)) throw std::runtime_error(fmt::format("expected {}", what));
    return word;
  }

  // The rest of the line, which may hold spaces.
  std::string Rest(const char* what) {
    if (empty()) throw std::runtime_error(fmt::format("expected {}", what));
    std::string rest;
    std::getline(words_, rest);
    return rest;
  }

  template <class T>
  T Number(const char* what) {
    return Parse<T>(Word(what), what);
  }

  // The whole word must be a number that fits T: "12x", "1.5" for an int, an overflowing value and
  // an infinite one are all refused.
  template <class T>
  static T Parse(const std::string& word, const char* what) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) Refuse(word, what);
    return value;
  }

  template <class T>
  T OneOf(const std::map<std::string, T>& choices, const char* what) {
    const std::string word = Word(what);
    if (!choices.contains(word)) Refuse(word, what);
    return choices.at(word);
  }

  Vec2 Point() {
    const auto x = Number<float>("an x position");
    return {x, Number<float>("a y position")};
  }

  // Refuses surplus words: "step 5 6" fails with the 6 quoted. Call it before acting, so that a
  // refused line has done nothing.
  void End() {
    if (!empty()) Refuse(Rest(""), "the end of the line");
  }

  [[noreturn]] static void Refuse(const std::string& word, const char* what) {
    throw std::runtime_error(fmt::format("expected {}, not \"{}\"", what, word));
  }

 private:
  std::istringstream words_;
};

// As short as the float's own precision allows: 0.2, not 0.20000000298.
Answer ToJson(float number) { return std::isfinite(number) ? Answer::parse(fmt::format("{}", number)) : Answer(); }
Answer ToJson(Vec3 point) { return {ToJson(point.x), ToJson(point.y), ToJson(point.z)}; }

// Zero is allowed. A swipe of zero frames goes down and lifts with no moves between.
int OnlyFrameCount(Arguments& arguments) {
  const int frames = arguments.Number<int>("a number of frames");
  if (frames < 0) Arguments::Refuse(std::to_string(frames), "a number of frames");
  arguments.End();
  return frames;
}

Key OnlyKey(Arguments& arguments) {
  const std::string name = arguments.Rest("a key");
  const auto key = KeyNamed(name);
  if (!key) Arguments::Refuse(name, "a key");
  return *key;
}

// An axis name may hold spaces, so the last space is what parts it from the value. With no space
// at all the whole rest counts as the name, and the value is empty, which Parse refuses.
void MoveAxis(Driver& driver, Arguments& arguments, Answer&) {
  const std::string rest = arguments.Rest("an axis and a value");
  const std::size_t gap = std::min(rest.rfind(' '), rest.size());
  const auto axis = AxisNamed(rest.substr(0, gap));
  if (!axis) Arguments::Refuse(rest.substr(0, gap), "an axis");
  driver.input().ReportAxis(*axis, Arguments::Parse<float>(rest.substr(std::min(gap + 1, rest.size())), "a value"));
}

void MoveFinger(Driver& driver, Arguments& arguments, Answer&) {
  const int id = arguments.Number<int>("a finger's number");
  const auto phase = arguments.OneOf<TouchPhase>(
      {{"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}}, "down, move or up");
  const Vec2 pixel = arguments.Point();
  arguments.End();
  driver.input().ReportTouch(id, phase, pixel);
}

void Swipe(Driver& driver, Arguments& arguments, Answer&) {
  const Vec2 from = arguments.Point();
  const Vec2 to = arguments.Point();
  driver.Swipe(from, to, OnlyFrameCount(arguments));
}

void PauseOrResume(Driver& driver, Arguments& arguments, Answer&) {
  const bool paused = arguments.OneOf<bool>({{"pause", true}, {"resume", false}}, "pause or resume");
  arguments.End();
  driver.engine().SetApplicationPaused(paused);
}

// Without a value this reads; with one it writes, flushes and then answers with what the store now
// gives back. A value is parsed before it is set, so a bad number leaves the old one in place.
// Since an absent value means reading, a text cannot be set to nothing.
void ReadOrWriteSetting(Driver& driver, Arguments& arguments, Answer& answer) {
  enum class Kind { Int, Float, Text };
  const Kind kind =
      arguments.OneOf<Kind>({{"int", Kind::Int}, {"float", Kind::Float}, {"text", Kind::Text}}, "int, float or text");
  const std::string key = arguments.Word("a key");
  StoredSettings& settings = driver.settings();
  if (!arguments.empty()) {
    const std::string value = arguments.Rest("a value");
    if (kind == Kind::Int) settings.SetInt(key, Arguments::Parse<int>(value, "a whole number"));
    if (kind == Kind::Float) settings.SetFloat(key, Arguments::Parse<float>(value, "a number"));
    if (kind == Kind::Text) settings.SetText(key, value);
    settings.Flush();
  }
  if (kind == Kind::Int) answer["value"] = settings.GetInt(key);
  if (kind == Kind::Float) answer["value"] = ToJson(settings.GetFloat(key));
  if (kind == Kind::Text) answer["value"] = settings.GetText(key);
}

void Look(Driver& driver, Arguments& arguments, Answer& answer) {
  arguments.End();
  const View view = driver.Look();
  answer["scene"] = view.scene;
  answer["timeScale"] = ToJson(view.time_scale);
  answer["speaking"] = view.speaking;
  answer["errors"] = view.errors;
  answer["watchdogs"] = view.watchdogs;
  // An ordered_json object keeps its fields in a vector, so adding a field may move the others.
  // Each of these references must therefore be finished with before the next field is added.
  Answer& texts = answer["texts"] = Answer::array();
  for (const auto& [name, text] : view.texts) texts.push_back({{"name", name}, {"text", text}});
  Answer& buttons = answer["buttons"] = Answer::array();
  for (const auto& [name, label, centre] : view.buttons) {
    buttons.push_back({{"name", name}, {"label", label}, {"x", int(centre.x)}, {"y", int(centre.y)}});
  }
  // Naming the field creates it as null, which is how it stays when there is no ball.
  Answer& ball = answer["ball"];
  if (!view.ball) return;
  ball = {{"position", ToJson(view.ball->position)}, {"struck", view.ball->struck}, {"bounces", view.ball->bounces}};
}

// A name that is not found is no failure: the answer is still ok, with a null position.
void Find(Driver& driver, Arguments& arguments, Answer& answer) {
  const Object* object = driver.engine().scene().Find(arguments.Rest("a name"));
  answer["position"] = object ? ToJson(object->position()) : Answer();
}

void Quit(Driver& driver, Arguments& arguments, Answer&) {
  arguments.End();
  driver.Quit();
}

using Command = void (*)(Driver&, Arguments&, Answer&);

// Entries that read with Rest or OnlyKey take everything to the end of the line, so names, texts
// and files may hold spaces and need no End.
const std::map<std::string, Command> kCommands = {
    {"step", [](Driver& driver, Arguments& arguments, Answer&) { driver.Step(OnlyFrameCount(arguments)); }},
    {"key", [](Driver& driver, Arguments& arguments, Answer&) { driver.TapKey(OnlyKey(arguments)); }},
    {"keydown",
     [](Driver& driver, Arguments& arguments, Answer&) { driver.input().ReportKey(OnlyKey(arguments), true); }},
    {"keyup",
     [](Driver& driver, Arguments& arguments, Answer&) { driver.input().ReportKey(OnlyKey(arguments), false); }},
    {"axis", MoveAxis},
    {"touch", MoveFinger},
    {"press", [](Driver& driver, Arguments& arguments, Answer&) { driver.Press(arguments.Rest("a button's name")); }},
    {"swipe", Swipe},
    {"type", [](Driver& driver, Arguments& arguments, Answer&) { driver.Type(arguments.Rest("a text")); }},
    {"app", PauseOrResume},
    {"setting", ReadOrWriteSetting},
    {"look", Look},
    {"find", Find},
    {"shot", [](Driver& driver, Arguments& arguments, Answer&) { driver.Shot(arguments.Rest("a file")); }},
    {"quit", Quit},
};

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
  Answer answer{{"ok", true}};
  try {
    // Cuts blanks and a carriage return from the end, which Rest would otherwise keep. A blank
    // line becomes empty and is answered with "expected a command".
    Arguments arguments(line.substr(0, line.find_last_not_of(" \t\r") + 1));
    arguments.OneOf(kCommands, "a command")(driver, arguments, answer);
    if (driver.ended()) answer["ended"] = true;
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields that a command had filled in before it failed are
    // dropped.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Text that is not valid UTF-8 gets replacement
  // characters; by default dump would throw, and here that would be outside the try.
  return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace wickora
