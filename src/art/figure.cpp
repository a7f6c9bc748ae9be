/*
 * Builds a cricketer under a given object. MakeFigure puts the animator on that object, adds a
 * model with headgear and sockets that follow bones, and then has Dress hang skinned renderers on
 * the model and headgear. Dress draws on a Wardrobe shared through the engine, which builds each
 * mesh and skin on first use, so figures alike in outfit or look share them.
 */
#include "art/figure.h"

#include <map>
#include <stdexcept>

#include "art/figure/clip_library.h"
#include "art/figure/shapes.h"
#include "art/figure_casting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

using figure::Detail;

constexpr KitColours kWhites{.shirt = 0xf3f0e4, .trousers = 0xebe7d8, .trim = 0x1d3461};
constexpr KitColours kUmpireColours{.shirt = 0xece9df, .trousers = 0x1c1e26, .trim = 0xd9d5c8};

// The ball is larger than life, to be seen in flight; in a hand it would be as big as a head.
constexpr float kHeldBallScale = 0.55f;

using Shape = MeshData (*)(Outfit, Detail);

std::shared_ptr<const Skeleton> MakeSkeleton() {
  const figure::Bones& bind_pose = figure::BindPose();
  return std::make_shared<Skeleton>(
      Skeleton{{figure::kParents.begin(), figure::kParents.end()}, {bind_pose.begin(), bind_pose.end()}});
}

// What all the figures of one game share.
class Wardrobe {
 public:
  const std::shared_ptr<const Skeleton> skeleton = MakeSkeleton();
  const TeamKit whites = MakeTeamKit(kWhites);
  const TeamKit umpire = MakeTeamKit(kUmpireColours);

  // A key not seen before gets an empty reference, which is the cue to build. The shape function's
  // address is part of the key, so clothes, body, gear and headgear of one outfit stay apart.
  MeshRef MeshOf(Shape shape, Outfit outfit, Detail detail) {
    MeshRef& mesh = meshes_[{shape, outfit, detail}];
    if (!mesh) mesh = MakeMesh([=] { return shape(outfit, detail); });
    return mesh;
  }

  MaterialRef SkinOf(int look) {
    // The remainder is taken first, so abs cannot overflow on the smallest int; with eight looks,
    // -13 would give -5 and then 5.
    const int index = std::abs(look % figure::kLookCount);
    MaterialRef& skin = skins_[index];
    if (!skin) skin = MakeMaterial({.texture = SkinTexture(index)});
    return skin;
  }

 private:
  std::map<std::tuple<Shape, Outfit, Detail>, MeshRef> meshes_;
  std::array<MaterialRef, figure::kLookCount> skins_;
};

void Dress(const Figure& figure, const FigureSetup& setup, Wardrobe& wardrobe) {
  const auto wear = [&](Object& holder, Shape shape, const MaterialRef& material) {
    MeshRenderer& renderer = holder.Add<MeshRenderer>(wardrobe.MeshOf(shape, setup.outfit, Detail::Fine), material);
    renderer.middle_mesh = wardrobe.MeshOf(shape, setup.outfit, Detail::Middle);
    renderer.simple_mesh = wardrobe.MeshOf(shape, setup.outfit, Detail::Coarse);
    // May run after this call has ended, so it holds its own Ref to the animator instead of
    // borrowing the caller's figure.
    renderer.skin = [animator = Ref<Animator>(figure.animator)] { return animator->Skin(); };
    renderer.casts_shadow = &holder != &figure.headgear;
  };
  // An umpire's own colours come first, then a given kit, then whites. Only dress is tested, so a
  // kit must come with both materials.
  const TeamKit& kit = setup.outfit == Outfit::Umpire ? wardrobe.umpire : setup.kit.dress ? setup.kit : wardrobe.whites;
  wear(figure.model, figure::ClothesMesh, kit.dress);
  wear(figure.model, figure::BodyMesh, setup.skin ? setup.skin : wardrobe.SkinOf(setup.look));
  if (setup.outfit == Outfit::Batsman || setup.outfit == Outfit::Keeper) wear(figure.model, figure::GearMesh, kit.kit);
  // A bareheaded figure still has the headgear object, just with nothing to draw, so
  // Figure::headgear refers to something in every outfit.
  if (setup.outfit != Outfit::Bareheaded) wear(figure.headgear, figure::HeadgearMesh, kit.kit);
}

}  // namespace

TextureRef DressTexture(const KitColours& colours) {
  return MakeTexture([colours] { return figure::PaintDress(colours); });
}

TextureRef KitTexture(const KitColours& colours) {
  return MakeTexture([colours] { return figure::PaintKit(colours); });
}

TextureRef SkinTexture(int look) {
  // Folds the look as SkinOf does, because callers may pass any number.
  return MakeTexture([look] { return figure::PaintSkin(std::abs(look % figure::kLookCount)); });
}

TeamKit MakeTeamKit(const KitColours& colours) {
  return {.kit = MakeMaterial({.texture = KitTexture(colours)}),
          .dress = MakeMaterial({.texture = DressTexture(colours)})};
}

StateMachineRef FigureMoves(std::string_view name) {
  const auto& machines = figure::GameClips().machines;
  const auto found = machines.find(name);
  if (found == machines.end()) throw std::invalid_argument("no state machine is called " + std::string(name));
  return found->second;
}

Figure MakeFigure(Object& body, const FigureSetup& setup) {
  using figure::kHand, figure::kLeftSide, figure::kRightSide;
  Wardrobe& wardrobe = body.scene().engine().Shared<Wardrobe>();
  Animator& animator = body.Add<Animator>(FigureMoves(setup.moves), wardrobe.skeleton);
  Object& model = body.CreateChild("Model");
  const auto socket = [&](std::string name, figure::Bone bone, Pose offset) -> Object& {
    Object& object = model.CreateChild(std::move(name));
    animator.Attach(object, bone, offset);
    return object;
  };
  // The palm lies kPalmLength below the hand bone's origin. The bat's socket goes kBatMiddle down
  // the bat's own axis, so it stays on the blade however the bat is tilted.
  const Pose palm{.position = -kUp * figure::kPalmLength}, bat = figure::BatInHand();
  const Figure figure{.animator = animator,
                      .model = model,
                      .headgear = model.CreateChild("Headgear"),
                      .left_hand = socket("LeftHand", kHand + kLeftSide, palm),
                      .right_hand = socket("RightHand", kHand + kRightSide, palm),
                      .ball = socket("BallHold", figure::kBall, {}).SetLocalScale(Vec3(kHeldBallScale)),
                      .bat = socket("BatMiddle", kHand + kRightSide,
                                    {bat.position - bat.rotation * kUp * figure::kBatMiddle, bat.rotation})};
  Dress(figure, setup, wardrobe);
  body.Add<Casting>(setup);
  return figure;
}

}  // namespace wickora
