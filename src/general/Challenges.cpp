#include "general/Challenges.h"

#include "general/Main.h"

Challenges::Challenges() : MenuScreen(nullptr, "CHALLENGES") {}

void Challenges::build() {
  const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
  int i = 0;
  for (int n : numbers) {
    const std::string key = "challenge" + std::to_string(n);
    addLink(key, "CHALLENGE " + std::to_string(n), 60 + (i % 3) * 310.0, 130 + (i / 3) * 80.0,
            280);
    ++i;
  }
  addLink("chooseLevel", "BACK", 60, 690, 160);
}
