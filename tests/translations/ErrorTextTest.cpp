// The error box in the player's language: a file error translated, with the
// full stop the language writes, while the log keeps the English.
#include "ErrorBox.h"
#include "FileError.h"
#include "InLanguage.h"
#include "support/LogCapture.h"
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QRegularExpression>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// Parameterized over every language; the InLanguage member installs that language's translations
// for each test and takes them away when the test ends.
class ErrorTextIn : public ::testing::TestWithParam<std::string> {
protected:
    InLanguage language{GetParam()};
};

} // namespace

TEST_P(ErrorTextIn, AFileErrorInTheLanguageWithItsFullStopAndEnglishInTheLog)
{
    SeenBox seen;
    // The answer is set up before the handler runs, so the box its error brings up is answered
    // with OK and its text copied into seen instead of blocking the test.
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Ok, &seen)});
    LogCapture log;
    RunHandler([] { throw FileError::UnableToWrite("./highscore.dat"); });
    // Without a box, seen stays empty and every check below would fail for the wrong reason.
    ASSERT_TRUE(answer.allAnswered());

    // The expected text is the translated file error put into ErrorBox's translated "%1." pattern.
    const QString message =
        QCoreApplication::translate(kFileErrorContext, "Unable to write to %1").arg("./highscore.dat");
    EXPECT_EQ(seen.text, QCoreApplication::translate("brickvault::ErrorBox", "%1.").arg(message));
    const bool fullWidthStop = GetParam() == "zh_CN" || GetParam() == "ja";
    EXPECT_TRUE(seen.text.endsWith(fullWidthStop ? u'\u3002' : u'.')) << seen.text.toStdString();
    // The full-width stop must appear once, not once from the message and again from the pattern.
    EXPECT_FALSE(seen.text.endsWith(QStringLiteral("\u3002\u3002"))) << seen.text.toStdString();
    // Only brickvault.* lines are compared, and the message logged is the English one whatever the
    // language.
    EXPECT_EQ(log.lines().filter(QRegularExpression("^brickvault\\.")),
              QStringList{"brickvault.ui.warning: error: Unable to write to ./highscore.dat"});
}

TEST_P(ErrorTextIn, AMessageEndingInItsLanguagesStopGetsNoOther)
{
    // Text already ending in a stop, full-width or ASCII, is returned unchanged in every language.
    EXPECT_EQ(StandardErrorText(QStringLiteral("\u5B8C\u4E86\u3002")), QStringLiteral("\u5B8C\u4E86\u3002"));
    EXPECT_EQ(StandardErrorText(QStringLiteral("Done.")), "Done.");
}

INSTANTIATE_TEST_SUITE_P(Languages, ErrorTextIn, ::testing::ValuesIn(AllLanguages()), LanguageName());
