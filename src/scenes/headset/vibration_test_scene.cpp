/*
 * Builds a practice bench for a tracked bat: a ball on a tee within reach, and a panel that sends
 * a test signal over UDP. The build runs from the device links through the stadium and the player
 * to the bench, because the bench needs the player's bat parts and tee, and the screen comes last.
 * Both test senders take their port from the shared GameConfig.
 */
#include "art/props.h"
#include "art/theme.h"
#include "core/edition.h"
#include "core/scene_names.h"
#include "headset/devices/test_senders.h"
#include "headset/devices/tracked_bat.h"
#include "platform/scene/engine.h"
#include "scenes/headset/headset_scenes.h"
#include "scenes/headset/headset_stage.h"
#include "scenes/stadium.h"

namespace wickora {
namespace {

using namespace theme;

// The body definition is captured by copy, because the caller may pass a temporary, as AddBench
// does for "Ball Played".
Template BenchBall(std::string name, const BodyDefinition& body) {
  return {std::move(name), [body](Object& ball) {
            ball.SetTag("Ball").Add<Body>(body);
            // Only the served ball speaks to the bat device: one touch, one vibration.
            if (body.is_trigger) ball.Add<BatPartsScript>();
            AddBallLook(ball);
          }};
}

void AddBench(Scene& scene, const HeadsetPlayer& player) {
  auto& bench = scene.Create("Bench").Add<BatViberationTest>();
  // The parts get their reference to the bench before its links are filled in, so BenchBatPart
  // must not read the links while it is being added.
  for (const Ref<Object>& part : player.bat_parts) part->Add<BenchBatPart>(bench);
  // The served ball hangs still as a trigger. The played one copies just the radius, 0.09, so both
  // are the same size, and leaves gravity and the trigger flag at their defaults.
  bench.links = {
      .NewFakeBall_ = BenchBall("Ball", kStillBody),
      .HittedBall_ = BenchBall("Ball Played", {.radius = kStillBody.radius}),
      .CreateBallPos_ = player.tee_top,
      .BAT_ = player.bat,
      .ContactPoint_ = player.bat.CreateChild("ContactPoint_", Vec3(0), {-90, 0, 0}),
  };
}

// The address that the game was told to use, or else one of the system's.
std::string ThisDevicesAddress(const Engine& engine) {
  // An empty setting counts as no choice. GetIP may find no address either, so its result needs a
  // fallback.
  const std::string& chosen = engine.setup().address;
  return chosen.empty() ? GetDeviceIp::GetIP(AddressFamily::IPv4).value_or("") : chosen;
}

void AddTestSenders(Parent panel) {
  Scene& scene = panel.object.scene();
  const int port = scene.engine().Shared<GameConfig>().bat_port;
  auto& sender = scene.Create("UdpSender").Add<UdpSender>(port);
  scene.Create("UdpSender_").Add<UdpSender_>(port);

  Caption(panel, "THIS DEVICE", Strip(84, 24, 22));
  Label(panel, "DeviceIp", ThisDevicesAddress(scene.engine()), Strip(108, 36, 22),
        {.size = 26, .color = kGold, .align = TextAlign::Left});
  // The address is read from the sender at each press, not when the panel is built, so a later
  // change to it takes effect.
  MenuButton(
      panel, "SendNetworkMessage", Icon::Wifi, "SEND TEST SIGNAL", Strip(162, 58, 22),
      [&sender] { sender.SendNetworkMessage(UdpSender::kTestMessage, sender.IPAddress); }, Tone::Normal);
  Label(panel, "SpaceHint", "The space key sends it too.", Strip(224, 28, 22),
        {.size = 17, .color = kMuted, .weight = FontWeight::Regular});
}

}  // namespace

void BuildVibrationTest(Scene& scene) {
  AddDeviceLinks(scene);
  // The player record is a temporary that ends with this statement. That is enough, since the
  // bench links to the objects it refers to and not to the record.
  AddBench(scene, AddHeadsetPlayer(BuildStadium(scene).root, 0));

  Canvas& screen = Screen(scene, "BenchScreen");
  Picture& panel = Panel(screen, "BenchPanel", At(anchor::kRight, -24, 0, 336, 350));
  Title(panel, "BenchTitle", "VIBRATION TEST", Strip(18, 48, 22), 30);
  AddTestSenders(panel);
  MenuButton(panel, "BackToMenu", Icon::Left, "BACK TO THE MENU", Strip(270, 58, 22),
             [&engine = scene.engine()] { engine.LoadScene(scene_names::kHeadsetMenu); });
  Prompt(screen, "BenchHint", "Drag the bat onto the ball: it vibrates where it was struck",
         At(anchor::kTop, 0, 28, 720, 48));
}

}  // namespace wickora
