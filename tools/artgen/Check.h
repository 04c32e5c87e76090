// Verifies a folder of drawn pictures against the catalogue: each picture exists, is a
// readable PNG and has the catalogue's size; no PNG under Image/ lacks a catalogue entry
// (a renamed picture would otherwise linger). Reports every fault on stderr.
#pragma once

#include <filesystem>

namespace art {

bool checkPictures(const std::filesystem::path& dir);

}  // namespace art
