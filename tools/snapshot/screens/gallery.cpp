// The picture gallery (options: --page N).
#include "Gallery.h"
#include "Screens.h"

SNAPSHOT_SCREEN(gallery, "every picture of the catalog on a grid (--page N)") {
  ctx.stage().addChild(gallery::makeGallery(ctx.platform(), ctx.intOption("page", 1)));
}
