#include "game/screens/heroes/TeamDetail.h"

#include "engine/ui/Widgets.h"

namespace game {

void TeamDetail::describe(engine::Fields<TeamDetail>& f) {
  f.ref("TeamPanel", &TeamDetail::TeamPanel);
  f.ref("PicOne", &TeamDetail::PicOne);
  f.ref("PicTwo", &TeamDetail::PicTwo);
  f.ref("PicThree", &TeamDetail::PicThree);
  f.ref("Hint", &TeamDetail::Hint);
}

namespace {
void setSlotPicture(engine::Image* image, const engine::Picture& pic) {
  if (!image) return;
  image->picture = pic;
  // Without a picture an image is drawn as a plain rectangle of its colour: clear it, so
  // an empty slot shows the slot's own frame rather than a white square.
  image->color = pic.empty() ? engine::Color{1, 1, 1, 0} : engine::Color::white();
}
}  // namespace

void TeamDetail::SetTeam(const engine::Picture& one, const engine::Picture& two, const engine::Picture& three) {
  setSlotPicture(PicOne, one);
  setSlotPicture(PicTwo, two);
  setSlotPicture(PicThree, three);
}

}  // namespace game
