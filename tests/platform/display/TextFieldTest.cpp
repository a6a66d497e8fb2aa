/*
 * Edits a TextField directly, without a stage, and checks the resulting text, the caret and the
 * changed and enter signals. A table runs single cases on fresh fields, and the other tests follow
 * fields through a series of edits.
 */
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(TextField, EditsWholeCharacters) {
  struct Case {
    const char* what;
    const char* start;
    const char* typed;
    int backspaces;
    // Counted in characters; 0 means no limit.
    size_t maxChars;
    const char* expected;
  };
  // With a limit of 5, "ééé" accepts two of the four typed characters. A lone lead byte is dropped
  // without taking the valid x after it.
  const std::vector<Case> cases = {
      {"plain typing", "", "Anna", 0, 0, "Anna"},
      {"backspace removes a two-byte character", "Zoë", "", 1, 0, "Zo"},
      {"backspace removes a four-byte character", "ok\xF0\x9F\x9B\xAB", "", 1, 0, "ok"},
      {"backspace on empty text", "", "", 3, 0, ""},
      {"the limit counts characters, not bytes", "ééé", "éééé", 0, 5, "ééééé"},
      {"a full field takes nothing", "abc", "d", 0, 3, "abc"},
      {"malformed bytes are dropped", "",
       "a\xC3x\xFF"
       "b",
       0, 0, "axb"},
      {"control characters are dropped", "", "a\tb\nc\x7F", 0, 0, "abc"},
      {"surrogate encodings are dropped", "", "a\xED\xA0\x80z", 0, 0, "az"},
  };
  for (const auto& c : cases) {
    TextField g;
    g.maxChars = c.maxChars;
    g.insertText(c.start);
    g.insertText(c.typed);
    for (int i = 0; i < c.backspaces; ++i) g.backspace();
    EXPECT_EQ(g.text, c.expected) << c.what;
    // The caret is a byte offset, so at the end it equals the size in bytes.
    EXPECT_EQ(g.caret(), g.text.size()) << c.what;
  }
}

TEST(TextField, InsertsAtTheCaretAndReportsChanges) {
  TextField f;
  int changes = 0;
  f.changed.connect([&] { ++changes; });
  f.insertText("ac");
  f.backspace();
  f.insertText("bc");
  EXPECT_EQ(f.text, "abc");
  f.text = std::string("x");  // the caret is clamped to the new text
  f.insertText("y");
  EXPECT_EQ(f.text, "xy");
  f.insertText("\x01");  // nothing valid: no change
  // Two insertions, one backspace and the "y" make four. Assigning text directly is not counted.
  EXPECT_EQ(changes, 4);
}

TEST(TextField, EnterBreaksTheLineOnlyWhenMultiline) {
  TextField single, multi;
  multi.multiline = true;
  int enters = 0;
  single.enter.connect([&] { ++enters; });
  multi.enter.connect([&] { ++enters; });
  single.text = std::string("a");
  single.pressEnter();
  multi.insertText("a");
  multi.pressEnter();
  EXPECT_EQ(single.text, "a");
  EXPECT_EQ(multi.text, "a\n");
  EXPECT_EQ(enters, 2);
}
