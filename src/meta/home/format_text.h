#pragma once

#include <string>

namespace toyshelf {

/// The text of a message code with its "{0}" filled in: the table's texts that take a number or
/// a name write it so.
std::string FormatText(const std::string& code, const std::string& value);

}  // namespace toyshelf
