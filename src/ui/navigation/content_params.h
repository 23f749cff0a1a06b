#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace gc {

class CanvasImage;
class SceneObject;

namespace KorvaxNavigation::Models {

namespace CommonContentTypes {

inline constexpr char MainMenuPanel[] = "MainMenuPanel";
inline constexpr char GeneralInfoPopup[] = "GeneralInfoPopup";
inline constexpr char UpdateRequiredPopup[] = "UpdateRequiredPopup";
inline constexpr char LoadingOverlay[] = "LoadingOverlay";
inline constexpr char NoInternetOverlay[] = "NoInternetOverlay";
inline constexpr char PlayerInfoOverlay[] = "PlayerInfoOverlay";

}  // namespace CommonContentTypes

/// What a screen is opened with. The caller, the manager and the view share one record; a screen with needs
/// of its own derives another.
struct ContentParams {
  ContentParams() = default;
  explicit ContentParams(std::string contentType) : ContentType(std::move(contentType)) {}
  virtual ~ContentParams() = default;

  std::string ContentType;
  Action<bool> CloseCallback;  ///< Receives the view's `IsSuccess`.
  Action<> OpenCallback;
};

struct PanelParams : ContentParams {
  explicit PanelParams(std::string contentType) : ContentParams(std::move(contentType)) {}

  /// A derived record overrides this, or loses its own members in the copy.
  virtual std::shared_ptr<PanelParams> CreateShallowCopy() const {
    return std::make_shared<PanelParams>(*this);
  }

  Ref<CanvasImage> TransitionImage;
};

/// Where a popup joins those that are waiting: behind them, or before them.
enum class NavigationType : std::uint8_t { Queue = 0, Stack = 1 };

struct PopupParams : ContentParams {
  explicit PopupParams(std::string contentType,
                       Models::NavigationType navigationType = Models::NavigationType::Queue,
                       bool forceShow = false, bool showBackgroundImage = true)
      : ContentParams(std::move(contentType)),
        NavigationType(navigationType),
        ForceShow(forceShow),
        ShowBackgroundImage(showBackgroundImage) {}

  bool operator==(const PopupParams& other) const { return ContentType == other.ContentType; }
  /// Like `==`, but the two must also be of one class.
  bool Equals(const ContentParams& other) const {
    return typeid(*this) == typeid(other) && ContentType == other.ContentType;
  }
  std::size_t GetHashCode() const { return std::hash<std::string>()(ContentType); }

  Models::NavigationType NavigationType;
  bool ForceShow;  ///< At the front of the waiting list, it opens even on a panel that does not admit it.
  bool ShowBackgroundImage;
  int SortingOrder = 0;  ///< Set by the manager when the popup opens.
};

struct AsyncPopupParams : PopupParams {
  using OpeningAnimation = std::function<void(SceneObject& popup, Action<> completed)>;
  static constexpr int kWaitForever = -1;

  /// An empty overlay type stands for the common loading overlay. The opening animation is not used.
  explicit AsyncPopupParams(std::string contentType, int waitTimeInSeconds = kWaitForever,
                            bool showLoadingOverlay = true, std::string loadingOverlayContentType = {},
                            Models::NavigationType navigationType = Models::NavigationType::Queue,
                            const OpeningAnimation& /*customOpeningAnimation*/ = {}, bool forceShow = false)
      : PopupParams(std::move(contentType), navigationType, forceShow),
        WaitTimeInSeconds(waitTimeInSeconds),
        ShowLoadingOverlay(showLoadingOverlay) {
    if (!loadingOverlayContentType.empty()) LoadingOverlayContentType = std::move(loadingOverlayContentType);
  }

  /// Leaves the callbacks behind.
  explicit AsyncPopupParams(const PopupParams& popupParams, int waitTimeInSeconds = kWaitForever)
      : PopupParams(popupParams.ContentType, popupParams.NavigationType, popupParams.ForceShow),
        WaitTimeInSeconds(waitTimeInSeconds) {}

  int WaitTimeInSeconds;
  bool ShowLoadingOverlay = true;
  std::string LoadingOverlayContentType = CommonContentTypes::LoadingOverlay;
};

struct OverlayParams : ContentParams {
  explicit OverlayParams(std::string contentType, bool ignoreCloseButton = false,
                         bool showBackgroundImage = true, bool animationEnabled = true)
      : ContentParams(std::move(contentType)),
        IgnoreCloseButton(ignoreCloseButton),
        ShowBackgroundImage(showBackgroundImage),
        AnimationEnabled(animationEnabled) {}

  bool IgnoreCloseButton;
  bool ShowBackgroundImage;
  bool AnimationEnabled;
};

struct LoadingOverlayParams : OverlayParams {
  explicit LoadingOverlayParams(bool animationEnabled = true)
      : OverlayParams(CommonContentTypes::LoadingOverlay, false, true, animationEnabled) {}
};

}  // namespace KorvaxNavigation::Models

namespace CommonContentTypes = KorvaxNavigation::Models::CommonContentTypes;
using KorvaxNavigation::Models::AsyncPopupParams;
using KorvaxNavigation::Models::ContentParams;
using KorvaxNavigation::Models::LoadingOverlayParams;
using KorvaxNavigation::Models::NavigationType;
using KorvaxNavigation::Models::OverlayParams;
using KorvaxNavigation::Models::PanelParams;
using KorvaxNavigation::Models::PopupParams;

}  // namespace gc
