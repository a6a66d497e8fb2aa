#include "general/TrophyCase.h"

#include "general/Main.h"

TrophyCase::TrophyCase(Main& main) : MenuScreen(&main, "TROPHY CASE") {}

void TrophyCase::build() {
  summary = addText("summary", "", 60, 120, 900, 520, 20, true);

  const UserProfile& p = main()->currentProfile;
  std::string text;
  if (p) {
    for (int n = 1; n <= 6; ++n) {
      text += "Airport " + std::to_string(n) + ": safe airport award " +
              (p.flag(UserProfile::kSafeAirport, n) ? "WON" : "not yet") + "\n";
    }
    text += std::string("Shuttle: ") + (p.achievement("shuttle") ? "sent" : "not yet") + "\n";
    text += std::string("Concorde: ") + (p.achievement("concorde") ? "sent" : "not yet") + "\n";
  } else {
    text = "No profile chosen";
  }
  summary->text = text;
  addLink("showProfile", "BACK", 60, 690, 160);
}
