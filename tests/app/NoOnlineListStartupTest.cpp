// The first start of a build whose score server is still a placeholder: it
// has no online list, so a new player starts with sending off and without
// the notice that speaks only of that list. Built with the default
// addresses; the build for a real server is app_tests' Startup case.
#include "ProgramFixture.h"
#include "ScoreServer.h"
#include "OnlineSettingsDialog.h"
#include "support/SettingsFileText.h"

#include <QCheckBox>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

class StartupWithoutOnlineList : public ProgramFixture {
protected:
    // Starts and waits until the first-show handler has run; returns
    // whether any modal window came up meanwhile (closed again at once).
    bool StartAndSeeAnyModal()
    {
        bool sawModal = false;
        ModalAnswer watch({[&](QWidget* modal) {
                              sawModal = true;
                              modal->close();
                              return true;
                          }},
                          5000);
        Start();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !program->settings().firstStarted; }, 5000));
        return sawModal;
    }
};

TEST_F(StartupWithoutOnlineList, TheBuildIsOneWithoutAList)
{
    ASSERT_FALSE(net::BuildHasOnlineScoreList()) << kScoreServerBaseAddress;
}

TEST_F(StartupWithoutOnlineList, ANewPlayerGetsNoNoticeAndSendingOff)
{
    EXPECT_FALSE(StartAndSeeAnyModal()) << "the first-run notice was shown";
    InOnlineSettingsDialog([](OnlineSettingsDialog& dialog) {
        EXPECT_FALSE(dialog.submitOnline->isChecked());
        EXPECT_FALSE(dialog.submitAutomatically->isEnabled());
    });
    Stop();
    EXPECT_EQ(ReadFile("settings.dat"),
              QByteArray::fromStdString(SettingsFile({.firstStarted = false, .onlineSubmit = false})));

    // The next start reads that file and shows nothing either.
    EXPECT_FALSE(StartAndSeeAnyModal());
}

TEST_F(StartupWithoutOnlineList, ThePlayerCanStillSwitchSendingOn)
{
    EXPECT_FALSE(StartAndSeeAnyModal());
    InOnlineSettingsDialog([](OnlineSettingsDialog& dialog) {
        dialog.submitOnline->click();
        EXPECT_TRUE(dialog.useProxy->isEnabled());
    });
    Stop();
    EXPECT_TRUE(ReadFile("settings.dat").contains("\r\nOnline score submitting=1\r\n"));
}

TEST_F(StartupWithoutOnlineList, AnExistingFileIsReadAsItIs)
{
    // Sending on and the notice still due, as an older game left it.
    WriteFile("settings.dat", QByteArray::fromStdString(SettingsFileWith(
                                  {{"Firststarted", "1"}, {"Online score submitting", "1"}})));
    EXPECT_FALSE(StartAndSeeAnyModal()) << "the first-run notice was shown";
    InOnlineSettingsDialog(
        [](OnlineSettingsDialog& dialog) { EXPECT_TRUE(dialog.submitOnline->isChecked()); });
    Stop();
    const QByteArray file = ReadFile("settings.dat");
    EXPECT_TRUE(file.contains("\r\nFirststarted=0\r\n")) << file.constData();
    EXPECT_TRUE(file.contains("\r\nOnline score submitting=1\r\n")) << file.constData();

    // A file without the key keeps the key's usual default.
    WriteFile("settings.dat", QByteArray::fromStdString(SettingsFileWith({{"Firststarted", "0"}})));
    EXPECT_FALSE(StartAndSeeAnyModal());
    InOnlineSettingsDialog(
        [](OnlineSettingsDialog& dialog) { EXPECT_TRUE(dialog.submitOnline->isChecked()); });
}

} // namespace
