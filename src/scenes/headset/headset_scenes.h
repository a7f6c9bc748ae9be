#pragma once

namespace wickora {

class Scene;

// The headset edition's own menu, with its links to the companion application and the bat device.
void BuildHeadsetMenu(Scene& scene);
// The bat's test bench and the test senders.
void BuildVibrationTest(Scene& scene);

}  // namespace wickora
