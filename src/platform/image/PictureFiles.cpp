#include "platform/image/PictureFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"

namespace platform {

Image imageFromSurface(SDL_Surface* surface) {
  Image img;
  if (!surface) return img;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return img;
  img.width = argb->w;
  img.height = argb->h;
  img.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, img.pixels.begin() + static_cast<size_t>(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return img;
}

const Image* PictureFiles::load(const std::string& path) {
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second.get();
  std::unique_ptr<Image> img;
  if (SDL_Surface* s = IMG_Load(path.c_str())) {
    img = std::make_unique<Image>(imageFromSurface(s));
    SDL_FreeSurface(s);
    if (img->width == 0) img.reset();
  }
  if (!img && log_) log_->write("image: cannot read " + path + ": " + SDL_GetError());
  const Image* result = img.get();
  cache_[path] = std::move(img);
  return result;
}

}  // namespace platform
