// The name a mistyped word was most likely meant to be, for "did you mean"
// hints.
#pragma once

#include <string>
#include <vector>

// The name closest to `word` by edit distance (a transposed pair counts as
// one edit), when it is close enough to be a slip of the fingers; else empty.
std::string NearestName(const std::string& word, const std::vector<std::string>& names);

// The hint after a message about `word`: "; did you mean 'NAME'? " and
// `then` as a sentence when a name is near, else "; " and `then`.
std::string DidYouMean(const std::string& word, const std::vector<std::string>& names, const std::string& then);
