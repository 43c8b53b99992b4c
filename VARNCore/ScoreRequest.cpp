// The score server exchange: the data travels in the request path, with the
// characters a path may not hold written as the tokens the server expects.
#include "VARNCore.h"
#include "VARNSys.h"

namespace {

// Characters that may not travel in the request path, and the tokens the score
// server turns back into them.
struct EscapeToken {
  char c;
  const char* token;
};
const EscapeToken EscapeTokens[] = {
    {'&', "*!A!*"}, {'\\', "*!B!*"}, {'\'', "*!C!*"}, {'`', "*!D!*"}, {'"', "*!E!*"},
    {'/', "*!F!*"}, {'>', "*!G!*"},  {'#', "*!H!*"},  {'^', "*!I!*"}, {'{', "*!J!*"},
    {'}', "*!K!*"}, {'<', "*!L!*"},  {'|', "*!M!*"},  {'%', "*!P!*"}, {'?', "*!Q!*"},
    {'+', "*!R!*"}, {'$', "*!S!*"},  {',', "*!T!*"},  {' ', "*!U!*"}};

// Bytes from 128 up and control characters never reach the request.
std::string Escape(const std::string& data) {
  std::string out;
  for (char ch : data) {
    if (static_cast<signed char>(ch) < ' ' || ch == 127) continue;
    const char* token = nullptr;
    for (const EscapeToken& e : EscapeTokens)
      if (e.c == ch) token = e.token;
    if (token)
      out += token;
    else
      out += ch;
  }
  return out;
}

} // namespace

// Returns the reply between the tags, or the previous reply when the exchange failed.
std::string VARNCore::GetURL(const std::string& host, const std::string& path,
                             const std::string& data) {
  ASys.URLData(host, path + Escape(data));
  return ASys.URLGrabbed;
}

void VARNCore::SetHttpPort(int port) { ASys.SetHttpPort(port); }
