// The HTTP client against a stand-in score server on 127.0.0.1 (http_server.py
// beside this file), started for this suite on free ports.
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "MyGame.h"

namespace {

const char Loopback[] = "127.0.0.1";

class HttpTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    std::string here = __FILE__;
    std::string script = here.substr(0, here.find_last_of('/')) + "/http_server.py";
    int fds[2];
    if (pipe(fds) != 0) return;
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM); // a test run that dies takes the server with it
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
      execlp("python3", "python3", script.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    FILE* in = fdopen(fds[0], "r");
    if (pid > 0 && in && fscanf(in, "%d %d", &Port, &ResetPort) == 2) {
      ServerPid = pid;
    } else if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (in) fclose(in);
  }

  static void TearDownTestSuite() {
    if (ServerPid <= 0) return;
    kill(ServerPid, SIGTERM);
    waitpid(ServerPid, nullptr, 0);
    ServerPid = -1;
  }

  void SetUp() override {
    if (ServerPid <= 0) GTEST_SKIP() << "python3 could not start the loopback server";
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

  static int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
  }

  static pid_t ServerPid;
  static int Port, ResetPort;
};

pid_t HttpTest::ServerPid = -1;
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
  HttpPort = FreePort();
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
