/*
 * Binds one bag slot's widgets and switches the slot between open and empty; ManagerBag fills in
 * picture, count and name after initBox has opened it.
 */
#include "game/screens/bag/BoxsContent.h"

#include "engine/ui/Widgets.h"
#include "game/core/Show.h"

namespace game {

void BoxsContent::describe(engine::Fields<BoxsContent>& f) {
  f.ref("BoxsBtn", &BoxsContent::BoxsBtn);
  f.ref("Icons", &BoxsContent::Icons);
  f.ref("IconSprite", &BoxsContent::IconSprite);
  f.ref("Nums", &BoxsContent::Nums);
  f.ref("NumsText", &BoxsContent::NumsText);
  f.ref("NameText", &BoxsContent::NameText);
}

void BoxsContent::initBox(bool available) {
  if (BoxsBtn) BoxsBtn->interactable = available;
  show(Icons, available);
  show(Nums, available);
}

}  // namespace game
