/*
 * Checks that a request's headers match names without regard to case and hold one entry per name.
 */
#include "platform/net/HttpRequest.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(HttpRequest, SettingAHeaderAgainReplacesItWhereItStands) {
    HttpRequest r = HttpRequest::Post("http://127.0.0.1/ev", "{}");
    r.SetHeader("Content-Type", "text/plain");
    r.SetHeader("X-App-Key", "k");
    // Differs from the first name only in case, so entry 0 gets the new value but keeps its
    // spelling and place.
    r.SetHeader("content-type", "application/json");
    ASSERT_EQ(r.headers.size(), 2u);
    EXPECT_EQ(r.headers[0].first, "Content-Type");
    EXPECT_EQ(r.headers[0].second, "application/json");
    EXPECT_EQ(r.headers[1].first, "X-App-Key");
    ASSERT_NE(r.FindHeader("X-APP-KEY"), nullptr);
    EXPECT_EQ(*r.FindHeader("X-APP-KEY"), "k");
    EXPECT_EQ(r.FindHeader("User-Agent"), nullptr);
}

}  // namespace
}  // namespace Platform
