/*
 * Turns a click on an engine::Button into a raise on the event hub, with this component's object
 * as the source. The layout fills Type and BtnName through describe, onCreate hooks the button,
 * and Press maps Type to an event name. The two methods registered by name ignore Type and raise a
 * fixed event each.
 */
#include "game/core/BtnHan.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/core/EEEvent.h"

namespace game {

const char* btnTypeName(BtnType type) {
  switch (type) {
    case BtnType::BtnHandler: return eventName::kBtnHandler;
    case BtnType::BtnHandlerInUI: return eventName::kBtnHandlerInUI;
    case BtnType::BtnHandlerInTrain: return eventName::kBtnHandlerInTrain;
  }
  return eventName::kBtnHandler;
}

BtnHan::BtnHan() {
  method("BtnHandler", [this](const std::string& a) { BtnHandler(a); });
  method("BtnHandlerInUI", [this](const std::string& a) { BtnHandlerInUI(a); });
}

void BtnHan::describe(engine::Fields<BtnHan>& f) {
  f.custom("Type", [](BtnHan& b, const engine::Json& v, engine::BindContext& ctx) {
    // The range is tested before the cast because BtnType(3) would compile and name no event; 3
    // falls through to the error instead, and Type keeps its earlier value.
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 2) {
      b.Type = BtnType(v.get<int>());
      return;
    }
    if (v.is_string()) {
      for (BtnType t : {BtnType::BtnHandler, BtnType::BtnHandlerInUI, BtnType::BtnHandlerInTrain})
        if (v.get<std::string>() == btnTypeName(t)) {
          b.Type = t;
          return;
        }
    }
    ctx.error("expected BtnHandler, BtnHandlerInUI, BtnHandlerInTrain (or 0, 1, 2)");
  });
  f.value("BtnName", &BtnHan::BtnName);
}

void BtnHan::onCreate() {
  auto* button = object().get<engine::Button>();
  if (!button) return;
  button->addListener([this] { Press(Type, BtnName); });
}

void BtnHan::Press(BtnType type, const std::string& name) { EEEvent::TTTEvent(btnTypeName(type), &object(), name); }

void BtnHan::BtnHandler(const std::string& name) { EEEvent::TTTEvent(eventName::kBtnHandler, &object(), name); }

void BtnHan::BtnHandlerInUI(const std::string& name) { EEEvent::TTTEvent(eventName::kBtnHandlerInUI, &object(), name); }

}  // namespace game
