// The page's JSON strings: UTF-8 passes, what is not UTF-8 shows as bytes.
#include <gtest/gtest.h>

#include "oruhost/ui/UiBridge.h"
#include "oruhost/ui/UiJson.h"

namespace {

struct JsonCase {
  const char* text;
  const char* json;
};

const JsonCase kJsonCases[] = {
    {"plain", "\"plain\""},
    {"a \"b\" \\c", "\"a \\\"b\\\" \\\\c\""},
    {"tab\there\nline\x7f", "\"tab\\u0009here\\u000aline\\u007f\""},
    {"\xe8\xa8\xad\xe5\xae\x9a", "\"\xe8\xa8\xad\xe5\xae\x9a\""},  // UTF-8 kept
    {"\xf0\x9f\x93\xa1", "\"\xf0\x9f\x93\xa1\""},                  // four bytes
    {"\x82\xa0\x82\xa2", "\"\\\\x82\\\\xA0\\\\x82\\\\xA2\""},      // code page 932
    {"ok\xe8\xa8", "\"ok\\\\xE8\\\\xA8\""},                        // cut short
    {"\xc0\x80", "\"\\\\xC0\\\\x80\""},                            // overlong
    {"\xed\xa0\x80", "\"\\\\xED\\\\xA0\\\\x80\""},                 // a surrogate
    {"\xf4\x90\x80\x80", "\"\\\\xF4\\\\x90\\\\x80\\\\x80\""},      // past U+10FFFF
    {"\xe8x\xa8", "\"\\\\xE8x\\\\xA8\""},                          // a lead without its trail
};

TEST(UiJson, StringsKeepUtf8AndShowOtherBytes) {
  for (const JsonCase& c : kJsonCases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(UiJson, StateHoldsTheBoxAndTheKernelTable) {
  UiView view;
  view.version = 7;
  view.form = "<svg/>";
  view.output = {"= NewProject 0"};
  view.kernel = {{8, 0, "ID_POOL", {{"CFG_BLKCNT", "8", true}, {"name", "pool", false}}}};
  view.upDowns = {1006, 1012};
  view.project = "/tmp/p.3cf";
  view.modified = true;
  view.box = {true, 3, "Sure?", "question", {{6, "yes"}, {7, "no"}}};
  EXPECT_EQ(StateJson(view),
            "{\"version\":7,\"form\":\"<svg/>\",\"output\":[\"= NewProject 0\"],\"kernel\":[{\"kind\":8,\"core\":0,"
            "\"id\":\"ID_POOL\",\"fields\":[{\"name\":\"CFG_BLKCNT\",\"value\":\"8\",\"settable\":true},{\"name\":"
            "\"name\",\"value\":\"pool\",\"settable\":false}]}],\"upDowns\":[1006,1012],\"project\":\"/tmp/p.3cf\","
            "\"modified\":true,\"ended\":false,\"box\":{\"serial\":3,\"text\":\"Sure?\",\"icon\":\"question\","
            "\"buttons\":[{\"id\":6,\"name\":\"yes\"},{\"id\":7,\"name\":\"no\"}]}}");
  view.box = UiBox();
  EXPECT_NE(StateJson(view).find("\"box\":null}"), std::string::npos);
}

}  // namespace
