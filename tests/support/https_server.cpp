#include "support/https_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <condition_variable>

#include "support/temporary_folder.h"

namespace wickora {
namespace {

using PrivateKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate SelfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), X509_free);
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(x509), -60);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_set_pubkey(x509, key);
  const unsigned char name[] = "Wickora test";
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC, name, -1, -1, 0);
  X509_set_issuer_name(x509, X509_get_subject_name(x509));
  X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(x509, address, -1);
  X509_EXTENSION_free(address);
  X509_sign(x509, key, EVP_sha256());
  return certificate;
}

// Hands each connection to a pool, and counts them.
class CountingPool : public httplib::TaskQueue {
 public:
  CountingPool(std::size_t threads, std::atomic<int>& connections) : pool_(threads), connections_(connections) {}

  void enqueue(std::function<void()> serve) override {
    ++connections_;
    pool_.enqueue(std::move(serve));
  }
  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
  std::atomic<int>& connections_;
};

}  // namespace

struct HttpsServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
    answer_changed.wait_for(lock, delay, [this] { return stopping; });
    answer_changed.wait(lock, [this] { return answer.has_value(); });
    response.set_content(*answer, "application/json");
  }

  TemporaryFolder folder;
  PrivateKey key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Certificate certificate = SelfSigned(key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = server.bind_to_any_port("127.0.0.1");
  std::mutex mutex;
  std::condition_variable answer_changed;
  std::optional<std::string> answer = "";
  std::chrono::milliseconds delay{0};
  bool stopping = false;
  std::vector<std::string> requests;
  std::atomic<int> connections = 0;
  std::jthread thread;
};

HttpsServer::HttpsServer() : state_(std::make_unique<State>()) {
  BIO* file = BIO_new_file(certificate_file().c_str(), "w");
  PEM_write_bio_X509(file, state_->certificate.get());
  BIO_free(file);
  const auto serve = std::bind_front(&State::Serve, state_.get());
  state_->server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
  // Enough to keep every request that the game may have under way waiting at once.
  state_->server.new_task_queue = [this] { return new CountingPool(64, state_->connections); };
  state_->thread = std::jthread([this] { state_->server.listen_after_bind(); });
  while (!state_->server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
  {
    const std::scoped_lock lock(state_->mutex);
    state_->stopping = true;
  }
  Answer("");
  state_->server.stop();
  state_->thread.join();
}

std::string HttpsServer::url() const { return fmt::format("https://127.0.0.1:{}", state_->port); }

std::string HttpsServer::certificate_file() const { return state_->folder.path() / "certificate.pem"; }

void HttpsServer::Answer(std::string body) {
  const std::scoped_lock lock(state_->mutex);
  state_->answer = std::move(body);
  state_->answer_changed.notify_all();
}

void HttpsServer::Delay(std::chrono::milliseconds delay) {
  const std::scoped_lock lock(state_->mutex);
  state_->delay = delay;
}

void HttpsServer::FallSilent() {
  const std::scoped_lock lock(state_->mutex);
  state_->answer.reset();
}

int HttpsServer::connections() const { return state_->connections; }

std::vector<std::string> HttpsServer::requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

}  // namespace wickora
