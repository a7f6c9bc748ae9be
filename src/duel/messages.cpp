/*
 * Turns messages into JSON text and back through one set of Describe functions. A Form built
 * without a source writes each value it is handed; one built on parsed JSON fills the same value
 * in. Encode and Decode both start at Describe for Message, which settles the alternative by its
 * word and then visits it; a Play does the same again for its event. A missing, mistyped or
 * out-of-range value does not stop the walk but clears one flag, which Decode looks at once, at
 * the end.
 */
#include "duel/messages.h"

#include <fmt/format.h>

#include <algorithm>

#include "bowling/marker_controls.h"
#include "match/match_settings.h"
#include "platform/storage/json.h"

namespace wickora::duel {
namespace {

// The variants' alternatives, in their order.
constexpr std::string_view kMessageWords[] = {"Seat",  "Toss",       "Election", "Opening",
                                              "Ready", "NextBowler", "Play",     "Pause"};
constexpr std::string_view kEventWords[] = {"Guard",      "RunUp",    "Hold",      "Stroke",
                                            "Hit",        "Call",     "Wide",      "RunCompleted",
                                            "RunsScored", "Boundary", "Dismissal", "BallClosed"};
// Only the counts are checked here. Kind uses a word's place as the variant's index, so a new
// alternative needs its word at the same place, as "Election" and Election are both at 2.
static_assert(std::size(kMessageWords) == std::variant_size_v<Message>);
static_assert(std::size(kEventWords) == std::variant_size_v<Event>);

// The upper bounds given to Value are inclusive, hence the one less.
constexpr int kLastTeam = kTeamCount - 1;
constexpr int kLastPlayer = kPlayersPerSide - 1;
constexpr int kLargestCount = 10'000;
constexpr float kLongestBall = 600;  // Seconds.
constexpr float kHardestHit = 50;

// Takes a message's values to JSON or from it, so that each message's form is written down once.
class Form {
 public:
  Form() = default;
  explicit Form(const Json& source) : source_(&source) {}

  bool sound() const { return sound_; }
  std::string ToText() const { return Json(written_).ToText(); }

  void Require(bool condition) { sound_ = sound_ && condition; }

  void Value(const std::string& key, int& value, int low, int high) {
    source_ ? Take(Member(key).AsInt(), value) : Put(key, std::int64_t{value});
    Require(low <= value && value <= high);
  }
  void Value(const std::string& key, float& value, float low, float high) {
    source_ ? Take(Member(key).AsFloat(), value) : Put(key, double{value});
    // Asked this way round, the test also turns down a NaN, which fails both comparisons.
    Require(low <= value && value <= high);
  }
  void Value(const std::string& key, Vec3& value, Vec3 low, Vec3 high) {
    // The key "from" becomes "fromX", "fromY" and "fromZ", each with its own range.
    for (int axis = 0; axis < 3; ++axis) Value(key + "XYZ"[axis], value[axis], low[axis], high[axis]);
  }
  void Value(const std::string& key, bool& value) {
    // get_if gives a null pointer for anything but a bool, and Take tests a pointer as it does an
    // optional.
    source_ ? Take(std::get_if<bool>(&Member(key).value()), value) : Put(key, value);
  }
  void Value(const std::string& key, std::string& value) {
    source_ ? Take(Member(key).AsText(), value) : Put(key, value);
  }

  template <class Enum>
  void Choice(const std::string& key, Enum& value, Enum last) {
    // The number starts from the present value, so writing sends it as it is. On reading, a number
    // beyond last is still cast back, but the form is unsound by then and Decode drops the
    // message.
    int number = static_cast<int>(value);
    Value(key, number, 0, static_cast<int>(last));
    value = static_cast<Enum>(number);
  }

  // Which alternative it is, by its word.
  template <class... Kinds>
  void Kind(const std::string& key, std::variant<Kinds...>& value, std::span<const std::string_view> words) {
    std::string word(words[value.index()]);
    Value(key, word);
    const auto index = static_cast<std::size_t>(std::ranges::find(words, word) - words.begin());
    Require(index < words.size());
    // The index may be one past the end, so sound_ must be tested before it is used. The word
    // "Election" gives index 2 and puts a default Election there for Describe to fill; on writing,
    // this would wipe the values about to be sent.
    if (source_ && sound_) value = std::array{std::variant<Kinds...>(Kinds{})...}[index];
  }

 private:
  const Json& Member(const std::string& key) const {
    const Json* member = source_->Find(key);
    return member ? *member : missing_;
  }
  template <class Found, class T>
  void Take(const Found& found, T& value) {
    Require(static_cast<bool>(found));
    if (found) value = *found;
  }
  void Put(const std::string& key, Json value) { written_.push_back({key, std::move(value)}); }

  const Json* source_ = nullptr;
  Json missing_;
  Json::Members written_;
  bool sound_ = true;
};

// For kinds without fields, such as RunUp and Pause: their word says all, but std::visit still
// needs a Describe to call.
template <class Plain>
requires std::is_empty_v<Plain>
void Describe(Form&, Plain&) {}

void Describe(Form& form, Seat& seat) {
  form.Value("team", seat.team, 0, kLastTeam);
  form.Value("overs", seat.overs, 1, kMostOvers);
  form.Value("ready", seat.ready);
}

void Describe(Form& form, Toss& toss) {
  form.Value("hostTeam", toss.host_team, 0, kLastTeam);
  form.Value("guestTeam", toss.guest_team, 0, kLastTeam);
  form.Value("overs", toss.overs, 1, kMostOvers);
  form.Value("hostWon", toss.host_won);
  form.Require(toss.host_team != toss.guest_team);
}

void Describe(Form& form, Opening& opening) {
  form.Value("striker", opening.striker, 0, kLastPlayer);
  form.Value("nonStriker", opening.non_striker, 0, kLastPlayer);
  form.Value("bowler", opening.bowler, 0, kLastPlayer);
  form.Require(opening.striker != opening.non_striker);
}

void Describe(Form& form, Ready& ready) {
  form.Value("x", ready.spot.x, kAimingBox.min_x, kAimingBox.max_x);
  form.Value("z", ready.spot.z, kAimingBox.min_z, kAimingBox.max_z);
  form.Value("speed", ready.speed, 1.25f, 2.65f);
  // The height is not sent, so both directions fix it here.
  ready.spot.y = ground::kMarkerHeight;
}

void Describe(Form& form, Stroke& stroke) {
  form.Choice("name", stroke.name, ShotName::Leave);
  form.Value("speed", stroke.speed, 0.0f, 2.0f);
  form.Value("inTime", stroke.in_time);
}

void Describe(Form& form, Hit& hit) {
  form.Value("from", hit.FakeBallPosMP_, {-5, 0, 2}, {5, 5, 12});
  form.Value("impulse", hit.impulse, Vec3(-kHardestHit), Vec3(kHardestHit));
}

void Describe(Form& form, BallClosed& closed) {
  InningsFigures& figures = closed.figures;
  // A loose bound for each figure alone; whether they fit together is left to IsPossible at the
  // end.
  const auto count = [&form](const std::string& key, int& value) { form.Value(key, value, 0, kLargestCount); };
  count("score", figures.CountScore_);
  count("wickets", figures.TotalWcketsFall_);
  count("overs", figures.CountOvers_);
  count("balls", figures.CountBalls_);
  count("batsman1", figures.at_crease[0]);
  count("batsman2", figures.at_crease[1]);
  count("onStrike", figures.CurrentlyPlayingPlayerIndex_);
  count("bowler", figures.bowler);
  count("scoreBeforeOver", figures.TotalScoreBeforeThisOver_);
  count("wicketsBeforeOver", figures.TotalWicketsBeforeThisOver_);
  count("bowlerWicketsInOver", figures.bowlers_wickets_this_over);
  for (int id = 0; id < kPlayersPerSide; ++id) {
    // For player 3 the keys are "made3", "faced3" and so on, which keeps his "overs3" apart from
    // the plain "overs" above.
    const auto key = [id](std::string_view figure) { return fmt::format("{}{}", figure, id); };
    count(key("made"), figures.batting[id].runs);
    count(key("faced"), figures.batting[id].balls);
    form.Value(key("out"), figures.batting[id].dismissed_by);
    count(key("overs"), figures.bowling[id].overs);
    count(key("balls"), figures.bowling[id].balls);
    count(key("gave"), figures.bowling[id].runs);
    count(key("took"), figures.bowling[id].wickets);
  }
  form.Require(figures.IsPossible(kMostOvers));
}

void Describe(Form& form, Election& election) { form.Value("bats", election.bats); }
void Describe(Form& form, NextBowler& bowler) { form.Value("id", bowler.id, 0, kLastPlayer); }
void Describe(Form& form, Guard& guard) { form.Value("at", guard.position, {-2, -1, 6}, {2, 1, 8.5f}); }
void Describe(Form& form, Hold& hold) { form.Value("held", hold.held); }
void Describe(Form& form, Call& call) { form.Choice("call", call.call, RunCall::GoBack); }
void Describe(Form& form, Boundary& boundary) { form.Value("six", boundary.six); }
void Describe(Form& form, Dismissal& dismissal) { form.Choice("kind", dismissal.kind, DismissalKind::BowledOut); }

void Describe(Form& form, Play& play) {
  form.Value("time", play.time, 0.0f, kLongestBall);
  form.Kind("event", play.event, kEventWords);
  // Kind has to come first: on reading, it decides which alternative is visited here.
  std::visit([&form](auto& event) { Describe(form, event); }, play.event);
}

void Describe(Form& form, Message& message) {
  form.Kind("type", message, kMessageWords);
  std::visit([&form](auto& kind) { Describe(form, kind); }, message);
}

}  // namespace

// Taken by value because Describe wants a message it can change, and the caller's own stays
// untouched.
std::string Encode(Message message) {
  Form form;
  Describe(form, message);
  return form.ToText();
}

std::optional<Message> Decode(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json) return std::nullopt;
  // The form keeps a pointer to the parsed JSON, so json must outlive it.
  Form form(*json);
  Message message;
  Describe(form, message);
  return form.sound() ? std::optional(std::move(message)) : std::nullopt;
}

}  // namespace wickora::duel
