#pragma once

#include <functional>
#include <typeinfo>

#include "playtest/player.h"

namespace gc::playtest {

/// How the player deals with one class of job or screen. It may look at anything, but changes nothing.
///
/// A script is called again for as long as its subject is foremost, and may be abandoned at any call to the
/// player. So it makes one attempt from whatever state it finds, which may be one that random gestures have
/// left.
using Script = std::function<void(Player&, const Component&)>;

namespace Scripts {

bool Register(const std::type_info& subject, Script script);
/// It is a `Stall` when there is none.
const Script& For(const Component& subject);

}  // namespace Scripts

/// `GC_SCRIPT(PackWeedJob, job) { player.Drag(...); }`
#define GC_SCRIPT(Subject, name)                                                        \
  static void Play##Subject(Player&, const Subject&);                                   \
  static const bool kPlays##Subject =                                                   \
      Scripts::Register(typeid(Subject), [](Player& player, const Component& subject) { \
        Play##Subject(player, static_cast<const Subject&>(subject));                    \
      });                                                                               \
  static void Play##Subject([[maybe_unused]] Player& player, [[maybe_unused]] const Subject& name)

}  // namespace gc::playtest
