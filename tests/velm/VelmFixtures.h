// Fixtures of the definition model's tests: elements loaded from XML.
#pragma once

#include <memory>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "ReadXml.h"
#include "velm/TARNVelmElement.h"

// An element loaded from the document's top-level element.
template <class Element>
std::unique_ptr<Element> LoadXml(const std::string& xml, VELM::CTARNVelmElement* parent = nullptr) {
  boost::property_tree::ptree tree = ReadXml(xml);
  auto element = std::make_unique<Element>();
  if (!tree.empty()) element->Load(tree.front(), parent);
  return element;
}
