#include "game/screens/heroes/HeroBox.h"

#include "engine/ui/Widgets.h"

namespace game {

void HeroBox::describe(engine::Fields<HeroBox>& f) {
  f.refs("BoxBtns", &HeroBox::BoxBtns);
  f.refs("Icons", &HeroBox::Icons);
  f.refs("IconsImg", &HeroBox::IconsImg);
}

void HeroBox::SetActive(int i, bool isOpen) {
  if (i < 0) return;
  if (std::size_t(i) < BoxBtns.size() && BoxBtns[i]) BoxBtns[i]->interactable = isOpen;
  if (std::size_t(i) < Icons.size() && Icons[i]) Icons[i]->setVisible(isOpen);
}

}  // namespace game
