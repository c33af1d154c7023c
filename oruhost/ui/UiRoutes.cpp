// The routes: the page's own files, its state as JSON, and the events.
#include "oruhost/ui/UiRoutes.h"

#include <cstdio>

#include "oruhost/host/DecimalNumber.h"
#include "oruhost/ui/UiBridge.h"
#include "oruhost/ui/UiDirectoryListing.h"
#include "oruhost/ui/UiJson.h"
#include "oruhost/ui/UiPage.h"

namespace http = boost::beast::http;

namespace {

// Turns a request that has passed the token check into a response. Route first sorts the path into
// event or view, which fixes the method it must use; then events become calls on the bridge, and
// views become page text, JSON or a directory listing. Events answer with a short plain text,
// while the state itself is read from /state. The headers set at the end of Route go on every
// answer that got past the path and method checks.
UiResponse Content(const std::string& type, std::string body) {
  UiResponse response(http::status::ok, 11);
  response.set(http::field::content_type, type);
  response.body() = std::move(body);
  return response;
}

// The pointer leads into target's map, so it lasts no longer than target; null tells a missing
// parameter from an empty one.
const std::string* Param(const UiTarget& target, const char* name) {
  const auto found = target.params.find(name);
  return found == target.params.end() ? nullptr : &found->second;
}

// The page with the token its own requests carry (hex, nothing to escape).
std::string PageText(const std::string& token) {
  std::string page = kUiPageHtml;
  const std::string mark = "{{TOKEN}}";
  // Searching on from behind the inserted token keeps the loop from looking at text it has just
  // put in.
  for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + token.size()))
    page.replace(at, mark.size(), token);
  return page;
}

UiResponse Done(bool ran) {
  return ran ? TextResponse(http::status::ok, "done")
             : TextResponse(http::status::service_unavailable, "the host has ended");
}

// Each test names its path and the parameters it needs, so an event with a missing or malformed
// one matches nothing and ends as a 400 at the bottom. For example, /click with id=70000 is above
// 0xFFFF and falls through all the later tests.
UiResponse Event(UiBridge& bridge, const UiTarget& target) {
  const std::string* id = Param(target, "id");
  const std::string* name = Param(target, "name");
  const std::string* button = Param(target, "button");
  uint32_t number = 0;
  if (target.path == "/click" && id && ParseUint32(*id, number) && number <= 0xFFFF)
    return Done(bridge.Click(static_cast<int>(number)));
  const std::string* direction = Param(target, "direction");
  if (target.path == "/spin" && id && direction && (*direction == "up" || *direction == "down") &&
      ParseUint32(*id, number) && number <= 0xFFFF)
    return Done(bridge.Spin(static_cast<int>(number), *direction == "up"));
  if (target.path == "/key" && name) return Done(bridge.Key(*name));
  if (target.path == "/command" && name) {
    const std::string* path = Param(target, "path");
    return Done(bridge.Command(*name, path ? *path : ""));
  }
  const std::string* key = Param(target, "key");
  const std::string* value = Param(target, "value");
  if (target.path == "/kernel" && id && key && value) return Done(bridge.SetKernelValue(*id, *key, *value));
  // Quit gives no result to report, so the answer is 202: the request was taken, not that the host
  // has ended.
  if (target.path == "/quit") {
    bridge.Quit();
    return TextResponse(http::status::accepted, "asked");
  }
  if (target.path == "/answer" && button && ParseUint32(*button, number) && number <= 0xFFFF)
    return bridge.Answer(static_cast<int>(number)) ? TextResponse(http::status::ok, "answered")
                                                   : TextResponse(http::status::conflict, "no box has that button");
  return TextResponse(http::status::bad_request, "bad event");
}

UiResponse Listing(const UiTarget& target) {
  const std::string* path = Param(target, "path");
  UiDirectoryListing listing;
  std::string error;
  if (!ListDirectory(path ? *path : "", listing, error)) return TextResponse(http::status::not_found, error);
  return Content("application/json", ListingJson(listing.directory, listing.names));
}

// A path must stand in one of these two lists to be routed, and the list decides its method. A new
// event also needs its test in Event, or it is answered with 400.
const char* const kEvents[] = {"/click", "/spin", "/key", "/command", "/kernel", "/answer", "/quit"};
// A new view needs its own arm in Route, or it is answered with the HTML page.
const char* const kViews[] = {"/", "/page.js", "/page.css", "/state", "/list"};

template <size_t N>
bool IsOneOf(const std::string& path, const char* const (&paths)[N]) {
  for (const char* known : paths)
    if (path == known) return true;
  return false;
}

}  // namespace

UiResponse TextResponse(http::status status, const std::string& text) {
  UiResponse response(status, 11);
  response.set(http::field::content_type, "text/plain; charset=utf-8");
  response.body() = text + "\n";
  return response;
}

UiResponse Route(UiBridge& bridge, http::verb method, const UiTarget& target) {
  const bool isEvent = IsOneOf(target.path, kEvents);
  const bool isView = IsOneOf(target.path, kViews);
  if (!isEvent && !isView) return TextResponse(http::status::not_found, "no such page");
  if (method != (isEvent ? http::verb::post : http::verb::get))
    return TextResponse(http::status::method_not_allowed, isEvent ? "events are posted" : "pages are got");
  // The at("token") below throws when the token is missing, so Route relies on UiRefusal having
  // passed this target first.
  UiResponse response = isEvent                      ? Event(bridge, target)
                        : target.path == "/page.js"  ? Content("text/javascript; charset=utf-8", kUiPageScript)
                        : target.path == "/page.css" ? Content("text/css; charset=utf-8", kUiPageStyle)
                        : target.path == "/state"    ? Content("application/json", StateJson(bridge.View()))
                        : target.path == "/list"
                            ? Listing(target)
                            : Content("text/html; charset=utf-8", PageText(target.params.at("token")));
  response.set(http::field::cache_control, "no-store");
  response.set("X-Content-Type-Options", "nosniff");
  // Scripts and styles load only from this server's own files, so an inline script in the page
  // would not run.
  response.set("Content-Security-Policy",
               "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self' data:; "
               "frame-ancestors 'none'");
  return response;
}
