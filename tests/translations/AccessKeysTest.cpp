// The access keys in every language: each menu (the bar's titles count as
// one) and each dialog gives every key to one item at most, and every menu
// item and title has one, the Pause item under both its captions.
#include "AboutBox.h"
#include "AccessKeys.h"
#include "InLanguage.h"
#include "MainWindow.h"
#include "NameDialog.h"
#include "OnlineScoresNotice.h"
#include "OnlineSettingsDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <map>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// The texts of `texts` that share an access key with an earlier one, or
// (when every text must have one) have none.
QStringList Clashes(const QStringList& texts, bool everyOneHasAKey)
{
    QStringList clashes;
    std::map<QChar, QString> taken;
    for (const QString& text : texts) {
        const QChar key = AccessKeyOf(text);
        if (key.isNull()) {
            if (everyOneHasAKey)
                clashes << text + QLatin1String(" has no access key");
            continue;
        }
        if (const auto other = taken.find(key); other != taken.end())
            clashes << text + QLatin1String(" and ") + other->second;
        else
            taken.emplace(key, text);
    }
    return clashes;
}

QStringList TextsOf(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    return texts;
}

// What in a dialog can carry an access key: its buttons, and labels that
// name a field.
QStringList KeyedTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    return texts;
}

class AccessKeys : public ::testing::TestWithParam<std::string> {
protected:
    InLanguage language{GetParam()};
};

} // namespace

TEST_P(AccessKeys, AreUniqueInEachMenu)
{
    Settings settings;
    MainWindow window(settings);
    const QList<QAction*> titles = window.menuBar()->actions();
    EXPECT_EQ(Clashes(TextsOf(titles), true), QStringList()) << "menu bar";
    for (GameState state : {GameState::NoGame, GameState::Paused}) {
        window.menu().ShowGameState(state);
        for (const QAction* title : titles)
            EXPECT_EQ(Clashes(TextsOf(title->menu()->actions()), true), QStringList())
                << title->text().toStdString();
    }
}

TEST_P(AccessKeys, AreUniqueInEachDialog)
{
    AboutBox about;
    NameDialog name;
    OnlineScoresNotice notice;
    OnlineSettingsDialog settings;
    for (const QWidget* dialog : std::initializer_list<const QWidget*>{&about, &name, &notice, &settings})
        EXPECT_EQ(Clashes(KeyedTexts(*dialog), false), QStringList()) << dialog->windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys, ::testing::ValuesIn(AllLanguages()), LanguageName());
