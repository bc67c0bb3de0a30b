#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace toyshelf::author {

/// Each verb runs inside a running app and gives the fields of its closing line. A verb that
/// cannot do its work throws `std::runtime_error` with a line that says why.
using Line = nlohmann::ordered_json;

/// Counts its errors, which it writes to the error stream as it finds them.
Line Check();
/// A model (`models/NAME`) or a location (`locations/NAME`) from four sides, in one picture.
Line Preview(const std::string& path, const std::filesystem::path& out);
/// Every shape of the catalogue, every model and every location, each named, in one picture.
Line Sheet(const std::filesystem::path& out);
/// Turns a glTF model into a model file; writes nothing when it cannot.
Line Import(const std::filesystem::path& gltf, const std::filesystem::path& out);

}  // namespace toyshelf::author
