// The project file's XML parsed in place, and its elements as the property
// trees the host keeps, in the form the property-tree reader gives them.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>
#include <pugixml.hpp>

// Parses `text` in place, after the pre-pass that refuses what the trees
// made from it could not take (nesting too deep for their recursion);
// `text` must outlive `document`. Empty when it parses, else why, with the
// line.
std::string ParseProjectXml(std::string& text, pugi::xml_document& document);

// The element with its attributes, its children not yet, appended to `parent`.
boost::property_tree::ptree& AppendXmlElement(const pugi::xml_node& element, boost::property_tree::ptree& parent);

// `tree` made the element as the reader gives it, its key left as it is.
// The nodes it holds are refilled where they have the same keys, so a tree
// of the element's shape takes the element without allocating.
void AssignXmlElement(const pugi::xml_node& element, boost::property_tree::ptree& tree);

// The element as a tree of its own.
boost::property_tree::ptree XmlElementTree(const pugi::xml_node& element);

// A node of the document appended to `parent` as the property-tree reader
// appends it: an element with its attributes under <xmlattr>, a comment as
// <xmlcomment>, text added to the parent's own, condensed.
void AppendXmlNode(const pugi::xml_node& node, boost::property_tree::ptree& parent);
