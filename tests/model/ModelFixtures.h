// Fixtures of the model tests: XML read through the reader, recorded message boxes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoxRecorder.h"
#include "DefaultBoxCaption.h"
#include "TempDir.h"
#include "support/XmlReader.h"
#include "velm/TARNVelmElement.h"
#include "windows.h"

// Writes `xml` to a file and reads it back as the plug-in reads its files.
inline boost::property_tree::ptree ReadXml(const std::string& xml) {
  TempDir dir;
  dir.Write("fixture.xml", xml);
  CKVXXmlReader reader(dir.Win("fixture.xml").c_str());
  std::string message;
  EXPECT_TRUE(reader.Read(message)) << message;
  return reader.tree;
}

// An element loaded from the document's top-level element.
template <class Element>
std::unique_ptr<Element> LoadXml(const std::string& xml, VELM::CTARNVelmElement* parent = nullptr) {
  boost::property_tree::ptree tree = ReadXml(xml);
  auto element = std::make_unique<Element>();
  if (!tree.empty()) element->Load(tree.front(), parent);
  return element;
}
