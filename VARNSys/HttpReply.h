// The score server's reply as it arrives, kept apart from the socket so that
// it can be fed any bytes in any pieces.
#pragma once

#include <cstddef>
#include <string>

class HttpReply {
public:
  void Clear() { text.clear(); }
  // Keeps printable bytes, carriage returns and line feeds, up to ReplyLimit bytes.
  void Take(const char* bytes, size_t n);
  // True once more bytes could not change Body: the closing tag is in, or the cap is reached.
  bool Complete() const;
  // The text between the tags, looked for over the whole reply however TCP cut
  // it up. A closing tag ahead of the opening one leaves nothing; without a
  // closing tag everything after the opening one counts.
  std::string Body() const;

private:
  std::string text;
};
