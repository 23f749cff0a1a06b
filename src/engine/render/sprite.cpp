/*
 * Loads sprites and picks a texture to suit the size at which one is shown. An SVG's root tag
 * gives its size, border, pivot and raster limit, and TextureFor turns a wanted size into a step
 * of scale. A sprite's first raster is made on the spot and later ones by a shared worker thread.
 * Rasters and queued tasks only view the SVG's text, so that text must neither change nor go away
 * before them.
 */
#include "engine/render/sprite.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/global.h"

namespace gc {

GC_ASSET(Sprite);

namespace {

/// Rasters are made at two sizes for each doubling, so that a growing sprite needs few.
constexpr float kStepsPerDoubling = 2;
constexpr float kFewestPixels = 16;

/// The numbers in an attribute of a start tag; none when it has no such attribute.
std::vector<float> Numbers(const std::string& tag, const std::string& attribute) {
  std::vector<float> numbers;
  // The leading space keeps "width" from matching inside "stroke-width". It relies on ReadSvgRoot
  // having turned line breaks and tabs into spaces.
  const std::size_t at = tag.find(' ' + attribute + '=');
  if (at == std::string::npos) return numbers;

  // The 3 skips the space, the equals sign and the opening quote; the minimum keeps a tag that is
  // cut short from being read past its end.
  const char* text = tag.c_str() + std::min(at + attribute.size() + 3, tag.size());
  // strtof skips spaces by itself, so only a comma needs stepping over: "0 0 24,12" gives four
  // numbers. The closing quote, or a unit such as px, ends the list.
  for (char* end = nullptr;; text = end + (*end == ',')) {
    const float number = std::strtof(text, &end);
    if (end == text) return numbers;
    numbers.push_back(number);
  }
}

/// One size of an SVG, which must outlast it. Once it is uploaded, only the graphics driver holds its pixels.
class Raster : public Texture {
 public:
  Raster(std::string_view svg, int width) : Raster(svg, width, Image::FromSvg(svg, width)) {}

  Image Pixels() const override { return Image::FromSvg(_svg, _width); }
  void Bind(int unit) const override {
    // The upload has to come before the drop. Should the texture be uploaded again later, the base
    // Bind finds no bytes and gets them from Pixels, which rasterises anew.
    Texture::Bind(unit);
    DropPixels();
  }

 private:
  Raster(std::string_view svg, int width, const Image& image)
      : Texture(image, SmallestFormatFor(image)), _svg(svg), _width(width) {}

  std::string_view _svg;
  int _width;
};

/// Rasterises further sizes of sprites on a thread of its own, one at a time: a few at once would hold their
/// pixels at the same time, several copies of each.
class RasterQueue {
 public:
  std::future<std::shared_ptr<Texture>> Add(std::string_view svg, int width) {
    // A packaged task keeps an exception in its future, so a raster that fails does not end the
    // worker thread.
    Task task([svg, width] { return std::shared_ptr<Texture>(std::make_shared<Raster>(svg, width)); });
    std::future<std::shared_ptr<Texture>> raster = task.get_future();
    {
      const std::scoped_lock lock(_mutex);
      _tasks.push_back(std::move(task));
    }
    _added.notify_one();
    return raster;
  }

 private:
  using Task = std::packaged_task<std::shared_ptr<Texture>()>;

  void Run(const std::stop_token& stop) {
    for (;;) {
      Task task;
      {
        std::unique_lock lock(_mutex);
        // The wait gives false only once a stop is requested and the queue is empty, so tasks
        // already queued still run and their futures are fulfilled.
        if (!_added.wait(lock, stop, [this] { return !_tasks.empty(); })) return;
        task = std::move(_tasks.front());
        _tasks.pop_front();
      }
      // Run outside the lock, or Add would hold up its caller for a whole raster.
      task();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _added;
  std::deque<Task> _tasks;
  // Declared last, so that the thread starts after the mutex and queue exist and is joined before
  // they go.
  std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

Global<RasterQueue> rasters;

}  // namespace

Sprite::~Sprite() {
  for (const auto& [step, raster] : _drawing) raster.wait();
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
  auto sprite = std::make_shared<Sprite>();
  if (file.extension() == ".svg") {
    sprite->_svg = Content::ReadText(file);
    try {
      sprite->ReadSvgRoot();
    } catch (const EngineError& error) {
      Fail("{}: {}", file.native(), error.what());
    }
  } else {
    const auto texture = std::make_shared<Texture>(Image::Load(file));
    sprite->_size = {texture->Width(), texture->Height()};
    // A bitmap has this one entry, which TextureFor returns for every size.
    sprite->_textures[0] = texture;
  }
  return sprite;
}

void Sprite::ReadSvgRoot() {
  const std::size_t start = _svg.find("<svg");
  if (start == std::string::npos) Fail("there is no svg element");
  std::string tag = _svg.substr(start, _svg.find('>', start) - start);
  std::ranges::replace_if(
      tag, [](unsigned char c) { return std::isspace(c) != 0; }, ' ');

  const std::vector<float> width = Numbers(tag, "width");
  const std::vector<float> height = Numbers(tag, "height");
  const std::vector<float> box = Numbers(tag, "viewBox");
  if (box.size() == 4) _size = {box[2], box[3]};
  // A width and height together win over the viewBox: with viewBox "0 0 24 24" and both at 48, the
  // size is 48 x 48. One of them alone is ignored.
  if (!width.empty() && !height.empty()) _size = {width[0], height[0]};
  // Written as a negation so that NaN, which strtof can read, is refused as well.
  if (!(_size.x > 0 && _size.y > 0)) Fail("the svg element needs a viewBox, or a width and a height");

  if (const std::vector<float> border = Numbers(tag, "data-border"); !border.empty()) {
    if (border.size() != 1 && border.size() != 4) Fail("data-border is one number or four");
    _border = border.size() == 1 ? Vec4(border[0]) : Vec4(border[0], border[1], border[2], border[3]);
  }
  if (const std::vector<float> most = Numbers(tag, "data-most"); !most.empty()) {
    if (most.size() != 1 || !(most[0] >= kFewestPixels))
      Fail("data-most is one number of at least {}", kFewestPixels);
    _mostPixels = std::min(most[0], kMostPixels);
  }
  if (const std::vector<float> pivot = Numbers(tag, "data-pivot"); !pivot.empty()) {
    if (pivot.size() != 2) Fail("data-pivot is two numbers");
    _pivot = {pivot[0], pivot[1]};
  }
}

const Texture& Sprite::TextureFor(Vec2 pixels) const {
  if (_svg.empty()) return *_textures.at(0);

  const float longest = std::max(_size.x, _size.y);
  // The axis that is enlarged more decides, so a stretched sprite stays sharp along both. Mirrored
  // sprites come with negative pixels, hence the absolute values.
  const float wanted = std::max(std::abs(pixels.x) / _size.x, std::abs(pixels.y) / _size.y) * longest;
  const float scale = (wanted > kFewestPixels ? std::min(wanted, _mostPixels) : kFewestPixels) / longest;
  constexpr float kTolerance = 0.1f;
  // For a 24 x 24 sprite at 100 pixels, the scale of 4.17 gives 4.12 - 0.1, rounded up to step 5,
  // a raster 136 wide. At 97 pixels it is 4.03 - 0.1, so step 4 and 96 wide: the tolerance accepts
  // a slight stretch instead of a new raster.
  const int step = static_cast<int>(std::ceil(std::log2(scale) * kStepsPerDoubling - kTolerance));

  if (const auto drawn = _textures.find(step); drawn != _textures.end()) return *drawn->second;
  // With nothing yet to stand in, the first raster is made while the caller waits. Drawing relies
  // on this: its search for the nearest size needs at least one entry.
  if (_textures.empty()) return *(_textures[step] = std::make_shared<Raster>(_svg, WidthAt(step)));
  return Drawing(step);
}

int Sprite::WidthAt(int step) const {
  return std::max(RoundToInt(_size.x * std::exp2(static_cast<float>(step) / kStepsPerDoubling)), 1);
}

const Texture& Sprite::Drawing(int step) const {
  // Finds the entry or makes it, so a step that is asked for every frame is queued only once.
  const auto [drawing, isNew] = _drawing.try_emplace(step);
  if (isNew) drawing->second = rasters->Add(_svg, WidthAt(step));
  if (drawing->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // The entry goes before the result is taken, so after a failure the next request queues the
    // step again.
    std::future<std::shared_ptr<Texture>> done = std::move(drawing->second);
    _drawing.erase(drawing);
    return *(_textures[step] = done.get());  // What it threw comes out here, and leaves no size behind.
  }

  // The nearest size drawn stands in, the larger of two as near.
  const auto nearest = std::ranges::min_element(_textures, {}, [step](const auto& entry) {
    // The negated step settles ties: for step 5 with 4 and 6 drawn, (1, -6) sorts before (1, -4),
    // so 6 is used.
    return std::pair(std::abs(entry.first - step), -entry.first);
  });
  return *nearest->second;
}

bool Sprite::IsOpaque() const {
  // Worked out once and kept, since it reads every pixel and, for an SVG, makes a raster just for
  // this.
  if (!_isOpaque) {
    const Image image =
        _svg.empty() ? _textures.at(0)->Pixels() : Image::FromSvg(_svg, std::max(RoundToInt(_size.x), 1));
    _isOpaque = std::ranges::all_of(image.Pixels(), [](Color32 pixel) { return pixel.a == 255; });
  }
  return *_isOpaque;
}

}  // namespace gc
