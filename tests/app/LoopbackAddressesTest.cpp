// The addresses object of the test build for a score server on loopback:
// configured with the script path on the score server's address, it gives
// the bare base address, and the About box and the online-scores notice
// link the home page it names, which is the server's own list.
#include "LinkLabel.h"
#include "ScoreServer.h"
#include "Unit4.h"
#include "Unit7.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

const QString kServer = QStringLiteral(LOOPBACK_SERVER);

TEST(LoopbackAddresses, ScoreServerIsTheBaseAddressWithoutTheScriptPath)
{
    EXPECT_EQ(QString::fromLatin1(kScoreServerBaseAddress), kServer);
    EXPECT_EQ(QString::fromLatin1(kScoreServerBaseAddress) + kScoreScriptPath,
              kServer + QStringLiteral("/php/score.php/"));
}

TEST(LoopbackAddresses, AboutBoxLinksTheServersListAndTheConfiguredMail)
{
    TAboutBox box;
    EXPECT_EQ(box.WEBLabel2->Address(), kServer + QStringLiteral("/"));
    EXPECT_EQ(box.WEBLabel2->text(), kServer + QStringLiteral("/"));
    EXPECT_EQ(box.WEBLabel1->Address(), QStringLiteral("mailto:scores@127.0.0.1"));
}

TEST(LoopbackAddresses, OnlineScoresNoticeLinksTheServersList)
{
    TviewonlinescoresDlg notice;
    EXPECT_EQ(notice.WEBLabel->Address(), kServer + QStringLiteral("/"));
}

} // namespace
