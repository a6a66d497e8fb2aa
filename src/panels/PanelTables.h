#pragma once
// The seventeen command panels as data: each panel's title, and the buttons it shows
// under their conditions. PanelSuper builds a panel from its table; the digit key at the
// start of a caption acts on that button.
#include <functional>
#include <string>
#include <vector>

class Aircraft;

enum class PanelButtonKind { Big, Left, Right };

struct PanelButtonRow {
  int slot;  // 1 to 5 (button_1 .. button_5)
  int row;   // 1 to 3
  PanelButtonKind kind;
  // The caption; it begins with the digit of the key that acts on the button.
  std::function<std::string(const Aircraft&, const std::string& info)> caption;
  // Read when the panel is built; a slot whose condition fails stays empty.
  std::function<bool(const Aircraft&)> shown;
  // Chosen when the button acts (the taxi panels read the instruction at that moment).
  std::function<void(Aircraft&)> command;
};

struct PanelTable {
  std::string panelClass;  // "Panel_inbound", ...
  double titleY = -65;     // from the panel centre
  std::function<std::string(const Aircraft&, const std::string& info)> title;
  std::vector<PanelButtonRow> buttons;  // in slot order; the first shown row of a slot wins
};

// The table of a panel class, or nullptr for an unknown name.
const PanelTable* panelTable(const std::string& panelClass);
// Every table, in the order of the panel list.
const std::vector<PanelTable>& panelTables();
