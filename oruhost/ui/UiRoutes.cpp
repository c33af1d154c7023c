// The routes: the page's own files, its state as JSON, and the events.
#include "oruhost/ui/UiRoutes.h"

#include <cstdio>

#include "oruhost/host/DecimalNumber.h"
#include "oruhost/ui/UiBridge.h"
#include "oruhost/ui/UiPage.h"

namespace http = boost::beast::http;

namespace {

std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string StateJson(const UiView& view) {
  std::string json = "{\"version\":" + std::to_string(view.version) + ",\"form\":" + JsonString(view.form) +
                     ",\"output\":[";
  for (size_t i = 0; i < view.output.size(); ++i)
    json += (i ? "," : "") + JsonString(view.output[i]);
  json += "],\"box\":";
  if (!view.box.shown) return json + "null}";
  json += "{\"text\":" + JsonString(view.box.text) + ",\"icon\":" + JsonString(view.box.icon) + ",\"buttons\":[";
  for (size_t i = 0; i < view.box.buttons.size(); ++i)
    json += std::string(i ? "," : "") + "{\"id\":" + std::to_string(view.box.buttons[i].id) +
            ",\"name\":" + JsonString(view.box.buttons[i].name) + "}";
  return json + "]}}";
}

UiResponse Content(const std::string& type, std::string body) {
  UiResponse response(http::status::ok, 11);
  response.set(http::field::content_type, type);
  response.body() = std::move(body);
  return response;
}

const std::string* Param(const UiTarget& target, const char* name) {
  const auto found = target.params.find(name);
  return found == target.params.end() ? nullptr : &found->second;
}

// The page with the token its own requests carry (hex, nothing to escape).
std::string PageText(const std::string& token) {
  std::string page = kUiPageHtml;
  const std::string mark = "{{TOKEN}}";
  for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + token.size()))
    page.replace(at, mark.size(), token);
  return page;
}

UiResponse Done(bool ran) {
  return ran ? TextResponse(http::status::ok, "done")
             : TextResponse(http::status::service_unavailable, "the host has ended");
}

UiResponse Event(UiBridge& bridge, const UiTarget& target) {
  const std::string* id = Param(target, "id");
  const std::string* name = Param(target, "name");
  const std::string* button = Param(target, "button");
  uint32_t number = 0;
  if (target.path == "/click" && id && ParseUint32(*id, number) && number <= 0xFFFF)
    return Done(bridge.Click(static_cast<int>(number)));
  if (target.path == "/key" && name)
    return Done(bridge.Key(*name));
  if (target.path == "/command" && name) {
    const std::string* path = Param(target, "path");
    return Done(bridge.Command(*name, path ? *path : ""));
  }
  if (target.path == "/answer" && button && ParseUint32(*button, number) && number <= 0xFFFF)
    return bridge.Answer(static_cast<int>(number)) ? TextResponse(http::status::ok, "answered")
                                                    : TextResponse(http::status::conflict, "no box has that button");
  return TextResponse(http::status::bad_request, "bad event");
}

}  // namespace

UiResponse TextResponse(http::status status, const std::string& text) {
  UiResponse response(status, 11);
  response.set(http::field::content_type, "text/plain; charset=utf-8");
  response.body() = text + "\n";
  return response;
}

UiResponse Route(UiBridge& bridge, http::verb method, const UiTarget& target) {
  const bool isEvent = target.path == "/click" || target.path == "/key" || target.path == "/command" ||
                       target.path == "/answer";
  const bool isView = target.path == "/" || target.path == "/page.js" || target.path == "/page.css" ||
                      target.path == "/state";
  if (!isEvent && !isView) return TextResponse(http::status::not_found, "no such page");
  if (method != (isEvent ? http::verb::post : http::verb::get))
    return TextResponse(http::status::method_not_allowed, isEvent ? "events are posted" : "pages are got");
  UiResponse response = isEvent                         ? Event(bridge, target)
                        : target.path == "/page.js"     ? Content("text/javascript; charset=utf-8", kUiPageScript)
                        : target.path == "/page.css"    ? Content("text/css; charset=utf-8", kUiPageStyle)
                        : target.path == "/state"       ? Content("application/json", StateJson(bridge.View()))
                                                        : Content("text/html; charset=utf-8",
                                                                  PageText(target.params.at("token")));
  response.set(http::field::cache_control, "no-store");
  response.set("X-Content-Type-Options", "nosniff");
  response.set("Content-Security-Policy",
               "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self' data:; "
               "frame-ancestors 'none'");
  return response;
}
