#pragma once
// A web client that answers from a script: each URL prefix maps to a response, delivered
// on the loop after a delay of virtual time. Unscripted requests fail (status 0).
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/net/Http.h"

namespace platform {

class ScriptedHttp : public HttpClient {
 public:
  explicit ScriptedHttp(Scheduler& scheduler) : sched_(scheduler) {}
  void get(const Scope& scope, const std::string& url, Done done) override;

  // Requests whose URL starts with `prefix` get `response` after `delayMs`.
  void answer(const std::string& prefix, HttpResponse response, double delayMs = 10);
  void answerXml(const std::string& prefix, const std::string& body, double delayMs = 10);
  void fail(const std::string& prefix, const std::string& error = "no route", double delayMs = 10);
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  struct Rule {
    std::string prefix;
    HttpResponse response;
    double delayMs;
  };
  Scheduler& sched_;
  std::vector<Rule> rules_;
  std::vector<std::string> requests_;
};

}  // namespace platform
