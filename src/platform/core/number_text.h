// Numbers as text for the transcript and the screen.
#pragma once

#include <string>

namespace engine {

// The shortest decimal that reads back as the same float ("0", "90", "45.5",
// "59.99988"), as std::to_chars writes it; "inf", "-inf" and "nan" otherwise.
std::string shortest_float_text(float value);

}  // namespace engine
