#pragma once
// Which of SDL's renderers a window draws with.
//
// SDL's GL renderer is the fast one on a real GPU. Where the only GL is a rasterizer that
// runs on the CPU (Mesa's llvmpipe or softpipe, SwiftShader: virtual machines, remote
// desktops, Xvfb), it costs about 90 ms and 90 MB more at start than SDL's software
// renderer and several times its CPU per frame, so `Auto` takes the software renderer
// there and GL everywhere else. `Gl` and `Software` force one (--renderer gl|software).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RendererKind { Auto, Gl, Software };

// "auto", "gl" or "software"; nullopt for anything else.
std::optional<RendererKind> parseRendererKind(std::string_view name);
const char* rendererKindName(RendererKind kind);

// True when `glRenderer` (GL_RENDERER of a context) names a rasterizer that runs on the
// CPU: llvmpipe, softpipe, SwiftShader (any case).
bool isSoftwareRasterizer(std::string_view glRenderer);

// Why any GL here would run on the CPU, when that is certain without opening GL (which
// would cost what choosing the software renderer saves): LIBGL_ALWAYS_SOFTWARE is set, or
// a desktop Linux machine has no GPU device (no /dev/dri/renderD*, no /dev/nvidiactl; an
// Android app cannot see those files and always has GLES). Nullopt when a GPU may be there;
// then GL itself has to be asked (isSoftwareRasterizer).
std::optional<std::string> cpuOnlyGlReason();

}  // namespace engine
