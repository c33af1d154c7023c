// The configurator's HTTP server: on 127.0.0.1 only, one thread accepting
// and one per connection, each request checked against the token, Host and
// Origin rules before it reaches the routes.
#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "oruhost/ui/UiRequest.h"

class UiBridge;

class UiServer {
public:
  // Listens on port (0: a free one) and starts accepting. Throws HostError
  // when it cannot listen.
  UiServer(UiBridge& bridge, unsigned short port);
  // Stops; the bridge must be stopped first, so no connection waits on it.
  ~UiServer();
  UiServer(const UiServer&) = delete;
  UiServer& operator=(const UiServer&) = delete;

  const UiAddress& Address() const { return address_; }
  // http://127.0.0.1:PORT/?token=TOKEN
  std::string Url() const;
  // Ends the accepting and every connection, and waits for their threads.
  void Stop();

private:
  struct Connection {
    boost::asio::ip::tcp::socket socket;
    std::thread thread;
    bool done = false;  // its socket closed, its thread ending
  };
  void Accept();
  // Joins the threads of the connections that ended, with the lock held.
  void ForgetEnded();
  void Serve(Connection& connection);

  UiBridge& bridge_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  UiAddress address_;
  std::thread accepting_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::list<Connection> connections_;
};
