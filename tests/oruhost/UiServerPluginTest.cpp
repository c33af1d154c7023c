// The configurator's server over real connections, on the real plug-in:
// whom it refuses, what it serves, and that the person's events change the
// form and the project as the same session's commands do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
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

// The fixture runs a host on its own thread beside a server on a loopback port, and the tests
// speak HTTP to it as the page would. An event goes through Send to the server, and its effect is
// read back from the bridge's View() or from the files it saved. Expected forms and project files
// come from a second oruhost process given the matching commands, so the two ways in are compared
// as whole texts. The bridge has to be told to stop or quit before the host thread is joined.
std::string BinDir() {
  const char* dir = std::getenv("WISP_BIN_DIR");
  return dir ? dir : ".";
}

struct Reply {
  // Zero is no HTTP status, so a reply not yet filled in cannot pass for an answer.
  unsigned status = 0;
  std::string body;
};

class UiServerPluginTest : public testing::Test {
protected:
  // The language is set here, before SetUp starts the host, and must match the --lang 1033 of
  // RunCommands, or the forms compared would differ in their texts.
  UiServerPluginTest() : options(DefaultOptions(BinDir())) { options.language = kLanguageEnglish; }

  void SetUp() override { StartHost(); }

  // Stop comes before the join, which would otherwise wait for a host that nothing has told to
  // end. A test that called Ended() has already joined the thread, hence the check.
  void TearDown() override {
    bridge->Stop();
    if (host.joinable()) host.join();
    server->Stop();
  }

  void StartHost() {
    bridge = std::make_unique<UiBridge>(options, project);
    // Port 0 lets the system pick a free one, so the real port is known only from Address()
    // afterwards.
    server = std::make_unique<UiServer>(*bridge, 0);
    // The host thread writes status; reading it is sound only after a join, as Ended() does.
    host = std::thread([this] { status = bridge->RunHost(); });
    own = "127.0.0.1:" + std::to_string(server->Address().port);
  }
  // The host again, with the options as they are now.
  void RestartHost() {
    // Changed options or a changed project take effect only through this; the new server has
    // another port, so own is built again too.
    TearDown();
    StartHost();
  }
  // The exit status once the host has ended.
  int Ended() {
    // The join has no time limit: a host still waiting on a box would hang the test instead of
    // failing it. Call this once per host, after Quit and after any box is answered.
    host.join();
    return status;
  }
  // Looks once at the output as it is now, without waiting, so call it after the reply to the
  // event that should have written the line.
  bool OutputHas(const std::string& text) {
    for (const std::string& line : bridge->View().output)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  const UiKernelField* KernelField(const std::string& id, const std::string& name) {
    // The match is copied into kept_, a deque, because growth at its end leaves pointers to
    // earlier elements valid. The pointer shows the field as it was at this call: after an edit,
    // ask again. Null means no such object or field.
    for (const UiKernelObject& object : bridge->View().kernel)
      for (const UiKernelField& field : object.fields)
        if (object.id == id && field.name == name) return &kept_.emplace_back(field);
    return nullptr;
  }

  // A request as a browser sends it; the token is added unless withToken is false.
  Reply Send(http::verb method, std::string target, const std::string& hostHeader, const std::string* origin,
             bool withToken = true) {
    // A target that already has a query gets the token after "&", another after "?":
    // "/click?id=1004" becomes "/click?id=1004&token=...".
    if (withToken)
      target += std::string(target.find('?') == std::string::npos ? "?" : "&") + "token=" + server->Address().token;
    boost::asio::io_context io;
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), server->Address().port));
    http::request<http::empty_body> request(method, target, 11);
    // An empty hostHeader sends no Host header at all, and a null origin no Origin header.
    if (!hostHeader.empty()) request.set(http::field::host, hostHeader);
    if (origin) request.set(http::field::origin, *origin);
    // Each request has a connection of its own, so a reply held back by an open box does not block
    // the answer sent on another.
    request.keep_alive(false);
    http::write(socket, request);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    return {response.result_int(), response.body()};
  }
  Reply Get(const std::string& target) { return Send(http::verb::get, target, own, nullptr); }
  Reply Post(const std::string& target) {
    // Posts carry the page's own origin, while Get sends none.
    const std::string origin = "http://" + own;
    return Send(http::verb::post, target, own, &origin);
  }

  // The form as the page gets it, once the project is open.
  std::string ServedForm() {
    // Waits on the version of the view just looked at. If WaitForChange returns false the loop
    // ends, and the form returned may still be empty.
    UiView view = bridge->View();
    while (view.form.empty() && bridge->WaitForChange(view.version)) view = bridge->View();
    return view.form;
  }
  // A session of these commands, in its own oruhost: a process has one
  // host of the plug-in.
  CliRun RunCommands(const std::string& commands) {
    const CliRun run = RunOruhost(dir, {"--lang", "1033", "-c", commands});
    // An error in the session is reported here with its commands, since a failed session would
    // otherwise show only as a puzzling difference in the comparison.
    EXPECT_EQ(run.err, "") << commands;
    return run;
  }
  // The form drawn by a session's picture after these commands.
  std::string SessionPicture(const std::string& commands) {
    // Each call writes the same file again, so the text is read before the next session replaces
    // it.
    const std::string file = dir.Native("form.svg");
    RunCommands(commands + "; picture " + file);
    return ReadAll(file);
  }
  // Waits until the plug-in shows a box.
  UiBox ShownBox() {
    // The box returned may have shown false when the wait ended without one; check it before using
    // its buttons.
    UiView view = bridge->View();
    while (!view.box.shown && bridge->WaitForChange(view.version)) view = bridge->View();
    return view.box;
  }

  HostOptions options;
  TempDir dir;
  std::unique_ptr<UiBridge> bridge;
  // Built on *bridge and declared after it, so that it is destroyed first.
  std::unique_ptr<UiServer> server;
  std::thread host;
  int status = -1;
  std::string project;  // the one the host opens at its start
  std::string own;
  std::deque<UiKernelField> kept_;
};

TEST_F(UiServerPluginTest, RefusesWhoeverIsNotItsPage) {
  const std::string evil = "http://evil.example";
  EXPECT_EQ(Send(http::verb::get, "/", own, nullptr, false).status, 403u);
  EXPECT_EQ(Send(http::verb::get, "/?token=0", own, nullptr, false).status, 403u);
  // From here on the token is right, so the refusals rest on the Host or Origin header alone.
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
  // The page's link to its script has to carry the token, because the server asks for it on every
  // request, not just the first.
  EXPECT_THAT(page.body, HasSubstr("/page.js?token=" + server->Address().token));
  EXPECT_EQ(Get("/page.js").status, 200u);
  EXPECT_EQ(Get("/page.css").status, 200u);
}

TEST_F(UiServerPluginTest, ServesNoFile) {
  // The token is right in each of these, so the answer is 404 and not 403. Beast sends the dots as
  // written, where a browser would fold them away first.
  for (const char* target :
       {"/etc/passwd", "/../../../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/page.js/../../etc/passwd",
        "/..\\..\\etc\\passwd", "/C:/Windows/win.ini", "/WispPlugin.xml", "/Wisp.dll"}) {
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
  // The reply to this click comes only after the box is answered, so it is sent from another
  // thread while this one answers.
  std::thread clicking([&] { second = Post("/click?id=1004"); });
  const UiBox box = ShownBox();
  ASSERT_TRUE(box.shown);
  ASSERT_EQ(box.buttons.size(), 2u);
  EXPECT_EQ(box.buttons[0].name, "yes");
  EXPECT_EQ(box.buttons[1].name, "no");
  EXPECT_EQ(Post("/answer?button=1").status, 409u);  // OK is not one of its buttons
  EXPECT_EQ(Post("/answer?button=" + std::to_string(box.buttons[1].id)).status, 200u);
  // The join must come before second is read, as the other thread writes it.
  clicking.join();
  EXPECT_EQ(second.status, 200u);
  EXPECT_FALSE(bridge->View().box.shown);
  EXPECT_EQ(ServedForm(), SessionPicture("new; show 0; click 1004; answer no; click 1004"));
  EXPECT_EQ(Post("/answer?button=7").status, 409u);  // no box now
}

TEST_F(UiServerPluginTest, KeysAndSaveGiveWhatTheSessionSaves) {
  const std::string served = dir.Native("served.3cf"), typed = dir.Native("typed.3cf");
  // End and three backspaces clear a number of up to three digits, then 1, 8, 5 are typed and Tab
  // leaves the field, which matches "type 1009 185; commit" in the session below.
  for (const char* event :
       {"/click?id=1004", "/click?id=1009", "/key?name=end", "/key?name=backspace", "/key?name=backspace",
        "/key?name=backspace", "/key?name=1", "/key?name=8", "/key?name=5", "/key?name=tab"})
    ASSERT_EQ(Post(event).status, 200u) << event;
  EXPECT_EQ(Post("/command?name=save").status, 200u);  // no file yet: it says so
  EXPECT_THAT(bridge->View().output.back(), HasSubstr("Save as"));
  EXPECT_EQ(Post("/command?name=save-as&path=" + served).status, 200u);
  RunCommands("new; show 0; click 1004; type 1009 185; commit; save " + typed);
  EXPECT_THAT(ReadAll(served), HasSubstr("<CFG_WISP_MTU>185</CFG_WISP_MTU>"))
      << testing::PrintToString(bridge->View().output);
  EXPECT_EQ(ReadAll(served), ReadAll(typed));
}

TEST_F(UiServerPluginTest, ListsADirectoryByItsNamesWithTheToken) {
  dir.Write("project.3cf", "<OruProject>secret</OruProject>");
  const Reply listing = Get("/list?path=" + dir.path);
  EXPECT_EQ(listing.status, 200u);
  EXPECT_THAT(listing.body, HasSubstr("\"names\":[\"project.3cf\"]"));
  EXPECT_THAT(listing.body, Not(HasSubstr("secret")));
  EXPECT_EQ(Send(http::verb::get, "/list?path=" + dir.path, own, nullptr, false).status, 403u);
  const Reply missing = Get("/list?path=" + dir.Native("missing"));
  EXPECT_EQ(missing.status, 404u);
  EXPECT_THAT(missing.body, HasSubstr("cannot list"));
}

TEST_F(UiServerPluginTest, TheKernelTableEditsAsKernelSetAndTheCheckFails) {
  ASSERT_EQ(Post("/click?id=1004").status, 200u);
  const UiKernelField* blocks = KernelField("ID_BLE_EVT_MPF", "CFG_BLKCNT");
  ASSERT_NE(blocks, nullptr);
  EXPECT_TRUE(blocks->settable);
  EXPECT_EQ(blocks->value, "8");
  const UiKernelField* name = KernelField("ID_BLE_EVT_MPF", "name");
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->settable);
  EXPECT_EQ(Post("/kernel?id=ID_BLE_EVT_MPF&key=CFG_BLKCNT&value=4").status, 200u);
  EXPECT_EQ(KernelField("ID_BLE_EVT_MPF", "CFG_BLKCNT")->value, "4");
  // The reply is 200 although the check fails: the status says that the event was handled, and the
  // result is in the output.
  EXPECT_EQ(Post("/command?name=check").status, 200u);
  EXPECT_TRUE(OutputHas("= CheckSettings false"));
  EXPECT_TRUE(OutputHas("below 6"));
  // Quitting with the changes asks; No leaves them, and the exit is the check's failure.
  bridge->Quit();
  const UiBox question = ShownBox();
  EXPECT_THAT(question.text, HasSubstr("not saved"));
  EXPECT_EQ(question.icon, "warning");
  ASSERT_EQ(question.buttons.size(), 3u);
  EXPECT_EQ(Post("/answer?button=" + std::to_string(question.buttons[1].id)).status, 200u);
  EXPECT_EQ(Ended(), 3);
}

TEST_F(UiServerPluginTest, QuittingAsksOnlyForChangesNotSaved) {
  EXPECT_FALSE(bridge->View().modified);
  ASSERT_EQ(Post("/click?id=1004").status, 200u);
  EXPECT_TRUE(bridge->View().modified);
  bridge->Quit();
  const UiBox question = ShownBox();
  ASSERT_EQ(question.buttons.size(), 3u);
  EXPECT_EQ(question.buttons[2].name, "cancel");
  // Cancel keeps the host running, which the save that follows shows.
  EXPECT_EQ(Post("/answer?button=" + std::to_string(question.buttons[2].id)).status, 200u);
  EXPECT_EQ(Post("/command?name=save-as&path=" + dir.Native("p.3cf")).status, 200u);  // still there
  EXPECT_FALSE(bridge->View().modified);
  EXPECT_EQ(bridge->View().project, dir.Native("p.3cf"));
  // With the changes saved no box comes up, so Ended() can be called without an answer.
  bridge->Quit();
  EXPECT_EQ(Ended(), 0);
  EXPECT_TRUE(bridge->View().ended);
}

TEST_F(UiServerPluginTest, TheHostsMistakesEndWithTheSessionErrorStatus) {
  // A well-formed event that the host cannot carry out still gets 200; the mistake goes to the
  // output and makes the exit status 1. A request lacking a parameter gets 400 instead.
  EXPECT_EQ(Post("/kernel?id=ID_NONE&key=CFG_BLKCNT&value=4").status, 200u);
  EXPECT_TRUE(OutputHas("oruhost: the project has no kernel object 'ID_NONE'"));
  EXPECT_EQ(Post("/command?name=open").status, 200u);
  EXPECT_TRUE(OutputHas("oruhost: 'open' needs a path"));
  EXPECT_EQ(Post("/kernel?id=ID_NONE&key=CFG_BLKCNT").status, 400u);  // no value: no event
  bridge->Quit();
  EXPECT_EQ(Ended(), 1);
}

TEST_F(UiServerPluginTest, AProjectThatCannotBeOpenedIsASessionError) {
  project = dir.Native("missing.3cf");
  RestartHost();
  bridge->Quit();
  EXPECT_EQ(Ended(), 1);
  EXPECT_TRUE(OutputHas("oruhost: ")) << testing::PrintToString(bridge->View().output);
  EXPECT_EQ(bridge->View().project, "");
}

TEST_F(UiServerPluginTest, AClickOnAnUpDownSpinsIt) {
  // Called only for its wait: upDowns is read once the form is there.
  ServedForm();
  EXPECT_THAT(bridge->View().upDowns, testing::ElementsAre(1006, 1008, 1010, 1012));
  ASSERT_EQ(Post("/click?id=1004").status, 200u);
  EXPECT_EQ(Post("/spin?id=1012&direction=down").status, 200u);
  EXPECT_EQ(Post("/spin?id=1012&direction=sideways").status, 400u);
  EXPECT_EQ(ServedForm(), SessionPicture("new; show 0; click 1004; spin 1012 down"));
}

TEST_F(UiServerPluginTest, RawShowsTheBoxTextAsItsBytes) {
  options.raw = true;
  options.language = kLanguageJapanese;
  RestartHost();
  const CliRun cli =
      RunOruhost(dir, {"--raw", "--lang", "1041", "-c", "new; show 0; click 1004; answer no; click 1004"});
  // 19 is the length of "box question yesno ", so from is where the box's text starts; it runs up
  // to " -> no".
  const size_t from = cli.out.find("box question yesno ") + 19;
  const std::string bytes = cli.out.substr(from, cli.out.find(" -> no", from) - from);
  ASSERT_EQ(Post("/click?id=1004").status, 200u);
  std::thread clicking([&] { Post("/click?id=1004"); });
  const UiBox box = ShownBox();
  EXPECT_EQ(Post("/answer?button=" + std::to_string(box.buttons[1].id)).status, 200u);
  clicking.join();
  std::string shown;
  // The byte must be unsigned: as a signed char, 0x8E would be negative, pass the test below 0x80
  // and be printed unescaped.
  for (unsigned char byte : bytes) {
    // Room for the longest case, such as \x8E: four characters and the closing null.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, byte < 0x80 ? "%c" : "\\x%02X", byte);
    shown += escaped;
  }
  EXPECT_EQ(box.text, shown);
  // Makes sure the text held bytes outside ASCII, without which the comparison would not exercise
  // the escaping.
  EXPECT_THAT(box.text, HasSubstr("\\x"));
}

}  // namespace
