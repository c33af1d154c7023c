// The texts of a file's version resource that the host shows.
#pragma once

#include <string>

class CKVXFileVersion {
public:
  CKVXFileVersion();
  CKVXFileVersion(const CKVXFileVersion& other);
  CKVXFileVersion& operator=(const CKVXFileVersion& other);
  virtual ~CKVXFileVersion();

  // Empty texts for whatever the file does not provide.
  static CKVXFileVersion Read(const char* fileName);

  std::string productName;
  std::string fileVersion;
  std::string legalNotice;
  std::string specialBuild;
  std::string fileDescription;
};
