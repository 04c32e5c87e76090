#pragma once
// The hub's question panel ("UiCanvas/ConfirmPanel"): where a host's question is put to the
// player in the game's own look (engine/bridge/HostQuestions.h), such as the desktop host's
// "Buy 400 coins for $0.99?" before it charges. A modal backdrop over the whole overlay, and
// on it a card with the title, the question and two buttons: the yes word on the default
// button (Enter, "QuestionYesBtn") and the no word on the cancel button (Escape and Back,
// "QuestionNoBtn"). ManagerUi names it the engine's question panel while it is enabled and
// routes the two buttons to `answer`.
#include "engine/bridge/HostQuestions.h"
#include "engine/layout/Fields.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

struct QuestionBox : engine::QuestionPanel {
  engine::Object* Panel = nullptr;  // the backdrop holding the card; hidden while no question is open
  engine::Text* Title = nullptr;
  engine::Text* Question = nullptr;
  engine::Text* YesLabel = nullptr;
  engine::Text* NoLabel = nullptr;

  static void describe(engine::Fields<QuestionBox>& f);
  void showQuestion(const engine::HostQuestion& question) override;
  void hideQuestion() override;
};

}  // namespace game
