/*
 * Files flat drawables and screen layers in their own lists, leaving out layers that are off
 * screen.
 */
#include "engine/render/drawable.h"

#include "engine/render/draw_list.h"

namespace gc {

void FlatDrawable::AddTo(DrawList& list) { list.flats.push_back(this); }

void ScreenLayer::AddTo(DrawList& list) {
  if (OnScreen()) list.layers.push_back(this);
}

}  // namespace gc
