// A failure of the host itself (not of the plug-in): a file it cannot read,
// a bad argument. Never thrown from code the plug-in calls.
#pragma once

#include <stdexcept>
#include <string>

class HostError : public std::runtime_error {
public:
  explicit HostError(const std::string& what) : std::runtime_error(what) {}
};
