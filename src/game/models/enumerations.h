#pragma once

// Stored data and content rely on these names and numbers.

namespace gc {

enum class PurchaseType { Roll, Pack, PurchasableTool, None, IdCard };

enum class RollType { Joint, Blunt };

enum class PurchasableToolType { Bong, Pipe, Ashtray };

/// Each has a preview model at "3DUIModel/" and its name.
enum class PremiumToolID {
  Scissor,
  VacuumPipe,
  DiamondCard,
  MatchBox,
  PurpleTreeAndGoldBud,
  GoldenPan,
  GoldBud,
  SkullBong
};

enum class Effect {
  Aroused,
  Creative,
  Energetic,
  Euphoric,
  Focused,
  Giggly,
  Happy,
  Hungry,
  Relaxed,
  Sleepy,
  Talkative,
  Tingly,
  Uplifted
};

}  // namespace gc
