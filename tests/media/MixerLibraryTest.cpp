// SDL2_mixer comes with its first call, not with the program.
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/media/MixerLibrary.h"

TEST(MixerLibrary, IsLoadedByTheFirstCallNotByTheProgram) {
  // ctest runs each test in a process of its own; a whole run of this program may have
  // called SDL_mixer in an earlier test.
  if (engine::mixerLibraryLoaded()) GTEST_SKIP() << "an earlier test of this process loaded SDL2_mixer";
  EXPECT_EQ(dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
  EXPECT_EQ(Mix_Init(0), 0);  // no decoder asked for: none started
  ASSERT_TRUE(engine::mixerLibraryLoaded());
  void* mapped = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(mapped, nullptr);
  if (mapped) dlclose(mapped);
  // A call the library answers, through it: no chunk is playing on a mixer never opened.
  EXPECT_EQ(Mix_Playing(-1), 0);
}
