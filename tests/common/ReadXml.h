// XML read as the plug-in reads its files, for the tests of what reads it.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "TempDir.h"
#include "support/XmlReader.h"

// Writes `xml` to a file and reads it back through the plug-in's reader.
inline boost::property_tree::ptree ReadXml(const std::string& xml) {
  TempDir dir;
  dir.Write("fixture.xml", xml);
  CKVXXmlReader reader(dir.Win("fixture.xml").c_str());
  std::string message;
  EXPECT_TRUE(reader.Read(message)) << message;
  return reader.tree;
}
