// What the configurator's server reads from a request's target and headers:
// the path, the query's parameters, and whether the request may be served.
#pragma once

#include <map>
#include <string>

// The server's one address and its secret.
struct UiAddress {
  unsigned short port = 0;
  std::string token;  // hex
};

struct UiTarget {
  std::string path;                           // without the query
  std::map<std::string, std::string> params;  // percent-decoded; a repeated name keeps its first value
};

// False when the target is not a path with an optional query of
// percent-encoded name=value pairs.
bool ParseUiTarget(const std::string& target, UiTarget& parsed);

// Why the request is refused (403), empty when it may be served: it must
// carry the token, name the server's own address as its Host, and come from
// the server's own page when it has an Origin.
std::string UiRefusal(const UiAddress& address, const UiTarget& target, const std::string& host,
                      const std::string* origin);
