// What a newer plug-in set in its project section and this one does not
// know: whether the save kept it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

// Whether the plug-in knows a key: it answers a value request for it.
using KnowsKey = std::function<bool(const std::string& key)>;

// The notes for the section `read` from the project and the one `written`
// by the save. Only a section whose pluginversion is higher than the
// written one's is looked at; its settings are the leaf elements (by path,
// General/Basic/CFG_WISP_PHY) whose keys the plug-in does not know and the
// attributes beside the section's name and versions (General@unit): one
// note names those the save kept as they were, one those it left out.
std::vector<std::string> ForeignSettingsNotes(const boost::property_tree::ptree& read,
                                              const boost::property_tree::ptree& written, const KnowsKey& knows);

// The plug-in's section of the project file at `path` (native), empty when
// the file cannot be read or has none.
boost::property_tree::ptree ReadPluginSection(const std::string& path);
