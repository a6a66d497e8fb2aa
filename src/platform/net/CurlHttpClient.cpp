/*
 * Fetches web documents one at a time on a worker thread that starts with the first accepted
 * request. get() queues a request, Impl::run() takes it, perform() sets up and judges the
 * transfer, and deliver() posts the answer to the scheduler, where the callback runs. The mutex
 * guards the queue and `stopping`; `abort` is atomic because a transfer in progress reads it
 * without the lock. Destruction sets both flags, wakes either kind of wait and joins the worker
 * before freeing what it uses.
 */
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/net/Http.h"
#include "platform/net/LinkOpener.h"

namespace platform {

namespace {

struct Transfer {
  std::string body;
  size_t maxBytes = 0;
  bool oversize = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Catches answers that announce no length, or a wrong one. The limit itself is allowed: with
  // 65000 of 65536 bytes held, 536 more pass and 537 do not.
  if (t->body.size() + n > t->maxBytes) {
    t->oversize = true;
    return 0;  // ends the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

void setupOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct CurlHttpClient::Impl {
  struct Request {
    Scope::Token scope;
    std::string url;
    Done done;
  };

  Scheduler& sched;
  Log* log;
  long timeoutMs;
  size_t maxBytes;

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Request> queue;
  bool stopping = false;
  std::atomic<bool> abort{false};
  std::thread worker;
  // Transfers run on a multi handle so that the destructor can wake a wait on the network
  // at once (curl_multi_wakeup) instead of waiting for the next progress call.
  CURLM* multi = nullptr;

  Impl(Scheduler& s, Log* l, long t, size_t m) : sched(s), log(l), timeoutMs(t), maxBytes(m) {}
  ~Impl() {
    // By now the worker is joined, and perform() has removed its easy handle.
    if (multi) curl_multi_cleanup(multi);
  }

  // Hands the answer to the loop; it reaches `done` only while the scope is alive.
  void deliver(Request req, HttpResponse resp) {
    // Captures no `this`, so the task can still run after the client is deleted; the log has to
    // outlive it.
    sched.post([scope = std::move(req.scope), done = std::move(req.done), url = std::move(req.url),
                resp = std::move(resp), log = log] {
      if (!resp.ok && log) log->write("web request failed: " + url + ": " + resp.error);
      // Tested on the loop, as the scope may have ended since the request was made. A failure is
      // logged either way.
      if (tokenAlive(scope) && done) done(resp);
    });
  }

  void run() {
    for (;;) {
      Request req;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;  // requests not yet begun are dropped with the client
        req = std::move(queue.front());
        queue.pop_front();
      }
      if (!tokenAlive(req.scope)) continue;  // nobody waits for it any more
      HttpResponse resp = perform(req.url);
      // The client is being destroyed, so even a finished answer is dropped.
      if (abort) return;
      deliver(std::move(req), std::move(resp));
    }
  }

  // Drives one transfer to its end, or until the client is destroyed.
  CURLcode run(CURL* h) {
    if (curl_multi_add_handle(multi, h) != CURLM_OK) return CURLE_FAILED_INIT;
    while (!abort) {
      int running = 0;
      if (curl_multi_perform(multi, &running) != CURLM_OK) return CURLE_FAILED_INIT;
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE) return msg->data.result;
      // A wakeup sent just before this call is not lost: it makes the poll return at once.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  HttpResponse perform(const std::string& url) {
    HttpResponse resp;
    // Without a multi handle every request is answered with an error.
    CURL* h = multi ? curl_easy_init() : nullptr;
    if (!h) {
      resp.error = "cannot start a transfer";
      return resp;
    }
    Transfer t;
    t.maxBytes = maxBytes;
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for timeouts, which does not go with threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // get() checks only the first address; this holds redirects to the same two schemes.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(h, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);

    const CURLcode rc = run(h);
    long status = 0;
    // Must be read before the handle is cleaned up, and the handle must leave the multi handle
    // before that too. Stays 0 when no response came.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, h);
    curl_easy_cleanup(h);

    resp.status = static_cast<int>(status);
    // Tested first, because a transfer stopped by onData() otherwise shows up as a plain write
    // error.
    if (t.oversize || rc == CURLE_FILESIZE_EXCEEDED) {
      resp.error = "answer larger than " + std::to_string(maxBytes) + " bytes";
    } else if (rc == CURLE_OPERATION_TIMEDOUT) {
      resp.error = "no answer within " + std::to_string(timeoutMs) + " ms";
    } else if (rc != CURLE_OK) {
      resp.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    } else if (status < 200 || status > 299) {
      resp.error = "HTTP status " + std::to_string(status);
      // The body of an error page is passed on, though `ok` stays false.
      resp.body = std::move(t.body);
    } else {
      resp.ok = true;
      resp.body = std::move(t.body);
    }
    return resp;
  }
};

CurlHttpClient::CurlHttpClient(Scheduler& scheduler, Log* log, long timeoutMs, size_t maxBytes)
    : impl_(new Impl(scheduler, log, timeoutMs, maxBytes)) {
  // libcurl's global setup has to come before the first handle is made.
  setupOnce();
  impl_->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  {
    // Set under the lock, so the worker cannot test `stopping` and then fall asleep past the
    // notification.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->stopping = true;
    impl_->abort = true;
  }
  impl_->wake.notify_all();
  if (impl_->multi) curl_multi_wakeup(impl_->multi);
  // Not joinable if no request was ever accepted.
  if (impl_->worker.joinable()) impl_->worker.join();
  delete impl_;
}

void CurlHttpClient::get(const Scope& scope, const std::string& url, Done done) {
  Impl::Request req{scope.token(), url, std::move(done)};
  if (!LinkOpener::isWebLink(url)) {
    HttpResponse resp;
    resp.error = "not an http or https address";
    req.url = "(refused address)";  // not echoed into the log as it stands
    // A refusal takes the same way through the scheduler as any other answer, and starts no
    // worker.
    impl_->deliver(std::move(req), std::move(resp));
    return;
  }
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Under the lock, so two callers cannot both start a worker; the new thread finds the request
  // once the lock is released.
  if (!impl_->worker.joinable()) impl_->worker = std::thread([impl = impl_] { impl->run(); });
  impl_->queue.push_back(std::move(req));
  impl_->wake.notify_one();
}

}  // namespace platform
