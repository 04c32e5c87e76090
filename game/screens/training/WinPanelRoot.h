#pragma once
// The training win panel: a plain record of widget references from the screen's layout.
#include "engine/layout/Fields.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

struct WinPanelRoot {
  engine::Text* WinGoldText = nullptr;  // the coins won
  engine::Text* WinDiaText = nullptr;   // the diamonds won
  engine::Object* Panel = nullptr;      // the win panel

  static void describe(engine::Fields<WinPanelRoot>& f);

  // Shows the reward of course number `trainIndex` (1..3: the course number, not its index)
  // in the two labels; a number outside 1..3 leaves them as they are.
  void SetNum(int trainIndex);
  // Shows (true) or hides (false) the panel.
  void SetActive(bool isActive);
};

}  // namespace game
