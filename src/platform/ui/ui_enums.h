// The choice fields of UI components, and how scene files write them: either
// the number or the name ("center", "filled").
#pragma once

#include <array>
#include <string>

#include "platform/core/type_registry.h"
#include "platform/ui/text_layout.h"

namespace engine {

// The order of the enumerators in these three is part of the scene format, because a number in a
// file is cast straight to one: 1 reads as filled. Reordering them changes what existing files
// mean.
enum class ImageType { simple, filled };
enum class FillMethod { horizontal, vertical };
enum class FillOrigin { start, end };  // left / bottom, or right / top

// Position i in names stands for the enumerator with value i, so the enum must count from 0 in the
// same order as the list.
template <class E, size_t N>
E read_named_choice(const nlohmann::json& j, const std::array<const char*, N>& names) {
  if (j.is_number_integer()) {
    const int v = j.get<int>();
    // The range check keeps the cast within the enum. A 2 given for simple/filled falls through to
    // the error, which lists the names.
    if (v >= 0 && v < static_cast<int>(N)) return static_cast<E>(v);
  } else if (j.is_string()) {
    // Names must match exactly, including case.
    for (size_t i = 0; i < N; ++i)
      if (j.get<std::string>() == names[i]) return static_cast<E>(i);
  }
  std::string all;
  for (const char* n : names) all += std::string(all.empty() ? "" : ", ") + n;
  throw FieldError("expected one of " + all + ", got " + j.dump());
}

template <>
struct FieldValue<HorizontalAlign> {
  // The order here must follow HorizontalAlign in text_layout.h; the array's length also sets
  // which numbers are accepted.
  static HorizontalAlign read(const nlohmann::json& j, FieldContext&) {
    return read_named_choice<HorizontalAlign>(j, std::array{"left", "center", "right"});
  }
};
template <>
struct FieldValue<VerticalAlign> {
  static VerticalAlign read(const nlohmann::json& j, FieldContext&) {
    return read_named_choice<VerticalAlign>(j, std::array{"top", "middle", "bottom"});
  }
};
template <>
struct FieldValue<ImageType> {
  static ImageType read(const nlohmann::json& j, FieldContext&) {
    return read_named_choice<ImageType>(j, std::array{"simple", "filled"});
  }
};
template <>
struct FieldValue<FillMethod> {
  static FillMethod read(const nlohmann::json& j, FieldContext&) {
    return read_named_choice<FillMethod>(j, std::array{"horizontal", "vertical"});
  }
};
template <>
struct FieldValue<FillOrigin> {
  static FillOrigin read(const nlohmann::json& j, FieldContext&) {
    return read_named_choice<FillOrigin>(j, std::array{"start", "end"});
  }
};

}  // namespace engine
