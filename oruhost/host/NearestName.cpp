// Edit distance between a word and the names it may stand for.
#include "oruhost/host/NearestName.h"

#include <algorithm>

namespace {

// Optimal string alignment distance: insertions, deletions, substitutions
// and transpositions of neighbours, each one edit.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string NearestName(const std::string& word, const std::vector<std::string>& names) {
  std::string nearest;
  size_t best = 0;
  for (const std::string& name : names) {
    const size_t distance = EditDistance(word, name);
    // At most two edits, and fewer than half the longer word: "sav" is
    // "save", "x" is nothing.
    const bool close = distance <= 2 && distance * 2 < std::max(word.size(), name.size());
    if (close && (nearest.empty() || distance < best)) {
      nearest = name;
      best = distance;
    }
  }
  return nearest;
}

std::string DidYouMean(const std::string& word, const std::vector<std::string>& names, const std::string& then) {
  const std::string nearest = NearestName(word, names);
  if (nearest.empty()) return "; " + then;
  // A sentence after the question.
  std::string next = then;
  if (!next.empty() && next[0] >= 'a' && next[0] <= 'z') next[0] = static_cast<char>(next[0] - 'a' + 'A');
  return "; did you mean '" + nearest + "'? " + next;
}
