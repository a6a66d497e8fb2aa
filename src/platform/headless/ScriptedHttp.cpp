#include "platform/headless/ScriptedHttp.h"

namespace platform {

void ScriptedHttp::get(const Scope& scope, const std::string& url, Done done) {
  requests_.push_back(url);
  // The longest matching prefix answers; of equal ones, the latest scripted.
  const Rule* best = nullptr;
  for (const auto& r : rules_)
    if (url.compare(0, r.prefix.size(), r.prefix) == 0 && (!best || r.prefix.size() >= best->prefix.size()))
      best = &r;
  HttpResponse response;
  double delay = 10;
  if (best) {
    response = best->response;
    delay = best->delayMs;
  } else {
    response.error = "no scripted answer for " + url;
  }
  // Always on the loop, never inside get(); an ended scope drops the answer.
  if (done) sched_.callLater(scope, delay, [done = std::move(done), response] { done(response); });
}

void ScriptedHttp::answer(const std::string& prefix, HttpResponse response, double delayMs) {
  rules_.push_back(Rule{prefix, std::move(response), delayMs});
}

void ScriptedHttp::answerXml(const std::string& prefix, const std::string& body, double delayMs) {
  HttpResponse r;
  r.ok = true;
  r.status = 200;
  r.body = body;
  answer(prefix, std::move(r), delayMs);
}

void ScriptedHttp::fail(const std::string& prefix, const std::string& error, double delayMs) {
  HttpResponse r;
  r.error = error;
  answer(prefix, std::move(r), delayMs);
}

}  // namespace platform
