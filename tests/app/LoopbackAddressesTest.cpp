// The addresses object of the test build for a score server on loopback:
// configured with the script path on the score server's address, it gives
// the bare base address, and the About box and the online-scores notice
// link the home page it names, which is the server's own list.
#include "LinkLabel.h"
#include "ScoreServer.h"
#include "AboutBox.h"
#include "OnlineScoresNotice.h"

#include <gtest/gtest.h>

#include <QString>

using namespace brickvault;

namespace {

const QString kServer = QStringLiteral(LOOPBACK_SERVER);

TEST(LoopbackAddresses, ScoreServerIsTheBaseAddressWithoutTheScriptPath)
{
    EXPECT_EQ(QString::fromLatin1(kScoreServerBaseAddress), kServer);
    EXPECT_EQ(QString::fromStdString(net::ScoreScriptAddress()),
              kServer + QStringLiteral("/php/score.php/"));
}

TEST(LoopbackAddresses, AboutBoxLinksTheServersListAndTheConfiguredMail)
{
    AboutBox box;
    EXPECT_EQ(box.homePageLink->Address(), kServer + QStringLiteral("/"));
    EXPECT_EQ(box.homePageLink->text(), kServer + QStringLiteral("/"));
    EXPECT_EQ(box.makerLink->Address(), QStringLiteral("mailto:scores@127.0.0.1"));
}

TEST(LoopbackAddresses, OnlineScoresNoticeLinksTheServersList)
{
    OnlineScoresNotice notice;
    EXPECT_EQ(notice.homePageLink->Address(), kServer + QStringLiteral("/"));
}

} // namespace
