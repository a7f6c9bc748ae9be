// Draws figure clips as a contact sheet: one row of poses for each clip and view.

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include "art/figure.h"
#include "art/figure/clip_library.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen.h"
#include "platform/render/painter.h"
#include "platform/render/png.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

struct Options {
  std::string file;
  std::vector<std::string> clips;
  std::vector<float> views{60};
  std::vector<float> times;
  std::vector<float> range;
  Outfit outfit = Outfit::Fielder;
  int team = 5;
  int look = 0;
  int columns = 9;
  int cell = 200;
  float span = 2.7f;
  float height = 1.15f;
  bool sockets = false;
};

// Parsing writes straight into `options`, which must outlive it. Later code leans on the limits
// set here: two or more columns keep Moments from dividing by zero, and exactly two values for
// --range let it read both ends.
void Declare(CLI::App& app, Options& options) {
  const std::map<std::string, Outfit> outfits{{"fielder", Outfit::Fielder},
                                              {"bare", Outfit::Bareheaded},
                                              {"batsman", Outfit::Batsman},
                                              {"keeper", Outfit::Keeper},
                                              {"umpire", Outfit::Umpire}};
  app.add_option("file", options.file, "The PNG to write")->required();
  app.add_option("clips", options.clips, "Clip names")->required();
  app.add_option("--views", options.views, "Camera bearings: 0 in front, 90 on his right, 180 behind")->delimiter(',');
  app.add_option("--outfit", options.outfit, "fielder, bare, batsman, keeper or umpire")
      ->transform(CLI::CheckedTransformer(outfits).description(""));
  app.add_option("--times", options.times, "The moments to draw, in seconds")->delimiter(',');
  app.add_option("--range", options.range, "From and to, in seconds; by default the whole clip")
      ->delimiter(',')
      ->expected(2);
  app.add_option("--columns", options.columns, "Poses in a row")->check(CLI::Range(2, 40));
  app.add_option("--cell", options.cell, "Width of one pose in pixels")->check(CLI::Range(32, 2000));
  app.add_option("--span", options.span, "Metres from the top of a picture to its bottom");
  app.add_option("--height", options.height, "Height that the camera looks at");
  app.add_option("--team", options.team, "Whose kit")->check(CLI::Range(0, kTeamCount - 1));
  app.add_option("--look", options.look, "Skin and hair");
  app.add_flag("--sockets", options.sockets, "Also print where the ball and the bat's middle are");
}

// A figure on a lawn, and a camera that keeps him in the picture.
class Studio {
 public:
  explicit Studio(const Options& options) : options_(options) {
    const auto lawn = MakeMesh([] { return MeshBuilder().SetColor(Rgb(0x6fae58)).Tile({0, 0, 0}, {60, 60}).Finish(); });
    engine_.scene().Create("Lawn").Add<MeshRenderer>(lawn, MakeMaterial());
    // The field of view that takes in `span` metres at the camera's distance: for 2.7, twice the
    // arctangent of 1.35 / 8 is about 19.2 degrees.
    camera_.Add<Camera>(glm::degrees(2 * std::atan(options.span / 2 / kCameraDistance))).clear_color = Rgb(0xd5e4ee);
    engine_.Advance(kPhysicsStep);
  }

  // A picture is a fifth taller than it is wide: 200 pixels across give 240 down.
  Vec2 cell() const { return {options_.cell, options_.cell * 6 / 5}; }

  // Sets pose, place and camera anew on each call and does not advance the engine, so no time
  // passes between pictures.
  Image Shoot(const std::shared_ptr<const Clip>& clip, float time, float view) {
    figure_.animator.SetMachine(
        std::make_shared<StateMachine>(std::vector<AnimationState>{{"Shown", clip}}, std::vector<Transition>{}));
    figure_.animator.Play("Shown", time);
    // The clip gives its travel and turning apart from the bones, so the body must be placed
    // before the hips are looked up in the world.
    const RootPose root = clip->Root(time);
    body_.SetPose({root.position, FromYaw(root.yaw)});
    // Follows the hips across the ground but looks at a fixed height, so a figure who runs stays
    // centred while a jump still shows as a rise.
    const Vec3 hips = body_.ToWorld(figure_.animator.BonePose(0).position), target{hips.x, options_.height, hips.z};
    camera_.SetPosition(target + FromEuler({-8, view, 0}) * kForward * kCameraDistance).LookAt(target);
    if (options_.sockets) {
      const Vec3 ball = figure_.ball.position(), bat = figure_.bat.position();
      fmt::print("{:.2f}  ball {:.2f} {:.2f} {:.2f}  bat {:.2f} {:.2f} {:.2f}\n", time, ball.x, ball.y, ball.z, bat.x,
                 bat.y, bat.z);
    }
    return screen_.Draw(engine_.scene());
  }

 private:
  static constexpr float kCameraDistance = 8;

  // The order of these fields matters: screen_ takes its size from options_, camera_ and body_
  // live in engine_'s scene, and figure_ is built on body_. options_ only refers to the caller's
  // struct, which must outlive the studio.
  const Options& options_;
  Engine engine_;
  Offscreen screen_{static_cast<int>(cell().x), static_cast<int>(cell().y)};
  Object& camera_ = engine_.scene().Create("Camera");
  Object& body_ = engine_.scene().Create("Figure");
  Figure figure_ =
      MakeFigure(body_, {options_.outfit, "cutscene", MakeTeamKit(TeamAt(options_.team).kit), options_.look});
};

std::vector<float> Moments(const Options& options, const Clip& clip) {
  if (!options.times.empty()) return options.times;
  const std::vector<float> range = options.range.empty() ? std::vector{0.f, clip.length} : options.range;
  std::vector<float> times;
  for (int column = 0; column < options.columns; ++column) {
    times.push_back(
        std::lerp(range[0], range[1], static_cast<float>(column) / static_cast<float>(options.columns - 1)));
  }
  return times;
}

void DrawSheet(const Options& options) {
  Studio studio(options);
  const Vec2 cell = studio.cell();
  // The number of moments depends on the options and not on the clip, so any clip will do to
  // measure a row. Nine columns of 200 pixels make 1800 across; two clips from three views make
  // six rows, 1440 down.
  const Vec2 size = cell * Vec2(Moments(options, *figure::GameClips().clips.begin()->second).size(),
                                options.clips.size() * options.views.size());
  Painter sheet(static_cast<int>(size.x), static_cast<int>(size.y), kWhite);
  Vec2 corner{0};
  for (const std::string& name : options.clips) {
    const auto found = figure::GameClips().clips.find(name);
    if (found == figure::GameClips().clips.end()) throw std::invalid_argument("no clip is called " + name);
    for (float view : options.views) {
      for (float time : Moments(options, *found->second)) {
        sheet.Picture(studio.Shoot(found->second, time, view), {corner, corner + cell});
        const std::string caption = fmt::format("{:.2f} {}", time, corner.x == 0 ? name : "");
        sheet.Text(caption, corner + Vec2(4, 10), {.size = 13, .align = TextAlign::Left}, kBlack);
        corner.x += cell.x;
      }
      corner = {0, corner.y + cell.y};
    }
  }
  // Comes after the last row, so a clip name that is not found throws before anything is written.
  SavePng(sheet.image(), options.file);
}

}  // namespace
}  // namespace wickora

int main(int argc, char** argv) try {
  CLI::App app("Draws figure clips as a contact sheet.");
  wickora::Options options;
  wickora::Declare(app, options);
  CLI11_PARSE(app, argc, argv);
  wickora::DrawSheet(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
