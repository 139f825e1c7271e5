#include "alap/json.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(JsonSzoveg, EscapesWhatJsonNeedsAndEveryByteOutsideUtf8) {
  const std::vector<std::pair<std::string, std::string>> esetek = {
      {"abc", R"("abc")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {std::string("\n\t\0x", 4), R"("\u000a\u0009\u0000x")"},
      {"\xc3\xa1rv\xc3\xadz", "\"\xc3\xa1rv\xc3\xadz\""},  // valid two-byte characters
      {"\xe2\x82\xac \xf0\x9f\x98\x80", "\"\xe2\x82\xac \xf0\x9f\x98\x80\""},  // three and four
      {"\xff", R"("\u00ff")"},                                                 // never in UTF-8
      {"a\xe9z", R"("a\u00e9z")"},                            // Latin-1 e with an accent
      {"\xc3", R"("\u00c3")"},                                // cut short at the end
      {"\xc3(", R"("\u00c3(")"},                              // not followed by a continuation
      {"\xc0\xaf", R"("\u00c0\u00af")"},                      // an overlong form
      {"\xed\xa0\x80", R"("\u00ed\u00a0\u0080")"},            // a surrogate
      {"\xf4\x90\x80\x80", R"("\u00f4\u0090\u0080\u0080")"},  // above U+10FFFF
  };
  for (const auto& [be, vart] : esetek) {
    std::string ki;
    jsonSzoveg(ki, be);
    EXPECT_EQ(ki, vart) << be;
  }
}

TEST(JsonLista, ElementsJoinedByCommas) {
  std::string ki;
  jsonLista(ki, std::vector<int>{1, 2, 3}, [&ki](int i) { ki += std::to_string(i); });
  jsonLista(ki, std::vector<int>{}, [&ki](int i) { ki += std::to_string(i); });
  EXPECT_EQ(ki, "[1,2,3][]");
}

}  // namespace
