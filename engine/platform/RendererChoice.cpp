/*
 * Maps renderer names to kinds and back, and judges whether GL would run on the CPU, either from a
 * GL renderer string or, without opening GL, from the environment and device files.
 */
#include "engine/platform/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::optional<RendererKind> parseRendererKind(std::string_view name) {
  // Compares with rendererKindName, so both directions share one spelling; the match is exact, so
  // "GL" gives nullopt.
  for (RendererKind k : {RendererKind::Auto, RendererKind::Gl, RendererKind::Software})
    if (name == rendererKindName(k)) return k;
  return std::nullopt;
}

const char* rendererKindName(RendererKind kind) {
  switch (kind) {
    case RendererKind::Gl: return "gl";
    case RendererKind::Software: return "software";
    case RendererKind::Auto: break;
  }
  return "auto";
}

bool isSoftwareRasterizer(std::string_view glRenderer) {
  std::string lower(glRenderer);
  // tolower is undefined for negative values, so each char passes through unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* cpu : {"llvmpipe", "softpipe", "swiftshader"})
    if (lower.find(cpu) != std::string::npos) return true;
  return false;
}

std::optional<std::string> cpuOnlyGlReason() {
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (forced && *forced && std::string_view(forced) != "0" && std::string_view(forced) != "false")
    return "LIBGL_ALWAYS_SOFTWARE is set";
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  // A missing /dev/dri sets `ec` instead of throwing; the loop is then skipped and the NVIDIA
  // check still runs.
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) return std::nullopt;
  if (std::filesystem::exists("/dev/nvidiactl", ec)) return std::nullopt;
  return "there is no GPU device (no /dev/dri/renderD*, no /dev/nvidiactl)";
#else
  return std::nullopt;
#endif
}

}  // namespace engine
