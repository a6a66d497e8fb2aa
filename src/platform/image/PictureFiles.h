#pragma once
// Picture files decoded into the display tree's pixel format (PngFile), for both backends,
// so the headless one needs nothing of the real one and both see the same pixels.
//
// Decoding may be asked ahead: a few worker threads inside the library decode what is
// prefetched while the game goes on, and a picture asked for while it is being decoded is
// waited for (one that is only queued is decoded at once by the one who asks); one
// prefetched again while queued goes to the front (a frame's pictures before a level's
// kept ones). The game never sees a thread: it asks and gets pixels.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/Image.h"

namespace platform {

class Log;

class PictureFiles : public ImageLibrary {
 public:
  // `workers`: threads decoding ahead; -1 picks from the processor (none where threads are
  // not available); 0 makes prefetch a no-op and every picture is decoded when asked for.
  explicit PictureFiles(Log* log = nullptr, int workers = 0);
  ~PictureFiles() override;
  PictureFiles(const PictureFiles&) = delete;
  PictureFiles& operator=(const PictureFiles&) = delete;

  // Cached per path; an unreadable file is logged once and answered with nullptr.
  const Image* load(const std::string& path) override;
  std::shared_ptr<const Image> share(const std::string& path) override;
  std::shared_ptr<const void> prefetch(const std::vector<std::string>& paths) override;
  std::shared_ptr<const KeptPictures> keep(std::vector<std::string> paths) override;
  std::vector<std::shared_ptr<const KeptPictures>> kept() const override;
  std::shared_ptr<const Image> decodedNow(const std::string& path, bool& failed) override;
  // Queued behind the files asked for so far.
  std::shared_future<std::shared_ptr<const Image>> resizeAhead(std::shared_ptr<const Image> picture, int x,
                                                               int y, int w, int h, int toW,
                                                               int toH) override;
  // Ahead of everything queued.
  void offer(std::shared_ptr<Chore> chore) override;

  int workers() const { return static_cast<int>(threads_.size()); }
  // Decoded pixels held now (by the library or anyone sharing them), in bytes.
  size_t heldBytes() const;

 private:
  using Result = std::shared_future<std::shared_ptr<const Image>>;
  struct Entry {
    std::weak_ptr<const Image> picture;  // decoded, while someone holds it
    std::shared_ptr<const Image> kept;   // held for the library's life (load)
    Result pending;                      // being decoded, or queued
    bool queued = false;                 // waiting for a worker
    bool failed = false;
    std::string why;
  };
  struct Job {
    std::string path;                                    // a file to decode, or
    std::function<std::shared_ptr<const Image>()> make;  // pixels to make from others (no path)
    std::promise<std::shared_ptr<const Image>> done;
  };

  std::shared_ptr<const Image> decode(const std::string& path);  // on the calling thread
  void finish(const std::string& path, std::shared_ptr<const Image> picture, const std::string& why);
  void work();
  std::unique_ptr<Job> takeQueued(
      const std::string& path);  // out of the queue (lock held); nullptr if not in it

  Log* log_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::string, Entry> entries_;
  std::deque<std::unique_ptr<Job>> queue_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
  mutable std::vector<std::weak_ptr<const KeptPictures>> kept_;  // those gone are pruned when asked
};

}  // namespace platform
