/*
 * Lets content choose how two values are compared. `Comparer` pairs the chosen relation with a
 * stored right-hand value and leaves the test to `ConditionComparer`.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/fields.h"

namespace gc::JXToolbox::Utility::Comparer {

enum class NumberCompareConditionType { Equals, Lower, LowerOrEqual, Greater, GreaterOrEqual };

/// A relation between two values, chosen in content.
struct ConditionComparer {
  void Describe(Fields& fields) { fields.Add("compareCondition", CompareCondition); }

  // Every case is compiled for each `T`, so the type needs all five operators, whichever relation
  // is chosen.
  template <class T>
  bool CheckCondition(const T& first, const T& second) const {
    switch (CompareCondition) {
      // Exact, with no tolerance for floats.
      case NumberCompareConditionType::Equals: return first == second;
      case NumberCompareConditionType::Lower: return first < second;
      case NumberCompareConditionType::LowerOrEqual: return first <= second;
      case NumberCompareConditionType::Greater: return first > second;
      case NumberCompareConditionType::GreaterOrEqual: return first >= second;
    }
    // Reached only when the field holds a number that is none of the enumerators.
    return false;
  }

  NumberCompareConditionType CompareCondition = NumberCompareConditionType::Equals;
};

/// Tests values against a stored one: with `Lower`, those below it pass.
template <class T>
class Comparer {
 public:
  void Describe(Fields& fields) {
    fields.Add("compareCondition", CompareCondition);
    fields.Add("comparable", _comparable);
  }

  // The tested value goes on the left. With `Lower` and a stored 10, 7 passes and 10 does not.
  bool Compare(const T& comperable) const { return CompareCondition.CheckCondition(comperable, _comparable); }

  ConditionComparer CompareCondition;

 private:
  // Zero for numbers and empty for strings until content sets it.
  T _comparable{};
};

namespace Types {

using FloatComparer = Comparer<float>;
using IntComparer = Comparer<int>;
using LongComparer = Comparer<std::int64_t>;
using StringComparer = Comparer<std::string>;

}  // namespace Types
}  // namespace gc::JXToolbox::Utility::Comparer
