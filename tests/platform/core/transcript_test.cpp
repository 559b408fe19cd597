// The transcript's printed form: every event is one `<seconds> <kind> <text>` line.
#include <gtest/gtest.h>

#include "platform/core/transcript.h"

namespace {

struct FormatCase {
  const char* name;
  double seconds;
  const char* kind;
  const char* text;
  const char* line;
};

// Times print with two decimals, so 1.234 becomes 1.23.
class TranscriptFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TranscriptFormat, OneLinePerEvent) {
  const auto& c = GetParam();
  const std::string line = engine::Transcript::format({c.seconds, c.kind, c.text});
  EXPECT_EQ(line, c.line);
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

// Each line break in the text must come out as a backslash and an n, two characters, or one event
// would span several lines. An empty text still leaves the space after its kind. The row names
// become test names, so keep them to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, TranscriptFormat,
    ::testing::Values(FormatCase{"plain", 1.234, "task", "Find 3 fuses", "1.23 task Find 3 fuses"},
                      FormatCase{"line_break", 12.0, "notice", "*door is locked\nNeed a key to open it",
                                 "12.00 notice *door is locked\\nNeed a key to open it"},
                      FormatCase{"paragraph", 0.0, "panel", "a\n\nb", "0.00 panel a\\n\\nb"},
                      FormatCase{"empty", 0.5, "panel", "", "0.50 panel "}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
