/*
 * Stages a match's short scenes: the fielders coming out, the openers coming out and a dismissed
 * batsman walking back. Each has figures of its own, with its camera, under one stage object, so
 * the whole scene can be switched on or off at once. Extras makes the figures and counts their
 * looks, while scripts on the figures and keyed camera moves supply the action.
 */
#include "scenes/match/cut_scenes.h"

#include "art/figure_casting.h"
#include "batting/striker.h"
#include "presentation/cut_scene_animation.h"
#include "scenes/camera_props.h"
#include "scenes/match/replay_cast.h"

namespace wickora {
namespace {

using Entrance = PlayerCommingField::AnimationTypes;

constexpr float kExtraScale = 1.25f;

// Where someone starts: x, z and the way he faces.
struct Mark {
  // The yaw is in degrees, and 0 faces along kForward. There is no height, as everyone starts at
  // ground level.
  float x, z, yaw = 0;
};

// The people of one cut-scene. The match's own stay out of its pictures.
struct Extras {
  Object& stage;
  // Each figure takes the next look, so looks follow the order of the calls. A scene may start the
  // count elsewhere to give its first figure a certain look.
  int looks_used = 0;

  Figure Add(Mark mark, Outfit outfit, const TeamKit& kit, std::string_view moves = "cutscene") {
    Object& body = stage.CreateChild("Extra", {mark.x, 0, mark.z}, {0, mark.yaw, 0}).SetLocalScale(Vec3(kExtraScale));
    return MakeFigure(body, {outfit, moves, kit, looks_used++});
  }

  // Returns the animator's object and not the body, so that the scripts added to it sit beside the
  // animator.
  Object& Stand(Mark mark, Outfit outfit, const TeamKit& kit = {}) { return Add(mark, outfit, kit).animator.object(); }

  Object& Shoot(Object& parent, Vec3 from, Vec3 to, float lens) {
    Object& camera = AddCamera(parent, stage.name() + "Camera", from, to, lens);
    LookPastThePlayers(camera);
    return camera;
  }
};

// Four in conversation, the keeper among them, and the others around them.
void AddHuddle(Extras& extras, const TeamKit& kit, Vec2 centre, std::string_view others_do) {
  // Places someone on a circle and turns him to its centre: at a bearing of 20 he faces 200.
  const auto around = [centre](float bearing, float radius) {
    const Vec3 offset = FromYaw(bearing) * kForward * radius;
    return Mark{centre.x + offset.x, centre.y + offset.z, bearing + 180};
  };
  for (int i = 0; i < 4; ++i) {
    const Outfit outfit = i == 0 ? Outfit::Keeper : i == 1 ? Outfit::Bareheaded : Outfit::Fielder;
    extras.Stand(around(20 + 90.f * i, 1.2f), outfit, kit).Add<DifferentTalkingScript>(i);
  }
  // Seven steps of 51 degrees make 357, almost a full circle, and the radius runs through 2.7, 3.2
  // and 3.7 so that the ring looks loose. With the four inside, this makes eleven.
  for (int i = 0; i < 7; ++i) {
    Object& fielder = extras.Stand(around(51.f * i, 2.7f + 0.5f * (i % 3)), Outfit::Fielder, kit);
    // If a move is named, numbers 0, 2, 4 and 6 make it and the other three idle. If none is
    // named, all seven idle.
    if (i % 2 == 0 && !others_do.empty()) {
      fielder.Add<PlayDesiredAnimations>(std::string(others_do));
    } else {
      fielder.Add<SelectIdleAnimationRandomly>();
    }
  }
}

// The side walks in from the rope behind the umpires. The camera backs away before them, and rises.
Object& StageFieldersComingOut(MatchCast& cast) {
  Extras extras{cast.intro.CreateChild("FieldersComeOut")};
  const auto walker = [&](Mark mark, Outfit outfit) { return extras.Add(mark, outfit, cast.fielding_kit, "walk_on"); };
  // Speeds slightly off 1 keep the walkers from staying in step.
  const auto in_company = [&](Mark mark, Outfit outfit, int number, float speed) {
    const Figure figure = walker(mark, outfit);
    figure.animator.object().Add<PlayRandomAnimationsGoingBack>(number, figure.headgear).animSpeed_ = speed;
  };
  in_company({-5.6f, -53}, Outfit::Umpire, 1, 1);
  in_company({-4.3f, -53}, Outfit::Umpire, 0, 1);
  in_company({0, -54}, Outfit::Fielder, 3, 1.01f);
  in_company({1.7f, -55}, Outfit::Keeper, 2, 1.03f);
  in_company({-2.6f, -57.5f}, Outfit::Fielder, 1, 0.97f);
  in_company({-1.3f, -57.6f}, Outfit::Bareheaded, 0, 0.98f);
  for (const Mark mark : {Mark{3.4f, -57}, {0.9f, -59}, {-4.2f, -60}, {5, -59.5f}, {2.6f, -62}, {-1.8f, -62.5f}}) {
    const Figure figure = walker(mark, Outfit::Fielder);
    // Six figures came before, so the count is 7 after the first of these and gives 0.99. The next
    // ones get 1.02, 1.05, 0.93, 0.96 and 0.99.
    figure.animator.speed = 0.93f + 0.03f * static_cast<float>(extras.looks_used % 5);
    figure.animator.object().Add<PlayerCommingField>(Entrance::Walk).PlayDifferentAnimation_ = mark.x > 0;
  }
  walker({6.5f, -61, 12}, Outfit::Fielder).animator.object().Add<PlayerCommingField>(Entrance::RunToStop);

  Object& camera = extras.Shoot(extras.stage, Vec3(0), kForward, 34);
  // Yaws are keyed about a half turn, so the camera's own frame is turned round.
  Object& crane = extras.stage.CreateChild("Crane", Vec3(0), {0, 180, 0});
  camera.SetParent(&crane);
  // Turning x and z round cancels the crane's half turn: a view from (-3, 1.5, -42) is keyed at
  // (3, 1.5, 42), and the crane brings it back.
  const auto key = [](float time, Vec3 from, Vec3 to) {
    return KeyOfView(time, from * Vec3(-1, 1, -1), to * Vec3(-1, 1, -1), Vec3(0));
  };
  AddCameraMoves(camera,
                 {{"Follow",
                   {key(0, {-3, 1.5f, -42}, {-0.5f, 1.2f, -55}), key(3, {-1.5f, 1.5f, -39.5f}, {-0.5f, 1.1f, -50.5f}),
                    key(9, {4, 1.9f, -30.5f}, {-0.3f, 1, -41.5f}), key(15, {9, 4, -19}, {-0.3f, 1, -32.5f}),
                    key(19, {12, 6, -12}, {-0.3f, 1, -27})}}});
  camera.Add<PlayDesiredAnimations>("Follow");
  return extras.stage;
}

// The openers walk to the middle. The camera comes round from their faces to see what awaits them.
Object& StageBatsmenComingOut(MatchCast& cast) {
  // The count starts at 1, so the second opener gets look 2, the one that AddBatting gives the
  // non-striker.
  Extras extras{cast.intro.CreateChild("BatsmenComeOut"), 1};
  Object& camera = extras.Shoot(extras.stage, Vec3(0), kForward, 36);
  std::vector<PoseKey> keys;
  for (int second = 0; second <= 13; ++second) {
    const Vec3 pair{-7, 0.9f, -36 + 1.33f * static_cast<float>(second)};
    // Nothing turns before second 2 or after second 12. Halfway, at second 7, the yaw is 87, the
    // distance 9 and the camera 0.9 above the point it follows, which moves 1.33 along z each
    // second.
    const float round = glm::smoothstep(2.f, 12.f, static_cast<float>(second));
    const float yaw = Lerp(170.f, 4.f, round);
    const Vec3 from = pair - FromYaw(yaw) * kForward * Lerp(8.f, 10.f, round) + kUp * Lerp(0.5f, 1.3f, round);
    keys.push_back({static_cast<float>(second), from, {Lerp(4.f, 7.f, round), yaw, 0}});
  }
  Animator& camera_moves = AddCameraMoves(camera, {{"CommingToBat", keys}});

  const auto opener = [&](Mark mark, Entrance entrance) -> PlayerCommingField& {
    return extras.Stand(mark, Outfit::Batsman, cast.batting_kit).Add<PlayerCommingField>(entrance);
  };
  opener({-6.2f, -36.4f}, Entrance::CommingToBat).CameraAnimator_ = camera_moves;
  opener({-7.9f, -35.4f}, Entrance::CommingToBat2);
  AddHuddle(extras, cast.fielding_kit, {4.5f, 1}, "");
  // Yaws of 100 and -80 differ by a half turn, so the two umpires face each other.
  extras.Stand({-1.4f, -11, 100}, Outfit::Umpire).Add<DifferentTalkingScript>(1);
  extras.Stand({0.4f, -11.3f, -80}, Outfit::Umpire).Add<DifferentTalkingScript>(0);
  return extras.stage;
}

}  // namespace

// Both stages start switched off, and the order is that of play: fielders first, then batsmen.
std::array<Link<Object>, 2> StageIntro(MatchCast& cast) {
  return {StageFieldersComingOut(cast).SetActive(false), StageBatsmenComingOut(cast).SetActive(false)};
}

// He leaves square of the wicket, with the fielders gathered on the pitch behind him.
void StageWalkBack(MatchCast& cast) {
  // Starting at the striker's look makes the first figure resemble him, so the batsman must be
  // added before anyone else.
  Extras extras{cast.out_scene.CreateChild("WalkBack"), SetupOf(cast.striker->object()).look};
  Object& batsman = extras.Stand({-11, 4, -90}, Outfit::Batsman, cast.batting_kit);
  // The camera is a child of the batsman and so moves with him. He faces along negative x, which
  // puts it 7.8 ahead of him, looking back.
  Object& camera = extras.Shoot(batsman, batsman.position() + Vec3(-7.8f, 1.7f, -0.4f),
                                batsman.position() + Vec3(0, 0.8f, 0.9f), 32);
  batsman.Add<DifferentAnimationsForScenes>().links = {camera, batsman};
  AddHuddle(extras, cast.fielding_kit, {2.5f, 8.5f}, "Applaud");
  extras.Stand({0.5f, -3, -40}, Outfit::Batsman, cast.batting_kit).Add<PlayDesiredAnimations>("LeanOnBat");
}

}  // namespace wickora
