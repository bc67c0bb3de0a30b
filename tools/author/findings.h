#pragma once

#include <string>
#include <vector>

namespace toyshelf::author {

/// The faults that a check has found, each one line that names the file and the line.
class Findings {
 public:
  void Add(std::string message);
  /// The same, for a place in a file.
  void Add(const std::string& file, int line, const std::string& message);

  int Count() const { return static_cast<int>(messages.size()); }
  const std::vector<std::string>& Messages() const { return messages; }

 private:
  std::vector<std::string> messages;
};

}  // namespace toyshelf::author
