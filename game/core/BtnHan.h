#pragma once
// The button component: a click raises a named event with the button's object and its name.
//
// BtnType names the event: BtnHandler (main screens), BtnHandlerInUI (the hub overlay),
// BtnHandlerInTrain (raised, but nobody listens). The click listener reads Type and BtnName
// at the moment of the click. A BtnHan on an object without a Button does nothing.
#include <string>

#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"

namespace game {

enum class BtnType { BtnHandler = 0, BtnHandlerInUI = 1, BtnHandlerInTrain = 2 };

const char* btnTypeName(BtnType type);

namespace eventName {
inline constexpr const char* kBtnHandler = "BtnHandler";
inline constexpr const char* kBtnHandlerInUI = "BtnHandlerInUI";
inline constexpr const char* kBtnHandlerInTrain = "BtnHandlerInTrain";
}  // namespace eventName

class BtnHan : public engine::Component {
 public:
  BtnHan();
  const char* typeName() const override { return "BtnHan"; }
  static void describe(engine::Fields<BtnHan>& f);

  BtnType Type = BtnType::BtnHandler;
  std::string BtnName;

  void Press(BtnType type, const std::string& name);
  void BtnHandler(const std::string& name);
  void BtnHandlerInUI(const std::string& name);

 protected:
  void onCreate() override;
};

}  // namespace game
