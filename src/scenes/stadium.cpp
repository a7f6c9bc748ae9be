#include "scenes/stadium.h"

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
#include "presentation/small_effects.h"

namespace wickora {
namespace {

static_assert(kStadiumStyles.size() == kStadiumCount);

// Higher than any stroke carries.
constexpr float kBoundaryHeight = 120;
constexpr float kCrowdPoseSeconds = 0.2f;
constexpr float kCloudDrift = 0.12f;  // Degrees a second.

Object& AddGround(Object& root) {
  Object& ground = root.CreateChild("Ground").SetTag("Ground");
  ground.Add<Collider>(GroundShape{});
  return ground;
}

Object& AddField(Object& root, const StadiumStyle& style) {
  Object& field = root.CreateChild("Field");
  AddFieldLook(field, style);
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
  for (const float end : {0.0f, 180.0f}) {
    Object& camera = stands.CreateChild("TelevisionCamera", AroundGround(end + 7, {68, 0}), {0, end + 180, 0});
    AddTelevisionCameraLook(camera).Add<ExampleRotate>();
    Object& pole = stands.CreateChild("Flagpole", AroundGround(end, kFlagpoleFoot), {0, end, 0});
    AddFlagpoleLook(pole).object().Add<AnimateSprite>(flag_frames, 10.0f).Play(true);
  }
}

Object& AddStands(Object& root, const StadiumStyle& style) {
  Object& stands = root.CreateChild("Stands");
  AddShape(stands, "Buildings", [style](MeshBuilder& mesh) { BuildStands(mesh, style); });
  AddShape(stands, "Lamps", BuildFloodlightLamps, {.color = Rgb(0xfffbea), .lit = false});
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

Object& AddBanners(Object& root) {
  Object& banners = root.CreateChild("Banners");
  std::vector<TextureRef> adverts = BoardTextures();
  banners.Add<SpareTextures>(adverts);
  const auto add = [&](const char* name, void (*build)(MeshBuilder&)) -> Object& {
    return AddShape(banners, name, build, {.texture = adverts.front(), .lit = false}).object();
  };
  add("BoundaryBoards", BuildBoundaryBoards).Add<AdsSwap>(adverts, 12.0f);
  std::ranges::reverse(adverts);
  add("BalconyBoards", BuildBalconyBoards).Add<AdsSwap_>(adverts, 18.0f);

  adverts.clear();
  for (int i = kPosterCount - 1; i >= 0; --i) adverts.push_back(MakeTexture([i] { return PaintPoster(i, 384); }));
  banners.Add<SpareTextures>(adverts);
  add("BigScreens", BuildBigScreens).Add<AdsSwap>(adverts, 8.0f);
  return banners;
}

Object& AddCrowd(Object& root, const StadiumStyle& style) {
  Object& crowd = root.CreateChild("Crowd");
  const auto lower_tier = [](MeshBuilder& mesh) { BuildLowerTier(mesh, {1, 1.0f / kCrowdPoses}); };
  Object& lower = AddShape(crowd, "LowerTier", lower_tier, {.texture = CrowdSheet(style, 0)}).object();
  lower.Add<UVAnimation>(glm::ivec2(1, kCrowdPoses)).timeBetweenFrames = kCrowdPoseSeconds;

  const std::vector poses{CrowdPicture(style, 1, 1), CrowdPicture(style, 1, 2)};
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
  stumps.Add<Collider>(BoxShape{kWicketSize, kUp * kWicketSize.y / 2.0f});
  return AddStumpsLook(stumps);
}

}  // namespace

Stadium BuildStadium(Scene& scene, int stadium_index) { return BuildStadium(scene.Create("Stadium"), stadium_index); }

Stadium BuildStadium(Object& root, int stadium_index) {
  const bool known = stadium_index >= 0 && stadium_index < kStadiumCount;
  const StadiumStyle& style = kStadiumStyles[known ? static_cast<std::size_t>(stadium_index) : 0];
  root.Add<Sunlight>(style.lighting);
  AddSkyLook(root.CreateChild("Sky"), style).Add<followfielder>(kCloudDrift);
  return {.root = root,
          .ground = AddGround(root),
          .boundary = AddBoundary(root),
          .field = AddField(root, style),
          .stands = AddStands(root, style),
          .banners = AddBanners(root),
          .crowd = AddCrowd(root, style),
          .striker_stumps = AddStrikerStumps(root),
          .bowler_stumps = AddStumpsLook(root.CreateChild("BowlerStumps", {0, 0, -ground::kStumpsZ}, {0, 180, 0}))};
}

}  // namespace wickora
