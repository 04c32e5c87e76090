#include "game/core/SavingNotice.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace game {
namespace {

// Just under the top bar that most screens have, right of the middle: there it covers a
// screen's title or pictures, not the top bar, the level map's panel or a button.
constexpr engine::Vec2 kBannerCentre{80, 239};
constexpr engine::Vec2 kBannerSize{580, 70};
constexpr engine::Color kBannerColor = engine::rgb(0x7a1c1c);  // deep red, opaque

}  // namespace

void SavingNotice::install(engine::Engine& engine) {
  engine::Object& root = engine.persistentScene().createRoot(kRootName);
  root.rect().setSize({engine::kCanvasWidth, engine::kCanvasHeight});
  engine::Object& banner = root.createChild("Banner");
  banner.rect().setAnchoredPosition(kBannerCentre);
  banner.rect().setSize(kBannerSize);
  auto& face = banner.add<engine::Image>();
  face.color = kBannerColor;
  face.cornerRadius = 14;
  face.raycastTarget = false;
  engine::Object& label = banner.createChild("Text");
  label.rect().setSize({kBannerSize.x - 24, kBannerSize.y - 6});
  auto& text = label.add<engine::Text>();
  text.setText(kText);
  text.color = engine::Color::white();
  text.fontSize = 24;
  text.minFontSize = 20;
  text.bold = true;
  banner.setVisible(false);
  auto& notice = root.add<SavingNotice>();
  notice.banner_ = &banner;
  notice.text_ = &text;
}

bool SavingNotice::animating() const {
  return engine().prefs().health().notSaving || banner_->visibleSelf();
}

void SavingNotice::onFrame(double) {
  auto& eng = engine();
  bool notSaving = eng.prefs().health().notSaving;
  if (!notSaving) {
    retryAt_ = -1;
  } else if (retryAt_ < 0) {
    retryAt_ = eng.realTime() + kRetrySeconds;
  } else if (eng.realTime() >= retryAt_) {
    retryAt_ = eng.realTime() + kRetrySeconds;
    eng.prefs().flush();
    notSaving = eng.prefs().health().notSaving;
  }
  if (notSaving) text_->setText(eng.prefs().health().notThisRun ? kTextNotThisRun : kText);
  if (banner_->visibleSelf() != notSaving) banner_->setVisible(notSaving);
}

}  // namespace game
