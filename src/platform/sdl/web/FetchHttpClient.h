#pragma once
// The web GET through the browser's fetch, for the web build: the same rules as the
// desktop's client (10 s timeout, answers over 64 KiB refused, http and https only,
// failures logged), with the answer handed to the loop and delivered only while the
// requesting scope is alive. A page served from elsewhere than the feed's host gets the
// answer only where that host allows it (the browser's cross-origin rules); a request
// the browser refuses is a failed request like any other.
#include <cstddef>
#include <map>

#include "platform/net/Http.h"

namespace platform::sdl {

class FetchHttpClient : public HttpClient {
 public:
  FetchHttpClient(Scheduler& scheduler, Log* log, long timeoutMs = 10000, size_t maxBytes = 64 * 1024);
  ~FetchHttpClient() override;
  void get(const Scope& scope, const std::string& url, Done done) override;

  // The page's answer to request `id` (from web/library.js).
  static void answered(int id, int status, const char* body, const char* error);

 private:
  struct Request {
    Scope::Token scope;
    std::string url;
    Done done;
  };
  void deliver(Request req, HttpResponse resp);

  Scheduler& sched_;
  Log* log_;
  long timeoutMs_;
  size_t maxBytes_;
  int nextId_ = 1;
  std::map<int, Request> waiting_;
};

}  // namespace platform::sdl
