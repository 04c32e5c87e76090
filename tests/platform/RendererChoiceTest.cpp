// Which renderer a window takes, and that the log says so.
#include <gtest/gtest.h>

#include "DemoWorld.h"
#include "engine/platform/Frontend.h"
#include "engine/platform/RendererChoice.h"

using engine::RendererKind;

// Names must match whole and in lower case: a longer word, a shortened one or a trailing space
// gives no kind. The second half covers how a CPU rasterizer is told from a graphics card by its
// name.
TEST(RendererChoice, NamesAndRasterizersThatRunOnTheCpu) {
  EXPECT_EQ(engine::parseRendererKind("auto"), RendererKind::Auto);
  EXPECT_EQ(engine::parseRendererKind("gl"), RendererKind::Gl);
  EXPECT_EQ(engine::parseRendererKind("software"), RendererKind::Software);
  for (const char* bad : {"", "GL", "opengl", "soft", "software "}) EXPECT_FALSE(engine::parseRendererKind(bad)) << bad;

  struct Case {
    const char* glRenderer;
    bool cpu;
  };
  // One graphics card's name contains "LLVM" too, so that word alone must not count as a CPU
  // rasterizer. An empty name counts as not software.
  for (const Case& c : std::initializer_list<Case>{
           {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
           {"softpipe", true},
           {"Google SwiftShader", true},
           {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
           {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
           {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
           {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
           {"", false},
       })
    EXPECT_EQ(engine::isSoftwareRasterizer(c.glRenderer), c.cpu) << c.glRenderer;

  // Set for the rest of the test. The reason returned has to name the variable, so that a reader
  // of the log can tell what to change.
  testsupport::EnvVar forced("LIBGL_ALWAYS_SOFTWARE", "1");
  auto why = engine::cpuOnlyGlReason();
  ASSERT_TRUE(why);
  EXPECT_NE(why->find("LIBGL_ALWAYS_SOFTWARE"), std::string::npos) << *why;
}

// Each choice opens a window that presents a frame, and one log line names the renderer.
TEST(RendererChoice, EveryChoiceDrawsAndTheLogNamesIt) {
  // SDL reads this variable when its video starts, so it is set before the first window opens.
  testsupport::EnvVar driver("SDL_VIDEODRIVER", "offscreen");
  for (RendererKind kind : {RendererKind::Software, RendererKind::Auto, RendererKind::Gl}) {
    testsupport::DemoWorld w;
    engine::WindowOptions options;
    // Makes runWindow return by itself, which lets the test go through the choices one after the
    // other.
    options.quitAfterFirstFrame = true;
    options.renderer = kind;
    int rc = engine::runWindow(w.engine, options);
    if (rc == 2) GTEST_SKIP() << "SDL's offscreen video driver is not available here";
    EXPECT_EQ(rc, 0) << engine::rendererKindName(kind);
    // Each choice has its own world and log, so exactly one line is expected each time, not a
    // growing count.
    ASSERT_EQ(w.engine.log().countStartingWith("renderer: "), 1u) << engine::rendererKindName(kind);
    for (const auto& line : w.engine.log().lines())
      if (line.text.rfind("renderer: ", 0) == 0) {
        // The exact text is checked only for the software choice. Asking for gl may end in
        // software where no accelerated renderer exists, so both lines pass. For the automatic
        // choice the outcome depends on the machine, and only the count is checked.
        if (kind == RendererKind::Software) {
          EXPECT_EQ(line.text, "renderer: software (asked for with --renderer software)");
        } else if (kind == RendererKind::Gl) {
          EXPECT_TRUE(line.text.rfind("renderer: gl (asked for with --renderer gl", 0) == 0 ||
                      line.text.rfind("renderer: software (no accelerated renderer", 0) == 0)
              << line.text;
        }
      }
  }
}
