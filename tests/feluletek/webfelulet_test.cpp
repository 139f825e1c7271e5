#include "feluletek/webfelulet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string egyben(const std::vector<std::string>& blokkok) {
  std::string s;
  for (const std::string& b : blokkok) s += b;
  return s;
}

TEST(WebFuttat, AnswersWithTheReportTheMessagesAndTheRecord) {
  const webValasz valasz = webFuttat("project(R,a)\n\nR(a int, b str)\n1,x\n2,\"y\n", {"--tree"});
  EXPECT_EQ(egyben(valasz.jelentes),
            "project(R,a)\n\nR(a int, b str)\n1,'x'\n2,'\"y'\n\nR PROJECT a(a int)\n1\n2\n\n");
  EXPECT_EQ(valasz.json,
            "{\"kilepes\":0,"
            "\"uzenetek\":\"\","
            "\"nezetek\":\"project a | 2 sor | a\\u000a\u2514\u2500 R | 2 sor | a, b\\u000a\","
            "\"jelolesek\":[],"
            "\"fa\":{\"gyoker\":1,\"csomopontok\":["
            "{\"cimke\":\"R\",\"fajta\":\"tabla\",\"eleje\":8,\"hossz\":1,\"operandusok\":[],"
            "\"sorok\":2,\"oszlopok\":[\"a\",\"b\"],\"minta\":[[\"1\",\"x\"],[\"2\",\"\\\"y\"]]},"
            "{\"cimke\":\"project a\",\"fajta\":\"muvelet\",\"eleje\":0,\"hossz\":12,"
            "\"operandusok\":[0],\"sorok\":2,\"oszlopok\":[\"a\"],\"minta\":[[\"1\"],[\"2\"]]}]}}");
}

TEST(WebFuttat, AFailedRunSaysWhereItsMessagesPoint) {
  const webValasz v = webFuttat("union(Rx,R\n\nR(a int)\n1\n", {});
  EXPECT_TRUE(v.jelentes.empty());
  const std::string& valasz = v.json;
  EXPECT_NE(valasz.find("\"kilepes\":1,"), std::string::npos) << valasz;
  EXPECT_NE(valasz.find("\"uzenetek\":\"Ismeretlen tabla: Rx\\u000a"), std::string::npos) << valasz;
  // The error's piece, then the unclosed parenthesis and the lost last character.
  EXPECT_NE(valasz.find("\"jelolesek\":[[1,6,2],[1,5,1],[1,9,1]]"), std::string::npos) << valasz;
  EXPECT_NE(valasz.find("\"fa\":null}"), std::string::npos) << valasz;
}

}  // namespace
