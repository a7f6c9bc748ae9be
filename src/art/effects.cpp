/*
 * Makes templates whose functions add a Particles component to each object spawned from them. A
 * style is settled when its template is made and captured by value, so spawning needs nothing from
 * the call that built it. Fire and fireworks leave their objects alone afterwards, whereas Burst
 * also books their destruction.
 */
#include "art/effects.h"

#include <array>

#include "art/scenery.h"
#include "platform/render/particles.h"

namespace wickora {
namespace {

constexpr std::array kFestive{Rgb(0xffd23e), Rgb(0xff4f6e), Rgb(0x4fd2ff), Rgb(0x7dff8a), Rgb(0xd78bff)};

// The object lasts one particle life, which suits styles that set no delay or repeat: confetti
// goes after 2.4.
Template Burst(std::string name, const ParticleStyle& style) {
  return {std::move(name), [style](Object& object) {
            object.Add<Particles>(style);
            object.DestroyAfter(style.life);
          }};
}

}  // namespace

Template FireTemplate() {
  // Reach is speed times life: 6 to 8.5 over 0.7 is about 4 to 6.
  const ParticleStyle flame{.texture = GlowTexture(),
                            .colors = {Rgb(0xffe27a), Rgb(0xffb02e)},
                            .final_tint = {1, 0.3f, 0.1f, 0},
                            .count = 28,
                            .life = 0.7f,
                            .size = 0.9f,
                            .final_size = 2.4f,
                            .spread = 7,
                            .least_speed = 6,
                            .speed = 8.5f,
                            .stream = true};
  return {"Fire", [flame](Object& object) { object.Add<Particles>(flame); }};
}

Template FireworksTemplate(int index) {
  // Colour and delay both repeat every five: index 3 waits 1.11, and index 5 matches index 0.
  const Color& color = kFestive[static_cast<std::size_t>(index) % kFestive.size()];
  const ParticleStyle shell{.texture = GlowTexture(),
                            .colors = {color, color, kWhite},
                            .count = 110,
                            .life = 1.7f,
                            .size = 2.2f,
                            .final_size = 1.1f,
                            .origin = kForward * 35.0f,
                            .least_speed = 20,
                            .speed = 28,
                            .drag = 2.2f,
                            .gravity = 6,
                            .delay = 0.37f * static_cast<float>(index % 5),
                            .repeat = 2.1f};
  return {"Fireworks", [shell](Object& object) { object.Add<Particles>(shell); }};
}

std::vector<Template> BurstTemplates() {
  const ParticleStyle confetti{.colors = {kFestive.begin(), kFestive.end()},
                               .count = 90,
                               .life = 2.4f,
                               .size = 0.09f,
                               .final_size = 0.09f,
                               .least_speed = 4,
                               .speed = 10,
                               .drag = 3.5f,
                               .gravity = 2.5f,
                               .spin = 700};
  // Each style starts as a copy of the one before, so a change to confetti's motion reaches gold
  // leaf and sparks too, and the spin that sparks inherit has to be cleared.
  ParticleStyle gold_leaf = confetti;
  gold_leaf.colors = {kFestive[0], kWhite};
  ParticleStyle sparks = gold_leaf;
  sparks.texture = GlowTexture();
  sparks.size = 0.3f;
  sparks.spin = 0;
  return {Burst("Confetti", confetti), Burst("GoldLeaf", gold_leaf), Burst("Sparks", sparks)};
}

}  // namespace wickora
