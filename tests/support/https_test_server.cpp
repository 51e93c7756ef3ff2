/*
 * Runs two TLS listeners on the loopback address that share one freshly made certificate. The
 * first is an httplib server whose routes answer, fail, stall or stream; the second works on a
 * bare socket and OpenSSL, where response bytes can be sent one at a time. Each has its own
 * thread, and the constructor returns only when both can be reached. Handlers and threads watch
 * stopping_, which the destructor sets before it joins them. Served bodies pass between the test
 * and the handlers through routes_, under lock_.
 */
#include "support/https_test_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace loftwing::testing {
namespace {

// The certificate is named as both issuer and subject, since it signs itself. X509_add_ext stores
// a copy, so the extension made here is still ours to free; -1 appends it after the ones already
// there.
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// The writers passed in are OpenSSL's PEM functions, which return 1 on success; any other result
// is reported like a file that cannot be opened.
void WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
  FILE* file = std::fopen(path.string().c_str(), "wb");
  if (file == nullptr || write(file) != 1)
    throw std::runtime_error("cannot write " + path.string());
  std::fclose(file);
}

}  // namespace

TestCertificate TestCertificate::Make(const std::filesystem::path& folder,
                                      const std::string& name) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  // Versions count from zero, so 2 means X.509 v3, the first version that has extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // The start lies a minute in the past, so a certificate made this very second already counts as
  // valid. It lasts an hour.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* subject = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Copies the subject, so the name must be filled in before this. Issuer and subject being equal
  // is what makes the certificate self-issued.
  X509_set_issuer_name(cert, subject);
  // Marked as an authority so that a client can be given this one file as its trust root.
  AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  // Clients match an IP address against this list, so the common name above would not be enough.
  AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
  // The signature covers names, dates, key and extensions, so it comes after all of them.
  X509_sign(cert, key, EVP_sha256());

  TestCertificate made{folder / (name + ".crt"), folder / (name + ".key")};
  WritePem(made.certificate, [cert](FILE* file) { return PEM_write_X509(file, cert); });
  WritePem(made.key, [key](FILE* file) {
    // With no cipher given the key is written unencrypted, and both listeners can load it without
    // a password.
    return PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
  });
  X509_free(cert);
  EVP_PKEY_free(key);
  return made;
}

HttpsTestServer::HttpsTestServer(const std::filesystem::path& folder)
    : certificate_(TestCertificate::Make(folder, "server")) {
  server_ = std::make_unique<httplib::SSLServer>(certificate_.certificate.string().c_str(),
                                                 certificate_.key.string().c_str());
  // Runs before any route is chosen, so requests that end in a 404 are counted too. Unhandled
  // passes the request on to the routes.
  server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
    ++requests_;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server_->Get("/ok", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(body, "application/json");
  });
  server_->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("not here", "text/plain");
  });
  server_->Get("/broken", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("broken", "text/plain");
  });
  server_->Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
    // The wait gives up the lock while it sleeps, so Serve and the other routes are not held up.
    // The condition ends it early when the server stops.
    std::unique_lock guard(lock_);
    wake_.wait_for(guard, std::chrono::duration<float>(stallSeconds),
                   [this] { return stopping_.load(); });
    res.set_content("late", "text/plain");
  });
  server_->Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
      // The offset is the number of bytes sent so far: 40 bytes at 50 ms each take about 2
      // seconds.
      if (stopping_ || offset >= 40) {
        sink.done();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return sink.write("x", 1);
    });
  });
  const auto endless = [this](int status) {
    return [this, status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        static const std::string block(64 * 1024, 'x');
        // The body has no end of its own: it stops when the server does, or when a write fails
        // because the client has gone.
        if (stopping_) {
          sink.done();
          return true;
        }
        return sink.write(block.data(), block.size());
      });
    };
  };
  server_->Get("/endless", endless(200));
  server_->Get("/endless_error", endless(500));
  // Routes are tried in the order they were added, so this catch-all has to be last. A body served
  // for a path such as /ok would never be reached.
  server_->Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard guard(lock_);
    auto found = routes_.find(req.path);
    if (found == routes_.end()) {
      res.status = 404;
      return;
    }
    res.set_content(found->second, "application/json");
  });
  // The port is bound before the thread starts, so Url has the real number as soon as the
  // constructor returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0)
    throw std::runtime_error("the test server could not bind a port");
  // A client that gives up makes the trickler's next write fail, not end the tests.
  std::signal(SIGPIPE, SIG_IGN);
  rawContext_ = SSL_CTX_new(TLS_server_method());
  if (SSL_CTX_use_certificate_file(rawContext_, certificate_.certificate.c_str(),
                                   SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_use_PrivateKey_file(rawContext_, certificate_.key.c_str(), SSL_FILETYPE_PEM) != 1)
    throw std::runtime_error("the trickling listener cannot load its certificate");
  rawListener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port is left at zero, which lets the system pick a free one; getsockname then reads back
  // which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(rawListener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(rawListener_, 4) != 0 ||
      ::getsockname(rawListener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the trickling listener could not bind a port");
  rawPort_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Stopping a server that has not started listening yet does nothing, and its thread would then
  // wait for ever: the fixture returns only once it listens.
  while (!server_->is_running())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));

  rawThread_ = std::thread([this] { TrickleHeaders(); });
}

void HttpsTestServer::TrickleHeaders() {
  while (!stopping_) {
    pollfd waiting{rawListener_, POLLIN, 0};
    // The 20 ms limit brings the loop back to look at stopping_ even when no client ever connects.
    if (::poll(&waiting, 1, 20) <= 0)
      continue;
    const int connection = ::accept4(rawListener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0)
      continue;
    // Counted on accept, before the handshake, so a client that fails it still adds one here,
    // unlike on the first server. Connections are handled one at a time; others wait in the
    // backlog.
    ++requests_;
    TrickleHeadersTo(connection);
    ::close(connection);
  }
}

void HttpsTestServer::TrickleHeadersTo(int connection) {
  // A client that never finishes its handshake or request is not waited for long.
  const timeval limit{1, 0};
  ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  SSL* ssl = SSL_new(rawContext_);
  SSL_set_fd(ssl, connection);
  char request[4096];
  // Each step runs only if the one before it worked. The request is read but its content is
  // ignored.
  bool open = SSL_accept(ssl) == 1 && SSL_read(ssl, request, sizeof request) > 0;
  const std::string status = "HTTP/1.1 200 OK\r\n";
  open = open && SSL_write(ssl, status.data(), static_cast<int>(status.size())) > 0;
  const std::string header = "X-Slow: 1\r\n";
  // Sends the 11-byte header over and over, about 0.55 seconds a round. The empty line that would
  // end the headers never comes, so only a stop or a failed write ends the loop.
  for (std::size_t i = 0; open && !stopping_; i = (i + 1) % header.size()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    open = SSL_write(ssl, &header[i], 1) > 0;
  }
  // Frees the session but not the socket, which the caller closes.
  SSL_free(ssl);
}

HttpsTestServer::~HttpsTestServer() {
  {
    // Taken so that a stalled handler cannot check the flag, miss the notification and then sleep
    // its full time.
    std::lock_guard guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  server_->stop();
  thread_.join();
  // The raw thread uses the listener and the context, so both are released only after it has
  // ended.
  if (rawThread_.joinable())
    rawThread_.join();
  if (rawListener_ >= 0)
    ::close(rawListener_);
  SSL_CTX_free(rawContext_);
}

std::string HttpsTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// The path is arbitrary, since this listener answers every request alike.
std::string HttpsTestServer::TrickleHeadersUrl() const {
  return "https://127.0.0.1:" + std::to_string(rawPort_) + "/cfg";
}

// The path needs its leading slash, as it is compared with the request's whole path. Serving the
// same path again replaces the body.
void HttpsTestServer::Serve(const std::string& path, std::string served) {
  std::lock_guard guard(lock_);
  routes_[path] = std::move(served);
}

}  // namespace loftwing::testing
