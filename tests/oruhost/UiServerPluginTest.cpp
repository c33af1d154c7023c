// The configurator's server over real connections, on the real plug-in:
// whom it refuses, what it serves, and that the person's events change the
// form and the project as the same session's commands do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "CliRunner.h"
#include "ReadAll.h"
#include "TempDir.h"
#include "oruhost/cli/CommandLine.h"
#include "oruhost/ui/UiBridge.h"
#include "oruhost/ui/UiServer.h"

namespace {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;
using testing::HasSubstr;
using testing::Not;

std::string BinDir() {
  const char* dir = std::getenv("WISP_BIN_DIR");
  return dir ? dir : ".";
}

struct Reply {
  unsigned status = 0;
  std::string body;
};

class UiServerPluginTest : public testing::Test {
protected:
  UiServerPluginTest() : options(DefaultOptions(BinDir())) { options.language = kLanguageEnglish; }

  void SetUp() override {
    bridge = std::make_unique<UiBridge>(options, "");
    server = std::make_unique<UiServer>(*bridge, 0);
    host = std::thread([this] { bridge->RunHost(); });
    own = "127.0.0.1:" + std::to_string(server->Address().port);
  }

  void TearDown() override {
    bridge->Stop();
    host.join();
    server->Stop();
  }

  // A request as a browser sends it; the token is added unless withToken is false.
  Reply Send(http::verb method, std::string target, const std::string& hostHeader, const std::string* origin,
             bool withToken = true) {
    if (withToken)
      target += std::string(target.find('?') == std::string::npos ? "?" : "&") + "token=" + server->Address().token;
    boost::asio::io_context io;
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), server->Address().port));
    http::request<http::empty_body> request(method, target, 11);
    if (!hostHeader.empty()) request.set(http::field::host, hostHeader);
    if (origin) request.set(http::field::origin, *origin);
    request.keep_alive(false);
    http::write(socket, request);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    return {response.result_int(), response.body()};
  }
  Reply Get(const std::string& target) { return Send(http::verb::get, target, own, nullptr); }
  Reply Post(const std::string& target) {
    const std::string origin = "http://" + own;
    return Send(http::verb::post, target, own, &origin);
  }

  // The form as the page gets it, once the project is open.
  std::string ServedForm() {
    UiView view = bridge->View();
    while (view.form.empty() && bridge->WaitForChange(view.version))
      view = bridge->View();
    return view.form;
  }
  // A session of these commands, in its own oruhost: a process has one
  // host of the plug-in.
  CliRun RunCommands(const std::string& commands) {
    const CliRun run = RunOruhost(dir, {"--lang", "1033", "-c", commands});
    EXPECT_EQ(run.err, "") << commands;
    return run;
  }
  // The form drawn by a session's picture after these commands.
  std::string SessionPicture(const std::string& commands) {
    const std::string file = dir.Native("form.svg");
    RunCommands(commands + "; picture " + file);
    return ReadAll(file);
  }
  // Waits until the plug-in shows a box.
  UiBox ShownBox() {
    UiView view = bridge->View();
    while (!view.box.shown && bridge->WaitForChange(view.version))
      view = bridge->View();
    return view.box;
  }

  HostOptions options;
  TempDir dir;
  std::unique_ptr<UiBridge> bridge;
  std::unique_ptr<UiServer> server;
  std::thread host;
  std::string own;
};

TEST_F(UiServerPluginTest, RefusesWhoeverIsNotItsPage) {
  const std::string evil = "http://evil.example";
  EXPECT_EQ(Send(http::verb::get, "/", own, nullptr, false).status, 403u);
  EXPECT_EQ(Send(http::verb::get, "/?token=0", own, nullptr, false).status, 403u);
  EXPECT_EQ(Send(http::verb::get, "/", "localhost:" + std::to_string(server->Address().port), nullptr).status, 403u);
  EXPECT_EQ(Send(http::verb::get, "/", "", nullptr).status, 403u);
  EXPECT_EQ(Send(http::verb::post, "/click?id=1004", own, &evil).status, 403u);
  // A refused click reached nothing.
  EXPECT_EQ(ServedForm(), SessionPicture("new; show 0"));
}

TEST_F(UiServerPluginTest, ServesThePageWithItsToken) {
  const Reply page = Get("/");
  EXPECT_EQ(page.status, 200u);
  for (const char* command : {"new", "open", "save", "save-as", "export", "check", "generate"})
    EXPECT_THAT(page.body, HasSubstr("data-command=\"" + std::string(command) + "\""));
  EXPECT_THAT(page.body, HasSubstr("/page.js?token=" + server->Address().token));
  EXPECT_EQ(Get("/page.js").status, 200u);
  EXPECT_EQ(Get("/page.css").status, 200u);
}

TEST_F(UiServerPluginTest, ServesNoFile) {
  for (const char* target : {"/etc/passwd", "/../../../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd",
                             "/page.js/../../etc/passwd", "/..\\..\\etc\\passwd", "/C:/Windows/win.ini",
                             "/WispPlugin.xml", "/Wisp.dll"}) {
    const Reply reply = Get(target);
    EXPECT_EQ(reply.status, 404u) << target;
    EXPECT_THAT(reply.body, Not(HasSubstr("root:"))) << target;
  }
}

TEST_F(UiServerPluginTest, EventsArePostedNotGot) {
  EXPECT_EQ(Get("/click?id=1004").status, 405u);
  EXPECT_EQ(Post("/state").status, 405u);
  EXPECT_EQ(ServedForm(), SessionPicture("new; show 0"));
}

TEST_F(UiServerPluginTest, AClickChangesTheFormAsTheSessionsClick) {
  ASSERT_EQ(ServedForm(), SessionPicture("new; show 0"));
  EXPECT_THAT(ServedForm(), HasSubstr("data-control-id=\"1004\""));
  EXPECT_EQ(Post("/click?id=1004").status, 200u);
  EXPECT_EQ(ServedForm(), SessionPicture("new; show 0; click 1004"));
  EXPECT_NE(ServedForm(), SessionPicture("new; show 0"));
}

TEST_F(UiServerPluginTest, TheBoxWaitsForThePersonsAnswer) {
  ASSERT_EQ(Post("/click?id=1004").status, 200u);
  Reply second;
  std::thread clicking([&] { second = Post("/click?id=1004"); });
  const UiBox box = ShownBox();
  ASSERT_TRUE(box.shown);
  ASSERT_EQ(box.buttons.size(), 2u);
  EXPECT_EQ(box.buttons[0].name, "yes");
  EXPECT_EQ(box.buttons[1].name, "no");
  EXPECT_EQ(Post("/answer?button=1").status, 409u);  // OK is not one of its buttons
  EXPECT_EQ(Post("/answer?button=" + std::to_string(box.buttons[1].id)).status, 200u);
  clicking.join();
  EXPECT_EQ(second.status, 200u);
  EXPECT_FALSE(bridge->View().box.shown);
  EXPECT_EQ(ServedForm(), SessionPicture("new; show 0; click 1004; answer no; click 1004"));
  EXPECT_EQ(Post("/answer?button=7").status, 409u);  // no box now
}

TEST_F(UiServerPluginTest, KeysAndSaveGiveWhatTheSessionSaves) {
  const std::string served = dir.Native("served.3cf"), typed = dir.Native("typed.3cf");
  for (const char* event : {"/click?id=1004", "/click?id=1009", "/key?name=end", "/key?name=backspace",
                            "/key?name=backspace", "/key?name=backspace", "/key?name=1", "/key?name=8",
                            "/key?name=5", "/key?name=tab"})
    ASSERT_EQ(Post(event).status, 200u) << event;
  EXPECT_EQ(Post("/command?name=save").status, 200u);  // no file yet: it says so
  EXPECT_THAT(bridge->View().output.back(), HasSubstr("Save as"));
  EXPECT_EQ(Post("/command?name=save-as&path=" + served).status, 200u);
  RunCommands("new; show 0; click 1004; type 1009 185; commit; save " + typed);
  EXPECT_THAT(ReadAll(served), HasSubstr("<CFG_WISP_MTU>185</CFG_WISP_MTU>")) << testing::PrintToString(bridge->View().output);
  EXPECT_EQ(ReadAll(served), ReadAll(typed));
}

}  // namespace
