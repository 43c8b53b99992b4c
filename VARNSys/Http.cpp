// The score exchange: one HTTP GET over a plain socket, keeping only the text
// the server puts between the reply tags. It holds the update that asked, so
// every wait is bounded: 3 s to connect, 5 s a receive, 10 s in all.
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include "VARNSys.h"

int HttpPort = HttpDefaultPort;

static char webBuffer[ReceiveChunk];
static std::string website_HTML; // the filtered reply received so far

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

bool Lookup(const std::string& host, sockaddr_in& addr) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
  memcpy(&addr, found->ai_addr, sizeof addr);
  freeaddrinfo(found);
  addr.sin_port = htons(static_cast<uint16_t>(HttpPort));
  return true;
}

void SetTimeout(int fd, int option, int ms) {
  timeval tv{ms / 1000, (ms % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

// Waits for a non-blocking connect to finish. A refused connection also shows
// as writable, so the socket's own error decides.
bool ConnectWaiting(int fd, const sockaddr_in& addr) {
  if (fd >= FD_SETSIZE) return false;
  int flags = fcntl(fd, F_GETFL, 0);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  if (!ok && errno == EINPROGRESS) {
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(fd, &writable);
    timeval wait{ConnectWaitSec, ConnectWaitUsec};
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

// Receives until the server closes, a receive times out, the deadline passes or
// the reply reaches its cap. Keeps printable bytes, carriage returns and line feeds.
void Receive(int fd, Clock::time_point deadline) {
  website_HTML.clear();
  while (website_HTML.size() < ReplyLimit) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    SetTimeout(fd, SO_RCVTIMEO,
               static_cast<int>(std::min<long long>(left.count(), ReceiveTimeoutMs)));
    ssize_t got = recv(fd, webBuffer, sizeof webBuffer, 0);
    if (got <= 0) break;
    for (ssize_t i = 0; i < got && website_HTML.size() < ReplyLimit; i++) {
      signed char c = static_cast<signed char>(webBuffer[i]);
      if (c > 31 || c == '\r' || c == '\n') website_HTML += static_cast<char>(c);
    }
  }
}

// The text between the tags, looked for over the whole reply however TCP cut
// it up. An end tag ahead of the start tag leaves nothing; without an end tag
// everything after the start tag counts.
std::string BetweenTags(const std::string& reply) {
  size_t start = reply.find(StartTag);
  if (start == std::string::npos) return "";
  size_t body = start + StartTag.size();
  size_t end = reply.find(EndTag);
  if (end == std::string::npos) return reply.substr(body);
  if (end < body) return "";
  return reply.substr(body, end - body);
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
  if (!Lookup(host, addr)) return;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return;
  SetTimeout(fd, SO_RCVTIMEO, ReceiveTimeoutMs);
  SetTimeout(fd, SO_SNDTIMEO, ReceiveTimeoutMs);
  bool connected = waitForConnect
                       ? ConnectWaiting(fd, addr)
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
    ASys.URLGrabbed = BetweenTags(website_HTML);
  }
  close(fd);
}

} // namespace

void VARNSys::URLData(const std::string& host, const std::string& path) {
  Exchange(host, path, true);
}

void VARNSys::URLDataOld(const std::string& host, const std::string& path) {
  Exchange(host, path, false);
}
