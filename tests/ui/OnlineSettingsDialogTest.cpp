// The online settings dialog: enable rule, the port field, tab order and
// editing the settings it is given.
#include "Settings.h"
#include "SpinEdit.h"
#include "OnlineSettingsDialog.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ModalAnswer.h"

using namespace brickvault;

namespace {

// Automatic submit, server and port are fixed here and only the online and proxy flags vary, so
// each case differs only in the two boxes that drive the enable rule.
OnlineSettings SomeOnlineSettings(bool online, bool proxy)
{
    OnlineSettings s;
    s.submit = online;
    s.automaticSubmit = true;
    s.useProxy = proxy;
    s.proxyServer = "proxy.example";
    s.proxyPort = 8080;
    return s;
}

// Enabled state of: automatic box, proxy box, then the four proxy controls.
std::vector<bool> EnabledStates(const OnlineSettingsDialog& dlg)
{
    return {dlg.submitAutomatically->isEnabled(), dlg.useProxy->isEnabled(),
            dlg.proxyServerCaption->isEnabled(),        dlg.proxyServer->isEnabled(),
            dlg.proxyPortCaption->isEnabled(),               dlg.proxyPort->isEnabled()};
}

void LoseFocus(QWidget* widget)
{
    // A FocusOut sent straight to the widget makes it settle its typed text without a shown window
    // or a second widget to take the focus.
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

struct RuleCase {
    const char* name;
    bool online;
    bool proxy;
    std::vector<bool> enabled;
};

// The automatic and proxy boxes are enabled only when submitting online, and the four proxy
// controls only when both boxes are checked: ProxyOnly, with proxy checked but online off,
// disables all six.
const RuleCase kRuleCases[] = {
    {"NeitherBox", false, false, {false, false, false, false, false, false}},
    {"ProxyOnly", false, true, {false, false, false, false, false, false}},
    {"OnlineOnly", true, false, {true, true, false, false, false, false}},
    {"BothBoxes", true, true, {true, true, true, true, true, true}},
};

class EnableRule : public ::testing::TestWithParam<RuleCase> {};

} // namespace

TEST_P(EnableRule, FollowsTheTwoBoxesAndKeepsState)
{
    OnlineSettingsDialog dlg;
    const auto settings = SomeOnlineSettings(GetParam().online, GetParam().proxy);
    dlg.ShowSettings(settings);
    // The rule is applied in a separate call after the settings are shown.
    dlg.ApplyEnableRule();
    EXPECT_EQ(EnabledStates(dlg), GetParam().enabled);

    // Read back after the rule: disabling controls is expected to keep their values, so every
    // field returns as given.
    const OnlineSettings back = dlg.EnteredSettings();
    EXPECT_EQ(back.submit, settings.submit);
    EXPECT_EQ(back.automaticSubmit, true);
    EXPECT_EQ(back.useProxy, settings.useProxy);
    EXPECT_EQ(back.proxyServer, "proxy.example");
    EXPECT_EQ(back.proxyPort, 8080);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnableRule, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OnlineSettingsDialog, StartsWithTheDefaults)
{
    OnlineSettingsDialog dlg;
    EXPECT_TRUE(dlg.submitOnline->isChecked());
    EXPECT_FALSE(dlg.submitAutomatically->isChecked());
    EXPECT_FALSE(dlg.useProxy->isChecked());
    EXPECT_EQ(dlg.proxyServer->text(), "");
    // The port starts at 1, the bottom of the range the port field clamps to.
    EXPECT_EQ(dlg.proxyPort->value(), 1);
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{true, true, false, false, false, false}));
}

TEST(OnlineSettingsDialog, ClicksApplyTheRuleAndKeepContents)
{
    OnlineSettingsDialog dlg;
    dlg.ShowSettings(SomeOnlineSettings(false, true));
    dlg.ApplyEnableRule();

    // Proxy is already checked, so turning online on enables all six at once.
    dlg.submitOnline->click();
    EXPECT_EQ(EnabledStates(dlg), std::vector<bool>(6, true));

    dlg.useProxy->click();
    // Unchecking proxy disables the four proxy controls but keeps their contents.
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(dlg.proxyServer->text(), "proxy.example");
    EXPECT_EQ(dlg.proxyPort->value(), 8080);

    // Proxy checked again, then online off, so all six end disabled.
    dlg.useProxy->click();
    dlg.submitOnline->click();
    EXPECT_TRUE(dlg.useProxy->isChecked()); // disabled, still checked
    EXPECT_EQ(EnabledStates(dlg), std::vector<bool>(6, false));
}

namespace {

struct PortFromFileCase {
    int port;
    int shown;
};

class PortFromFile : public ::testing::TestWithParam<PortFromFileCase> {};

} // namespace

TEST_P(PortFromFile, IsPulledIntoRange)
{
    OnlineSettingsDialog dlg;
    auto settings = SomeOnlineSettings(true, true);
    settings.proxyPort = GetParam().port;
    dlg.ShowSettings(settings);
    EXPECT_EQ(dlg.proxyPort->value(), GetParam().shown);
    // The text is checked too, so the shown digits agree with the clamped value.
    EXPECT_EQ(dlg.proxyPort->text(), QString::number(GetParam().shown));
}

// Out-of-range ports read from settings are clamped: 0 and -7 show 1, 100000 shows 99999, and 80
// stays.
INSTANTIATE_TEST_SUITE_P(Cases, PortFromFile,
                         ::testing::Values(PortFromFileCase{0, 1}, PortFromFileCase{-7, 1},
                                         PortFromFileCase{80, 80},
                                         PortFromFileCase{100000, 99999}));

namespace {

struct TypedPortCase {
    const char* name;
    const char* typed;
    const char* shownWhileTyping;
    int settled;
};

// Letters are dropped while typing ("8a0b8" shows "808") but a sign or a point stays, and input
// stops at five characters; on leaving, text that is no number ("1.5", "+") or is below 1 ("0",
// "-5") settles at 1, not at the earlier value 50.
const TypedPortCase kTypedPortCases[] = {
    {"Number", "8080", "8080", 8080},
    {"Zero", "0", "0", 1},
    {"Negative", "-5", "-5", 1},
    {"OtherCharactersDropped", "8a0b8", "808", 808},
    {"AtMostFiveCharacters", "1234567", "12345", 12345},
    {"DecimalSeparatorIsNoNumber", "1.5", "1.5", 1},
    {"SignAloneIsNoNumber", "+", "+", 1},
};

class TypedPort : public ::testing::TestWithParam<TypedPortCase> {};

} // namespace

TEST_P(TypedPort, IsPulledIntoRangeWhenLeft)
{
    // A SpinEdit on its own, set to the range and length limit the port field is tested with, so
    // no dialog is needed.
    SpinEdit spin;
    spin.setRange(1, 99999);
    spin.findChild<QLineEdit*>()->setMaxLength(5);
    spin.setValue(50);
    // Cleared through the inner line edit so the typed keys start from an empty field.
    spin.findChild<QLineEdit*>()->clear();
    QTest::keyClicks(&spin, GetParam().typed);
    EXPECT_EQ(spin.text(), GetParam().shownWhileTyping);

    LoseFocus(&spin);
    EXPECT_EQ(spin.value(), GetParam().settled);
    EXPECT_EQ(spin.text(), QString::number(GetParam().settled));
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedPort, ::testing::ValuesIn(kTypedPortCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OnlineSettingsDialog, PortArrowsStepWithinTheRange)
{
    OnlineSettingsDialog dlg;
    // Online and proxy are on with the rule applied, so the port field is enabled and takes keys.
    dlg.ShowSettings(SomeOnlineSettings(true, true));
    dlg.ApplyEnableRule();
    // Arrow keys step by one and stop at the range ends: Up at 99999 and Down at 1 change nothing.
    const struct { int from; Qt::Key key; int to; } steps[] = {
        {5, Qt::Key_Up, 6}, {5, Qt::Key_Down, 4}, {99999, Qt::Key_Up, 99999}, {1, Qt::Key_Down, 1}};
    for (const auto& step : steps) {
        dlg.proxyPort->setValue(step.from);
        QTest::keyClick(dlg.proxyPort, step.key);
        EXPECT_EQ(dlg.proxyPort->value(), step.to) << step.from;
    }
}

TEST(OnlineSettingsDialog, OkFirstThenTheTabOrder)
{
    OnlineSettingsDialog dlg;
    dlg.ShowSettings(SomeOnlineSettings(true, true));
    dlg.ApplyEnableRule();
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(QApplication::focusWidget(), dlg.okButton);

    // Each Tab is sent to whichever widget has focus; with both boxes on, every control is
    // enabled, and the last Tab wraps back to OK.
    const std::vector<QWidget*> order = {dlg.submitOnline, dlg.submitAutomatically,
                                         dlg.useProxy,     dlg.proxyServer,
                                         dlg.proxyPort,           dlg.okButton};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The spin field's focus sits in its inner line edit.
        EXPECT_TRUE(focus == expected || focus->parentWidget() == expected)
            << "expected " << expected->objectName().toStdString() << ", got "
            << focus->metaObject()->className();
    }
}

TEST(OnlineSettingsDialog, OkClosesAndKeepsChanges)
{
    OnlineSettingsDialog dlg;
    dlg.show();
    // No ShowSettings first: the defaults are edited, and OK keeps the change.
    dlg.useProxy->click();
    dlg.okButton->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(dlg.useProxy->isChecked());
}

TEST(OnlineSettingsDialog, WindowAndControlLayout)
{
    OnlineSettingsDialog dlg;
    EXPECT_EQ(dlg.windowTitle(), "Online HighScores Settings");
    // A fixed size with equal limits, no minimise or maximise buttons, and a close box.
    EXPECT_EQ(dlg.size(), QSize(313, 242));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dlg.okButton->isDefault());
    EXPECT_EQ(dlg.group->title(), "");

    const struct { QWidget* widget; QRect geometry; QWidget* parent; } layout[] = {
        {dlg.group, {8, 8, 297, 193}, &dlg},
        {dlg.submitOnline, {8, 24, 209, 17}, dlg.group},
        {dlg.submitAutomatically, {8, 48, 193, 17}, dlg.group},
        {dlg.useProxy, {8, 72, 169, 17}, dlg.group},
        {dlg.proxyServer, {76, 96, 177, 21}, dlg.group},
        {dlg.proxyPort, {77, 125, 60, 22}, dlg.group},
        {dlg.note, {8, 155, 281, 36}, dlg.group},
        {dlg.okButton, {119, 212, 75, 25}, &dlg},
    };
    for (const auto& item : layout) {
        EXPECT_EQ(item.widget->geometry(), item.geometry) << item.widget->metaObject()->className();
        EXPECT_EQ(item.widget->parentWidget(), item.parent);
    }
    EXPECT_EQ(dlg.proxyServerCaption->pos(), QPoint(8, 98));
    EXPECT_EQ(dlg.proxyPortCaption->pos(), QPoint(8, 128));
    EXPECT_EQ(dlg.note->text(),
              "Note: High scores are only submitted online if you got an                "
              "ofline High score !!!!");
    EXPECT_TRUE(dlg.note->wordWrap());
}

// Edit shows the settings it is given, with the enable rule applied, and
// puts back what the dialog holds when the player closes it, however closed:
// there is nothing to cancel.
TEST(OnlineSettingsDialog, EditShowsTheSettingsAndKeepsEveryChange)
{
    using brickvault::testing::ModalAnswer;
    struct Close {
        const char* how;
        std::function<void(OnlineSettingsDialog&)> close;
    };
    const Close closes[] = {
        {"OK", [](OnlineSettingsDialog& dlg) { dlg.okButton->click(); }},
        {"the close box", [](OnlineSettingsDialog& dlg) { dlg.close(); }},
        {"Escape", [](OnlineSettingsDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }},
    };
    // Each way of closing runs on a fresh dialog and fresh settings, so no change carries over
    // between cases.
    for (const Close& c : closes) {
        SCOPED_TRACE(c.how);
        OnlineSettingsDialog dlg;
        OnlineSettings settings = SomeOnlineSettings(true, false);
        std::vector<bool> enabledWhenShown;
        QString proxyWhenShown;
        ModalAnswer answer({[&](QWidget* modal) {
            // Returning false leaves any other modal window unanswered by this handler.
            if (modal != &dlg)
                return false;
            // Captured as soon as the dialog shows: online on and proxy off, so Edit has applied
            // the enable rule before showing it.
            enabledWhenShown = EnabledStates(dlg);
            proxyWhenShown = dlg.proxyServer->text();
            dlg.useProxy->click();
            dlg.proxyServer->setText("other.example");
            // A port still being typed counts as the field would settle on it.
            auto* portText = dlg.proxyPort->findChild<QLineEdit*>();
            portText->selectAll();
            QTest::keyClicks(portText, "8a0b8");
            c.close(dlg);
            return true;
        }});
        // Edit blocks until the dialog closes and writes the dialog's values back into settings.
        dlg.Edit(settings);
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_EQ(enabledWhenShown, (std::vector<bool>{true, true, false, false, false, false}));
        EXPECT_EQ(proxyWhenShown, "proxy.example");
        EXPECT_TRUE(settings.submit);
        EXPECT_TRUE(settings.automaticSubmit);
        EXPECT_TRUE(settings.useProxy);
        EXPECT_EQ(settings.proxyServer, "other.example");
        // 808 although the port field never lost focus, so the typed text is settled when the
        // dialog closes.
        EXPECT_EQ(settings.proxyPort, 808);
    }
}
