#include "game/screens/bag/BoxsContent.h"

#include "engine/ui/Widgets.h"

namespace game {

void BoxsContent::describe(engine::Fields<BoxsContent>& f) {
  f.ref("BoxsBtn", &BoxsContent::BoxsBtn);
  f.ref("Icons", &BoxsContent::Icons);
  f.ref("IconSprite", &BoxsContent::IconSprite);
  f.ref("Nums", &BoxsContent::Nums);
  f.ref("NumsText", &BoxsContent::NumsText);
}

void BoxsContent::initBox(bool TF) {
  if (BoxsBtn) BoxsBtn->interactable = TF;
  if (Icons) Icons->setVisible(TF);
  if (Nums) Nums->setVisible(TF);
}

}  // namespace game
