/*
 * Picks a random text from the list that suits a result and hands it to the text animator.
 * `Perform` maps an operation's name to a trigger, and the trigger goes through `GetFeedbackText`
 * to `AnimateText`.
 */
#include "ui/toolkit/feedback_text_element.h"

#include "foundations/extensions/list_extensions.h"

namespace gc::JXToolbox::Views::Elements {

GC_COMPONENT(FeedbackTextElement);

void FeedbackTextElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("greetingTextAnimator", _greetingTextAnimator);
  fields.Add("greetingTexts", _greetingTexts);
  fields.Add("failTexts", _failTexts);
  fields.Add("almostPerfectTexts", _almostPerfectTexts);
}

bool FeedbackTextElement::Perform(std::string_view operation) {
  if (operation == "TriggerGreetingText") {
    TriggerGreetingText();
  } else if (operation == "TriggerAlmostPerfect") {
    TriggerAlmostPerfect();
  } else if (operation == "TriggerUpsettingText") {
    TriggerUpsettingText();
  } else {
    // Tells the caller that the name matched no trigger; nothing has been shown.
    return false;
  }
  return true;
}

std::string FeedbackTextElement::GetFeedbackText(FeedbackTextType type) const {
  switch (type) {
    case FeedbackTextType::Perfect: return ListExtensions::GetRandomElement(_greetingTexts);
    case FeedbackTextType::AlmostPerfect: return ListExtensions::GetRandomElement(_almostPerfectTexts);
    case FeedbackTextType::Fail: return ListExtensions::GetRandomElement(_failTexts);
  }
  // Reached only with a value outside the enumerators, such as a cast integer.
  Fail("{} is not a feedback text type", static_cast<int>(type));
}

}  // namespace gc::JXToolbox::Views::Elements
