// Reads one XML file into a property tree; read errors are shown and handed back.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>

class CKVXXmlReader {
public:
  explicit CKVXXmlReader(const char* fileName);
  virtual ~CKVXXmlReader();

  // True: `tree` holds the document. False: `message` holds the text shown
  // to the user and `tree` is unchanged. Comments are dropped unless kept
  // (as <xmlcomment> children) for a file that is written back.
  bool Read(std::string& message, bool keepComments = false);

  boost::property_tree::ptree tree;
  std::string fileName;
};
