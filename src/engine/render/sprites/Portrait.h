#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

class GameObject;
class ModelPass;

// Draws the solid shapes of the models on and below an object into a square picture, seen from slightly above and to
// the side, and outlines them in ink. Throws if there are none. Changes the bound target.
Bitmap PaintPortrait(const GameObject& subject, int pixels, ModelPass& pass);

} // namespace Engine
