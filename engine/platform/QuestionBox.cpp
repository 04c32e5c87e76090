#include <SDL.h>

#include "engine/platform/Frontend.h"

namespace engine {

std::optional<bool> askInBox(const std::string& title, const std::string& text, const std::string& accept,
                             const std::string& refuse) {
  enum : int { kRefuse = 0, kAccept = 1 };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kRefuse, refuse.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAccept, accept.c_str()},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = SDL_GetKeyboardFocus();
  box.title = title.c_str();
  box.message = text.c_str();
  box.numbuttons = SDL_arraysize(buttons);
  box.buttons = buttons;
  int chosen = -1;  // stays -1 when the box is closed without a button
  int shown = SDL_ShowMessageBox(&box, &chosen);
  // Presses and keys that reached the game's window while the box was up were made while the
  // game could not answer them (and the answering key's release may follow): none of them
  // is replayed once it runs again.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
  if (shown != 0) {
    SDL_Log("question box \"%s\" cannot be shown: %s", title.c_str(), SDL_GetError());
    return std::nullopt;
  }
  return chosen == kAccept;
}

}  // namespace engine
