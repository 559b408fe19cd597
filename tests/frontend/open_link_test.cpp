// Which menu links reach the system's URL opener, and how the rating page is filled in.
#include "frontend/open_link.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace {

// The name becomes the suffix of the generated test, so it must be unique in the table and hold
// only letters, digits and underscores.
struct LinkCase {
  const char* name;
  const char* url;
  bool opened;
};

class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, OnlyWebAddressesReachTheOpener) {
  const auto& c = GetParam();
  engine::Engine e;
  game::open_link(e, c.url);
  EXPECT_EQ(game::is_web_address(c.url), c.opened);
  // Both transcript checks run for every row: an accepted link must log its opening and no
  // refusal, a refused one must log the refusal and no opening.
  EXPECT_EQ(e.transcript().contains(std::string("open link ") + c.url), c.opened);
  EXPECT_EQ(e.transcript().contains(std::string("link refused (not an http:// or https:// address): ") + c.url),
            !c.opened);
}

// The scheme is matched without regard to case, something must follow it as the host, and a space
// or line break refuses the whole address even after a valid beginning.
INSTANTIATE_TEST_SUITE_P(
    Table, Links,
    ::testing::Values(LinkCase{"https", "https://store.example.com/apps?id=1", true},
                      LinkCase{"http", "http://donate.example.com/", true},
                      LinkCase{"scheme_in_capitals", "HTTPS://store.example.com/", true},
                      LinkCase{"an_option", "--help", false},
                      LinkCase{"a_local_file", "file:///etc/passwd", false},
                      LinkCase{"a_program", "/usr/bin/xterm", false},
                      LinkCase{"another_scheme", "javascript:alert(1)", false},
                      LinkCase{"no_host", "https:///etc/passwd", false},
                      LinkCase{"scheme_only", "https://", false},
                      LinkCase{"a_space", "https://a.example/ --help", false},
                      LinkCase{"a_line_break", "https://a.example/\nfile:///x", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Links, TheApplicationIdIsPercentEncodedIntoThePage) {
  EXPECT_EQ(game::fill_link("https://s.example/details?id={app_id}", "{app_id}", "com.example.first-day_1~"),
            "https://s.example/details?id=com.example.first-day_1~");
  // Reserved characters turn into escapes (& to %26, = to %3D, space to %20, # to %23, / to %2F),
  // so the value stays inside the id parameter. Dots pass unchanged.
  EXPECT_EQ(game::fill_link("https://s.example/details?id={app_id}", "{app_id}", "x&y=1 #/../z"),
            "https://s.example/details?id=x%26y%3D1%20%23%2F..%2Fz");
  // Without the placeholder the address comes back as it was; the value is not appended.
  EXPECT_EQ(game::fill_link("https://s.example/", "{app_id}", "x"), "https://s.example/");
}

}  // namespace
