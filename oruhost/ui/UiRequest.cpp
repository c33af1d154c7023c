// Request targets and the server's rules.
#include "oruhost/ui/UiRequest.h"

namespace {

// Splits a request target into a path and decoded parameters, then judges whether the request may
// be served. ParseUiTarget runs first and fills the UiTarget that UiRefusal reads, so the token is
// compared in its decoded form. PercentDecode handles names and values alike, with HexDigit giving
// -1 for a character that is no hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool PercentDecode(const std::string& text, std::string& decoded) {
  decoded.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] != '%') {
      decoded += text[i];
    } else {
      // Both digits must exist: in "%4" the size is 2 and i + 2 is 2, so decoding fails. "%41"
      // passes and gives 4 * 16 + 1 = 65, an 'A'.
      if (i + 2 >= text.size()) return false;
      const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return false;
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return true;
}

// Compares all of both texts, so the time taken does not tell how much of a
// guessed token was right.
bool SameSecret(const std::string& a, const std::string& b) {
  unsigned char differ = a.size() == b.size() ? 0 : 1;
  for (size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
  return differ == 0;
}

}  // namespace

bool ParseUiTarget(const std::string& target, UiTarget& parsed) {
  parsed = UiTarget();
  if (target.empty() || target[0] != '/') return false;
  const size_t query = target.find('?');
  parsed.path = target.substr(0, query);
  if (query == std::string::npos) return true;
  size_t start = query + 1;
  while (start <= target.size()) {
    size_t end = target.find('&', start);
    if (end == std::string::npos) end = target.size();
    const std::string pair = target.substr(start, end - start);
    if (!pair.empty()) {
      // The pair is split before it is decoded, so an encoded %26 or %3D stays part of its name or
      // value.
      const size_t equals = pair.find('=');
      std::string name, value;
      if (!PercentDecode(pair.substr(0, equals), name) ||
          !PercentDecode(equals == std::string::npos ? "" : pair.substr(equals + 1), value))
        return false;
      parsed.params.emplace(name, value);
    }
    // Steps over the '&'. After the last pair end is the target's size, so start passes it and the
    // loop ends.
    start = end + 1;
  }
  return true;
}

std::string UiRefusal(const UiAddress& address, const UiTarget& target, const std::string& host,
                      const std::string* origin) {
  const std::string own = "127.0.0.1:" + std::to_string(address.port);
  const auto token = target.params.find("token");
  if (token == target.params.end() || !SameSecret(token->second, address.token))
    return "the request does not carry this server's token";
  if (host != own) return "the request's Host is not " + own;
  if (origin && *origin != "http://" + own) return "the request comes from another page than http://" + own;
  return "";
}
