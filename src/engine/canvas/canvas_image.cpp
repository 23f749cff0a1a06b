/*
 * Builds an image as nine slices, one sprite rectangle or a plain one, then cuts the finished
 * triangles down to the share that is filled. Because the cutting comes last, it works alike for
 * all three. The sprite's texture is chosen only after the geometry, whose scale tells how many
 * pixels the whole sprite would take up. A raw image skips all this and stretches one texture over
 * its area.
 */
#include "engine/canvas/canvas_image.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace gc {

GC_COMPONENT(CanvasImage);
GC_COMPONENT(RawImage);

namespace {

using Triangles = std::vector<FlatVertex>;

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// The part of `triangles` on the side of the line through `point` that `normal` points to.
Triangles Cut(const Triangles& triangles, Vec2 point, Vec2 normal) {
  // Positive on the kept side. Only signs and ratios of heights are used, so the normal need not
  // have length 1.
  const auto height = [&](const FlatVertex& vertex) { return Dot(Vec2(vertex.position) - point, normal); };

  Triangles kept;
  Triangles outline;
  for (std::size_t first = 0; first < triangles.size(); first += 3) {
    outline.clear();
    for (std::size_t i = 0; i < 3; ++i) {
      const FlatVertex& a = triangles[first + i];
      const FlatVertex& b = triangles[first + (i + 1) % 3];
      if (height(a) > 0) outline.push_back(a);
      // An edge that crosses the line adds the crossing point. A triangle with one corner kept
      // thus gives 3 points, with two kept 4, with none 0.
      if ((height(a) > 0) != (height(b) > 0)) {
        // Heights of 3 and -1 put the crossing at 0.75 of the edge. One height is above 0 and the
        // other is not, so the divisor cannot be 0.
        const float t = height(a) / (height(a) - height(b));
        outline.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), a.color});
      }
    }
    // A fan from the first point: 4 points make two triangles, and an empty outline makes none.
    for (std::size_t i = 2; i < outline.size(); ++i) {
      kept.insert(kept.end(), {outline[0], outline[i - 1], outline[i]});
    }
  }
  return kept;
}

/// What a hand covers that turns from twelve o'clock, first towards `side`.
Triangles Sweep(const Triangles& triangles, Vec2 center, float side, float turns) {
  const float angle = 2 * kPi * turns;
  // At right angles to the hand, towards where it came from. Clockwise at a quarter turn the hand
  // points right and this points up, which leaves the upper right quarter.
  const Vec2 behindHand(-side * std::cos(angle), std::sin(angle));
  const Triangles firstHalf = Cut(triangles, center, {side, 0});
  if (turns <= 0.5f) return Cut(firstHalf, center, behindHand);

  // Past half a turn a single cut no longer does, so the whole first half is joined to the swept
  // part of the second. At 0.75 clockwise that part is the lower left quarter.
  Triangles swept = Cut(Cut(triangles, center, {-side, 0}), center, behindHand);
  swept.insert(swept.end(), firstHalf.begin(), firstHalf.end());
  return swept;
}

Triangles Fill(const Triangles& triangles, Rect area, FillFrom from, float amount) {
  // Holds the reach on both axes; the normal picks the one that counts. From the left, a width of
  // 200 at 0.25 keeps the first 50.
  const Vec2 reach = area.Size() * amount;
  switch (from) {
    case FillFrom::Left: return Cut(triangles, area.min + reach, {-1, 0});
    case FillFrom::Right: return Cut(triangles, area.max - reach, {1, 0});
    case FillFrom::Bottom: return Cut(triangles, area.min + reach, {0, -1});
    case FillFrom::Top: return Cut(triangles, area.max - reach, {0, 1});
    case FillFrom::Clockwise: return Sweep(triangles, area.Center(), 1, amount);
    case FillFrom::Anticlockwise: return Sweep(triangles, area.Center(), -1, amount);
  }
  return triangles;
}

}  // namespace

void CanvasImage::Describe(Fields& fields) {
  CanvasDrawable::Describe(fields);
  fields.Add("sprite", _sprite);
  fields.Add("type", _type);
  fields.Add("preserveAspect", _preserveAspect);
  fields.Add("corner", _corner);
  fields.Add("hollow", _hollow);
  fields.Add("hidesTheWorld", _hidesTheWorld);
  fields.Add("fillFrom", _fillFrom);
  fields.Add("fillAmount", _fillAmount);
}

void CanvasImage::Build(CanvasMesh& mesh, float pixelsPerUnit) const {
  const Rect area = Area();
  // Leaves the mesh empty, at which PaintWith stops before drawing.
  if (_fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;

  if (_sprite) {
    // A sprite without a border takes the simple path even when set to sliced, so it then obeys
    // _preserveAspect.
    const bool isSliced = _type == ImageType::Sliced && _sprite->Border() != Vec4();
    const Vec2 spriteSize = isSliced ? AddSliced(mesh, area) : AddSimple(mesh, area);
    mesh.style.texture = &_sprite->TextureFor(spriteSize * pixelsPerUnit);
  } else {
    mesh.AddRect(area, kWholeTexture, GetColor());
  }
  if (_fillAmount < 1) mesh.vertices = Fill(mesh.vertices, area, _fillFrom, _fillAmount);
}

Vec2 CanvasImage::AddSliced(CanvasMesh& mesh, Rect area) const {
  const Vec4 border = _sprite->Border();
  const Vec2 low(border.x, border.y);
  const Vec2 high(border.z, border.w);
  const Vec2 room = area.Size() / _sprite->Size();
  // With a widest border of 40, a corner of 20 asks for a scale of 0.5. AddSliced needs a border
  // other than zero, or this would divide by 0.
  const float wanted = _corner > 0 ? _corner / std::max({low.x, low.y, high.x, high.y}) : 1;
  // One scale for both axes, so that round corners stay round in a rectangle too small for them.
  const float scale = std::min({wanted, room.x, room.y});

  // Four lines on each axis bound the three slices. Borders are scaled in the places but not in
  // the uvs, which are shares of the sprite.
  const Vec2 places[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const Vec2 uvs[] = {Vec2(0), low / _sprite->Size(), 1.f - high / _sprite->Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (_hollow && x == 1 && y == 1) continue;
      const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
      mesh.AddRect(cell(places), cell(uvs), GetColor());
    }
  }
  return _sprite->Size() * scale;
}

Vec2 CanvasImage::AddSimple(CanvasMesh& mesh, Rect area) const {
  const Rect drawn = SimpleArea(area);
  mesh.AddRect(drawn, kWholeTexture, GetColor());
  return drawn.Size();
}

Rect CanvasImage::SimpleArea(Rect area) const {
  const Vec2 room = area.Size() / _sprite->Size();
  // A sprite of 100 by 50 in a square of 100 stays 100 by 50, centred.
  const Vec2 size = _preserveAspect ? _sprite->Size() * std::min(room.x, room.y) : area.Size();
  return {area.Center() - size / 2.f, area.Center() + size / 2.f};
}

bool CanvasImage::Hides(const Rect& area) const {
  if (!_hidesTheWorld || GetColor().a < 1 || _fillAmount < 1 || _hollow) return false;
  // Turned, it covers less than the box around it.
  const Mat4& matrix = Object().Matrix();
  if (matrix[0][1] != 0 || matrix[1][0] != 0) return false;

  // The same choice as in Build. The two have to agree, or the area tested is not the one drawn.
  const bool isSliced = _sprite && _type == ImageType::Sliced && _sprite->Border() != Vec4();
  const Rect drawn = _sprite && !isSliced ? SimpleArea(Area()) : Area();
  const Bounds box = Bounds{{drawn.min, 0}, {drawn.max, 0}}.Transformed(matrix);
  const bool covers = box.min.x <= area.min.x && box.min.y <= area.min.y && box.max.x >= area.max.x &&
                      box.max.y >= area.max.y;
  // Last, since finding out the first time rasterises the sprite.
  return covers && (!_sprite || _sprite->IsOpaque());
}

void RawImage::Describe(Fields& fields) {
  CanvasDrawable::Describe(fields);
  fields.Add("texture", _texture);
  fields.Add("camera", _camera);
}

void RawImage::Build(CanvasMesh& mesh, float) const {
  // The camera's picture goes before the image's own texture. With neither, nothing is drawn.
  mesh.style.texture = _camera ? _camera->TargetTexture() : _texture.Get();
  if (mesh.style.texture) mesh.AddRect(Area(), kWholeTexture, GetColor());
}

void RawImage::SwitchCamera(bool on) const {
  if (_camera) _camera->SetEnabled(on);
}

}  // namespace gc
