// Reads one XML file into a property tree, as the plug-in's reader does
// (comments dropped, white space trimmed), and nothing else.
#include <cstdio>
#include <fstream>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

int main(int argc, char** argv) {
  namespace xml = boost::property_tree::xml_parser;
  if (argc != 2) {
    std::fprintf(stderr, "usage: bare_read FILE\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  boost::property_tree::ptree tree;
  try {
    xml::read_xml(file, tree, xml::no_comments | xml::trim_whitespace);
  } catch (const xml::xml_parser_error& error) {
    std::fprintf(stderr, "bare_read: %s\n", error.what());
    return 1;
  }
  return tree.empty() ? 1 : 0;
}
