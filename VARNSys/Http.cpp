// The score exchange: one HTTP GET over a plain socket, keeping only the text
// the server puts between the reply tags. It holds the update that asked, so
// every wait is bounded: 3 s to connect, 5 s a receive, 10 s in all, the name
// lookup included.
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "HttpReply.h"
#include "Backend.h"

int HttpPort = HttpDefaultPort;

void VARNSys::SetHttpPort(int port) { HttpPort = port; }
int (*ResolveHost)(const char*, const char*, const addrinfo*, addrinfo**) = getaddrinfo;

static char webBuffer[ReceiveChunk];
static HttpReply website_HTML; // the filtered reply received so far

namespace {

using Clock = std::chrono::steady_clock;

const std::string StartTag = "[-\r\nData-]";
const std::string EndTag = "[-\r\nEnd-]";

// A control character in the host or path could smuggle extra header lines in.
bool HasControl(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < ' ' || c == 127) return true;
  return false;
}

// What the lookup thread hands back. Shared, so that whichever of the thread
// and the exchange lets go last frees it.
struct PendingLookup {
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;
  bool found = false;
  sockaddr_in addr{};
};

void Resolve(const std::string& host, const std::shared_ptr<PendingLookup>& pending) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  bool ok = ResolveHost(host.c_str(), nullptr, &hints, &found) == 0 && found;
  sockaddr_in addr{};
  if (ok) memcpy(&addr, found->ai_addr, sizeof addr);
  if (found) freeaddrinfo(found);
  std::lock_guard<std::mutex> hold(pending->lock);
  pending->addr = addr;
  pending->found = ok;
  pending->finished = true;
  pending->done.notify_all();
}

// The system's lookup cannot be given a time limit, so it runs on a detached
// thread holding its own copies; past the deadline the exchange gives up and
// the thread finishes on its own.
bool Lookup(const std::string& host, sockaddr_in& addr, Clock::time_point deadline) {
  auto pending = std::make_shared<PendingLookup>();
  try {
    std::thread(Resolve, host, pending).detach();
  } catch (const std::system_error&) {
    return false;
  }
  std::unique_lock<std::mutex> hold(pending->lock);
  if (!pending->done.wait_until(hold, deadline, [&] { return pending->finished; })) return false;
  if (!pending->found) return false;
  addr = pending->addr;
  addr.sin_port = htons(static_cast<uint16_t>(HttpPort));
  return true;
}

long long MsLeft(Clock::time_point deadline) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
}

void SetTimeout(int fd, int option, int ms) {
  timeval tv{ms / 1000, (ms % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

// Waits for a non-blocking connect to finish. A refused connection also shows
// as writable, so the socket's own error decides.
bool ConnectWaiting(int fd, const sockaddr_in& addr, Clock::time_point deadline) {
  if (fd >= FD_SETSIZE) return false;
  int flags = fcntl(fd, F_GETFL, 0);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  if (!ok && errno == EINPROGRESS) {
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(fd, &writable);
    timeval wait{ConnectWaitSec, ConnectWaitUsec};
    long long left = std::max(0LL, MsLeft(deadline));
    if (left < ConnectWaitSec * 1000LL)
      wait = {static_cast<time_t>(left / 1000), static_cast<suseconds_t>(left % 1000 * 1000)};
    int err = -1;
    socklen_t len = sizeof err;
    ok = select(fd + 1, nullptr, &writable, nullptr, &wait) == 1 &&
         getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
  }
  fcntl(fd, F_SETFL, flags);
  return ok;
}

// MSG_NOSIGNAL: a server that resets the connection must not kill the game.
bool SendAll(int fd, const std::string& request) {
  size_t sent = 0;
  while (sent < request.size()) {
    ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// Receives until the closing tag is in, the server closes, a receive times
// out, the deadline passes or the reply reaches its cap.
void Receive(int fd, Clock::time_point deadline) {
  website_HTML.Clear();
  while (!website_HTML.Complete()) {
    long long left = MsLeft(deadline);
    if (left <= 0) break;
    SetTimeout(fd, SO_RCVTIMEO, static_cast<int>(std::min<long long>(left, ReceiveTimeoutMs)));
    ssize_t got = recv(fd, webBuffer, sizeof webBuffer, 0);
    if (got <= 0) break;
    website_HTML.Take(webBuffer, static_cast<size_t>(got));
  }
}

// One exchange; a failed one leaves the previous result in place. The blocking
// form still has its connect bounded, by the send time-out.
void Exchange(const std::string& host, const std::string& path, bool waitForConnect) {
  if (HasControl(host) || HasControl(path)) {
    ASys.Debuglog("Web request refused: control characters");
    return;
  }
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ExchangeDeadlineMs);
  sockaddr_in addr{};
  if (!Lookup(host, addr, deadline)) return;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return;
  SetTimeout(fd, SO_RCVTIMEO, ReceiveTimeoutMs);
  SetTimeout(fd, SO_SNDTIMEO, ReceiveTimeoutMs);
  bool connected = waitForConnect
                       ? ConnectWaiting(fd, addr, deadline)
                       : connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  if (!connected) {
    fputs(waitForConnect ? "\n-=Unable to Connect=-\n" : "Could not connect", stdout);
    close(fd);
    return;
  }
  std::string request =
      "GET /" + path + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n";
  if (SendAll(fd, request)) {
    Receive(fd, deadline);
    ASys.URLGrabbed = website_HTML.Body();
  }
  close(fd);
}

} // namespace

void HttpReply::Take(const char* bytes, size_t n) {
  for (size_t i = 0; i < n && text.size() < ReplyLimit; i++) {
    signed char c = static_cast<signed char>(bytes[i]);
    if (c > 31 || c == '\r' || c == '\n') text += static_cast<char>(c);
  }
}

bool HttpReply::Complete() const {
  return text.size() >= ReplyLimit || text.find(EndTag) != std::string::npos;
}

std::string HttpReply::Body() const {
  size_t start = text.find(StartTag);
  if (start == std::string::npos) return "";
  size_t body = start + StartTag.size();
  size_t end = text.find(EndTag);
  if (end == std::string::npos) return text.substr(body);
  if (end < body) return "";
  return text.substr(body, end - body);
}

void VARNSys::URLData(const std::string& host, const std::string& path) {
  Exchange(host, path, true);
}

void VARNSys::URLDataOld(const std::string& host, const std::string& path) {
  Exchange(host, path, false);
}
