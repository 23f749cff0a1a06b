/*
 * Drives the player's finger and the session with weighted random choices. All of them come from
 * one seeded generator, so the order and number of draws decide what a seed plays. A gesture may
 * leave the finger down or the connection off for the next one to meet; PlayLikeAMonkey puts both
 * right at the end.
 */
#include "playtest/monkey.h"

#include "engine/canvas/button.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"

namespace gc::playtest {
namespace {

class Monkey {
 public:
  Monkey(Player& player, Session& session, std::uint32_t seed)
      : _player(player), _session(session), _random(seed) {}

  void Act() {
    // Out of 100: 45 taps, 30 scribbles, 13 presses, 5 waits, 3 pauses and 4 changes of
    // connection.
    const int roll = _random.Range(0, 100);
    if (roll < 45) {
      _player.Tap(Spot());
    } else if (roll < 75) {
      Scribble();
    } else if (roll < 88) {
      _player.Press(Spot());
      _player.Wait(_random.Range(0.1f, 3.0f));
      if (Chance(0.8f)) _player.Release();  // Or the next thing happens under the finger.
    } else if (roll < 93) {
      _player.Wait(_random.Range(0.1f, 2.0f));
    } else if (roll < 96) {
      _session.Pause(_random.Range(0.1f, 90.0f));
    } else {
      _session.SetConnected(Chance(0.6f));
    }
  }

 private:
  bool Chance(float probability) { return _random.Value() < probability; }

  /// Blind taps would seldom get anywhere, so half of them go for something that can be touched.
  Vec2 Spot() {
    if (Chance(0.5f)) {
      const std::optional<Vec2> pixel = Chance(0.5f) ? PixelOfAny<Button>() : PixelOfAny<Collider>();
      // A target off the screen is passed over for a random spot, because pressing it would be a
      // Stall.
      if (pixel && Rect{{}, Screen::Size()}.Contains(*pixel)) return *pixel;
    }
    // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
    // evaluated and a seed must give the same spot everywhere.
    const float x = _random.Value();
    return Screen::Size() * Vec2(x, _random.Value());
  }

  template <class Touchable>
  std::optional<Vec2> PixelOfAny() {
    const auto all = Scene::FindAll<Touchable>();
    if (all.empty()) return std::nullopt;
    // Aiming at something behind the camera throws. Here that only means choosing another spot,
    // not that the game is stuck.
    try {
      return Aim(all[_random.Range(0, static_cast<int>(all.size()))]).Pixel();
    } catch (const Stall&) {
      return std::nullopt;
    }
  }

  void Scribble() {
    _player.Press(Spot());
    // One to four strokes, as the upper bound is left out.
    for (int strokes = _random.Range(1, 5); strokes > 0; --strokes) {
      const Vec2 spot = Spot();
      _player.MoveTo(spot, _random.Range(Player::kCarefulSpeed, Player::kFastestSpeed));
    }
    _player.Release();
  }

  Player& _player;
  Session& _session;
  RandomGenerator _random;
};

}  // namespace

void PlayLikeAMonkey(Player& player, Session& session, int gestures, std::uint32_t seed) {
  Monkey monkey(player, session, seed);
  for (int i = 0; i < gestures; ++i) monkey.Act();
  session.SetConnected(true);
  player.Release();
}

}  // namespace gc::playtest
