/*
 * Keeps one panel and at most one open question; ask() stores the question with its callback and
 * shows it, and answer(), which withdrawPanel() also goes through, clears both before calling the
 * asker back.
 */
#include "engine/bridge/HostQuestions.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine {

const char* answerWord(HostAnswer answer) {
  switch (answer) {
    case HostAnswer::Yes: return "yes";
    case HostAnswer::No: return "no";
    case HostAnswer::NotShown: break;
  }
  return "not shown";
}

HostQuestions& HostQuestions::of(Engine& engine) { return engine.service<HostQuestions>(); }

void HostQuestions::setPanel(QuestionPanel* panel) { panel_ = panel; }

void HostQuestions::withdrawPanel(QuestionPanel* panel) {
  if (panel_ != panel || !panel) return;
  // Gone first: a panel that is going is not asked to change its looks.
  panel_ = nullptr;
  if (open_) answer(HostAnswer::NotShown);
}

void HostQuestions::ask(HostQuestion question, Answered answered) {
  if (!panel_ || open_) {
    if (answered) answered(HostAnswer::NotShown);
    return;
  }
  open_ = std::move(question);
  answered_ = std::move(answered);
  // The panel gets a reference into open_, valid only until answer() resets it.
  panel_->showQuestion(*open_);
}

void HostQuestions::answer(HostAnswer answer) {
  if (!open_) return;
  open_.reset();
  // Moved out first because the callback may call ask(), which assigns answered_ anew.
  Answered answered = std::move(answered_);
  answered_ = nullptr;
  if (panel_) panel_->hideQuestion();
  if (answered) answered(answer);
}

}  // namespace engine
