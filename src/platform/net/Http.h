#pragma once
// One asynchronous web GET of a text document. The answer is delivered on the event loop
// (never on the worker thread), and only while the requesting scope is alive.
#include <functional>
#include <string>

#include "platform/core/Scope.h"

namespace platform {

class Scheduler;
class Log;

struct HttpResponse {
  bool ok = false;  // a 2xx answer with a body within the size limit
  int status = 0;   // HTTP status, 0 when no answer came
  std::string body;
  std::string error;  // why it failed, for the log
};

class HttpClient {
 public:
  using Done = std::function<void(const HttpResponse&)>;
  virtual ~HttpClient() = default;
  virtual void get(const Scope& scope, const std::string& url, Done done) = 0;
};

// libcurl on one worker thread, requests served in order: 10 s timeout, answers over
// 64 KiB refused, http and https only (redirects too, at most five). Failures are logged
// on the loop. Destroy it before its scheduler: the destructor ends a request in flight
// at once, drops the queued ones and joins the worker.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient(Scheduler& scheduler, Log* log, long timeoutMs = 10000, size_t maxBytes = 64 * 1024);
  ~CurlHttpClient() override;
  void get(const Scope& scope, const std::string& url, Done done) override;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace platform
