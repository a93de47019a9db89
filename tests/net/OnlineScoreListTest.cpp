// Which configured score server addresses stand for a real online list and
// which are placeholders that no player can reach.
#include "ScoreServer.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct Case {
    std::string_view address;
    bool hasList;
};

TEST(OnlineScoreList, PlaceholderHostsHaveNoListRealOnesDo)
{
    const Case cases[] = {
        // No address at all.
        {"", false},
        {"http://", false},
        // The names kept for examples and tests, at any depth.
        {"http://scores.brickvault.example", false},
        {"http://example", false},
        {"http://a.example:8080", false},
        {"http://x.invalid", false},
        {"http://invalid", false},
        {"http://x.test", false},
        {"http://deep.er.test:1", false},
        {"http://scores.example.com", false},
        {"http://example.net", false},
        {"http://www.example.org/", false},
        // Letter case and the root's trailing dot change nothing.
        {"http://SCORES.Brickvault.EXAMPLE", false},
        {"HTTP://a.example.", false},
        {"http://x.test.:8080", false},
        {"http://X.Invalid..", false},
        // Real servers, including ones on this machine and the local network.
        {"http://127.0.0.1:20000", true},
        {"http://localhost:8080", true},
        {"http://LOCALHOST.", true},
        {"http://scores.lan:8080", true},
        {"http://192.168.1.5", true},
        {"http://scores.brickvault.org", true},
        // Names that only look like the reserved ones.
        {"http://example.io", true},
        {"http://notexample", true},
        {"http://my-test", true},
        {"http://testing.example.co", true},
        {"http://invalid.com", true},
        {"http://example.com.au", true},
        // Over https the same hosts are placeholders or real servers.
        {"https://scores.brickvault.example", false},
        {"HTTPS://x.Test.:443/", false},
        {"https://www.example.org/php/score.php/", false},
        {"https://scores.brickvault.org", true},
        {"https://127.0.0.1:8443", true},
        // What is no http or https address names no server to send to.
        {"ftp://scores.lan", false},
        {"mailto:scores@scores.lan", false},
        {"scores.lan:8080", false},
        {"scores.lan", false},
        {"http:scores.lan", false},
        {"https://", false},
        {"http://scores.lan:0", false},
        {"http://scores.lan:70000", false},
        {"http://scores.lan:x", false},
        {"http://scores.lan\r\n", false},
        {"http://...", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brickvault::net::HasOnlineScoreList(c.address), c.hasList) << c.address;
}

} // namespace
