// The settings file's 8-bit texts are Windows-1252: shown as such in the
// settings dialog and written back byte for byte.
#include "ProgramFixture.h"
#include "OnlineSettingsDialog.h"
#include "support/SettingsFileText.h"

#include <QLineEdit>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// EightBitText adds nothing to ProgramFixture; its tests use the fixture's file helpers and its
// start, stop and settings-dialog calls.
class EightBitText : public ProgramFixture {};

} // namespace

TEST_F(EightBitText, AProxyNameIsShownInWindows1252AndSavedWithTheSameBytes)
{
    const QByteArray settings = QByteArray::fromStdString(SettingsFile({
        .musicOn = false,
        .soundOn = false,
        .firstStarted = false,
        .useProxy = true,
        .proxyServer = "pr\x80xy\x9C\x81",
        .proxyPort = 8080,
    }));
    WriteFile("settings.dat", settings);
    Start();
    InOnlineSettingsDialog([&](OnlineSettingsDialog& dialog) {
        // Byte 0x80 must appear as U+20AC and 0x9C as U+0153, while 0x81, which Windows-1252
        // leaves unassigned, is expected to pass through as U+0081.
        EXPECT_EQ(dialog.proxyServer->text(), QString::fromUtf16(u"pr\u20ACxy\u0153\u0081"));
    });
    Stop();
    // The whole file is compared, not just the proxy line, so every other setting must also
    // survive the start and stop unchanged.
    EXPECT_EQ(ReadFile("settings.dat"), settings);
}

TEST_F(EightBitText, AProxyNameWithoutWindows1252BytesIsSavedWithQuestionMarks)
{
    WriteFile("settings.dat", QByteArray::fromStdString(SettingsFileWith({{"Firststarted", "0"}})));
    Start();
    InOnlineSettingsDialog([&](OnlineSettingsDialog& dialog) {
        // U+4E2D has no Windows-1252 byte, so it is expected to be written as '?', while U+20AC
        // maps to 0x80.
        dialog.proxyServer->setText(QString::fromUtf16(u"\u4E2D\u20AC.example"));
    });
    Stop();
    // The CRLF on both sides makes the match cover the whole "Proxy server" line rather than a
    // prefix of a longer value.
    EXPECT_TRUE(ReadFile("settings.dat").contains("\r\nProxy server=?\x80.example\r\n"));
}
