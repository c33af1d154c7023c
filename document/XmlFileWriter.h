// Writes a whole property tree as an XML file, replacing the old file only
// once the new one is complete.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>

// The declaration names the encoding the old file declares, utf-8 when it
// declares none. The tree goes to a new file beside `path` (a Windows path; beside the
// target of a symbolic link), which is flushed and renamed over the old
// one, keeping its permission bits. A read-only file is refused. On failure
// `message` holds the writer's text ("cannot open file", or "write error: "
// and the system's reason), the old file is whole and the new one removed.
bool WriteXmlFileReplacing(const std::string& path, const boost::property_tree::ptree& tree, std::string& message);
