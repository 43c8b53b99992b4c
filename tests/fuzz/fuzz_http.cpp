// The score server's reply, arriving in pieces whose lengths the input's first
// bytes choose. Besides the sanitizers, checks what the exchange relies on.
#include <cstring>

#include "HttpReply.h"
#include "Tables.h"

static void Require(bool ok) {
  if (!ok) abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const char* bytes = reinterpret_cast<const char*>(data) + 4;
  size_t left = size - 4;
  HttpReply reply;
  std::string settled;
  for (int piece = 0; left > 0; piece = (piece + 1) % 4) {
    size_t n = std::min<size_t>(left, data[piece] + 1);
    if (reply.Complete()) settled = reply.Body();
    bool wasComplete = reply.Complete();
    reply.Take(bytes, n);
    // Once complete, more bytes change nothing the exchange would keep.
    if (wasComplete) Require(reply.Body() == settled);
    bytes += n;
    left -= n;
  }
  std::string body = reply.Body();
  Require(body.size() <= static_cast<size_t>(ReplyLimit));
  for (char c : body) Require(c > 31 || c == '\r' || c == '\n');
  return 0;
}
