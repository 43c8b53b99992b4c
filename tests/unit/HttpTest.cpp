// The HTTP client against a stand-in score server on 127.0.0.1 (http_server.py
// beside this file), started for this suite on free ports.
#include <atomic>
#include <chrono>
#include <netdb.h>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "Backend.h"
#include "MyGame.h"

namespace {

const char Loopback[] = "127.0.0.1";

class HttpTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (Server.Start("http_server.py", "", 2)) {
      Port = Server.ports[0];
      ResetPort = Server.ports[1];
    }
  }
  static void TearDownTestSuite() { Server.Stop(); }

  void SetUp() override {
    if (Server.pid <= 0) GTEST_SKIP() << "python3 could not start the loopback server";
    HttpPort = Port;
    ASys.URLGrabbed = "previous";
  }
  void TearDown() override { HttpPort = HttpDefaultPort; }

  // Runs one exchange and says how long it held the caller, in seconds.
  static double Timed(const std::string& path) {
    auto start = std::chrono::steady_clock::now();
    ASys.URLData(Loopback, path);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  static LoopbackServer Server;
  static int Port, ResetPort;
};

LoopbackServer HttpTest::Server;
int HttpTest::Port = 0;
int HttpTest::ResetPort = 0;

TEST(HttpPortTest, ScoreServerPortIsEighty) { EXPECT_EQ(HttpPort, 80); }

TEST_F(HttpTest, RequestIsOneGetWithHostAndClose) {
  ASys.URLData(Loopback, "echo?Game=0570");
  EXPECT_EQ(ASys.URLGrabbed,
            "GET /echo?Game=0570 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

TEST_F(HttpTest, RepliesCutBetweenTheTags) {
  const struct {
    const char* path;
    std::string result;
  } cases[] = {{"normal", "xyz"},  {"split", "xyz"}, {"endfirst", ""},
               {"open", "no end"}, {"notags", ""},   {"missing", ""}};
  for (const auto& c : cases) {
    ASys.URLGrabbed = "previous";
    ASys.URLData(Loopback, c.path);
    EXPECT_EQ(ASys.URLGrabbed, c.result) << c.path;
  }
  ASys.URLGrabbed = "previous";
  ASys.URLDataOld(Loopback, "split");
  EXPECT_EQ(ASys.URLGrabbed, "xyz");
}

TEST_F(HttpTest, ControlBytesAndHighBytesAreDropped) {
  ASys.URLData(Loopback, "control");
  std::string kept = "\n\r";
  for (int c = 32; c < 128; c++) kept += static_cast<char>(c);
  EXPECT_EQ(ASys.URLGrabbed, kept);
}

TEST_F(HttpTest, GetUrlEscapesTheData) {
  const struct {
    std::string data, sent;
  } cases[] = {
      {"a b&c", "a*!U!*b*!A!*c"},
      {"&\\'`\"/>#^{}<|%?+$, ",
       "*!A!**!B!**!C!**!D!**!E!**!F!**!G!**!H!**!I!**!J!**!K!**!L!**!M!**!P!**!Q!**!R!**!S!**!T!*"
       "*!U!*"},
      {"*!Az09-_.~", "*!Az09-_.~"},
      {"x\xE9\xFFy\r\n\t\x7fz", "xyz"},
  };
  for (const auto& c : cases) {
    std::string reply = ThisGame.GetURL(Loopback, "echo?Score=", c.data);
    EXPECT_EQ(reply, "GET /echo?Score=" + c.sent +
                         " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  }
}

TEST_F(HttpTest, RefusedConnectionKeepsThePreviousReply) {
  HttpPort = LoopbackServer::FreePort();
  testing::internal::CaptureStdout();
  std::string reply = ThisGame.GetURL(Loopback, "normal", "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n-=Unable to Connect=-\n");
  EXPECT_EQ(reply, "previous");
  testing::internal::CaptureStdout();
  ASys.URLDataOld(Loopback, "normal");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not connect");
  EXPECT_EQ(ASys.URLGrabbed, "previous");
}

TEST_F(HttpTest, UnusableHostKeepsThePreviousReply) {
  testing::internal::CaptureStdout();
  ASys.URLData("", "normal");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(ASys.URLGrabbed, "previous");
  // A line break would let the caller add header lines of its own.
  ASys.URLData(Loopback, "normal HTTP/1.1\r\nX-Evil: 1");
  ASys.URLData("127.0.0.1\r\nX-Evil: 1", "normal");
  EXPECT_EQ(ASys.URLGrabbed, "previous");
}

TEST_F(HttpTest, ResetConnectionDoesNotKillTheGame) {
  HttpPort = ResetPort;
  ASys.URLData(Loopback, std::string(16 << 20, 'a'));
  EXPECT_EQ(ASys.URLGrabbed, "previous");
}

TEST_F(HttpTest, LongReplyIsKeptUpToItsCap) {
  ASys.URLData(Loopback, "big");
  EXPECT_GT(ASys.URLGrabbed.size(), 60000u);
  EXPECT_LT(ASys.URLGrabbed.size(), static_cast<size_t>(ReplyLimit));
  EXPECT_EQ(ASys.URLGrabbed.find_first_not_of('x'), std::string::npos);
}

// The server holds these connections open for 30 s; the client lets go at its
// receive time-out and at its overall deadline.
TEST_F(HttpTest, SilentServerEndsAtTheReceiveTimeOut) {
  EXPECT_LT(Timed("silent"), 20.0);
  EXPECT_EQ(ASys.URLGrabbed, "");
}

// The reply is complete with its closing tag: no waiting for the server to close.
TEST_F(HttpTest, KeptOpenConnectionEndsAtTheClosingTag) {
  EXPECT_LT(Timed("keepopen"), 3.0);
  EXPECT_EQ(ASys.URLGrabbed, "xyz");
}

std::atomic<bool> LookupReleased{false};

// A lookup that hangs until the test lets it go, then answers.
int HangingLookup(const char* node, const char* service, const addrinfo* hints, addrinfo** found) {
  while (!LookupReleased) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return getaddrinfo(node, service, hints, found);
}

TEST_F(HttpTest, HangingNameLookupEndsAtTheDeadline) {
  LookupReleased = false;
  ResolveHost = HangingLookup;
  double took = Timed("normal");
  ResolveHost = getaddrinfo;
  EXPECT_LT(took, 12.0);
  EXPECT_EQ(ASys.URLGrabbed, "previous");
  // The lookup finishing late must not touch anything the exchange has let go.
  LookupReleased = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASys.URLData(Loopback, "normal");
  EXPECT_EQ(ASys.URLGrabbed, "xyz");
}

TEST_F(HttpTest, TricklingServerEndsAtTheDeadline) {
  EXPECT_LT(Timed("trickle"), 20.0);
  EXPECT_FALSE(ASys.URLGrabbed.empty());
  EXPECT_EQ(ASys.URLGrabbed.find_first_not_of('.'), std::string::npos);
}

} // namespace
