#include "server/http_server.h"

#include <unistd.h>

#define BOOST_BEAST_USE_STD_STRING_VIEW
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/log.h"
#include "server/request_shares.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

// What a refused request may still send before its connection closes, so that its peer reads the reply.
constexpr std::size_t kDrainBytes = 16 << 20;
constexpr auto kDrainTime = std::chrono::seconds(2);
// What a connection keeps of the room its last request took.
constexpr std::size_t kKeptBufferBytes = 64 << 10;
// How long the listener waits when it cannot take a connection (out of descriptors).
constexpr auto kAcceptPause = std::chrono::milliseconds(50);

std::string Reply(const char* status, const char* type, const std::string& body, const std::string& fields = "") {
  return std::string("HTTP/1.1 ") + status + "\r\nConnection: close\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + fields + "\r\n" + body;
}

const std::string kTimedOut = Reply("408 Request Timeout", "text/plain", "");
const std::string kHeaderTooLarge = Reply("431 Request Header Fields Too Large", "text/plain", "");
const std::string kLengthRequired = Reply("411 Length Required", "text/plain", "");
const std::string kBadRequest = Reply("400 Bad Request", "text/plain", "");
const std::string kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";

using Parsed = http::request<http::string_body>;

// The request as the library that the handlers were written for holds it.
httplib::Request ForHandlers(Parsed&& parsed, const tcp::endpoint& peer) {
  httplib::Request request;
  request.method = std::string(parsed.method_string());
  request.target = std::string(parsed.target());
  request.version = parsed.version() == 10 ? "HTTP/1.0" : "HTTP/1.1";
  const std::size_t query = request.target.find('?');
  request.path = httplib::detail::decode_url(request.target.substr(0, query), false);
  if (query != std::string::npos) httplib::detail::parse_query_text(request.target.substr(query + 1), request.params);
  for (const auto& field : parsed)
    request.headers.emplace(std::string(field.name_string()), std::string(field.value()));
  request.body = std::move(parsed.body());
  if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
    httplib::detail::parse_query_text(request.body, request.params);
  request.remote_addr = peer.address().to_string();
  request.remote_port = peer.port();
  return request;
}

}  // namespace

OwnedFile::~OwnedFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

OwnedFile& OwnedFile::operator=(OwnedFile&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = other.Release();
  }
  return *this;
}

class HttpServer::Impl {
 public:
  Impl(const ConnectionLimits& limits, std::size_t bodyBytes, const std::string& tooLarge, const std::string& busy)
      : limits_(limits),
        bodyBytes_(bodyBytes),
        tooLarge_(Reply("200 OK", "application/json", tooLarge)),
        busy_(Reply("429 Too Many Requests", "application/json", busy, "Retry-After: 1\r\n")),
        shares_(limits_),
        io_(static_cast<int>(limits.workers)),
        acceptor_(io_),
        acceptPause_(io_) {}
  // Stopped first, so that no turn that a closing session gives back starts another.
  ~Impl() { io_.stop(); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  void Handle(const std::string& method, const std::string& path, Handler handler) {
    routes_.push_back({method, path, std::move(handler)});
  }

  void ShareBy(ShareKey key) { shareKey_ = std::move(key); }

  int Bind(int port) {
    error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol(), error);
    // Without SO_REUSEPORT, so that two services never share one port.
    if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    return error ? -1 : acceptor_.local_endpoint().port();
  }

  void Run() {
    Accept();
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < limits_.workers; ++i) threads.emplace_back([this] { io_.run(); });
    io_.run();
  }

  void Stop() { io_.stop(); }

 private:
  class Session;
  struct Route {
    std::string method, path;
    Handler handler;
  };

  void Accept() {
    acceptor_.async_accept(asio::make_strand(io_), [this](error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (error) {  // out of descriptors, most likely: connections waiting in the backlog wait a moment more
        acceptPause_.expires_after(kAcceptPause);
        acceptPause_.async_wait([this](error_code) { Accept(); });
        return;
      }
      Admit(std::move(socket));
      Accept();
    });
  }

  void Admit(tcp::socket socket);
  void Leave(const std::string& address) {
    const std::lock_guard lock(countsMutex_);
    --open_;
    if (const auto found = byAddress_.find(address); found != byAddress_.end() && --found->second == 0)
      byAddress_.erase(found);
  }

  HttpReply Answer(const httplib::Request& request) const {
    for (const Route& route : routes_) {
      const bool below = route.path.ends_with('/') && request.path.starts_with(route.path);
      if (route.method == request.method && (below || route.path == request.path)) {
        try {
          return route.handler(request);
        } catch (const std::exception& error) {
          engine::Log::Error("gameservice: " + request.method + " " + request.path + " failed: " + error.what());
          return {.status = 500, .contentType = "text/plain", .body = {}, .file = {}};
        }
      }
    }
    return {.status = 404, .contentType = "text/plain", .body = {}, .file = {}};
  }

  const ConnectionLimits limits_;
  const std::size_t bodyBytes_;
  const std::string tooLarge_;
  const std::string busy_;
  std::vector<Route> routes_;
  ShareKey shareKey_ = [](const httplib::Request& request) { return request.remote_addr; };
  // Before the context, whose end ends the sessions, which give their turns and replies back here.
  RequestShares shares_;
  // Before the context, whose end ends the sessions, which leave here.
  std::mutex countsMutex_;
  std::size_t open_ = 0;
  std::unordered_map<std::string, std::size_t> byAddress_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  asio::steady_timer acceptPause_;
};

// One connection: its requests, one at a time, and their replies, in order.
class HttpServer::Impl::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Impl& server, tcp::socket socket, tcp::endpoint peer, std::string address)
      : server_(server),
        limits_(server.limits_),
        socket_(std::move(socket)),
        timer_(socket_.get_executor()),
        peer_(std::move(peer)),
        address_(std::move(address)) {}
  ~Session() { server_.Leave(address_); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Start() {
    error_code ignored;
    // A reply goes out in several writes: none of them may wait for the peer's delayed acknowledgement.
    socket_.set_option(tcp::no_delay(true), ignored);
    ReadHeader();
  }

 private:
  // The time-out of what the session waits for now; a later Arm() or Disarm() replaces it. The timer
  // runs on and moves only when it rings before the deadline, so that a request costs it nothing.
  void Arm(std::chrono::steady_clock::duration time) {
    timedOut_ = false;
    deadline_ = Clock::now() + time;
    if (!waiting_ || deadline_ < timer_.expiry()) Wait();
  }
  void Disarm() { deadline_ = Clock::time_point::max(); }

  void Wait() {
    waiting_ = true;
    timer_.expires_at(deadline_);  // ends the wait before, if any
    timer_.async_wait([self = shared_from_this(), wait = ++waits_](error_code error) {
      if (wait != self->waits_) return;
      self->waiting_ = false;
      if (error || self->closed_ || self->deadline_ == Clock::time_point::max()) return;
      if (self->deadline_ > Clock::now()) return self->Wait();
      if (self->waitingTurn_) return self->GiveUpTurn();
      self->timedOut_ = true;
      // A read that is not pending at this moment would start afresh and wait on: a closed receiving side
      // ends it, and the one pending now, at once.
      error_code ignored;
      self->socket_.shutdown(tcp::socket::shutdown_receive, ignored);
      self->socket_.cancel(ignored);
    });
  }

  void ReadHeader() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.headerBytes));
    parser_->body_limit(server_.bodyBytes_);
    Arm(limits_.headerTime);
    http::async_read_header(socket_, buffer_, *parser_,
                            [self = shared_from_this()](error_code error, std::size_t) { self->OnHeader(error); });
  }

  void OnHeader(error_code error) {
    if (error) return Failed(error, buffer_.size() > 0);
    if (parser_->chunked()) return Refuse(kLengthRequired);  // every body has a length known beforehand
    if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
      asio::async_write(socket_, asio::buffer(kGoOn), [self = shared_from_this()](error_code written, std::size_t) {
        if (written) return self->Close();
        self->ReadBody();
      });
      return;
    }
    if (parser_->is_done()) return Dispatch();  // no body
    ReadBody();
  }

  void ReadBody() {
    Arm(limits_.bodyTime);
    http::async_read(socket_, buffer_, *parser_, [self = shared_from_this()](error_code error, std::size_t) {
      if (error) return self->Failed(error, true);
      self->Dispatch();
    });
  }

  // A request that could not be read: answered when its peer may still read, and closed.
  void Failed(error_code error, bool begun) {
    if (timedOut_) {
      if (begun) SendNow(kTimedOut);
      return Close();
    }
    if (error == http::error::header_limit) return Refuse(kHeaderTooLarge);
    if (error == http::error::body_limit) return Refuse(server_.tooLarge_);
    const bool gone = error == http::error::end_of_stream || error == http::error::partial_message ||
                      error.category() == asio::error::get_system_category() ||
                      error.category() == asio::error::get_misc_category();
    if (gone) return Close();
    Refuse(kBadRequest);
  }

  void Dispatch() {
    Disarm();
    last_ = ++requests_ >= limits_.requestsPerConnection || !parser_->get().keep_alive();
    version_ = parser_->get().version();
    request_ = ForHandlers(parser_->release(), peer_);
    parser_.reset();
    if (buffer_.capacity() > kKeptBufferBytes) buffer_.shrink_to_fit();  // an upload's room is not kept
    share_ = server_.shareKey_(*request_);
    turnBy_ = Clock::now() + limits_.turnTime;
    if (server_.shares_.Enter(share_, Turn())) return Handle();
    WaitTurn();
  }

  // What starts this request when its turn comes, unless it has stopped waiting by then.
  RequestShares::Start Turn() {
    return [weak = weak_from_this(), turn = turns_] {
      const auto self = weak.lock();
      if (!self || self->server_.io_.stopped()) return false;
      asio::post(self->socket_.get_executor(), [self, turn] {
        if (turn != self->turns_ || !self->waitingTurn_) return self->server_.shares_.Leave(self->share_);
        self->Handle();
      });
      return true;
    };
  }
  void WaitTurn() {
    waitingTurn_ = true;
    Arm(std::max(Clock::duration::zero(), turnBy_ - Clock::now()));
  }
  void GiveUpTurn() {
    waitingTurn_ = false;
    ++turns_;
    request_.reset();
    Refuse(server_.busy_);
  }

  // The request's turn: its handler runs, and its reply goes when it fits.
  void Handle() {
    waitingTurn_ = false;
    Disarm();
    HttpReply reply = server_.Answer(*request_);
    if (reply.file.Get() >= 0) {  // read from the file as it is sent, so it holds no memory to count
      server_.shares_.Leave(share_);
      request_.reset();
      http::response<http::file_body> response(static_cast<http::status>(reply.status), version_);
      beast::file file;
      file.native_handle(reply.file.Release());
      error_code error;
      response.body().reset(std::move(file), error);
      if (error) return Close();
      return Send(std::move(response), reply.contentType, std::nullopt);
    }
    // A read may be handled again once there is room for its reply; a write is answered at once.
    const bool again = request_->method == "GET";
    auto counted = server_.shares_.Count(share_, reply.body.size(), again ? Turn() : RequestShares::Start());
    server_.shares_.Leave(share_);
    if (!counted) return WaitTurn();
    request_.reset();
    http::response<http::string_body> response(static_cast<http::status>(reply.status), version_);
    response.body() = std::move(reply.body);
    Send(std::move(response), reply.contentType, std::move(counted));
  }

  template <class Body>
  void Send(http::response<Body>&& response, const std::string& contentType,
            std::optional<RequestShares::Charge> counted) {
    if (!contentType.empty()) response.set(http::field::content_type, contentType);
    response.keep_alive(!last_);
    response.prepare_payload();
    auto message = std::make_shared<http::response<Body>>(std::move(response));
    Arm(limits_.replyTime);
    http::async_write(socket_, *message,
                      [self = shared_from_this(), message, counted = std::move(counted)](error_code error, std::size_t) {
                        if (error || self->last_) return self->Close();
                        self->ReadHeader();
                      });
  }

  // Sends the reply, then reads what the peer still sends for a short while, and closes.
  void Refuse(const std::string& reply) {
    parser_.reset();
    buffer_.clear();
    Arm(kDrainTime);
    asio::async_write(socket_, asio::buffer(reply), [self = shared_from_this()](error_code error, std::size_t) {
      if (error) return self->Close();
      error_code ignored;
      self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
      self->Drain(0);
    });
  }
  void Drain(std::size_t drained) {
    if (drained > kDrainBytes) return Close();
    auto space = buffer_.prepare(64 << 10);
    socket_.async_read_some(space, [self = shared_from_this(), drained](error_code error, std::size_t got) {
      if (error) return self->Close();
      self->Drain(drained + got);
    });
  }

  // What the socket takes at once, for a peer that reads nothing else.
  void SendNow(const std::string& bytes) {
    error_code ignored;
    socket_.non_blocking(true, ignored);
    socket_.send(asio::buffer(bytes), 0, ignored);
  }

  void Close() {
    closed_ = true;
    timer_.cancel();
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

  Impl& server_;
  const ConnectionLimits& limits_;
  tcp::socket socket_;
  asio::steady_timer timer_;
  const tcp::endpoint peer_;
  const std::string address_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  // The request being handled or waiting its turn, in its share, and what its reply is to say.
  std::optional<httplib::Request> request_;
  std::string share_;
  Clock::time_point turnBy_;
  std::uint64_t turns_ = 0;
  bool waitingTurn_ = false;
  unsigned version_ = 11;
  bool last_ = false;
  std::size_t requests_ = 0;
  Clock::time_point deadline_ = Clock::time_point::max();
  std::uint64_t waits_ = 0;
  bool waiting_ = false;
  bool timedOut_ = false;
  bool closed_ = false;
};

void HttpServer::Impl::Admit(tcp::socket socket) {
  error_code error;
  const tcp::endpoint peer = socket.remote_endpoint(error);
  if (error) return;
  std::string address = peer.address().to_string();
  {
    const std::lock_guard lock(countsMutex_);
    std::size_t& fromAddress = byAddress_[address];
    if (open_ >= limits_.openConnections || fromAddress >= limits_.addressConnections) {
      if (fromAddress == 0) byAddress_.erase(address);
      return;  // closed as it goes
    }
    ++open_;
    ++fromAddress;
  }
  // Nothing else runs on the new session's strand yet, so it starts here.
  std::make_shared<Session>(*this, std::move(socket), peer, std::move(address))->Start();
}

HttpServer::HttpServer(const ConnectionLimits& limits, std::size_t bodyBytes, const std::string& tooLarge, const std::string& busy)
    : impl_(std::make_unique<Impl>(limits, bodyBytes, tooLarge, busy)) {}

HttpServer::~HttpServer() = default;

void HttpServer::Handle(const std::string& method, const std::string& path, Handler handler) {
  impl_->Handle(method, path, std::move(handler));
}

void HttpServer::ShareBy(ShareKey key) { impl_->ShareBy(std::move(key)); }

int HttpServer::Bind(int port) { return impl_->Bind(port); }

void HttpServer::Run() { impl_->Run(); }

void HttpServer::Stop() { impl_->Stop(); }

}  // namespace server
