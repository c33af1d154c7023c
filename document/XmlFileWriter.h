// Writes a whole property tree as an XML file, replacing the old file only
// once the new one is complete.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>

// The tree goes to a new file in the same directory, which is then renamed
// over `path` (a Windows path). On failure `message` holds the writer's text
// ("cannot open file" or "write error"), the old file is whole and the new
// one removed.
bool WriteXmlFileReplacing(const std::string& path, const boost::property_tree::ptree& tree, std::string& message);
