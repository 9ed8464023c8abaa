#pragma once

#include "game/components/SceneHandles.h"

#include <string_view>

// Puts the model of a chest, named by its fixed id or its type, under an object of the field.
namespace Quillmere::ChestModels {

// In the hands of an enemy, or on a building or gates.
void ShowCarried(std::string_view chestId, GameObject& parent);
// As a pickup.
void ShowOnGround(std::string_view chestId, GameObject& parent);

} // namespace Quillmere::ChestModels
