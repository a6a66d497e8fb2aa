/*
 * Turns each GET into a numbered entry in a waiting map and a call to the page, which answers
 * later with that number. The answer takes the entry out, is sorted into success or failure by
 * error text and status, and is posted to the scheduler. A refused address takes the same last
 * step without reaching the page.
 */
#include "platform/sdl/web/FetchHttpClient.h"

#include <emscripten.h>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/net/LinkOpener.h"

extern "C" {
// Starts fetch(url); the page answers with atc_web_http_done(id, ...).
void atc_page_fetch(int id, const char* url, double timeoutMs, double maxBytes);
}

namespace platform::sdl {

namespace {
FetchHttpClient* gClient = nullptr;  // the one client the page answers
}

FetchHttpClient::FetchHttpClient(Scheduler& scheduler, Log* log, long timeoutMs, size_t maxBytes)
    : sched_(scheduler), log_(log), timeoutMs_(timeoutMs), maxBytes_(maxBytes) {
  gClient = this;
}

FetchHttpClient::~FetchHttpClient() {
  // A client built later has already taken the pointer, so destroying an older one must leave it.
  if (gClient == this) gClient = nullptr;  // answers still coming are dropped
}

void FetchHttpClient::deliver(Request req, HttpResponse resp) {
  // The task holds copies and no `this`, so it can run after the client is gone; the log must
  // still exist then.
  sched_.post([scope = std::move(req.scope), done = std::move(req.done), url = std::move(req.url),
               resp = std::move(resp), log = log_] {
    if (!resp.ok && log) log->write("web request failed: " + url + ": " + resp.error);
    if (tokenAlive(scope) && done) done(resp);
  });
}

void FetchHttpClient::get(const Scope& scope, const std::string& url, Done done) {
  Request req{scope.token(), url, std::move(done)};
  if (!LinkOpener::isWebLink(url)) {
    HttpResponse resp;
    resp.error = "not an http or https address";
    req.url = "(refused address)";  // not echoed into the log as it stands
    deliver(std::move(req), std::move(resp));
    return;
  }
  const int id = nextId_++;
  // Stored before the page is called, so an answer finds its entry however early it comes.
  waiting_.emplace(id, std::move(req));
  atc_page_fetch(id, url.c_str(), static_cast<double>(timeoutMs_), static_cast<double>(maxBytes_));
}

void FetchHttpClient::answered(int id, int status, const char* body, const char* error) {
  if (!gClient) return;
  auto it = gClient->waiting_.find(id);
  if (it == gClient->waiting_.end()) return;
  Request req = std::move(it->second);
  // Erased before delivery: a second answer with the same id finds nothing and is dropped.
  gClient->waiting_.erase(it);
  HttpResponse resp;
  resp.status = status;
  if (error && *error) {
    resp.error = error;
  } else if (status < 200 || status > 299) {
    // A 404 gives "HTTP status 404" with ok left unset, and keeps its body.
    resp.error = "HTTP status " + std::to_string(status);
    resp.body = body ? body : "";
  } else {
    resp.ok = true;
    resp.body = body ? body : "";
  }
  gClient->deliver(std::move(req), std::move(resp));
}

}  // namespace platform::sdl

extern "C" EMSCRIPTEN_KEEPALIVE void atc_web_http_done(int id, int status, const char* body,
                                                       const char* error) {
  platform::sdl::FetchHttpClient::answered(id, status, body, error);
}
