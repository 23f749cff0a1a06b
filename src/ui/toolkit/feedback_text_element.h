#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/bound_action.h"
#include "ui/toolkit/text_animator.h"

namespace gc::JXToolbox::Views::Elements {

enum class FeedbackTextType { Perfect, AlmostPerfect, Fail };

/// Floats a word of praise or pity. Content can bind its three triggers by their names.
class FeedbackTextElement : public Component, public IBindable {
 public:
  void Describe(Fields& fields) override;
  bool Perform(std::string_view operation) override;

  void TriggerGreetingText() { Show(FeedbackTextType::Perfect); }
  void TriggerAlmostPerfect() { Show(FeedbackTextType::AlmostPerfect); }
  void TriggerUpsettingText() { Show(FeedbackTextType::Fail); }
  /// Draws one of that type's texts.
  std::string GetFeedbackText(FeedbackTextType type) const;

 private:
  void Show(FeedbackTextType type) { _greetingTextAnimator->AnimateText(GetFeedbackText(type)); }

  Ref<Packages::TextAnimator::TextAnimator> _greetingTextAnimator;
  std::vector<std::string> _greetingTexts{"AMAZING!", "PERFECT!", "GREAT!", "COOL!"};
  std::vector<std::string> _failTexts{"AUCH!"};
  std::vector<std::string> _almostPerfectTexts{"SO CLOSE!"};
};

}  // namespace gc::JXToolbox::Views::Elements
