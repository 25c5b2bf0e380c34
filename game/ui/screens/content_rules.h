#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace UI::Screens {

// What is wrong with a text format that the game fills with one number as "{0}": empty when it
// has "{0}" and no other placeholder ("{{" and "}}" are braces, not placeholders).
std::string OnePlaceholderProblem(std::string_view pattern);

// The rules of screen content that single fields cannot show, for the screens among `objects`
// (built from `file`, never woken): a win screen lists at least one stage and each stage once;
// the title formats carry exactly the placeholder the screens fill.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace UI::Screens
