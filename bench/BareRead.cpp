// Reads one XML file into a property tree, as the plug-in's reader does
// (comments dropped, white space trimmed), and nothing else; given OUTPUT,
// writes the tree there as well.
#include <cstdio>
#include <fstream>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

int main(int argc, char** argv) {
  namespace xml = boost::property_tree::xml_parser;
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: bare_read FILE [OUTPUT]\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  boost::property_tree::ptree tree;
  try {
    xml::read_xml(file, tree, xml::no_comments | xml::trim_whitespace);
    if (argc == 3) xml::write_xml(argv[2], tree, std::locale(), xml::xml_writer_make_settings<std::string>(' ', 2));
  } catch (const xml::xml_parser_error& error) {
    std::fprintf(stderr, "bare_read: %s\n", error.what());
    return 1;
  }
  return tree.empty() ? 1 : 0;
}
