#pragma once
// One row of the inspector per registered field, edited in place with the widget its type asks
// for: numbers dragged or typed, bools ticked, text typed, vectors by component, colours with the
// picker. A field of another type is shown by its type's name, read only.

#include "engine/core/field_list.h"
#include "engine/math/rect.h"

namespace engine {

// Draws the field's row (Dear ImGui, inside a window); true when this frame changed the field.
// `spot`, when given, gets the place (window units, origin top left) that a press edits: the
// value's box, or a colour's swatch, which opens the picker.
bool DrawField(const FieldRef& field, Rect* spot = nullptr);
// Whether DrawField can edit fields of this type.
bool IsEditableFieldType(std::type_index type);

}  // namespace engine
