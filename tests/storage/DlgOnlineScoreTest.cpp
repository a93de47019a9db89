// The online settings dialog: enable rule, the port field, tab order and
// the creation and destroy hooks.
#include "Settings.h"
#include "SpinEdit.h"
#include "Unit5.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// AutomaticSubmit, server and port are fixed, so that only the two boxes that drive the enable
// rule vary between cases and the other fields can be checked after a round trip.
brickvault::Settings OnlineSettings(bool online, bool proxy)
{
    brickvault::Settings s;
    s.OnlineSubmit = online;
    s.AutomaticSubmit = true;
    s.UseProxy = proxy;
    s.ProxyServer = "proxy.example";
    s.ProxyPort = 8080;
    return s;
}

// Enabled state of: automatic box, proxy box, then the four proxy controls.
std::vector<bool> EnabledStates(const TDlgOnlineScore& dlg)
{
    // Same order as the vectors in kRuleCases and in the expectations below.
    return {dlg.ChkBoxAutomaticSubmit->isEnabled(), dlg.chkboxUseProxy->isEnabled(),
            dlg.LblProxyserver->isEnabled(),        dlg.editProxyServer->isEnabled(),
            dlg.lblPort->isEnabled(),               dlg.SpinPort->isEnabled()};
}

// Sends the focus-out event directly, so the spin edit settles its typed text without a shown
// window.
void LoseFocus(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

struct RuleCase {
    const char* name;
    bool online;
    bool proxy;
    std::vector<bool> enabled;
};

// The rule in four rows: the automatic box and proxy box are enabled only while online submission
// is checked, and the four proxy controls only while both boxes are checked.
const RuleCase kRuleCases[] = {
    {"NeitherBox", false, false, {false, false, false, false, false, false}},
    {"ProxyOnly", false, true, {false, false, false, false, false, false}},
    {"OnlineOnly", true, false, {true, true, false, false, false, false}},
    {"BothBoxes", true, true, {true, true, true, true, true, true}},
};

class EnableRule : public testing::TestWithParam<RuleCase> {};

} // namespace

TEST_P(EnableRule, FollowsTheTwoBoxesAndKeepsState)
{
    TDlgOnlineScore dlg;
    const auto settings = OnlineSettings(GetParam().online, GetParam().proxy);
    dlg.PutOnlineSettings(settings);
    dlg.ApplyEnableRule();
    EXPECT_EQ(EnabledStates(dlg), GetParam().enabled);

    // Disabled controls must still hand back what was put into them, so turning a box off loses no
    // setting.
    brickvault::Settings back;
    dlg.TakeOnlineSettings(back);
    EXPECT_EQ(back.OnlineSubmit, settings.OnlineSubmit);
    EXPECT_EQ(back.AutomaticSubmit, true);
    EXPECT_EQ(back.UseProxy, settings.UseProxy);
    EXPECT_EQ(back.ProxyServer, "proxy.example");
    EXPECT_EQ(back.ProxyPort, 8080);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnableRule, testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DlgOnlineScore, StartsWithTheDefaults)
{
    TDlgOnlineScore dlg;
    EXPECT_TRUE(dlg.ChkBoxOnlineSubmit->isChecked());
    EXPECT_FALSE(dlg.ChkBoxAutomaticSubmit->isChecked());
    EXPECT_FALSE(dlg.chkboxUseProxy->isChecked());
    EXPECT_EQ(dlg.editProxyServer->text(), "");
    // The port field starts at 1, the bottom of its range.
    EXPECT_EQ(dlg.SpinPort->value(), 1);
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{true, true, false, false, false, false}));
}

TEST(DlgOnlineScore, ClicksApplyTheRuleAndKeepContents)
{
    TDlgOnlineScore dlg;
    dlg.PutOnlineSettings(OnlineSettings(false, true));
    dlg.ApplyEnableRule();

    // The proxy box is already checked, so enabling online submission enables all six controls at
    // once.
    dlg.ChkBoxOnlineSubmit->click();
    EXPECT_EQ(EnabledStates(dlg), std::vector<bool>(6, true));

    // Unchecking the proxy box disables its controls but keeps the server text and port.
    dlg.chkboxUseProxy->click();
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(dlg.editProxyServer->text(), "proxy.example");
    EXPECT_EQ(dlg.SpinPort->value(), 8080);

    dlg.chkboxUseProxy->click();
    dlg.ChkBoxOnlineSubmit->click();
    // Unchecking online submission greys out the proxy box without changing its check, so it comes
    // back as it was.
    EXPECT_TRUE(dlg.chkboxUseProxy->isChecked()); // disabled, still checked
    EXPECT_EQ(EnabledStates(dlg), std::vector<bool>(6, false));
}

namespace {

struct PortFromFileCase {
    int port;
    int shown;
};

class PortFromFile : public testing::TestWithParam<PortFromFileCase> {};

} // namespace

// Values read from settings are clamped to 1..99999, and the shown text follows the clamped value:
// 0 and -7 become 1, 100000 becomes 99999.
TEST_P(PortFromFile, IsPulledIntoRange)
{
    TDlgOnlineScore dlg;
    auto settings = OnlineSettings(true, true);
    settings.ProxyPort = GetParam().port;
    dlg.PutOnlineSettings(settings);
    EXPECT_EQ(dlg.SpinPort->value(), GetParam().shown);
    EXPECT_EQ(dlg.SpinPort->text(), QString::number(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, PortFromFile,
                         testing::Values(PortFromFileCase{0, 1}, PortFromFileCase{-7, 1},
                                         PortFromFileCase{80, 80},
                                         PortFromFileCase{100000, 99999}));

namespace {

struct TypedPortCase {
    const char* name;
    const char* typed;
    const char* shownWhileTyping;
    int settled;
};

// While typing, letters are dropped and input stops at five characters, but a sign or decimal
// point is still shown. On leaving, anything that is not a number in range settles at the minimum
// 1: "0", "-5", "1.5" and "+" all end as 1.
const TypedPortCase kTypedPortCases[] = {
    {"Number", "8080", "8080", 8080},
    {"Zero", "0", "0", 1},
    {"Negative", "-5", "-5", 1},
    {"OtherCharactersDropped", "8a0b8", "808", 808},
    {"AtMostFiveCharacters", "1234567", "12345", 12345},
    {"DecimalSeparatorIsNoNumber", "1.5", "1.5", 1},
    {"SignAloneIsNoNumber", "+", "+", 1},
};

class TypedPort : public testing::TestWithParam<TypedPortCase> {};

} // namespace

TEST_P(TypedPort, IsPulledIntoRangeWhenLeft)
{
    SpinEdit spin;
    // Same range and length limit as the dialog's port field. Clearing after setValue lets typing
    // start from an empty field.
    spin.setRange(1, 99999);
    spin.findChild<QLineEdit*>()->setMaxLength(5);
    spin.setValue(50);
    spin.findChild<QLineEdit*>()->clear();
    QTest::keyClicks(&spin, GetParam().typed);
    EXPECT_EQ(spin.text(), GetParam().shownWhileTyping);

    // Leaving the field is the moment the text is turned into a value.
    LoseFocus(&spin);
    EXPECT_EQ(spin.value(), GetParam().settled);
    EXPECT_EQ(spin.text(), QString::number(GetParam().settled));
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedPort, testing::ValuesIn(kTypedPortCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DlgOnlineScore, PortArrowsStepWithinTheRange)
{
    TDlgOnlineScore dlg;
    dlg.PutOnlineSettings(OnlineSettings(true, true));
    dlg.ApplyEnableRule();
    // One step each way from the middle of the range; at 99999 and 1 the arrows stay put instead
    // of wrapping or leaving the range.
    const struct { int from; Qt::Key key; int to; } steps[] = {
        {5, Qt::Key_Up, 6}, {5, Qt::Key_Down, 4}, {99999, Qt::Key_Up, 99999}, {1, Qt::Key_Down, 1}};
    for (const auto& step : steps) {
        dlg.SpinPort->setValue(step.from);
        QTest::keyClick(dlg.SpinPort, step.key);
        EXPECT_EQ(dlg.SpinPort->value(), step.to) << step.from;
    }
}

TEST(DlgOnlineScore, OkFirstThenTheTabOrder)
{
    TDlgOnlineScore dlg;
    dlg.PutOnlineSettings(OnlineSettings(true, true));
    dlg.ApplyEnableRule();
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // OK holds the focus when the dialog opens, so Tab starts from it and the order below ends
    // back at OK.
    EXPECT_EQ(QApplication::focusWidget(), dlg.OKBtn);

    const std::vector<QWidget*> order = {dlg.ChkBoxOnlineSubmit, dlg.ChkBoxAutomaticSubmit,
                                         dlg.chkboxUseProxy,     dlg.editProxyServer,
                                         dlg.SpinPort,           dlg.OKBtn};
    for (QWidget* expected : order) {
        // Tab is sent to whatever has the focus now, so each step moves on from where the previous
        // one stopped.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The spin field's focus sits in its inner line edit.
        EXPECT_TRUE(focus == expected || focus->parentWidget() == expected)
            << "expected " << expected->objectName().toStdString() << ", got "
            << focus->metaObject()->className();
    }
}

TEST(DlgOnlineScore, OkClosesAndKeepsChanges)
{
    TDlgOnlineScore dlg;
    dlg.show();
    dlg.chkboxUseProxy->click();
    // OK hides the dialog without undoing the change just made.
    dlg.OKBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(dlg.chkboxUseProxy->isChecked());
}

TEST(DlgOnlineScore, WindowAndControlLayout)
{
    TDlgOnlineScore dlg;
    EXPECT_EQ(dlg.windowTitle(), "Online HighScores Settings");
    EXPECT_EQ(dlg.size(), QSize(313, 242));
    // Equal minimum and maximum sizes make the dialog fixed size; together with no min/max buttons
    // it cannot be resized.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    EXPECT_EQ(dlg.GroupBox1->title(), "");

    // Geometries are relative to the given parent, so the controls inside the group box are placed
    // against it, not the dialog.
    const struct { QWidget* widget; QRect geometry; QWidget* parent; } layout[] = {
        {dlg.GroupBox1, {8, 8, 297, 193}, &dlg},
        {dlg.ChkBoxOnlineSubmit, {8, 24, 209, 17}, dlg.GroupBox1},
        {dlg.ChkBoxAutomaticSubmit, {8, 48, 193, 17}, dlg.GroupBox1},
        {dlg.chkboxUseProxy, {8, 72, 169, 17}, dlg.GroupBox1},
        {dlg.editProxyServer, {76, 96, 177, 21}, dlg.GroupBox1},
        {dlg.SpinPort, {77, 125, 60, 22}, dlg.GroupBox1},
        {dlg.lblNote, {8, 155, 281, 36}, dlg.GroupBox1},
        {dlg.OKBtn, {119, 212, 75, 25}, &dlg},
    };
    for (const auto& item : layout) {
        EXPECT_EQ(item.widget->geometry(), item.geometry) << item.widget->metaObject()->className();
        EXPECT_EQ(item.widget->parentWidget(), item.parent);
    }
    // Only the positions of the two labels are checked, not their sizes.
    EXPECT_EQ(dlg.LblProxyserver->pos(), QPoint(8, 98));
    EXPECT_EQ(dlg.lblPort->pos(), QPoint(8, 128));
    // The note is compared character for character, including its run of spaces and its exact
    // wording.
    EXPECT_EQ(dlg.lblNote->text(),
              "Note: High scores are only submitted online if you got an                "
              "ofline High score !!!!");
    EXPECT_TRUE(dlg.lblNote->wordWrap());
}

TEST(DlgOnlineScore, CreateAndDestroyHandlersCallTheHooks)
{
    TDlgOnlineScore dlg;
    std::vector<std::string> calls;
    dlg.onFormCreate = [&] { calls.push_back("load"); };
    dlg.onFormDestroy = [&] { calls.push_back("save"); };
    // FormCreate must call onFormCreate and FormDestroy must call onFormDestroy, each once and in
    // that order; the strings are only labels for the two calls.
    dlg.FormCreate();
    dlg.FormDestroy();
    EXPECT_EQ(calls, (std::vector<std::string>{"load", "save"}));
}
