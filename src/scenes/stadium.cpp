/*
 * Assembles a stadium under one root object from separate parts: colliders, field, stands,
 * banners, crowd and stumps. BuildStadium picks the style, fetches its pictures from a store that
 * the engine shares between scenes, and hands both to one helper for each part. What the ball can
 * hit is kept apart from what is seen: the ground and the boundary are bare colliders, while the
 * field and the stands carry the looks.
 */
#include "scenes/stadium.h"

#include <algorithm>
#include <map>

#include "art/adverts.h"
#include "art/props.h"
#include "art/scenery.h"
#include "art/stadium_crowd.h"
#include "art/stadium_field.h"
#include "art/stadium_fittings.h"
#include "art/stadium_sky.h"
#include "art/stadium_stands.h"
#include "core/ground.h"
#include "fielding/crowd.h"
#include "frontend/ads_swap.h"
#include "platform/physics/collider.h"
#include "platform/render/spare_textures.h"
#include "platform/scene/engine.h"
#include "presentation/small_effects.h"

namespace wickora {
namespace {

// BuildStadium checks an index against kStadiumCount and then uses it on kStadiumStyles, so the
// two must agree.
static_assert(kStadiumStyles.size() == kStadiumCount);

// Higher than any stroke carries.
constexpr float kBoundaryHeight = 120;
constexpr float kCrowdPoseSeconds = 0.2f;
// A full turn takes 360 / 0.12 = 3000 seconds, or 50 minutes.
constexpr float kCloudDrift = 0.12f;  // Degrees a second.

std::vector<TextureRef> BigScreenPosters() {
  std::vector<TextureRef> posters;
  // Counts down, so the last poster comes first. The number is captured by value because the
  // painting can happen after the loop has ended.
  for (int i = kPosterCount - 1; i >= 0; --i) posters.push_back(MakeTexture([i] { return PaintPoster(i, 384); }));
  return posters;
}

// A stadium's style and pictures. They outlive a scene, so the next scene in the same stadium need not paint them.
struct StadiumLook {
  // Must stay the first member: the ones below are initialised from it, in the order in which they
  // are declared.
  const StadiumStyle& style;
  TextureRef grass = GrassTexture(), pitch = PitchTexture(style), clouds = CloudTexture();
  TextureRef lower_crowd = CrowdSheet(style, 0);
  std::vector<TextureRef> upper_crowd{CrowdPicture(style, 1, 1), CrowdPicture(style, 1, 2)};
  std::vector<TextureRef> boards = BoardTextures(), posters = BigScreenPosters();
};
using StadiumLooks = std::map<const StadiumStyle*, StadiumLook>;

Object& AddGround(Object& root) {
  Object& ground = root.CreateChild("Ground").SetTag("Ground");
  // Only a collider. The grass that is seen belongs to AddField.
  ground.Add<Collider>(GroundShape{});
  return ground;
}

Object& AddField(Object& root, const StadiumLook& look) {
  Object& field = root.CreateChild("Field");
  AddFieldLook(field, look.style, look.grass, look.pitch);
  return field;
}

Object& AddBoundary(Object& root) {
  Object& boundary = root.CreateChild("Boundary").SetTag("Stadium");
  boundary.Add<Collider>(EnclosureShape{ground::kBoundaryRadius, kBoundaryHeight});
  return boundary;
}

void AddFittings(Object& stands, const StadiumStyle& style) {
  const std::vector<TextureRef> flag_frames = WavingFlagFrames(style);
  stands.Add<SpareTextures>(flag_frames);
  // One camera and one flagpole for each end. The camera stands 7 degrees round from the pole so
  // that they don't share a spot: in the second round it is at 187 degrees and the pole at 180.
  for (const float end : {0.0f, 180.0f}) {
    Object& camera = stands.CreateChild("TelevisionCamera", AroundGround(end + 7, {68, 0}), {0, end + 180, 0});
    AddTelevisionCameraLook(camera).Add<ExampleRotate>();
    Object& pole = stands.CreateChild("Flagpole", AroundGround(end, kFlagpoleFoot), {0, end, 0});
    AddFlagpoleLook(pole).object().Add<AnimateSprite>(flag_frames, 10.0f).Play(true);
  }
}

Object& AddStands(Object& root, const StadiumStyle& style) {
  Object& stands = root.CreateChild("Stands");
  // The style is captured by value, as the mesh may be built after this call has returned.
  AddShape(stands, "Buildings", [style](MeshBuilder& mesh) { BuildStands(mesh, style); });
  AddShape(stands, "Lamps", BuildFloodlightLamps, {.color = Rgb(0xfffbea), .lit = false});
  // A style without glow gets no glare at all, though its lamps are still built. Where there is
  // glow, its value is the glare's opacity.
  if (style.floodlight_glow > 0) {
    AddShape(stands, "Glare", BuildFloodlightGlare,
             {.texture = GlowTexture(),
              .color = Rgb(0xfff6dc, style.floodlight_glow),
              .opacity = Opacity::Blended,
              .lit = false});
  }
  AddFittings(stands, style);
  return stands;
}

Object& AddBanners(Object& root, const StadiumLook& look) {
  Object& banners = root.CreateChild("Banners");
  std::vector<TextureRef> adverts = look.boards;
  banners.Add<SpareTextures>(adverts);
  // Reads the list by reference, so a board starts with whatever picture is at the front when it
  // is added. The reversal and the change to posters below must therefore stay between the calls
  // they are between now.
  const auto add = [&](const char* name, void (*build)(MeshBuilder&)) -> Object& {
    return AddShape(banners, name, build, {.texture = adverts.front(), .lit = false}).object();
  };
  add("BoundaryBoards", BuildBoundaryBoards).Add<AdsSwap>(adverts, 12.0f);
  // With boards A, B, C the boundary starts at A and the balcony at C, so the two don't open with
  // the same advert. The list is a copy, and the shared look keeps its order.
  std::ranges::reverse(adverts);
  add("BalconyBoards", BuildBalconyBoards).Add<AdsSwap_>(adverts, 18.0f);

  adverts = look.posters;
  banners.Add<SpareTextures>(adverts);
  add("BigScreens", BuildBigScreens).Add<AdsSwap>(adverts, 8.0f);
  return banners;
}

Object& AddCrowd(Object& root, const StadiumLook& look) {
  Object& crowd = root.CreateChild("Crowd");
  // The sheet holds the poses one above another. The mesh covers the height of one pose, and the
  // UVAnimation below steps through a grid of 1 by kCrowdPoses to change it.
  const auto lower_tier = [](MeshBuilder& mesh) { BuildLowerTier(mesh, {1, 1.0f / kCrowdPoses}); };
  Object& lower = AddShape(crowd, "LowerTier", lower_tier, {.texture = look.lower_crowd}).object();
  lower.Add<UVAnimation>(glm::ivec2(1, kCrowdPoses)).timeBetweenFrames = kCrowdPoseSeconds;

  const std::vector<TextureRef>& poses = look.upper_crowd;
  // The mesh divides by the resting scale and the material multiplies by it, so the picture has
  // its normal size at rest. With a scale of 2, 0.5 * 2 = 1. Change one and the other must follow.
  const auto upper_tier = [](MeshBuilder& mesh) { BuildUpperTier(mesh, 1.0f / AnimateCrowd::kRestingScale); };
  Object& upper =
      AddShape(crowd, "UpperTier", upper_tier, {.texture = poses[0], .uv_scale = AnimateCrowd::kRestingScale}).object();
  upper.Add<SpareTextures>(poses);
  upper.Add<ChangeTexture>(poses, 1.0f, 2 * kCrowdPoseSeconds);
  upper.Add<AnimateCrowd>();
  return crowd;
}

Animator& AddStrikerStumps(Object& root) {
  Object& stumps = root.CreateChild("StrikerStumps", {0, 0, ground::kStumpsZ}).SetTag("Wickets");
  // The box is centred half its height above the object's origin, so that it stands on the ground
  // instead of being sunk halfway into it.
  stumps.Add<Collider>(BoxShape{kWicketSize, kUp * kWicketSize.y / 2.0f});
  return AddStumpsLook(stumps);
}

}  // namespace

Stadium BuildStadium(Scene& scene, int stadium_index) { return BuildStadium(scene.Create("Stadium"), stadium_index); }

Stadium BuildStadium(Object& root, int stadium_index) {
  const bool known = stadium_index >= 0 && stadium_index < kStadiumCount;
  // Both -1 and 3 give stadium 0; 2 is the last that names its own.
  const StadiumStyle& style = kStadiumStyles[known ? static_cast<std::size_t>(stadium_index) : 0];
  // The pictures are made only if this style has no entry yet. A map's entries don't move when
  // others are added, so the reference holds while the engine keeps the map.
  const StadiumLook& look = root.scene().engine().Shared<StadiumLooks>().try_emplace(&style, style).first->second;
  root.Add<Sunlight>(style.lighting);
  AddSkyLook(root.CreateChild("Sky"), style, look.clouds).Add<followfielder>(kCloudDrift);
  return {.root = root,
          .ground = AddGround(root),
          .boundary = AddBoundary(root),
          .field = AddField(root, look),
          .stands = AddStands(root, style),
          .banners = AddBanners(root, look),
          .crowd = AddCrowd(root, look),
          .striker_stumps = AddStrikerStumps(root),
          .bowler_stumps = AddStumpsLook(root.CreateChild("BowlerStumps", {0, 0, -ground::kStumpsZ}, {0, 180, 0}))};
}

}  // namespace wickora
