// The "center" property is where a driver of a real window points the mouse: a press and
// release at that canvas point must reach the button, as a tap by path does.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/ui/UiInput.h"
#include "engine/ui/Widgets.h"
#include "support/GameWorld.h"

namespace {

engine::Vec2 centerOf(testing_support::GameWorld& w, const std::string& path) {
  auto text = w.h.property(path, "center");
  engine::Vec2 p{-9999, -9999};
  EXPECT_TRUE(text) << path;
  if (text) {
    EXPECT_EQ(std::sscanf(text->c_str(), "%f,%f", &p.x, &p.y), 2) << *text;
  }
  return p;
}

// Presses at the point the way the window's mouse does, then lets the frame run.
void pressAt(testing_support::GameWorld& w, engine::Vec2 p) {
  w.engine.input().tap(p);
  w.h.frames(1);
}

TEST(Center, APressAtTheCenterOfAButtonClicksItOnEveryPanelOfTheStartScreen) {
  testing_support::GameWorld w;
  w.open("StartScene");
  ASSERT_TRUE(w.shown("Canvas/ChooseLoginPanel"));

  pressAt(w, centerOf(w, "Canvas/ChooseLoginPanel/RegisterBtn"));
  EXPECT_TRUE(w.shown("Canvas/RegisterForm"));
  EXPECT_FALSE(w.shown("Canvas/ChooseLoginPanel"));

  pressAt(w, centerOf(w, "Canvas/RegisterForm/ToLoginBtn"));
  EXPECT_TRUE(w.shown("Canvas/LoginForm"));
  EXPECT_TRUE(w.sent("Open_Login_Panel"));

  pressAt(w, centerOf(w, "Canvas/LoginForm/BackBtn"));
  EXPECT_TRUE(w.shown("Canvas/ChooseLoginPanel"));
}

TEST(Center, APressAtTheCenterOfAFieldInsideAPanelFocusesItForTyping) {
  testing_support::GameWorld w;
  w.prefs().setInt("PlayerNum", 1);
  w.open("StartScene");
  ASSERT_TRUE(w.shown("Canvas/FirstInPanel"));
  // The field's own anchored position is relative to the panel, which is placed below the
  // canvas centre; the center is in canvas space.
  EXPECT_NE(w.h.property("Canvas/FirstInPanel/NameField", "center"), w.h.property("Canvas/FirstInPanel/NameField", "pos"));
  engine::Object* field = w.h.find("Canvas/FirstInPanel/NameField");
  ASSERT_NE(field, nullptr);
  pressAt(w, centerOf(w, "Canvas/FirstInPanel/NameField"));
  ASSERT_EQ(w.engine.input().focused(), field->get<engine::InputField>());
  w.engine.input().textInput("X");
  EXPECT_EQ(w.text("Canvas/FirstInPanel/NameField").back(), 'X');
  // `print` shows it with the other properties.
  EXPECT_NE(w.h.describe("Canvas/FirstInPanel/NameField").find(" center=" + *w.h.property("Canvas/FirstInPanel/NameField", "center")),
            std::string::npos);
}

}  // namespace
