/*
 * Shows SDL's error box without a parent window; false when SDL fails.
 */
#include <SDL.h>

#include "engine/platform/Frontend.h"

namespace engine {

bool showErrorBox(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
