/*
 * Runs web requests through libcurl on worker threads that are added as requests pile up. Start
 * queues a job and returns a reply that the caller shares with the worker; Work takes the oldest
 * job and runs Fetch without the lock, so a slow transfer holds up neither Start nor the other
 * workers. The reply's text is written before its done flag, which tells the caller that it may
 * read. The destructor stops the workers, then fails whatever still waits.
 */
#include "platform/net/https.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <utility>

namespace wickora {
namespace {

constexpr std::size_t kLargestReply = 1 << 20;
constexpr int kStopCheckMilliseconds = 20;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

// libcurl hands over the body in pieces, with an element size of 1. Returning fewer bytes than
// were offered makes it fail the transfer, so a reply over the limit ends as an error, not as a
// shortened body.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestReply) return 0;
  body.append(bytes, count);
  return count;
}

void Configure(CURL* transfer, const HttpsRequest& request, std::string& body) {
  curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
  // Without this, libcurl may use signals for timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
  // Counts from the start of the transfer, so time spent in the waiting queue is not included.
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.time_limit.count()));
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
  // libcurl keeps only the pointer, so the request must outlive the transfer.
  if (request.json_body) curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.json_body->c_str());
  if (request.ca_file.empty()) return;
  curl_easy_setopt(transfer, CURLOPT_CAINFO, request.ca_file.c_str());
  // Otherwise a default certificate directory could still be consulted beside the given file.
  curl_easy_setopt(transfer, CURLOPT_CAPATH, nullptr);
}

// Whether the request line, the headers and the whole body have gone out.
bool WhollySent(CURL* transfer, std::size_t body_bytes) {
  long request_bytes = 0;
  curl_off_t uploaded = 0;
  curl_easy_getinfo(transfer, CURLINFO_REQUEST_SIZE, &request_bytes);
  curl_easy_getinfo(transfer, CURLINFO_SIZE_UPLOAD_T, &uploaded);
  // Without a body the second test holds at once, and the request bytes alone decide.
  return request_bytes > 0 && std::cmp_greater_equal(uploaded, body_bytes);
}

CURLcode Perform(CURL* transfer, const std::stop_token& stop, std::size_t body_bytes, HttpsReply& reply) {
  const Owned<CURLM, curl_multi_cleanup> loop(curl_multi_init());
  curl_multi_add_handle(loop.get(), transfer);
  int running = 0;
  // The multi interface returns between steps, so a stop is noticed after a poll of at most 20 ms;
  // a plain blocking transfer would run on to its time limit.
  while (!stop.stop_requested() && curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0) {
    if (!reply.sent && WhollySent(transfer, body_bytes)) reply.sent = true;
    curl_multi_poll(loop.get(), nullptr, 0, kStopCheckMilliseconds, nullptr);
  }
  int messages_left = 0;
  const CURLMsg* message = curl_multi_info_read(loop.get(), &messages_left);
  // A loop that ended early has left no message, and this code stands for that.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(loop.get(), transfer);
  return result;
}

void Fetch(const std::stop_token& stop, const HttpsRequest& request, const std::shared_ptr<HttpsReply>& reply) {
  // Declared before the transfer so that it is freed after it, since libcurl does not copy the
  // list.
  const Owned<curl_slist, curl_slist_free_all> headers(curl_slist_append(nullptr, "Content-Type: application/json"));
  const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
  Configure(transfer.get(), request, reply->body);
  if (request.json_body) curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
  const std::size_t body_bytes = request.json_body ? request.json_body->size() : 0;
  if (const CURLcode result = Perform(transfer.get(), stop, body_bytes, *reply); result != CURLE_OK) {
    reply->body.clear();
    reply->error = curl_easy_strerror(result);
  }
  reply->sent = true;
  reply->done = true;
}

}  // namespace

std::shared_ptr<const HttpsReply> Https::Start(HttpsRequest request) {
  // Runs once, even if several threads call Start together, and a failure is remembered for every
  // later request.
  static const CURLcode library = curl_global_init(CURL_GLOBAL_DEFAULT);
  const auto reply = std::make_shared<HttpsReply>();
  const std::scoped_lock lock(mutex_);
  if (library != CURLE_OK || waiting_.size() == kMostWaiting) {
    reply->error = library == CURLE_OK ? "too many requests are waiting" : curl_easy_strerror(library);
    reply->sent = true;
    reply->done = true;
    return reply;
  }
  waiting_.push_back({std::move(request), reply});
  // Each idle worker takes one of the waiting, so only the rest need a worker of their own.
  if (std::ssize(waiting_) > idle_workers_ && workers_.size() < kMostUnderWay) {
    // With two idle workers and three waiting requests, one worker is added. A worker that was
    // notified but has not woken still counts as idle, and its request still counts as waiting, so
    // the comparison holds.
    workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  job_waits_.notify_one();
  return reply;
}

void Https::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_workers_;
    job_waits_.wait(lock, stop, [this] { return !waiting_.empty(); });
    --idle_workers_;
    // The wait answers whether a request waits even when the game is ending, and one started now would only be cut
    // short.
    if (stop.stop_requested()) return;
    const Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    Fetch(stop, job.request, job.reply);
    lock.lock();
  }
}

Https::~Https() {
  // All are told to stop before clear joins the first, so they wind down together and not one
  // after another.
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();
  for (const Job& job : waiting_) {
    job.reply->error = "the game ended first";
    job.reply->sent = true;
    job.reply->done = true;
  }
}

std::string JoinUrl(std::string_view service, std::string_view path) {
  if (service.ends_with('/')) service.remove_suffix(1);
  return fmt::format("{}{}{}", service.find("://") == std::string_view::npos ? "https://" : "", service, path);
}

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    const bool plain = kPlain.find(byte) != std::string_view::npos;
    // Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes.
    // The cast keeps bytes above 127 positive where char is signed.
    encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return encoded;
}

}  // namespace wickora
