#pragma once

#include <optional>

#include "engine/model/recipe_fields.h"
#include "engine/model/shapes.h"

namespace gc::model {

/// The shape that a part names, with its own fields; nothing when it names none.
std::optional<Shape> ReadShape(RecipeFields& fields);

/// Changes the measures that a blend shape gives.
void MorphShape(RecipeFields& fields, Shape& shape);

}  // namespace gc::model
