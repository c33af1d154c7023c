// How description values are read from their property-tree nodes.
#pragma once

#include <cstdint>
#include <string>

#include <boost/property_tree/ptree.hpp>

namespace Kernel {

// A whole decimal unsigned 32-bit text without sign, white space around it allowed; else `fallback`.
uint32_t ReadNumber(const boost::property_tree::ptree& node, uint32_t fallback);
// The same for the child `key` of `node`; a missing child gives `fallback`.
uint32_t ReadChildNumber(const boost::property_tree::ptree& node, const char* key, uint32_t fallback);
// "1" or "true" / "0" or "false", white space around allowed; else `fallback`.
bool ReadFlag(const boost::property_tree::ptree& node, bool fallback);
// The same for the child `key` of `node`; a missing child gives `fallback`.
bool ReadChildFlag(const boost::property_tree::ptree& node, const char* key, bool fallback);
// "0x" and hexadecimal digits: hexadecimal; else the leading decimal digits
// after optional white space; 0 when nothing can be read.
uint32_t ReadHexOrDecimal(const std::string& text);

}  // namespace Kernel
