#include "author/findings.h"

#include <cstdio>

#include <fmt/format.h>

namespace toyshelf::author {

void Findings::Add(std::string message) {
  // Each goes out as it is found, so that a crash later still leaves the earlier ones.
  std::fprintf(stderr, "%s\n", message.c_str());
  messages.push_back(std::move(message));
}

void Findings::Add(const std::string& file, int line, const std::string& message) {
  Add(line > 0 ? fmt::format("{}:{}: {}", file, line, message)
               : fmt::format("{}: {}", file, message));
}

}  // namespace toyshelf::author
