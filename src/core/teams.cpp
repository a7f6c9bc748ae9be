/*
 * Holds the fixed table of teams and hands out views of it. A team's index is its row, so the
 * order of rows is part of the stored data: a new row above India would make a saved 5 mean Hong
 * Kong. The short name matters too, as it is part of the key of the stored kit. A row beyond
 * kTeamCount does not compile, but a missing one would leave an empty team at the end.
 */
#include "core/teams.h"

#include <array>

namespace wickora {
namespace {

// clang-format off
constexpr std::array<Team, kTeamCount> kTeams{{
    {"AFG", "Afghanistan",  "afghanistan",  "af",          {0x1F62D0, 0x17479B, 0xD8232A}, "Anthem/Afghanistan"},
    {"AUS", "Australia",    "australia",    "au",          {0xFFCD1C, 0xF5C014, 0x0B5D3B}, "Anthem/Australia"},
    {"BAN", "Bangladesh",   "bangladesh",   "bd",          {0x08704F, 0x065540, 0xF0323F}, "Anthem/Bangladesh"},
    {"CAN", "Canada",       "canada",       "ca",          {0xDC1F2E, 0xB01824, 0xFFFFFF}, "Anthem/Canada"},
    {"HK",  "Hong Kong",    "hong_kong",    "hk",          {0xE8452C, 0x1B2140, 0xFFE2B8}, "Anthem/Hong Kong"},
    {"IND", "India",        "india",        "in",          {0x1E88E5, 0x1565C0, 0xFF8A1E}, "Anthem/India"},
    {"IRE", "Ireland",      "ireland",      "ie",          {0x2FBF5B, 0x14284B, 0xFFFFFF}, "Anthem/Ireland"},
    {"KEN", "Kenya",        "kenya",        "ke",          {0x1C8A3C, 0x1A1A1E, 0xCE2029}, "Anthem/Kenya"},
    {"NEP", "Nepal",        "nepal",        "np",          {0x2440A8, 0xC8183C, 0xFFFFFF}, "Anthem/Nepal"},
    {"NED", "Netherlands",  "netherlands",  "nl",          {0xFF7417, 0xF0640C, 0x1B2F66}, "Anthem/Netherlands"},
    {"NZ",  "New Zealand",  "new_zealand",  "nz",          {0x24262C, 0x1A1B20, 0xC9D1D9}, "Anthem/New Zealand"},
    {"PAK", "Pakistan",     "pakistan",     "pk",          {0x0E5F31, 0x0A4725, 0xA6E22E}, "Anthem/Pakistan"},
    {"SCO", "Scotland",     "scotland",     "scotland",    {0x5B2C91, 0x231A4D, 0xFFFFFF}, "Anthem/Scotland"},
    {"SA",  "South Africa", "south_africa", "za",          {0x0C8450, 0x09653E, 0xFFC72C}, "Anthem/Souh Africa"},
    {"SL",  "Sri Lanka",    "sri_lanka",    "lk",          {0x1B3C9E, 0x142D78, 0xFFC425}, "Anthem/Sri Lanka"},
    {"UAE", "UAE",          "uae",          "ae",          {0x7D8794, 0x30363F, 0xE0262F}, "Anthem/UAE"},
    {"UK",  "UK",           "uk",           "gb",          {0x62B8EE, 0x14224A, 0xD8232A}, "Anthem/UK"},
    {"WI",  "West Indies",  "west_indies",  "west_indies", {0x80163A, 0x66112E, 0xFFC933}, "Anthem/West Indies"},
    {"ZIM", "Zimbabwe",     "zimbabwe",     "zw",          {0xE3342B, 0xC9271F, 0xFFD21F}, "Anthem/Zimbabwe"},
}};
// clang-format on

}  // namespace

// The span refers to the table itself, which lasts as long as the program, so callers may keep it.
std::span<const Team, kTeamCount> Teams() { return kTeams; }

// A negative index becomes a huge unsigned number in the cast, so the one upper check of `at`
// rejects it as well as 19 and above.
const Team& TeamAt(int index) { return kTeams.at(static_cast<std::size_t>(index)); }

}  // namespace wickora
