#pragma once

#include "engine/canvas/canvas_image.h"

namespace gc::JXToolbox::Extensions::ImageExtensions {

/// Lays a half-transparent black copy of an image over it, as a child tagged "ImageMask".
CanvasImage& CreateMask(const CanvasImage& image);

}  // namespace gc::JXToolbox::Extensions::ImageExtensions
