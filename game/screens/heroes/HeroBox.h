#pragma once
// The twelve roster boxes of the hero screen: a plain record of widget references, bound
// from the scene file (field "BoxsSetting" of ManagerNinja).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

#include "engine/layout/Fields.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct HeroBox {
  std::vector<engine::Button*> BoxBtns;  // box i at entry i - 1
  std::vector<engine::Object*> Icons;    // shown while the box is open
  std::vector<engine::Image*> IconsImg;  // the hero picture inside each box
  // Presentation, optional in a layout: the hero's name and level on an open box; on a
  // locked box the silhouette of a hero still to win and its pieces ("7 / 50").
  std::vector<engine::Text*> Names;
  std::vector<engine::Text*> Levels;
  std::vector<engine::Image*> Silhouettes;
  std::vector<engine::Text*> Pieces;
  std::vector<engine::Text*> Locks;  // "Locked", or "Ready in Bag" once its pieces win it

  static void describe(engine::Fields<HeroBox>& f);

  // Makes box i (0 to 11) pressable and shows its icon, or neither. An index outside the
  // lists (a short layout) does nothing.
  void SetActive(int i, bool isOpen);
  // Box i shows owned hero `hero` at `level` (the record's level text).
  void ShowOwned(int i, int hero, const std::string& level);
  // Box i (locked) shows the silhouette `pic` of hero `hero`, of whose pieces `pieces` are
  // in the bag; bagscreen::kGainPieces (50) win it. With that many the box says so ("Ready
  // in Bag") and can be pressed: it leads to the bag, where the pieces are used. Returns
  // whether the hero is ready.
  bool ShowToWin(int i, int hero, const engine::Picture& pic, std::int64_t pieces);
};

}  // namespace game
