// The floor for the frontend's start-up, memory, idle and frame figures: a bare SDL2
// program that opens a window as the game does, draws one text and one picture, presents
// one frame and quits. Like the game with --quit-after-first-frame it prints when that
// frame was presented.
//   floor_sdl FONT.ttf PICTURE.png [--software] [--idle S] [--blit AREA | --redraw]
//     --software  SDL's software renderer with framebuffer acceleration off (no GL loaded),
//                 as the game's window takes where GL would run on the CPU; default: SDL's
//                 accelerated renderer, as the game's window takes with --renderer gl
//     --idle S    then keep the window open S seconds, waking at 60 Hz (the idle floor)
//     --blit AREA while idle, copy AREA pixels of the picture to the screen every frame and
//                 present just them (software) or the frame (GL): the floor of a screen
//                 whose changed regions cover AREA pixels a frame
//     --redraw    while idle, copy the whole picture over the whole window every frame and
//                 present it: a full redraw at 60 Hz
// With --idle it also prints the CPU of the whole process from one second into the idle
// time to its end, as "idle cpu: P% of a core over S s" (frontend_window counts the same).
// Built on its own (bench/frontend.sh) so that it links SDL2 and nothing else of ours.
#include <SDL.h>
#include <sys/resource.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: floor_sdl FONT.ttf PICTURE.png [--software] [--idle SECONDS] [--blit AREA]\n");
    return 2;
  }
  double idle = 0;
  long blitArea = 0;
  bool software = false, redraw = false;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--software") == 0) software = true;
    else if (std::strcmp(argv[i], "--idle") == 0 && i + 1 < argc) idle = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--blit") == 0 && i + 1 < argc) blitArea = std::atol(argv[++i]);
    else if (std::strcmp(argv[i], "--redraw") == 0) redraw = true;
  }
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "floor_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  TTF_Font* font = TTF_OpenFont(argv[1], 28);
  SDL_Surface* picture = IMG_Load(argv[2]);
  if (!window || !renderer || !font || !picture) {
    std::fprintf(stderr, "floor_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Twelve Heroes", SDL_Color{255, 255, 255, 255});
  SDL_Texture* pictureTex = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_Texture* textTex = SDL_CreateTextureFromSurface(renderer, text);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_Rect full{0, 0, 1280, 720};
  SDL_RenderCopy(renderer, pictureTex, nullptr, &full);
  SDL_Rect at{100, 100, text->w, text->h};
  SDL_RenderCopy(renderer, textTex, nullptr, &at);
  SDL_RenderPresent(renderer);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("first frame presented at %lld\ncpu to first frame: %.1f ms\n",
              (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(now).count(),
              double(std::clock()) * 1000 / CLOCKS_PER_SEC);
  std::fflush(stdout);
  // A square of the asked area, moved each frame so that it is not the same pixels.
  int side = std::clamp(int(std::lround(std::sqrt(double(blitArea)))), 0, 720);
  Uint64 end = SDL_GetTicks64() + Uint64(idle * 1000), from = SDL_GetTicks64() + 1000;
  double cpu0 = -1, wall0 = 0;
  for (int frame = 0; SDL_GetTicks64() < end; ++frame) {
    if (cpu0 < 0 && SDL_GetTicks64() >= from) {
      cpu0 = cpuSeconds();
      wall0 = wallSeconds();
    }
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) quit = true;
    if (quit) break;
    if (redraw) {
      SDL_RenderCopy(renderer, pictureTex, nullptr, &full);
      SDL_RenderPresent(renderer);
    } else if (side > 0) {
      SDL_Rect r{(frame * 7) % (1280 - side + 1), (frame * 3) % (720 - side + 1), side, side};
      if (software) {
        SDL_RenderCopy(renderer, pictureTex, &r, &r);
        SDL_RenderFlush(renderer);
        SDL_UpdateWindowSurfaceRects(window, &r, 1);
      } else {
        SDL_RenderCopy(renderer, pictureTex, nullptr, &full);
        SDL_RenderPresent(renderer);
      }
    }
    SDL_Delay(16);
  }
  if (cpu0 >= 0) {
    double wall = wallSeconds() - wall0;
    std::printf("idle cpu: %.3f%% of a core over %.2f s\n", (cpuSeconds() - cpu0) * 100 / wall, wall);
  }
  SDL_DestroyTexture(textTex);
  SDL_DestroyTexture(pictureTex);
  SDL_FreeSurface(text);
  SDL_FreeSurface(picture);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
