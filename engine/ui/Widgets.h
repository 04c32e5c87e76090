#pragma once
// The widgets every screen is made of. Each keeps all the state a renderer needs; none
// draws. Widgets are components; their values usually come from the scene file.
// One class per file; this header brings them all:
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
