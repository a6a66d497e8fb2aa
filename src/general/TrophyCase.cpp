#include "general/TrophyCase.h"

#include <functional>

#include "general/Main.h"
#include "platform/Platform.h"

namespace {

// A row: a trophy and six stars, each lit by its airport's value; the trophy follows airport 1.
struct Row {
  const char* name;  // pt_tin ...
  const char* art;   // the trophy's picture; the stars are Star_<metal>
  const char* metal;
  double y;
  std::function<bool(const UserProfile&, int airport)> earned;
};

const std::vector<Row>& rows() {
  using P = const UserProfile&;
  static const std::vector<Row> table = {
      {"pt_tin", "TrophyPt_tin", "tin", 128, [](P p, int n) { return p.flag(UserProfile::kSafeAirport, n); }},
      {"pt_bronze", "TrophyPt_bronze", "bronze", 184,
       [](P p, int n) { return p.number(UserProfile::kUnlocks, n) == 4; }},
      {"pt_silver", "TrophyPt_silver", "silver", 240,
       [](P p, int n) { return p.number(UserProfile::kNoMishapCount, n) >= 100; }},
      {"pt_gold", "TrophyPt_gold", "gold", 296,
       [](P p, int n) { return p.number(UserProfile::kNoMishapCount, n) >= 250; }},
      {"un_tin", "TrophyUn_tin", "tin", 394,
       [](P p, int n) { return p.number(UserProfile::kMaxEarned, n) >= 250000; }},
      {"un_bronze", "TrophyUn_bronze", "bronze", 450,
       [](P p, int n) { return p.number(UserProfile::kMaxEarned, n) >= 500000; }},
      {"un_silver", "TrophyUn_silver", "silver", 506,
       [](P p, int n) { return p.number(UserProfile::kMaxEarned, n) >= 1000000; }},
      {"un_gold", "TrophyUn_gold", "gold", 562,
       [](P p, int n) { return p.number(UserProfile::kMaxEarned, n) >= 2000000; }},
  };
  return table;
}

double totalMovements(const UserProfile& p) {
  double sum = 0;
  for (int n = 1; n <= 6; ++n) sum += p.number(UserProfile::kMovements, n);
  return sum;
}

// The six single awards: where they stand, their rule and their tip.
struct Single {
  const char* name;
  double x, y;
  std::function<bool(const UserProfile&)> earned;
  const char* tip;
};

const std::vector<Single>& singles() {
  using P = const UserProfile&;
  static const std::vector<Single> table = {
      {"move500planes", 676, 132, [](P p) { return totalMovements(p) >= 500; },
       "Move a cumulative total of 500 planes to earn this award."},
      {"move1000planes", 834, 132, [](P p) { return totalMovements(p) >= 1000; },
       "Move a cumulative total of 1000 planes to earn this award."},
      {"move5000planes", 676, 312, [](P p) { return totalMovements(p) >= 5000; },
       "Move a cumulative total of 5000 planes to earn this award."},
      {"move500noMishaps", 834, 312,
       [](P p) {
         for (int n = 1; n <= 6; ++n)
           if (p.number(UserProfile::kNoMishapCount, n) >= 500) return true;
         return false;
       },
       "Move at least 500 planes concecutively without a mishap."},
      {"landTheConcorde", 676, 492, [](P p) { return p.achievement("concorde"); },
       "Land the Concorde (hidden somewhere within the six levels)."},
      {"landTheShuttle", 834, 492, [](P p) { return p.achievement("shuttle"); },
       "Land the Space Shuttle (hidden somewhere within the six levels)."},
  };
  return table;
}

constexpr double kStarX = 352;
constexpr double kStarStep = 46;

}  // namespace

TrophyCase::TrophyCase(Main& main)
    : MenuScreen(&main, "", "TrophyCaseBackground"), MouseOverPopupOwner(*this, main.platform().catalog) {}

std::shared_ptr<platform::Clip> TrophyCase::award(const std::string& name) const {
  auto it = awards.find(name);
  return it == awards.end() ? nullptr : it->second;
}

void TrophyCase::build() {
  const auto& catalog = main()->platform().catalog;
  const auto addAward = [&](const std::string& name, const std::string& art, double x, double y) {
    auto clip = std::make_shared<platform::Clip>(catalog, art);
    clip->name = name;
    clip->x = x;
    clip->y = y;
    addChild(clip);
    awards[name] = clip;
    return clip;
  };
  for (const Row& row : rows()) {
    addAward(row.name, row.art, 44, row.y - 1);
    for (int n = 1; n <= 6; ++n)
      addAward(std::string(row.name) + "_star" + std::to_string(n), std::string("Star_") + row.metal,
               kStarX + (n - 1) * kStarStep, row.y + 5);
  }
  for (const Single& s : singles()) {
    addAward(s.name, "Award_" + std::string(s.name), s.x, s.y);
    setTip(s.name, {s.tip, 352, s.y + 30});  // beside the awards' panel
  }
  // The rows' tips lie over their labels; one area stands for the four salary rows.
  const struct {
    const char* name;
    double y, h;
    const char* tip;
  } areas[] = {
      {"move100planesPopupOverlayButton", 128, 50,
       "Achieve a 98% success rate (no more than 1 crash per 50 planes, and at least 125 total)"},
      {"move250planesPopupOverlayButton", 184, 50,
       "Achieve a 100% passenger mood rating by minimizing delays and collisions."},
      {"move100planesConsecutivelyPopupOverlayButton", 240, 50,
       "Move at least 100 planes concecutively in a level without a mishap to earn these stars."},
      {"move250planesConsecutivelyPopupOverlayButton", 296, 50,
       "Move at least 250 planes concecutively in a level without a mishap to earn these stars."},
      {"unlimitedPopupOverlayButton", 364, 248,
       "Earn as much money as you can during any session to earn these stars."},
  };
  for (const auto& a : areas) {
    tipAreas[a.name] = addHitArea(a.name, 96, a.y, 248, a.h);
    setTip(a.name, {a.tip, 340, a.y + 44});
  }
  backButton = addArtButton("backButton", "BACK", "MenuBackButton", 24, 700, 160, 56);

  // 1. The back button; 2. the awards; 3. the tips.
  highlightOnHover(*backButton, scope());
  backButton->click.connect(scope(), [this](platform::PointerEvent&) { backFunction(); });
  configTrophies();
  for (const auto& [name, area] : tipAreas) wireTip(*area, scope());
  for (const Single& s : singles()) wireTip(*awards[s.name], scope());
}

void TrophyCase::configTrophies() {
  const UserProfile& p = main()->currentProfile;
  if (!p) return;
  for (const Row& row : rows()) {
    if (row.earned(p, 1)) awards[row.name]->gotoAndStop(2);
    for (int n = 1; n <= 6; ++n)
      if (row.earned(p, n)) awards[std::string(row.name) + "_star" + std::to_string(n)]->gotoAndStop(2);
  }
  for (const Single& s : singles())
    if (s.earned(p)) awards[s.name]->gotoAndStop(2);
}

void TrophyCase::backFunction() {
  main()->nextEvent(this, "showProfile");
}
