#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "batting/run_controls.h"
#include "core/words.h"
#include "match/innings_figures.h"
#include "platform/math.h"

// What the two devices of a match tell each other. docs/network.md has the order and the form.
namespace wickora::duel {

// ---- Before an innings ----

// A player's choices in the lobby. Only the host's overs count.
struct Seat {
  int team = 0;
  int overs = 1;
  bool ready = false;

  bool operator==(const Seat&) const = default;
};

// From the host, once both are ready: the last word on teams and overs.
struct Toss {
  int host_team = 0;
  int guest_team = 0;
  int overs = 1;
  bool host_won = false;
};

// From the winner of the toss.
struct Election {
  bool bats = false;
};

// From both. The batting device's openers count, and the bowling device's bowler.
struct Opening {
  int striker = 0;
  int non_striker = 1;
  int bowler = 0;
};

// ---- From the bowling device ----

struct Ready {
  Vec3 spot{0};
  float speed = 0;
};

struct NextBowler {
  int id = 0;
};

// ---- From the batting device: what happened ----

struct Guard {
  Vec3 position{0};
};
struct RunUp {};
// The batting tutorial holds the ball in the air, or lets it go.
struct Hold {
  bool held = false;
};
struct Stroke {
  ShotName name = ShotName::None;
  float speed = 1;
  bool in_time = false;
};
struct Hit {
  Vec3 FakeBallPosMP_{0};  // Where the ball leaves the bat.
  Vec3 impulse{0};
};
struct Call {
  RunCall call = RunCall::Run;
};
struct Wide {};
struct RunCompleted {};
struct RunsScored {};
struct Boundary {
  bool six = false;
};
struct Dismissal {
  DismissalKind kind = DismissalKind::WicketOut;
};
struct BallClosed {
  InningsFigures figures;
};

using Event = std::variant<Guard, RunUp, Hold, Stroke, Hit, Call, Wide, RunCompleted, RunsScored, Boundary, Dismissal,
                           BallClosed>;

struct Play {
  float time = 0;  // Game seconds since the run-up began; 0 before it.
  Event event;
};

// ---- From either ----

struct Pause {};

using Message = std::variant<Seat, Toss, Election, Opening, Ready, NextBowler, Play, Pause>;

std::string Encode(Message message);
// Nothing unless every value is there and within its range. What depends on the match is for the receiver to check.
std::optional<Message> Decode(std::string_view text);

}  // namespace wickora::duel
