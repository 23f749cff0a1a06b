#pragma once

#include <vector>

#include "game/models/enumerations.h"
#include "game/rewards/surprise_box_data.h"
#include "ui/navigation/content_params.h"

namespace gc {

/// The game's own screens; the publisher's are in `CommonContentTypes`.
namespace ContentTypes {

inline constexpr char LoadingPanel[] = "LoadingPanel";
inline constexpr char InGamePanel[] = "InGamePanel";
inline constexpr char GameOverPanel[] = "GameOverPanel";
inline constexpr char SurpriseBoxPopup[] = "SurpriseBoxPopup";
inline constexpr char PremiumToolOfferPanel[] = "PremiumToolOfferPanel";

}  // namespace ContentTypes

struct GameOverPanelParams : PanelParams {
  GameOverPanelParams(bool success, int earnedMoney, Action<> rewardClaimed)
      : PanelParams(ContentTypes::GameOverPanel),
        RewardClaimed(std::move(rewardClaimed)),
        Success(success),
        EarnedMoney(earnedMoney) {}

  std::shared_ptr<PanelParams> CreateShallowCopy() const override {
    return std::make_shared<GameOverPanelParams>(*this);
  }

  Action<> RewardClaimed;  ///< Called once the player has claimed, and any coins have landed.
  bool Success;
  int EarnedMoney;  ///< Already part of the player's money when the panel opens.
};

struct PremiumToolOfferPanelParams : PanelParams {
  explicit PremiumToolOfferPanelParams(gc::PremiumToolID premiumToolID)
      : PanelParams(ContentTypes::PremiumToolOfferPanel), PremiumToolID(premiumToolID) {}

  std::shared_ptr<PanelParams> CreateShallowCopy() const override {
    return std::make_shared<PremiumToolOfferPanelParams>(*this);
  }

  gc::PremiumToolID PremiumToolID;
};

struct SurpriseBoxPopupParams : PopupParams {
  SurpriseBoxPopupParams(std::vector<SurpriseBoxData> surpriseBoxDataList, Action<> callBack)
      : PopupParams(ContentTypes::SurpriseBoxPopup, gc::NavigationType::Queue, false, false),
        SurpriseBoxDataList(std::move(surpriseBoxDataList)),
        CallBack(std::move(callBack)) {}

  std::vector<SurpriseBoxData> SurpriseBoxDataList;  ///< At least one for each box.
  Action<> CallBack;                                 ///< Called when the popup begins to close.
};

}  // namespace gc
