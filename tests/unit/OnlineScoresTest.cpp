// The score exchange against a stand-in score server on 127.0.0.1
// (score_server.py beside this file): the request it receives and the online
// tables filled from its reply.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Backend.h"
#include "GameFixture.h"
#include "LoopbackServer.h"
#include "ScoreServer.h"

namespace {

// The request line the game must send, with the scrambled payload between Prefix and Suffix; the
// tests cut the payload out by their two lengths.
const char Prefix[] = "GET /Scores.php?Game=0570&Score=";
const char Suffix[] = " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
// Characters the payload may not carry raw. Unscramble turns the token letter at index i back into
// the character at the same index, so both strings must keep the same order.
const char Escaped[] = "&\\'`\"/>#^{}<|%?+$, ";

// The online block of one board: five names and scores, with the fields the game skips.
std::string Block(const std::string& tag, const std::string names[5], const int scores[5]) {
  // Each block is the tag, then "{skip{", then for each entry its name, its score and two filler
  // fields, every field closed by "{". For example, name ab with score 7 adds "ab{7{a{b{".
  std::string text = tag + "{skip{";
  for (int k = 0; k < 5; k++) text += names[k] + "{" + std::to_string(scores[k]) + "{a{b{";
  return text;
}

// Board b's block with names "B<b>N<k>" and scores 100 b + k.
std::string BoardBlock(int b, const std::string& tag = "OnlineScores") {
  std::string names[5];
  int scores[5];
  for (int k = 0; k < 5; k++) {
    names[k] = "B" + std::to_string(b) + "N" + std::to_string(k);
    scores[k] = 100 * b + k;
  }
  return Block(tag, names, scores);
}

class OnlineScoresTest : public GameFixture {
protected:
  static void SetUpTestSuite() {
    // mkdtemp needs the trailing XXXXXX and rewrites it in place. If it fails, Folder stays empty,
    // the server is never started and SetUp skips every test.
    char tmpl[] = "/tmp/brimble-scores-XXXXXX";
    if (!mkdtemp(tmpl)) return;
    Folder = tmpl;
    Server.Start("score_server.py", Folder, 1);
  }
  static void TearDownTestSuite() {
    Server.Stop();
    if (!Folder.empty()) std::filesystem::remove_all(Folder);
  }

  void SetUp() override {
    GameFixture::SetUp();
    if (Server.pid <= 0) GTEST_SKIP() << "python3 could not start the loopback score server";
    // Host and port are globals, so they are saved here and put back in TearDown, which keeps
    // later suites off this server.
    savedHost = ScoreHost;
    savedPort = ScorePort;
    ScoreHost = "127.0.0.1";
    ScorePort = Server.ports[0];
    ASys.URLGrabbed = "";
    // The server writes what it receives to this file. Removing it first makes Requests() show
    // only this test's exchange, or an empty string when no connection reached the server.
    std::filesystem::remove(Folder + "/requests");
    ThisGame.SetKeyword("a keyword for the tests");
    ThisGame.GameVersion = 1;
    ThisGame.BoardCount = 4;
    int* s = ThisGame.Setting;
    // These three identity settings come first in the unscrambled payload as their source texts
    // joined, BRIMBLEGAMESXYZ in the first test.
    s[SetIdDate] = ThisGame.SixDigitString("BRIMBL");
    s[SetIdTime] = ThisGame.SixDigitString("EGAMES");
    s[SetIdRandom] = ThisGame.SixDigitString("XYZ");
    // Two name cells packed into one setting, low byte first, so the player has a name and the
    // exchange goes ahead.
    s[SetNameFirst] = 12 | (30 << 8);
    s[SetNameFirst + 1] = 5;
  }
  void TearDown() override {
    ScoreHost = savedHost;
    ScorePort = savedPort;
    // HttpPort is reset to its default as well, so no later suite inherits a changed port.
    HttpPort = HttpDefaultPort;
    GameFixture::TearDown();
  }

  static void Reply(const std::string& body) {
    // Truncating on each call means the server answers with only the latest body.
    std::ofstream(Folder + "/reply", std::ios::binary | std::ios::trunc) << body;
  }
  static std::string Requests() {
    std::ifstream in(Folder + "/requests", std::ios::binary);
    // A missing file opens as a failed stream and reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::string Send() {
    // Stdout is captured so the progress message can be checked without cluttering the test
    // output.
    testing::internal::CaptureStdout();
    ThisGame.SendScores(0);
    return testing::internal::GetCapturedStdout();
  }
  // Marks every online entry of boards 1 to 4 so that untouched ones show.
  static void MarkTables() {
    // Slots below BoardStride belong to board 0 and are left alone.
    for (int slot = BoardStride; slot < 5 * BoardStride; slot++) {
      snprintf(ThisGame.OnlineName[slot], OnlineNameChars, "old");
      ThisGame.OnlineScore[slot] = -1;
    }
  }
  static void ExpectBoard(int b, bool filled) {
    for (int k = 0; k < 5; k++) {
      // Board b's five entries start at b times BoardStride, the same slots MarkTables marks.
      int slot = b * BoardStride + k;
      std::string name = filled ? "B" + std::to_string(b) + "N" + std::to_string(k) : "old";
      EXPECT_EQ(ThisGame.OnlineName[slot], name) << b << " " << k;
      EXPECT_EQ(ThisGame.OnlineScore[slot], filled ? 100 * b + k : -1) << b << " " << k;
    }
  }

  // The scrambled payload back as text: tokens turned back into their
  // characters, then the running key taken off.
  static std::string Unscramble(const std::string& sent) {
    std::string text;
    for (size_t i = 0; i < sent.size(); i++) {
      const char* tokens = "ABCDEFGHIJKLMPQRSTU";
      // A token needs five characters from i: "*!", the letter and "!*". strchr also matches the
      // terminator when the letter is '\0', which the *token check rules out.
      const char* token = i + 4 < sent.size() ? strchr(tokens, sent[i + 2]) : nullptr;
      if (token && *token && sent.compare(i, 2, "*!") == 0 && sent.compare(i + 3, 2, "!*") == 0) {
        text += Escaped[token - tokens];
        i += 4;
      } else {
        text += sent[i];
      }
    }
    // The key runs over the whole text. Each step adds the next GameScramble entry and keeps the
    // sum in 0..91; the extra +92 before the second % is needed because C++ % keeps the sign of a
    // negative left side.
    int key = 0;
    for (size_t i = 0; i < text.size(); i++) {
      key = ((ThisGame.GameScramble[i % ScrambleEntries] + key) % 92 + 92) % 92;
      // Taking the key off within the 92 codes from 32 to 123 undoes the shift. For example, with
      // key 5 a sent '%' (37) gives (37 - 32 - 5) = 0, which is a space.
      text[i] = static_cast<char>(((text[i] - 32 - key) % 92 + 92) % 92 + 32);
    }
    return text;
  }

  static LoopbackServer Server;
  static std::string Folder;
  std::string savedHost;
  int savedPort = 0;
};

LoopbackServer OnlineScoresTest::Server;
std::string OnlineScoresTest::Folder;

TEST_F(OnlineScoresTest, RequestCarriesIdentityNameAndScores) {
  // In the expected payload these values appear as one pair per board, 1234{567 for board 1 and
  // 900{1 for board 2, while boards 3 and 4 send 0{0.
  ThisGame.ScoreTable[20] = 1234;
  ThisGame.ScoreTable[25] = 567;
  ThisGame.ScoreTable[40] = 900; // its latest game scored nothing: sent as 1
  Reply("echo");
  std::string out = Send();
  EXPECT_NE(out.find("Sending Highscores"), std::string::npos);
  const std::string& request = ASys.URLGrabbed;
  // The bytes the server received must equal what the game recorded in URLGrabbed.
  EXPECT_EQ(Requests(), request);
  ASSERT_EQ(request.rfind(Prefix, 0), 0u) << request;
  // The request must be longer than prefix and suffix together, so the payload length computed
  // below cannot wrap around as size_t.
  ASSERT_GT(request.size(), sizeof Prefix + sizeof Suffix);
  ASSERT_EQ(request.substr(request.size() - strlen(Suffix)), Suffix);
  std::string sent =
      request.substr(strlen(Prefix), request.size() - strlen(Prefix) - strlen(Suffix));
  // No character from Escaped may appear raw; each must have gone out as a token.
  EXPECT_EQ(sent.find_first_of(Escaped), std::string::npos) << sent;
  // The fourteen braces here are six fixed fields plus two for each of the four boards, the same
  // count the last test relies on.
  EXPECT_EQ(Unscramble(sent), "BRIMBLEGAMESXYZ{" + ThisGame.ShowName() +
                                  "{0570{0001{0000{1234{567{900{1{0{0{0{0{VARN{");
}

TEST_F(OnlineScoresTest, NoNameNoExchange) {
  for (int i = SetNameFirst; i <= SetNameLast; i++) ThisGame.Setting[i] = 0x4040; // no code bits
  ThisGame.OnlineValid = 1;
  Reply(BoardBlock(1));
  // An empty capture means no progress message was printed; an empty requests file means nothing
  // reached the server.
  EXPECT_EQ(Send(), "");
  EXPECT_EQ(Requests(), "");
  // Even with a reply waiting, a nameless player clears the earlier valid flag.
  EXPECT_EQ(ThisGame.OnlineValid, 0);
}

TEST_F(OnlineScoresTest, RepliesFillTheOnlineTables) {
  // A block tagged OnlineScore, without the s, leaves board 1 untouched while the next block still
  // fills board 2. A space before the tag, or a reply shorter than the tag, fills nothing and
  // clears OnlineValid.
  const struct {
    const char* what;
    std::string reply;
    int valid;
    bool boards[4];
  } cases[] = {
      {"full", BoardBlock(1) + BoardBlock(2) + BoardBlock(3) + BoardBlock(4), 1, {1, 1, 1, 1}},
      {"one board", BoardBlock(1, "OnlineScore") + BoardBlock(2), 1, {0, 1, 0, 0}},
      {"no tag", BoardBlock(1, " OnlineScores"), 0, {0, 0, 0, 0}},
      {"too short", "OnlineScor", 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Marking before each case shows which boards the reply rewrote. OnlineValid is not reset
    // between cases, so the failing cases show that Send itself clears it.
    MarkTables();
    Reply(c.reply);
    Send();
    EXPECT_EQ(ThisGame.OnlineValid, c.valid) << c.what;
    for (int b = 1; b <= 4; b++) ExpectBoard(b, c.boards[b - 1]);
  }
}

// Names are cut to twelve characters, numbers held within 32 bits, and missing
// fields read as the no-field text and 0.
TEST_F(OnlineScoresTest, RepliedFieldsAreBounded) {
  const std::string names[5] = {"ABCDEFGHIJKLMNO", "Ann", "", "x", "y"};
  const int scores[5] = {1, 2, 3, 4, 5};
  // This block stops after Cy's score, so its entries 2 to 4 have no fields at all, and
  // 99999999999 does not fit in an int.
  std::string second = "OnlineScores{skip{Bob{99999999999{a{b{Cy{-12";
  Reply(Block("OnlineScores", names, scores) + second);
  MarkTables();
  Send();
  EXPECT_EQ(ThisGame.OnlineValid, 1);
  EXPECT_STREQ(ThisGame.OnlineName[20], "ABCDEFGHIJKL");
  EXPECT_STREQ(ThisGame.OnlineName[21], "Ann");
  EXPECT_STREQ(ThisGame.OnlineName[22], "");
  EXPECT_EQ(ThisGame.OnlineScore[24], 5);
  EXPECT_STREQ(ThisGame.OnlineName[40], "Bob");
  EXPECT_EQ(ThisGame.OnlineScore[40], INT_MAX);
  EXPECT_STREQ(ThisGame.OnlineName[41], "Cy");
  EXPECT_EQ(ThisGame.OnlineScore[41], -12);
  for (int k = 2; k < 5; k++) {
    EXPECT_STREQ(ThisGame.OnlineName[40 + k], "-=+=-");
    EXPECT_EQ(ThisGame.OnlineScore[40 + k], 0);
  }
}

TEST_F(OnlineScoresTest, ServerGoneKeepsThePreviousReply) {
  Reply(BoardBlock(1) + BoardBlock(2) + BoardBlock(3) + BoardBlock(4));
  Send();
  MarkTables();
  ThisGame.OnlineValid = 0;
  // A free port has no listener, so this exchange fails.
  ScorePort = LoopbackServer::FreePort();
  Send();
  // The tables were marked after the first exchange. Finding them filled again, with OnlineValid
  // back at 1, shows that the failed exchange read the earlier reply once more.
  EXPECT_EQ(ThisGame.OnlineValid, 1);
  for (int b = 1; b <= 4; b++) ExpectBoard(b, true);
}

// However many boards are asked for, the payload and the reply stay within the tables.
TEST_F(OnlineScoresTest, BoardCountStaysWithinTheTables) {
  ThisGame.BoardCount = 100000;
  Reply("echo");
  Send();
  std::string payload = Unscramble(ASys.URLGrabbed.substr(
      strlen(Prefix), ASys.URLGrabbed.size() - strlen(Prefix) - strlen(Suffix)));
  // Six fixed fields plus two per board: 1099 boards are sent, however large BoardCount is.
  EXPECT_EQ(std::count(payload.begin(), payload.end(), '{'), 6 + 2 * 1099);
}

} // namespace
