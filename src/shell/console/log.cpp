#include "shell/console/log.h"

namespace toyshelf {

std::string Log::Truncated(const std::string& text) {
  if (text.size() <= maxMessageLength) return text;
  // Never cut a letter of several bytes in two: back up to the start of the last whole one.
  size_t end = maxMessageLength;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace toyshelf
