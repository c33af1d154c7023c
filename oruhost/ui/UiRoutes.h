// What the configurator's server answers to a request it has let through:
// the page, the state it shows, and the events of the person.
#pragma once

#include <boost/beast/http.hpp>

#include "oruhost/ui/UiRequest.h"

class UiBridge;

using UiResponse = boost::beast::http::response<boost::beast::http::string_body>;

// The answer to a request other than the event stream.
UiResponse Route(UiBridge& bridge, boost::beast::http::verb method, const UiTarget& target);

// An answer of this status with a plain text.
UiResponse TextResponse(boost::beast::http::status status, const std::string& text);
