#pragma once
// DrawIfAttribute: an inspector hint that shows, hides or locks a field depending on another
// field's value. Only the editor's inspector reads it; at run time it is an inert marker.

#include <any>
#include <string>
#include <vector>

namespace crowdpull {

enum class ComparisonType : int32_t {
  Equals = 0,
  NotEqual = 1,
  GreaterThan = 2,
  SmallerThan = 3,
  SmallerOrEqual = 4,
  GreaterOrEqual = 5,
  Or = 6
};

enum class DisablingType : int32_t { ReadOnly = 0, DontDraw = 1 };

class DrawIfAttribute {
 public:
  std::string name;  // the field compared
  std::string type;  // that field's type name
  std::any value;
  ComparisonType comparisonType = ComparisonType::Equals;
  DisablingType disablingType = DisablingType::DontDraw;
  std::vector<std::any> values;

  DrawIfAttribute(std::string name_, std::string type_, std::any value_,
                  ComparisonType comparisonType_ = ComparisonType::Equals,
                  DisablingType disablingType_ = DisablingType::DontDraw)
      : name(std::move(name_)),
        type(std::move(type_)),
        value(std::move(value_)),
        comparisonType(comparisonType_),
        disablingType(disablingType_) {}
  // Any of several values: compared with Or, hidden when none matches.
  DrawIfAttribute(std::string name_, std::string type_, std::vector<std::any> values_)
      : name(std::move(name_)),
        type(std::move(type_)),
        comparisonType(ComparisonType::Or),
        disablingType(DisablingType::DontDraw),
        values(std::move(values_)) {}
};

}  // namespace crowdpull
