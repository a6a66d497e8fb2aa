/*
 * Shows which awards the profile in play has earned. Two rule tables, rows() and singles(), pair
 * an award's name with a test on the profile, while layout() places a picture under the same name.
 * build() files the placed clips by name in awards, and configTrophies() then runs each test and
 * turns the clip of an earned award to frame 2. The names are the only link between rules and
 * pictures, so both sides must change together.
 */
#include "general/TrophyCase.h"

#include <functional>

#include "general/Main.h"
#include "platform/Platform.h"

namespace {

using Piece = MenuLayout::Kind;

// A row of awards at the airports: a trophy and six stars, each star lit by its airport's
// value; the trophy follows airport 1.
struct Row {
  const char* name;  // pt_tin ...: the trophy; its stars are <name>_star1 .. _star6
  // Called once per airport, 1 to 6, for the stars, and with airport 1 for the trophy.
  std::function<bool(const UserProfile&, int airport)> earned;
};

const std::vector<Row>& rows() {
  using P = const UserProfile&;
  // pt_bronze asks for exactly 4, the other numeric rows for at least their limit. The un_ limits
  // build on each other: a best of 1200000 at airport 3 lights star 3 of un_tin, un_bronze and
  // un_silver, but not of un_gold.
  static const std::vector<Row> table = {
      {"pt_tin", [](P p, int n) { return p.flag(UserProfile::kSafeAirport, n); }},
      {"pt_bronze", [](P p, int n) { return p.number(UserProfile::kUnlocks, n) == 4; }},
      {"pt_silver", [](P p, int n) { return p.number(UserProfile::kNoMishapCount, n) >= 100; }},
      {"pt_gold", [](P p, int n) { return p.number(UserProfile::kNoMishapCount, n) >= 250; }},
      {"un_tin", [](P p, int n) { return p.number(UserProfile::kMaxEarned, n) >= 250000; }},
      {"un_bronze", [](P p, int n) { return p.number(UserProfile::kMaxEarned, n) >= 500000; }},
      {"un_silver", [](P p, int n) { return p.number(UserProfile::kMaxEarned, n) >= 1000000; }},
      {"un_gold", [](P p, int n) { return p.number(UserProfile::kMaxEarned, n) >= 2000000; }},
  };
  return table;
}

// Movements count across airports here: 90 at each of the six make 540, enough for move500planes
// and short of move1000planes.
double totalMovements(const UserProfile& p) {
  double sum = 0;
  for (int n = 1; n <= 6; ++n) sum += p.number(UserProfile::kMovements, n);
  return sum;
}

// The six single awards and their rules.
struct Single {
  // Must equal the name of a picture in layout(), as configTrophies() finds the clip by it.
  const char* name;
  std::function<bool(const UserProfile&)> earned;
};

const std::vector<Single>& singles() {
  using P = const UserProfile&;
  static const std::vector<Single> table = {
      {"move500planes", [](P p) { return totalMovements(p) >= 500; }},
      {"move1000planes", [](P p) { return totalMovements(p) >= 1000; }},
      {"move5000planes", [](P p) { return totalMovements(p) >= 5000; }},
      {"move500noMishaps",
       [](P p) {
         // One airport has to reach 500 by itself; 300 at each of two airports do not add up to
         // the award.
         for (int n = 1; n <= 6; ++n)
           if (p.number(UserProfile::kNoMishapCount, n) >= 500) return true;
         return false;
       }},
      {"landTheConcorde", [](P p) { return p.achievement("concorde"); }},
      {"landTheShuttle", [](P p) { return p.achievement("shuttle"); }},
  };
  return table;
}

// Star n stands at x 352 + 46 * (n - 1), so the sixth is at 582.
constexpr MenuLayout::Copies kStars{.count = 6, .dx = 46};  // one per airport

}  // namespace

// The popup owner is given *this after the MenuScreen base has been constructed, which the order
// of the bases in the class ensures.
TrophyCase::TrophyCase(Main& main)
    : MenuScreen(&main, "", "TrophyCaseBackground"), MouseOverPopupOwner(*this, main.platform().catalog) {}

std::shared_ptr<platform::Clip> TrophyCase::award(const std::string& name) const {
  // Uses find() because awards[name] would add an empty entry for an unknown name, and cannot be
  // called on a const object anyway.
  auto it = awards.find(name);
  return it == awards.end() ? nullptr : it->second;
}

const MenuLayout::Table& TrophyCase::layout() {
  // The table is built on the first call and shared by later ones. A row with kStars yields six
  // pictures, "pt_tin_star#" becoming pt_tin_star1 to pt_tin_star6, the names that
  // configTrophies() puts together from the row's name and the airport.
  static const MenuLayout::Table table = {
      // The rows of awards at the airports, each a trophy and its stars.
      {Piece::Picture, "pt_tin", {44, 127, 52, 52}, {.art = "TrophyPt_tin"}},
      {Piece::Picture, "pt_tin_star#", {352, 133, 40, 40}, {.art = "Star_tin"}, kStars},
      {Piece::Picture, "pt_bronze", {44, 183, 52, 52}, {.art = "TrophyPt_bronze"}},
      {Piece::Picture, "pt_bronze_star#", {352, 189, 40, 40}, {.art = "Star_bronze"}, kStars},
      {Piece::Picture, "pt_silver", {44, 239, 52, 52}, {.art = "TrophyPt_silver"}},
      {Piece::Picture, "pt_silver_star#", {352, 245, 40, 40}, {.art = "Star_silver"}, kStars},
      {Piece::Picture, "pt_gold", {44, 295, 52, 52}, {.art = "TrophyPt_gold"}},
      {Piece::Picture, "pt_gold_star#", {352, 301, 40, 40}, {.art = "Star_gold"}, kStars},
      {Piece::Picture, "un_tin", {44, 393, 52, 52}, {.art = "TrophyUn_tin"}},
      {Piece::Picture, "un_tin_star#", {352, 399, 40, 40}, {.art = "Star_tin"}, kStars},
      {Piece::Picture, "un_bronze", {44, 449, 52, 52}, {.art = "TrophyUn_bronze"}},
      {Piece::Picture, "un_bronze_star#", {352, 455, 40, 40}, {.art = "Star_bronze"}, kStars},
      {Piece::Picture, "un_silver", {44, 505, 52, 52}, {.art = "TrophyUn_silver"}},
      {Piece::Picture, "un_silver_star#", {352, 511, 40, 40}, {.art = "Star_silver"}, kStars},
      {Piece::Picture, "un_gold", {44, 561, 52, 52}, {.art = "TrophyUn_gold"}},
      {Piece::Picture, "un_gold_star#", {352, 567, 40, 40}, {.art = "Star_gold"}, kStars},
      // The single awards, each with its tip beside the awards' panel.
      {Piece::Picture,
       "move500planes",
       {676, 132, 150, 170},
       {.art = "Award_move500planes",
        .tip = "Move a cumulative total of 500 planes to earn this award.",
        .tipAt = {352, 162}}},
      {Piece::Picture,
       "move1000planes",
       {834, 132, 150, 170},
       {.art = "Award_move1000planes",
        .tip = "Move a cumulative total of 1000 planes to earn this award.",
        .tipAt = {352, 162}}},
      {Piece::Picture,
       "move5000planes",
       {676, 312, 150, 170},
       {.art = "Award_move5000planes",
        .tip = "Move a cumulative total of 5000 planes to earn this award.",
        .tipAt = {352, 342}}},
      {Piece::Picture,
       "move500noMishaps",
       {834, 312, 150, 170},
       {.art = "Award_move500noMishaps",
        .tip = "Move at least 500 planes concecutively without a mishap.",
        .tipAt = {352, 342}}},
      {Piece::Picture,
       "landTheConcorde",
       {676, 492, 150, 170},
       {.art = "Award_landTheConcorde",
        .tip = "Land the Concorde (hidden somewhere within the six levels).",
        .tipAt = {352, 522}}},
      {Piece::Picture,
       "landTheShuttle",
       {834, 492, 150, 170},
       {.art = "Award_landTheShuttle",
        .tip = "Land the Space Shuttle (hidden somewhere within the six levels).",
        .tipAt = {352, 522}}},
      // The rows' tips lie over their labels; one area stands for the four salary rows.
      {Piece::HitArea,
       "move100planesPopupOverlayButton",
       {96, 128, 248, 50},
       {.tip = "Achieve a 98% success rate (no more than 1 crash per 50 planes, and at least 125 total)",
        .tipAt = {340, 172}}},
      {Piece::HitArea,
       "move250planesPopupOverlayButton",
       {96, 184, 248, 50},
       {.tip = "Achieve a 100% passenger mood rating by minimizing delays and collisions.",
        .tipAt = {340, 228}}},
      {Piece::HitArea,
       "move100planesConsecutivelyPopupOverlayButton",
       {96, 240, 248, 50},
       {.tip = "Move at least 100 planes concecutively in a level without a mishap to earn these stars.",
        .tipAt = {340, 284}}},
      {Piece::HitArea,
       "move250planesConsecutivelyPopupOverlayButton",
       {96, 296, 248, 50},
       {.tip = "Move at least 250 planes concecutively in a level without a mishap to earn these stars.",
        .tipAt = {340, 340}}},
      {Piece::HitArea,
       "unlimitedPopupOverlayButton",
       {96, 364, 248, 248},
       {.tip = "Earn as much money as you can during any session to earn these stars.", .tipAt = {340, 408}}},
      {Piece::Button, "backButton", {24, 700, 160, 56}, {.art = "MenuBackButton", .text = "BACK"}},
  };
  return table;
}

void TrophyCase::build() {
  for (const MenuLayout::Placed& placed : lay(layout())) {
    const std::string& name = placed.object->name;
    // The casts sort the pieces by what they turned out to be: pictures go to awards, hit areas to
    // tipAreas. This happens before the tip test below, since trophies and stars have no tip and
    // would otherwise be missing from awards.
    if (auto clip = std::dynamic_pointer_cast<platform::Clip>(placed.object)) awards[name] = clip;
    if (auto area = std::dynamic_pointer_cast<platform::InvisibleButton>(placed.object))
      tipAreas[name] = area;
    if (!placed.row->hasTip()) continue;
    // The text is filed under the same name as the piece, so a name used twice in the table would
    // mix up both the tips and the clips.
    setTip(name, {placed.tip, placed.tipAt.x, placed.tipAt.y});
    wireTip(*placed.object, scope());
  }
  backButton = laid<TextButton>("backButton");
  backButton->click.connect(scope(), [this](platform::PointerEvent&) { backFunction(); });
  // Has to come after the loop, because it reaches the clips through awards.
  configTrophies();
}

// Only ever turns awards on: nothing here goes back to frame 1, so an unearned award simply keeps
// the frame it was laid out with.
void TrophyCase::configTrophies() {
  const UserProfile& p = main()->currentProfile;
  // With no profile in play there is nothing to test, and every award stays as laid out.
  if (!p) return;
  for (const Row& row : rows()) {
    // The name must be present in awards: the index operator would otherwise insert a null
    // pointer, and the call goes through it unchecked.
    if (row.earned(p, 1)) awards[row.name]->gotoAndStop(2);
    for (int n = 1; n <= 6; ++n)
      if (row.earned(p, n)) awards[std::string(row.name) + "_star" + std::to_string(n)]->gotoAndStop(2);
  }
  // Single awards take the whole profile instead of one airport, so each is tested once.
  for (const Single& s : singles())
    if (s.earned(p)) awards[s.name]->gotoAndStop(2);
}

void TrophyCase::backFunction() {
  main()->nextEvent(this, "showProfile");
}
