// A renderer check: one picture at every eighth heading, mirrored and faded copies, text
// in both fonts and alignments, and shapes, in the stretched 1024 x 768 design space.
// Options: --picture NAME (default dev_arrow).
#include <cstdio>

#include "Screens.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

using namespace platform;

SNAPSHOT_SCREEN(render_check, "turned, mirrored and faded pictures, text and shapes (--picture NAME)") {
  Platform& p = ctx.platform();
  auto root = std::make_shared<Sprite>();
  // Each axis is scaled on its own, so everything under the root uses design units whatever the
  // stage size: a stage 2048 wide gives scaleX 2. If the two factors differ, circles come out as
  // ellipses.
  root->scaleX = ctx.stage().stageWidth() / 1024.0;
  root->scaleY = ctx.stage().stageHeight() / 768.0;
  ctx.stage().addChild(root);

  auto back = std::make_shared<Shape>();
  back->fillRect({0, 0, 1024, 768}, 0x24303C);
  back->fillRect({0, 330, 1024, 40}, 0x4A4A4A);
  back->line({0, 350}, {1024, 350}, 2, 0xFFFFFF, 0.6);
  back->fillCircle({900, 600}, 80, 0x3C8C3C, 0.8);
  // The third point lies inside the outline and cuts a notch into the right side, so the fill must
  // handle a concave polygon.
  back->fillPolygon({{700, 520}, {820, 520}, {760, 580}, {820, 640}, {700, 640}}, 0xC08030);
  back->strokeRect({20, 20, 984, 728}, 2, 0x8090A0);
  root->addChild(back);

  std::string name = ctx.option("picture", "dev_arrow");
  // Adds the field to the root and also returns it, so that later lines can change what the
  // parameters don't cover. The height of 1.6 times the size fits one line: size 14 gives 22.4.
  auto text = [&](const std::string& s, double x, double y, double w, const std::string& font,
                  TextFormat::Align align, double size = 14) {
    auto t = std::make_shared<TextField>();
    t->text = s;
    t->x = x;
    t->y = y;
    t->width = w;
    t->height = size * 1.6;
    t->format.font = font;
    t->format.size = size;
    t->format.color = 0xFFFFFF;
    t->format.align = align;
    root->addChild(t);
    return t;
  };
  for (int i = 0; i < 8; ++i) {
    auto c = std::make_shared<Clip>(p.catalog, name);
    c->x = 80 + i * 120;
    c->y = 120;
    c->rotation = i * 45;
    root->addChild(c);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d deg", i * 45);
    // The field is 100 wide and starts 50 left of the clip's x, which centres the label under it.
    text(buf, c->x - 50, 170, 100, "Verdana", TextFormat::Align::Center, 12);
  }
  const char* labels[] = {"mirrored", "upside down", "half alpha", "double size", "frame 10"};
  for (int i = 0; i < 5; ++i) {
    auto c = std::make_shared<Clip>(p.catalog, name);
    c->x = 100 + i * 180;
    c->y = 260;
    // The comma joins both assignments under the one condition. A mirrored clip that is also
    // turned shows whether scale and rotation are applied in the right order.
    if (i == 0) c->scaleX = -1, c->rotation = 30;
    if (i == 1) c->scaleY = -1;
    if (i == 2) c->alpha = 0.5;
    if (i == 3) c->scaleX = c->scaleY = 2;
    if (i == 4) c->gotoAndStop(10);
    root->addChild(c);
    text(labels[i], c->x - 70, 310, 140, "Verdana", TextFormat::Align::Center, 12);
  }
  text("Verdana, left aligned", 40, 400, 400, "Verdana", TextFormat::Align::Left, 18);
  // 312 plus half of 400 is 512, the middle of the design width.
  text("Comic Sans MS, centred", 312, 440, 400, "Comic Sans MS", TextFormat::Align::Center, 18);
  auto bold = text("Bold, right aligned", 584, 480, 400, "Verdana", TextFormat::Align::Right, 18);
  bold->format.bold = true;
  auto box = text("A boxed field that wraps its words onto several lines inside its width.", 40, 520, 260,
                  "Verdana", TextFormat::Align::Left, 14);
  // Replaces the one-line height of 22.4 that the helper set, to make room for the wrapped lines.
  box->height = 90;
  box->multiline = box->wordWrap = true;
  box->background = true;
  box->backgroundColor = 0x102030;
  box->border = true;
  box->borderColor = 0xA0C0E0;
  auto turned = text("Turned text", 420, 560, 200, "Verdana", TextFormat::Align::Left, 20);
  turned->rotation = -20;
}
