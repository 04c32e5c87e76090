/*
 * Binds the question card's parts to the layout by name, then writes a host question into them and
 * shows or hides the whole panel.
 */
#include "game/screens/hub/QuestionBox.h"

#include "game/core/Show.h"

namespace game {

void QuestionBox::describe(engine::Fields<QuestionBox>& f) {
  f.ref("Panel", &QuestionBox::Panel);
  f.ref("Title", &QuestionBox::Title);
  f.ref("Question", &QuestionBox::Question);
  f.ref("YesLabel", &QuestionBox::YesLabel);
  f.ref("NoLabel", &QuestionBox::NoLabel);
}

void QuestionBox::showQuestion(const engine::HostQuestion& question) {
  // All four texts are replaced before the panel appears, so no words of an earlier question show.
  setLabel(Title, question.title);
  setLabel(Question, question.text);
  setLabel(YesLabel, question.yes);
  setLabel(NoLabel, question.no);
  show(Panel, true);
}

void QuestionBox::hideQuestion() { show(Panel, false); }

}  // namespace game
