#pragma once
// Scene files: one JSON file per screen, turned into an object tree.
//
// {
//   "objects": [
//     { "name": "Canvas", "pos": [0, 0], "size": [1280, 720], "anchor": [0.5, 0.5],
//       "pivot": [0.5, 0.5], "visible": true,
//       "components": [ { "type": "Image", "picture": "Image/bg/start" } ],
//       "children": [ ... ] } ] }
//
// `buildScene` fills `scene` (not yet live) and binds every reference. Problems (a syntax
// error, an unknown component type or field, a reference that does not resolve, a field's
// `submitButton` that names no button of the file) are
// collected, each naming the file, the object path and the field; the result is false when
// there were any.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/layout/ComponentRegistry.h"

namespace engine {

class Engine;

bool buildScene(Scene& scene, const Json& doc, const std::string& fileName, const ComponentRegistry& registry,
                Resources& resources, std::vector<std::string>& errors);

// Scene files nest a few levels deep; deeper text is refused before it is parsed, so that
// nothing that walks the tree (the parser, copies, the object tree) can run out of stack.
inline constexpr int kMaxSceneDepth = 256;  // nested [ and { of the JSON text

// Parses the text of a scene file named `name`; on failure (a syntax error, a number beyond
// a double's range, nesting deeper than kMaxSceneDepth) returns null and one error naming
// the file.
std::shared_ptr<const Json> parseSceneText(const std::string& text, const std::string& name, std::vector<std::string>& errors);
// Reads and parses a scene file; on failure returns null and one error naming the file.
std::shared_ptr<const Json> readSceneFile(const std::filesystem::path& file, std::vector<std::string>& errors);

// Registers "<dir>/<name>.json" as scene `name` for every name, in order (the scene list).
// The engine's service<ComponentRegistry>() is used to make components. Each file is read
// and parsed at the first load of its scene and the parsed document is kept for later loads;
// a file that could not be read or parsed is tried again at the next load.
void registerSceneFiles(Engine& engine, const std::filesystem::path& dir, const std::vector<std::string>& names);

}  // namespace engine
