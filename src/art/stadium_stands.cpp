/*
 * Builds the stadium from bands swept round the ground, with one set of cross-section points
 * shared by all its parts. BuildStands makes the plain structure and leaves open the surfaces that
 * carry pictures; the other public functions make seats, boards, screens, lamps and glare from the
 * same constants, so that they fit. A builder's placement and colour last from one call to the
 * next. The structural builders therefore finish in white at the ground's own placement, which the
 * sweeps after them rely on.
 */
#include "art/stadium_stands.h"

#include <cmath>

#include "art/adverts.h"
#include "art/scenery.h"
#include "art/shading.h"

namespace wickora {
namespace {

// The bowl is 32 bays round. Points of its cross-section are (radius, height).
constexpr float kBay = 360.0f / 32;
constexpr Vec2 kBoardFoot{69.5f, 0}, kBoardTop{69.8f, 1.25f};
constexpr Vec2 kLowerFront{74, 1.9f}, kLowerBack{87, 9.8f};
// The upper tier's front hangs 1.5 over the back of the lower tier, and the roof's front edge
// reaches 0.5 farther toward the field.
constexpr Vec2 kBalconyFoot{85.5f, 12.2f}, kUpperFront{85.5f, 14.3f}, kUpperBack{98, 23.2f};
constexpr Vec2 kRoofBack{100, 26.5f}, kRoofFront{85, 29.5f};
constexpr float kOuterRadius = 100;

// A grandstand on each side of the pitch and a pavilion at each end, with a bay of open sky between them.
constexpr std::array<Arc, 2> kGrandstands{{{3 * kBay, 13 * kBay, 20}, {19 * kBay, 29 * kBay, 20}}};
// Two pieces to a bay, as in the grandstands: 4 bays, 8 pieces. BuildGrandstand takes its ribs and
// BuildSeating its pictures from the piece count, so bays and pieces must change together.
constexpr std::array<Arc, 2> kPavilions{{{-2 * kBay, 2 * kBay, 8}, {14 * kBay, 18 * kBay, 8}}};
// The boards stop short of the sight screens.
constexpr std::array<Arc, 2> kBoardRuns{{{5.6f, 174.4f, 40}, {185.6f, 354.4f, 40}}};
// Four towers stand in the open bays and two behind the middles of the grandstands.
constexpr std::array kTowerBearings{2.5f * kBay, 8 * kBay, 13.5f * kBay, 18.5f * kBay, 24 * kBay, 29.5f * kBay};
constexpr float kPavilionTop = 21.5f;
constexpr Vec3 kScreenCentre{0, 27.6f, 89};
constexpr Vec2 kScreenSize{17.6f, 9.9f};
constexpr Vec2 kLampBank{12, 7.2f};

constexpr Color kConcrete = Rgb(0xd9dbde);
constexpr Color kSteel = Rgb(0xeef1f5);
constexpr Color kGlass = Rgb(0x27496d);
constexpr Color kDark = Rgb(0x161b26);
constexpr std::array kPennants{Rgb(0xe5433a), Rgb(0xf6c42d), Rgb(0x2f86e8), Rgb(0x2fb36a), kWhite};

template <class Step>
void Along(const Arc& arc, int stretches, Step step) {
  for (int i = 0; i <= stretches; ++i) step(arc.At(static_cast<float>(i) / static_cast<float>(stretches)));
}

// Closes both ends of a swept building with a convex cross-section.
void CloseEnds(MeshBuilder& mesh, const Arc& arc, const std::vector<Vec2>& section) {
  for (const float bearing : {arc.from, arc.to}) {
    const auto corner = [&](std::size_t i) { return AroundGround(bearing, section[i]); };
    for (std::size_t i = 2; i < section.size(); ++i) {
      // A fan from the first corner, drawn in both windings so that it shows from either side.
      mesh.Triangle(corner(0), corner(i - 1), corner(i)).Triangle(corner(0), corner(i), corner(i - 1));
    }
  }
}

// A floor of glass, in panes that each catch the sky differently.
void BuildWindows(MeshBuilder& mesh, const Arc& arc, float radius, float sill, float head) {
  const int panes = arc.pieces * 3;
  for (int pane = 0; pane < panes; ++pane) {
    const auto at = [&](float share) { return arc.At((static_cast<float>(pane) + share) / static_cast<float>(panes)); };
    // Panes 0 to 4 give -2, 0, 2, -1 and 1 before halving, which looks shuffled without a random
    // generator and keeps the brightness between 1.25 and 1.75.
    const Color glass = Shaded(kGlass, 1.5f + 0.25f * static_cast<float>(pane * 7 % 5 - 2) / 2);
    Sweep(mesh, {at(0), at(0.08f), 1}, {{radius, sill}, {radius, head}, kConcrete, 0.6f});
    Sweep(mesh, {at(0.08f), at(1), 1}, {{radius, sill}, {radius, head}, glass, 0.4f});
  }
}

void BuildPennant(MeshBuilder& mesh, Vec3 foot, int index) {
  // The tip's offset is in the ground's axes, so the pennants fly the same way whatever their
  // bearing.
  const Vec3 top = foot + kUp * 4.5f, tip = top + Vec3(2.3f, -1, 1.9f), hoist = top - kUp * 1.6f;
  mesh.SetColor(kSteel).Rod(foot, top, 0.09f, 3);
  mesh.SetColor(kPennants[static_cast<std::size_t>(index) % kPennants.size()]);
  // White must come back, because the set colour also tints vertex colours, such as those of the
  // canopy built next.
  mesh.Triangle(top, tip, hoist).Triangle(top, hoist, tip).SetColor(kWhite);
}

void BuildBowl(MeshBuilder& mesh, const StadiumStyle& style) {
  const Arc all_round;
  const Vec2 rail = kLowerFront - Vec2(0, 0.22f), parapet = kLowerBack + Vec2(0, 0.9f);
  // The back of the boards, sloping down and outward; BuildBoundaryBoards makes the front.
  for (const Arc& arc : kBoardRuns) Sweep(mesh, arc, {kBoardTop, {kBoardTop.x + 0.9f, 0}, kDark});
  Sweep(mesh, all_round, {{kLowerFront.x - 2, 0.03f}, {kLowerFront.x, 0.03f}, Rgb(0x70767c), 0.7f});
  Sweep(mesh, all_round, {{kLowerFront.x, 0}, rail, Shaded(style.accent, 0.75f), 1.4f});
  Sweep(mesh, all_round, {rail, kLowerFront, kSteel});
  Sweep(mesh, all_round, {kLowerBack, parapet, kConcrete, 0.85f});
  Sweep(mesh, all_round, {parapet, {kOuterRadius, parapet.y}, Shaded(kConcrete, 0.8f)});
  // With the upper point given as `bottom`, the wall faces outward and the darker end is at its
  // foot.
  Sweep(mesh, all_round, {{kOuterRadius, parapet.y}, {kOuterRadius, 0}, kConcrete, 0.75f});
}

// Each bay is roofed by a vault of fabric between two ribs.
void BuildCanopy(MeshBuilder& mesh, const Arc& bay, Color fabric) {
  for (const bool underside : {false, true}) {
    mesh.Sheet(6, 2, [&](Vec2 at) {
      // Running the underside backwards reverses its winding, so that it is seen from below.
      const float across = underside ? 1 - at.x : at.x;
      // 0 at both ribs and 1 midway, where the fabric rises by 1 at the back and 2.6 at the front.
      const float vault = std::sin(across * glm::pi<float>());
      const Vec2 point = Lerp(kRoofBack, kRoofFront, at.y) + Vec2(0, vault * (1 + 1.6f * at.y));
      // Leans by -0.7 at one rib, not at all midway and by 0.7 at the other, as the vault curves.
      const Vec3 normal = glm::normalize(kUp + AroundGround(bay.At(across) + 90, {across * 1.4f - 0.7f, 0}));
      // Sunlight glows through the fabric, so its underside is lit like its top.
      return Vertex{AroundGround(bay.At(across), point),
                    normal,
                    {},
                    underside ? Shaded(fabric * Rgb(0xe8f0ff), 0.62f + 0.24f * at.y + 0.12f * vault) : fabric};
    });
  }
}

void BuildGrandstand(MeshBuilder& mesh, const Arc& arc, const StadiumStyle& style) {
  const Vec2 terrace(kLowerBack.x + 0.3f, kLowerBack.y + 0.9f), eaves(kUpperBack.x, kRoofBack.y + 1.2f);
  const Vec2 outer_foot(kOuterRadius, terrace.y), outer_top(kOuterRadius, kUpperBack.y);
  BuildWindows(mesh, arc, terrace.x, terrace.y, kBalconyFoot.y);
  Sweep(mesh, arc, {{terrace.x, kBalconyFoot.y}, kBalconyFoot, Shaded(kConcrete, 0.6f)});
  Sweep(mesh, arc, {kUpperBack, eaves, Shaded(style.accent, 0.9f), 0.6f});
  Sweep(mesh, arc, {eaves, outer_top, kConcrete});
  Sweep(mesh, arc, {outer_top, outer_foot, Shaded(style.accent, 1.1f), 0.8f});
  CloseEnds(mesh.SetColor(kConcrete), arc, {terrace, kBalconyFoot, kUpperFront, kUpperBack, outer_top, outer_foot});

  int rib = 0;
  Along(arc, arc.pieces / 2, [&](float bearing) {
    const Vec3 mast_top = AroundGround(bearing, kRoofBack + Vec2(0.6f, 9));
    mesh.SetColor(kSteel).Rod(AroundGround(bearing, {kOuterRadius + 0.4f, 0}), mast_top, 0.32f, 4);
    mesh.Rod(AroundGround(bearing, kRoofBack), AroundGround(bearing, kRoofFront), 0.24f, 3);
    mesh.Rod(mast_top, AroundGround(bearing, kRoofFront), 0.1f, 3);
    BuildPennant(mesh, mast_top, rib++);
    // No bay follows the last rib. Bays are 11.25 degrees wide, so the 1 degree of slack absorbs
    // rounding without dropping a real one.
    if (bearing < arc.to - 1) BuildCanopy(mesh, {bearing, bearing + kBay}, style.roof);
  });
}

void BuildPavilion(MeshBuilder& mesh, const Arc& arc, const StadiumStyle& style) {
  constexpr int kFloors = 3;
  // (21.5 - 10.7) / 3 = 3.6 to a storey, of which 2.5 is window and 1.1 balcony front.
  const float ground_floor = kLowerBack.y + 0.9f, storey = (kPavilionTop - ground_floor) / kFloors;
  const float front = kLowerBack.x + 0.3f, balcony = front - 1.4f;
  for (int floor = 0; floor < kFloors; ++floor) {
    const float sill = ground_floor + storey * static_cast<float>(floor), head = sill + storey - 1.1f;
    BuildWindows(mesh, arc, front, sill, head);
    // `top` is nearer the middle at the same height, which turns this band face down.
    Sweep(mesh, arc, {{front, head}, {balcony, head}, Shaded(kConcrete, 0.7f)});
    Sweep(mesh, arc, {{balcony, head}, {balcony, sill + storey}, floor == kFloors - 1 ? style.accent : kSteel});
    Sweep(mesh, arc, {{balcony, sill + storey}, {front, sill + storey}, kConcrete});
  }
  const Vec2 eaves(front, kPavilionTop), ridge(93, kPavilionTop + 1.6f), back(kOuterRadius, kPavilionTop);
  Sweep(mesh, arc, {eaves, ridge, style.roof});
  Sweep(mesh, arc, {ridge, back, style.roof});
  Sweep(mesh, arc, {back, {kOuterRadius, ground_floor}, kConcrete});
  CloseEnds(mesh.SetColor(kConcrete), arc, {{front, ground_floor}, eaves, ridge, back, {kOuterRadius, ground_floor}});
  int pennant = 0;
  // The gap from 0.26 to 0.74 leaves room for the big screen.
  for (const float share : {0.02f, 0.14f, 0.26f, 0.74f, 0.86f, 0.98f}) {
    BuildPennant(mesh, AroundGround(arc.At(share), ridge), pennant++);
  }

  mesh.Place({}, FromYaw(arc.At(0.5f))).SetColor(kDark);
  // The frame's front is at z 89.2, just behind the picture that BuildBigScreens puts at 89, and
  // its foot sinks into the roof.
  mesh.Box(kScreenCentre + Vec3(0, -0.3f, 0.8f), {kScreenSize.x + 1.2f, kScreenSize.y + 1.8f, 1.2f});
  mesh.Place({}).SetColor(kWhite);
}

// Dark, to show up a white ball.
void BuildSightScreen(MeshBuilder& mesh, float bearing) {
  // Half the width, 6.5, fits the gap in the boards, which is 5.6 degrees or about 6.8 to either
  // side.
  constexpr Vec2 kSize{13, 6};
  constexpr int kSlats = 10;
  mesh.Place(AroundGround(bearing, {71, 0}), FromYaw(bearing));
  for (int slat = 0; slat < kSlats; ++slat) {
    mesh.SetColor(Shaded(Rgb(0x1c2536), slat % 2 == 0 ? 1 : 1.18f));
    mesh.Card({0, kSize.y * (static_cast<float>(slat) + 0.5f) / kSlats, 0}, {kSize.x, kSize.y / kSlats});
  }
  mesh.SetColor(Rgb(0x66707e)).Box({0, kSize.y / 2, 0.4f}, {kSize.x + 0.5f, kSize.y + 0.5f, 0.6f});
  mesh.Place({}).SetColor(kWhite);
}

// A bank of lamps leans toward the middle; in this placement its face is at z 0, turned to -z.
MeshBuilder& PlaceAtLamps(MeshBuilder& mesh, float bearing) {
  // Housing, lamps and glare share this placement, so they move together.
  return mesh.Place(AroundGround(bearing, {103, 52}), FromEuler({-20, bearing, 0}));
}

void BuildTower(MeshBuilder& mesh, float bearing) {
  mesh.SetColor(kSteel).Place(AroundGround(bearing, {105, 0})).Lathe({{1.5f, 0}, {0.9f, 30}, {0.6f, 51}}, 8);
  // The housing's front lies at z 0.15, behind the lamps at 0.
  PlaceAtLamps(mesh, bearing).SetColor(Rgb(0x566070)).Box({0, 0, 0.7f}, {kLampBank + 0.8f, 1.1f});
  mesh.SetColor(kSteel);
  for (const float side : {-1.0f, 1.0f}) mesh.Rod({side * 5, -3.8f, 0.8f}, {0, -9.5f, -1.2f}, 0.2f, 3);
  mesh.Place({}).SetColor(kWhite);
}

// Every other picture is mirrored, which hides the repetition.
void BuildSeating(MeshBuilder& mesh, const Arc& arc, SweptBand slope, Vec2 cell) {
  // A picture spans two bays, so four pieces: the lower tier's 64 make 16 pictures, an even
  // number, and the mirroring also alternates where the ring closes.
  for (int picture = 0; picture < arc.pieces / 4; ++picture) {
    const float from = arc.from + 2 * kBay * static_cast<float>(picture);
    // `cell` is the share of the texture that one picture takes. The mirrored rectangle starts at
    // its right edge, so its width is negative and the picture runs from cell.x back to 0.
    slope.uv = picture % 2 == 0 ? Rect{{0, 0}, cell} : Rect{{cell.x, 0}, {0, cell.y}};
    Sweep(mesh, {from, from + 2 * kBay, 4}, slope);
  }
}

void BuildBoards(MeshBuilder& mesh, const Arc& arc, SweptBand face) {
  const int boards = arc.pieces / 2;
  // Short of its row's edges, which the rows above and below bleed into.
  constexpr float kMargin = 0.04f;
  for (int board = 0; board < boards; ++board) {
    const auto at = [&](int index) { return arc.At(static_cast<float>(index) / static_cast<float>(boards)); };
    const auto row = static_cast<float>(board % kAdvertsOnBoard);
    // With the margin, row 1 is shown from 1.04 to 1.96 rows down.
    face.uv = {{0, (row + kMargin) / kAdvertsOnBoard}, {1, (row + 1 - kMargin) / kAdvertsOnBoard}};
    Sweep(mesh, {at(board), at(board + 1), 2}, face);
  }
}

}  // namespace

void BuildStands(MeshBuilder& mesh, const StadiumStyle& style) {
  for (const float end : {0.0f, 180.0f}) BuildSightScreen(mesh, end);
  BuildBowl(mesh, style);
  for (const Arc& arc : kGrandstands) BuildGrandstand(mesh, arc, style);
  for (const Arc& arc : kPavilions) BuildPavilion(mesh, arc, style);
  for (const float bearing : kTowerBearings) BuildTower(mesh, bearing);
}

void BuildLowerTier(MeshBuilder& mesh, Vec2 cell) {
  BuildSeating(mesh, {}, {kLowerFront, kLowerBack, Shaded(kWhite, 1.08f), 0.85f}, cell);
}

void BuildUpperTier(MeshBuilder& mesh, Vec2 cell) {
  // The back is darker than the lower tier's, 0.58 against 0.85, as it lies deep under the roof.
  for (const Arc& arc : kGrandstands) BuildSeating(mesh, arc, {kUpperFront, kUpperBack, kWhite, 0.58f}, cell);
}

void BuildBoundaryBoards(MeshBuilder& mesh) {
  for (const Arc& arc : kBoardRuns) BuildBoards(mesh, arc, {kBoardFoot, kBoardTop});
}

void BuildBalconyBoards(MeshBuilder& mesh) {
  for (const Arc& arc : kGrandstands) BuildBoards(mesh, arc, {kBalconyFoot, kUpperFront});
}

void BuildBigScreens(MeshBuilder& mesh) {
  // The same turn that BuildPavilion gives the frame; the two must agree.
  for (const Arc& arc : kPavilions) mesh.Place({}, FromYaw(arc.At(0.5f))).Card(kScreenCentre, kScreenSize);
}

void BuildFloodlightLamps(MeshBuilder& mesh) {
  constexpr glm::ivec2 kLamps{7, 4};
  // About 1.71 by 1.8 for each lamp. The cards fill 0.72 of that each way, so the housing shows
  // between them.
  const Vec2 spacing = kLampBank / Vec2(kLamps);
  for (const float bearing : kTowerBearings) {
    PlaceAtLamps(mesh, bearing);
    for (int lamp = 0; lamp < kLamps.x * kLamps.y; ++lamp) {
      mesh.Card({(Vec2(lamp % kLamps.x, lamp / kLamps.x) + 0.5f) * spacing - kLampBank / 2.0f, 0}, spacing * 0.72f);
    }
  }
}

void BuildFloodlightGlare(MeshBuilder& mesh) {
  // Set 1.5 in front of the lamps, toward the field, and far larger than their 12 by 7.2 bank.
  for (const float bearing : kTowerBearings) PlaceAtLamps(mesh, bearing).Card({0, 0, -1.5f}, {38, 30});
}

}  // namespace wickora
