/*
 * Runs the web interface's two entry points on whole input texts and compares what they return as
 * exact text. webFuttat gives a report in blocks and a JSON record of the run, while webEllenoriz
 * gives one JSON object, either a verdict on an answer or an error. Much of the JSON is matched as
 * literal pieces, so the order of its fields and its escapes count as well as its values.
 */
#include "feluletek/webfelulet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feluletek/webellenorzes.h"

namespace {

// Joins the report's blocks, so that the expected text does not depend on where one block ends and
// the next begins.
std::string egyben(const std::vector<std::string>& blokkok) {
  std::string s;
  for (const std::string& b : blokkok) s += b;
  return s;
}

// In the tree a node's place is counted from 0 in the query: R is at 8 with length 1, and the
// whole project(R,a) at 0 with length 12. Operands are indexes into the list of nodes, so the
// root, 1, reads from node 0.
TEST(WebFuttat, AnswersWithTheReportTheMessagesAndTheRecord) {
  const webValasz valasz =
      webFuttat("project(R,a)\n\nR(a int, b str)\n1,'x y'\n2,\"y\n", {"--tree"});
  EXPECT_EQ(egyben(valasz.jelentes),
            "project(R,a)\n\nR(a int, b str)\n1,'x y'\n2,'\"y'\n\nR PROJECT a(a int)\n1\n2\n\n");
  // The values of the record go without the report's quotes.
  EXPECT_EQ(valasz.json,
            "{\"kilepes\":0,"
            "\"uzenetek\":\"\","
            "\"nezetek\":\"project a | 2 sor | a\\u000a\u2514\u2500 R | 2 sor | a, b\\u000a\","
            "\"jelolesek\":[],"
            "\"tablak\":[{\"nev\":\"R\",\"oszlopok\":[\"a\",\"b\"]}],"
            "\"fa\":{\"gyoker\":1,\"csomopontok\":["
            "{\"cimke\":\"R\",\"fajta\":\"tabla\",\"eleje\":8,\"hossz\":1,\"operandusok\":[],"
            "\"sorok\":2,\"oszlopok\":[\"a\",\"b\"],\"minta\":[[\"1\",\"x y\"],[\"2\",\"\\\"y\"]]},"
            "{\"cimke\":\"project a\",\"fajta\":\"muvelet\",\"eleje\":0,\"hossz\":12,"
            "\"operandusok\":[0],\"sorok\":2,\"oszlopok\":[\"a\"],\"minta\":[[\"1\"],[\"2\"]]}]}}");
}

// In union(Rx,R the name Rx starts at 6 and is 2 long, the open parenthesis is at 5 and the last R
// at 9. The flag after the message is true for the error and false for the warnings.
TEST(WebFuttat, AFailedRunSaysWhereEachMessagePointsAndStillNamesTheRelations) {
  const webValasz v = webFuttat("union(Rx,R\n\nR(a int)\n1\n", {});
  EXPECT_TRUE(v.jelentes.empty());
  const std::string& valasz = v.json;
  EXPECT_NE(valasz.find("\"kilepes\":1,"), std::string::npos) << valasz;
  EXPECT_NE(valasz.find("\"uzenetek\":\"Ismeretlen tabla: Rx\\u000a"), std::string::npos) << valasz;
  // The error's piece with its message, then the warnings: the unclosed
  // parenthesis and the lost last character.
  EXPECT_NE(valasz.find("\"jelolesek\":[[1,6,2,\"Ismeretlen tabla: Rx\\u000a"), std::string::npos)
      << valasz;
  EXPECT_NE(valasz.find("\",true],[1,5,1,\"Figyelem: "), std::string::npos) << valasz;
  EXPECT_NE(valasz.find("\",false],[1,9,1,\"Figyelem: "), std::string::npos) << valasz;
  EXPECT_NE(valasz.find("\"tablak\":[{\"nev\":\"R\",\"oszlopok\":[\"a\"]}],\"fa\":null}"),
            std::string::npos)
      << valasz;
}

TEST(WebFuttat, RefusesTheOptionsTheCommandLineRefuses) {
  for (const auto& [kapcsolok, uzenet] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--bogus"}, "Ismeretlen kapcsolo: --bogus"},
           {{"--rows", "x"}, "Hibas ertek: --rows x"},
           {{"--set"}, "Csak a --check mellett: --set"},
       }) {
    const webValasz v = webFuttat("R\n\nR(a int)\n1\n", kapcsolok);
    EXPECT_TRUE(v.jelentes.empty());
    // Only the exit code and the messages are compared, up to the field that follows them.
    EXPECT_EQ(v.json.substr(0, v.json.find(",\"nezetek\"")),
              "{\"kilepes\":1,\"uzenetek\":\"" + uzenet + "\\u000a\"");
  }
}

constexpr const char* kKulcs = "project(R,a)\n\nR(a int, b int)\n1,1\n2,2\n2,3\n";

TEST(WebEllenoriz, GivesTheVerdictAsALineOfJson) {
  const std::string helyes = webEllenoriz(kKulcs, "project(rename(R,S(a,c)),a)\n", {});
  EXPECT_TRUE(helyes.starts_with("{\"file\":\"valasz\",\"verdict\":\"correct\",\"missing\":[],"))
      << helyes;
  // The key gives 1, 2, 2. The condition drops the row 2,3, so the answer gives 1, 2 and one copy
  // of 2 is missing. That row alone is the counterexample: the key finds a 2 in it and the answer
  // finds nothing.
  const std::string hibas = webEllenoriz(kKulcs, "project(select(R,EQ(a,b)),a)\n", {});
  EXPECT_TRUE(
      hibas.starts_with("{\"file\":\"valasz\",\"verdict\":\"wrong\",\"missing\":[{\"row\":"
                        "[\"2\"],\"count\":1}],\"extra\":[],"))
      << hibas;
  EXPECT_NE(hibas.find("\"counterexample\":\"project(select(R,EQ(a,b)),a)\\u000a\\u000aR(a int, "
                       "b int)\\u000a2,3\\u000a\\u000a\""),
            std::string::npos)
      << hibas;
  EXPECT_FALSE(hibas.ends_with("\n"));
  // --set compares rows as sets, so the twice-found 2 is no longer a difference.
  EXPECT_NE(webEllenoriz(kKulcs, "project(R,a)\n", {"--set"}).find("\"verdict\":\"correct\""),
            std::string::npos);
}

TEST(WebEllenoriz, AKeyOrOptionsThatCannotBeUsedAreAnError) {
  EXPECT_TRUE(webEllenoriz("project(Q,a)\n\nR(a int)\n1\n", "R\n", {})
                  .starts_with("{\"error\":\"Ismeretlen tabla: Q\\u000aproject(Q,a)"));
  // The two entry points take different options: --tree, which webFuttat accepts above, is refused
  // here, just as webFuttat refuses --set.
  EXPECT_EQ(webEllenoriz(kKulcs, "R\n", {"--tree"}),
            "{\"error\":\"Nem a --check mellett: --tree\\u000a\"}");
  EXPECT_EQ(webEllenoriz(kKulcs, "R\n", {"--forbid", "nincs"}),
            "{\"error\":\"Hibas ertek: --forbid nincs\\u000a\"}");
}

}  // namespace
