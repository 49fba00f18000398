/*
 * Runs the curl client against a small server in the same process and thread. Neither side moves
 * by itself, so the fixture steps both in turn until a condition holds. A request ends with done
 * set on the shared response, and failures are read from its error text.
 */
#include "device/desktop/CurlHttp.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace vetora::device {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class HttpTest : public testing::Test {
protected:
    // Client and server need each other's progress, so a blocking wait for one would never end.
    // The limit of 20,000 frames turns an answer that never comes into a failed test.
    template <class Condition>
    void StepUntil(Condition holds) {
        for (int frame = 0; frame < 20'000 && !holds(); ++frame) {
            http.Step();
            server.Step();
        }
        ASSERT_TRUE(holds());
    }

    HttpResponse Fetch(HttpRequest request) {
        const auto response = http.Send(std::move(request));
        EXPECT_FALSE(response->done);
        StepUntil([&] { return response->done; });
        return *response;
    }

    LoopbackServer server;
    CurlHttp http;
};

TEST_F(HttpTest, GetsAndPostsBytes) {
    // The length is given because a string made from the literal alone would end at the zero byte.
    const std::string bytes("a\0b", 3);
    server.AnswerWith(200, bytes);

    const HttpResponse response = Fetch({.url = server.Url("/list?x=1")});
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(response.error, "");
    Fetch({.url = server.Url("/event"), .headers = {{"Api-Key", "k"}}, .body = bytes});

    ASSERT_EQ(server.requests.size(), 2U);
    EXPECT_THAT(server.requests[0].head, StartsWith("GET /list?x=1 "));
    EXPECT_THAT(server.requests[1].head, AllOf(StartsWith("POST /event "), HasSubstr("\r\nApi-Key: k\r\n")));
    EXPECT_EQ(server.requests[1].body, bytes);
}

TEST_F(HttpTest, ReportsEveryKindOfFailure) {
    // No answer has been set yet, so the server stays silent and the time runs out.
    EXPECT_THAT(Fetch({.url = server.Url(), .timeoutSeconds = .05F}).error, HasSubstr("Timeout"));
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string abandoned = LoopbackServer().Url();
    EXPECT_THAT(Fetch({.url = abandoned}).error, HasSubstr("connect"));

    server.AnswerWith(503, "busy");
    const HttpResponse busy = Fetch({.url = server.Url()});
    EXPECT_EQ(busy.status, 503);
    EXPECT_NE(busy.error, "");

    server.AnswerWith(200, std::string(101, 'x'));
    EXPECT_THAT(Fetch({.url = server.Url(), .largestAnswer = 100}).error, HasSubstr("too large"));
}

TEST_F(HttpTest, RefusesOtherSchemesAndSmuggledHeaders) {
    server.AnswerWith(200);
    EXPECT_THAT(Fetch({.url = "file:///dev/null"}).error, HasSubstr("protocol"));
    EXPECT_NE(Fetch({.url = ""}).error, "");
    // The line break would turn one header into two. The request fails before anything reaches the
    // server, as the empty list below shows.
    EXPECT_NE(Fetch({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}).error, "");
    EXPECT_TRUE(server.requests.empty());

    server.AnswerWith(302, "", "Location: file:///dev/null\r\n");
    EXPECT_THAT(Fetch({.url = server.Url()}).error, HasSubstr("protocol"));
}

TEST_F(HttpTest, ARedirectIsFollowedOnlyWithoutHeadersOrBody) {
    server.AnswerWith(307, "", "Location: /again\r\n");
    // Following the redirect would carry the key along to an address that the caller did not
    // choose, so the 307 itself is the answer.
    EXPECT_EQ(Fetch({.url = server.Url(), .headers = {{"Api-Key", "k"}}}).status, 307);
    EXPECT_EQ(server.requests.size(), 1U);
    // The server redirects /again to itself as well, so a client that follows must give up at some
    // number of redirects.
    EXPECT_THAT(Fetch({.url = server.Url()}).error, HasSubstr("redirects"));
}

TEST_F(HttpTest, LettingGoOfTheResponseHangsUp) {
    // With 1000 seconds allowed, the hang-up below cannot come from a timeout.
    auto response = http.Send({.url = server.Url(), .timeoutSeconds = 1000});
    StepUntil([&] { return !server.requests.empty(); });
    EXPECT_FALSE(response->done);
    response.reset();
    StepUntil([&] { return server.hangUps == 1; });
}

} // namespace
} // namespace vetora::device
