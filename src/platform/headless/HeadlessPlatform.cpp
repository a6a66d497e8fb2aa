/*
 * Builds the platform services around one virtual scheduler and drives them as a player would.
 * Pointer helpers map a point from an object's space to screen pixels and hand it to the stage,
 * which delivers the events before the call returns. Among the input helpers here, drag() alone
 * also runs frames.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/image/PictureFiles.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A new, empty folder of our own under the system's temporary folder.
std::string makeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "atc-headless-XXXXXX").string();
  // mkdtemp overwrites the X characters in place, so on success pattern holds the real path. An
  // empty result tells the constructor that no folder was made.
  if (::mkdtemp(pattern.data())) return pattern;
  return "";
}

std::string defaultAssetFolder() {
#ifdef ATC_ASSET_DIR
  return ATC_ASSET_DIR;
#else
  return "";
#endif
}

}  // namespace

// Members initialise in declaration order, so options_ is filled before random_ takes its seed.
// The parameter has been moved from by then; the body must read options_.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      date_([this] {
        // The clock is read at each call and whole seconds are counted: at 1999 ms the date is
        // startDate + 1.
        return options_.startDate + static_cast<std::time_t>(std::floor(scheduler_.now() / 1000.0));
      }),
      catalog_(&log_) {
  log_.setQuiet(options_.quietLog);
  lifecycle_.fullScreenWidth = options_.screenWidth;
  lifecycle_.fullScreenHeight = options_.screenHeight;

  // The stage connects to the scheduler first, so clips step before game frame handlers.
  stage_ = std::make_shared<Stage>(scheduler_, options_.screenWidth, options_.screenHeight);

  const std::string assets = options_.assetFolder.empty() ? defaultAssetFolder() : options_.assetFolder;
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing.
  if (!assets.empty() && fs::exists(fs::path(assets) / "catalog.json", ec)) {
    std::string error;
    if (!catalog_.loadFile((fs::path(assets) / "catalog.json").string(), &error))
      log_.write("headless: catalog loaded with faults: " + error);
  } else if (!options_.assetFolder.empty()) {
    log_.write("headless: no catalog.json in " + options_.assetFolder + "; the catalog is empty");
  }
  images_ = std::make_unique<PictureFiles>(&log_, options_.decodeAhead ? -1 : 0);
  // With an empty folder the sound service looks for no files and uses its table or default
  // length.
  sound_ = std::make_unique<HeadlessSound>(
      scheduler_, assets.empty() ? "" : (fs::path(assets) / "sounds").string(), &log_);
  http_ = std::make_unique<ScriptedHttp>(scheduler_);

  storeFolder_ = options_.storeFolder;
  if (storeFolder_.empty()) {
    storeFolder_ = makeTempFolder();
    ownsStoreFolder_ = !storeFolder_.empty();
    if (!ownsStoreFolder_) {
      // Without a private folder the stores would land in the working folder: refuse
      // that loudly rather than write somewhere unexpected.
      storeFolder_ = (fs::temp_directory_path() / "atc-headless-unavailable").string();
      log_.write("headless: cannot make a temporary store folder; using " + storeFolder_);
    }
  }
  stores_ = std::make_unique<StoreService>(storeFolder_, &log_, &scheduler_);

  // Made last, because it takes the objects behind the pointers filled above.
  platform_ = std::make_unique<Platform>(Platform{scheduler_, random_, date_, log_, *stage_, catalog_,
                                                  *images_, *sound_, *http_, links_, *stores_, lifecycle_});
}

HeadlessPlatform::~HeadlessPlatform() {
  // Teardown runs in reverse: the platform, then the stores it was given, then the folder they
  // were opened on. A folder supplied by the caller is left in place.
  platform_.reset();
  stores_.reset();
  if (ownsStoreFolder_) {
    std::error_code ec;
    fs::remove_all(storeFolder_, ec);
  }
}

void HeadlessPlatform::press(const DisplayObject& space, double x, double y) {
  const Point p = space.localToGlobal(Point{x, y});
  stage_->pointerDown(p.x, p.y);
}

void HeadlessPlatform::moveTo(const DisplayObject& space, double x, double y) {
  const Point p = space.localToGlobal(Point{x, y});
  stage_->pointerMove(p.x, p.y);
}

void HeadlessPlatform::releaseAt(const DisplayObject& space, double x, double y) {
  const Point p = space.localToGlobal(Point{x, y});
  stage_->pointerUp(p.x, p.y);
}

void HeadlessPlatform::wheel(const DisplayObject& space, double x, double y, double steps) {
  const Point p = space.localToGlobal(Point{x, y});
  stage_->pointerWheel(p.x, p.y, steps);
}

// No frame runs between the two, so time stands still. The point is mapped again for the release,
// after the press handlers have run.
void HeadlessPlatform::tap(const DisplayObject& space, double x, double y) {
  press(space, x, y);
  releaseAt(space, x, y);
}

void HeadlessPlatform::drag(const DisplayObject& space, Point from, Point to, int steps) {
  // At least one step avoids dividing by zero and ensures a move that ends at `to`.
  steps = std::max(1, steps);
  press(space, from.x, from.y);
  for (int i = 1; i <= steps; ++i) {
    runFrames(1);
    // From x 0 to 100 in 5 steps the moves land on 20, 40, 60, 80 and 100, each after one frame.
    const double t = static_cast<double>(i) / steps;
    moveTo(space, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
  }
  releaseAt(space, to.x, to.y);
}

void HeadlessPlatform::type(const std::string& text) {
  // Without a focused field on the stage the text is dropped.
  stage_->textInput(text);
}

}  // namespace platform
