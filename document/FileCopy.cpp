// Copying a file with its times.
#include "document/FileCopy.h"

#include <fstream>
#include <ios>
#include <sstream>

#include "windows.h"

namespace {

bool IsUpToDate(const std::string& destination, const FileTimes& source) {
  FileTimes times{};
  return GetFileTimesA(destination.c_str(), &times) && times.modification >= source.modification;
}

// The whole source, read before the destination is touched.
bool ReadSource(const std::string& source, std::string& bytes, std::string& error) {
  std::ifstream in(WinPathToNative(source), std::ios::binary);
  if (!in.is_open()) {
    error = source;
    return false;
  }
  try {
    in.exceptions(std::ios::badbit);
    std::ostringstream content;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) content.write(chunk, in.gcount());
    bytes = content.str();
    return true;
  } catch (const std::ios_base::failure& failure) {
    error = failure.what();
    return false;
  }
}

bool WriteDestination(const std::string& destination, const std::string& bytes, std::string& error) {
  try {
    std::ofstream out;
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(WinPathToNative(destination), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return true;
  } catch (const std::ios_base::failure& failure) {
    error = failure.what();
    return false;
  }
}

bool CopyTimes(const std::string& source, const std::string& destination) {
  FileTimes times{};
  return GetFileTimesA(source.c_str(), &times) && SetFileTimesA(destination.c_str(), &times);
}

}  // namespace

bool CopyFileStamped(const std::string& source, const std::string& destination, std::string& error, bool always) {
  if (!always) {
    FileTimes times{};
    if (!GetFileTimesA(source.c_str(), &times)) {
      error = source;
      return false;
    }
    if (IsUpToDate(destination, times)) return true;
  }
  std::string bytes;
  if (!ReadSource(source, bytes, error) || !WriteDestination(destination, bytes, error)) return false;
  return CopyTimes(source, destination);
}
