// The server's sockets and threads.
#include "oruhost/ui/UiServer.h"

#include <sys/socket.h>

#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "oruhost/host/HostError.h"
#include "oruhost/ui/UiBridge.h"
#include "oruhost/ui/UiRoutes.h"
#include "oruhost/ui/UiToken.h"

namespace http = boost::beast::http;
using boost::asio::ip::tcp;

namespace {

// A request's body is at most a few words: the events carry their
// arguments in the query.
constexpr size_t kBodyLimit = 64 * 1024;

// Pushes a line at each change of what the page shows, until the bridge
// stops or the page goes.
void StreamEvents(tcp::socket& socket, UiBridge& bridge) {
  http::response<http::empty_body> response(http::status::ok, 11);
  response.set(http::field::content_type, "text/event-stream");
  response.set(http::field::cache_control, "no-store");
  // The stream has no stated length, so the client knows its end by the connection closing.
  response.keep_alive(false);
  http::response_serializer<http::empty_body> header(response);
  boost::beast::error_code error;
  http::write_header(socket, header, error);
  unsigned long seen = 0;
  while (!error) {
    if (!bridge.WaitForChange(seen)) return;
    // Reading the version after the wait folds several changes into one line: if it went from 5 to
    // 8 meanwhile, only 8 is sent. The blank line ends the event.
    seen = bridge.View().version;
    boost::asio::write(socket, boost::asio::buffer("data: " + std::to_string(seen) + "\n\n"), error);
  }
}

}  // namespace

UiServer::UiServer(UiBridge& bridge, unsigned short port) : bridge_(bridge), acceptor_(io_) {
  boost::system::error_code error;
  const tcp::endpoint endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), port);
  acceptor_.open(endpoint.protocol(), error);
  if (!error) acceptor_.bind(endpoint, error);
  if (!error) acceptor_.listen(boost::asio::socket_base::max_listen_connections, error);
  if (error) throw HostError("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + error.message());
  // With port 0 the system picks the port, so it is read back from the socket. Port and token must
  // be set before the thread starts, as the connections read them without the lock.
  address_.port = acceptor_.local_endpoint().port();
  address_.token = NewUiToken();
  accepting_ = std::thread([this] { Accept(); });
}

UiServer::~UiServer() { Stop(); }

std::string UiServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(address_.port) + "/?token=" + address_.token;
}

// Joins the accepting thread and the connections' threads, so it must not be called from one of
// them. A later call finds stopping_ set and returns at once, which lets the destructor follow an
// explicit Stop.
void UiServer::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    // Shutting a socket down ends a read or accept blocked on it.
    ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
    for (Connection& connection : connections_) {
      if (!connection.done) ::shutdown(connection.socket.native_handle(), SHUT_RDWR);
    }
  }
  // The lock is released by now, because the threads take it to finish. The accepting thread goes
  // first: once it has ended, no connection can be added to the list being walked.
  accepting_.join();
  for (Connection& connection : connections_) connection.thread.join();
}

void UiServer::Accept() {
  for (;;) {
    tcp::socket socket(io_);
    boost::system::error_code error;
    acceptor_.accept(socket, error);
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    ForgetEnded();
    if (error) continue;
    connections_.push_back({std::move(socket), std::thread()});
    Connection& connection = connections_.back();
    // The reference stays good as the list grows, since a std::list does not move its elements.
    // Closing the socket and setting done happen together under the lock, so Stop does not shut
    // down a handle that is already closed.
    connection.thread = std::thread([this, &connection] {
      Serve(connection);
      std::lock_guard<std::mutex> ended(mutex_);
      boost::system::error_code ignored;
      connection.socket.close(ignored);
      connection.done = true;
    });
  }
}

void UiServer::ForgetEnded() {
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (!it->done) {
      ++it;
      continue;
    }
    // The thread sets done as its last step under the lock, so this join waits only for it to
    // return and cannot deadlock on the lock held here.
    it->thread.join();
    it = connections_.erase(it);
  }
}

void UiServer::Serve(Connection& connection) {
  tcp::socket& socket = connection.socket;
  // Kept across requests, as one read may also take in the first bytes of the next request.
  boost::beast::flat_buffer buffer;
  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.body_limit(kBodyLimit);
    boost::beast::error_code error;
    http::read(socket, buffer, parser, error);
    if (error) return;
    const auto& request = parser.get();
    UiTarget target;
    UiResponse response;
    if (!ParseUiTarget(std::string(request.target()), target)) {
      response = TextResponse(http::status::bad_request, "bad request target");
    } else {
      const auto origin = request.find(http::field::origin);
      const std::string originText = origin == request.end() ? "" : std::string(origin->value());
      // A null origin means the header is absent and passes; an empty one is compared and refused.
      const std::string refusal = UiRefusal(address_, target, std::string(request[http::field::host]),
                                            origin == request.end() ? nullptr : &originText);
      if (!refusal.empty()) {
        response = TextResponse(http::status::forbidden, refusal);
      } else if (target.path == "/events" && request.method() == http::verb::get) {
        StreamEvents(socket, bridge_);
        return;
      } else {
        response = Route(bridge_, request.method(), target);
      }
    }
    // The version comes first because keep_alive chooses its header by it; prepare_payload then
    // sets the length of the finished body.
    response.version(request.version());
    response.keep_alive(request.keep_alive());
    response.prepare_payload();
    http::write(socket, response, error);
    if (error || !response.keep_alive()) return;
  }
}
