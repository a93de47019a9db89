// The name field of the high-score dialog: editing keys edit, and every way
// text comes in (keys, input method, paste, drop) passes the same character
// filter, which refuses characters before they reach the field. Keys carry
// the texts X11 gives them (Delete is "\x7f").
#include "NameDialog.h"
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

using namespace brickvault;
using brickvault::testing::ModalAnswer;

namespace {

// The dialog's controls, found as the player sees them.
QLineEdit* NameFieldOf(NameDialog& dialog) { return dialog.findChild<QLineEdit*>("nameField"); }
QPushButton* Button(NameDialog& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

using Action = std::function<void(QLineEdit*)>;

// One key as X11 delivers it: its key code and the text it carries.
Action Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [=](QLineEdit* field) { QTest::sendKeyEvent(QTest::Click, field, key, text, modifiers); };
}

Action Keys(std::vector<Action> keys)
{
    return [=](QLineEdit* field) {
        for (const Action& key : keys)
            key(field);
    };
}

Action Typed(const QString& text) { return Key(Qt::Key_unknown, text); }

Action InputMethodCommit(const QString& text)
{
    return [=](QLineEdit* field) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
    };
}

Action PasteWith(Action key, const QString& clipboard)
{
    return [=](QLineEdit* field) {
        QGuiApplication::clipboard()->setText(clipboard);
        key(field);
    };
}

// Text dragged in and dropped at the field's right end.
Action Drop(const QString& text)
{
    return [=](QLineEdit* field) {
        QMimeData data;
        data.setText(text);
        const QPoint at(field->width() - 2, field->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
    };
}

struct FieldCase {
    const char* what;
    QString before;
    int cursor;
    Action action;
    QString after;
    int cursorAfter;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.what; }

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units

const Action kCtrlV = Key(Qt::Key_V, "\x16", Qt::ControlModifier);
const Action kShiftInsert = Key(Qt::Key_Insert, "", Qt::ShiftModifier);

class NameField : public ::testing::TestWithParam<FieldCase> {};

} // namespace

TEST_P(NameField, EditsAndFilters)
{
    const FieldCase& c = GetParam();
    NameDialog dialog;
    dialog.show();
    QLineEdit* field = NameFieldOf(dialog);
    ASSERT_NE(field, nullptr);
    field->setText(c.before);
    field->setCursorPosition(c.cursor);

    c.action(field);

    EXPECT_EQ(field->text(), c.after);
    EXPECT_EQ(field->cursorPosition(), c.cursorAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NameField,
    ::testing::Values(
        // Editing keys are not typed characters.
        FieldCase{"Delete", "Abc", 0, Key(Qt::Key_Delete, "\x7f"), "bc", 0},
        FieldCase{"Backspace", "Abc", 3, Key(Qt::Key_Backspace, "\b"), "Ab", 2},
        FieldCase{"Left, then a letter", "Abc", 3, Keys({Key(Qt::Key_Left, ""), Typed("x")}),
                  "Abxc", 3},
        FieldCase{"Home, then a letter", "Abc", 3, Keys({Key(Qt::Key_Home, ""), Typed("Z")}),
                  "ZAbc", 1},
        FieldCase{"End, then a digit", "Abc", 0, Keys({Key(Qt::Key_End, ""), Typed("7")}),
                  "Abc7", 4},
        FieldCase{"Shift+Home selects, a letter replaces",
                  "Abc", 3, Keys({Key(Qt::Key_Home, "", Qt::ShiftModifier), Typed("Q")}), "Q", 1},
        FieldCase{"Ctrl+A, Ctrl+X cuts all", "Abc", 1,
                  Keys({Key(Qt::Key_A, "\x01", Qt::ControlModifier),
                        Key(Qt::Key_X, "\x18", Qt::ControlModifier)}),
                  "", 0},
        // Typed characters: letters, digits and spaces only.
        FieldCase{"a space", "Ab", 2, Key(Qt::Key_Space, " "), "Ab ", 3},
        FieldCase{"a hyphen", "Ab", 2, Key(Qt::Key_Minus, "-"), "Ab", 2},
        FieldCase{"an accented letter", "Ab", 1, Key(Qt::Key_Eacute, QString(QChar(0xE9))), "Ab", 1},
        FieldCase{"a euro sign", "Ab", 2, Typed(QString(QChar(0x20AC))), "Ab", 2},
        FieldCase{"an emoji", "Ab", 2, Typed(kEmoji), "Ab", 2},
        FieldCase{"two characters at once", "Ab", 2, Typed("c!"), "Abc", 3},
        // Text committed by an input method.
        FieldCase{"input method commit", "Ab", 2,
                  InputMethodCommit(QString(QChar(0xE9)) + "1" + kEmoji + "x"), "Ab1x", 4},
        FieldCase{"input method commit of an emoji only", "Ab", 1, InputMethodCommit(kEmoji),
                  "Ab", 1},
        // Pasted text, by either shortcut.
        FieldCase{"Ctrl+V", "", 0, PasteWith(kCtrlV, "Top-Player!"), "TopPlayer", 9},
        FieldCase{"Ctrl+V in the middle", "Abc", 1, PasteWith(kCtrlV, "x-y"), "Axybc", 3},
        FieldCase{"Shift+Insert", "Ab", 2, PasteWith(kShiftInsert, " C" + QString(QChar(0x153)) + "d\t" + kEmoji + "e"),
                  "Ab Cde", 6},
        // Dropped text.
        FieldCase{"drop", "Ab", 0, Drop("c-d " + kEmoji + "9"), "Abcd 9", 6},
        // A name holds at most 20 characters.
        FieldCase{"a 21st character", "ABCDEFGHIJ0123456789", 20, Typed("x"), "ABCDEFGHIJ0123456789", 20},
        FieldCase{"a paste beyond 20", "Ab", 2, PasteWith(kCtrlV, "cd-efghijklmnopqrstuvwxyz"),
                  "Abcdefghijklmnopqrst", 20}));

namespace {

// The Paste item of the field's own context menu.
Action ContextMenuPaste(const QString& clipboard)
{
    return [=](QLineEdit* field) {
        QGuiApplication::clipboard()->setText(clipboard);
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste"))
                paste = action;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
    };
}

// A name typed key by key, so that the field's undo history holds it, then
// the action; the name may be selected first, as a prompt selects the name
// it offers (one the player declined to add before).
struct OfferedNameCase {
    const char* what;
    QString typed;
    bool selected;
    Action action;
    QString after;
    QString selectedAfter;
    std::optional<QString> afterUndo; // after one undo; not looked at when empty
};

void PrintTo(const OfferedNameCase& c, std::ostream* os) { *os << c.what; }

class OfferedName : public ::testing::TestWithParam<OfferedNameCase> {};

const QString k18 = "ABCDEFGHIJKLMNOPQR";

} // namespace

TEST_P(OfferedName, RefusedCharactersChangeNothing)
{
    const OfferedNameCase& c = GetParam();
    NameDialog dialog;
    dialog.show();
    QLineEdit* field = NameFieldOf(dialog);
    ASSERT_NE(field, nullptr);
    for (const QChar character : c.typed)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    ASSERT_EQ(field->text(), c.typed);
    if (c.selected)
        field->selectAll();

    c.action(field);

    EXPECT_EQ(field->text(), c.after);
    EXPECT_EQ(field->selectedText(), c.selectedAfter);
    if (c.afterUndo) {
        field->undo();
        EXPECT_EQ(field->text(), *c.afterUndo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OfferedName,
    ::testing::Values(
        // A refused character over the offered name: nothing changes, and undo
        // takes back the typing as if the key had never come.
        OfferedNameCase{"a hyphen over the offered name", "Zed", true, Key(Qt::Key_Minus, "-"), "Zed", "Zed", ""},
        OfferedNameCase{"an accented letter over the offered name", "Zed", true,
                     Key(Qt::Key_Eacute, QString(QChar(0xE9))), "Zed", "Zed", ""},
        OfferedNameCase{"a full stop over the offered name", "Zed", true, Key(Qt::Key_Period, "."), "Zed", "Zed", ""},
        OfferedNameCase{"an emoji over the offered name", "Zed", true, Typed(kEmoji), "Zed", "Zed", ""},
        OfferedNameCase{"a hyphen after typing", "Ab", false, Key(Qt::Key_Minus, "-"), "Ab", "", ""},
        // An accepted character replaces the offered name; undo brings it back.
        OfferedNameCase{"a letter over the offered name", "Zed", true, Key(Qt::Key_B, "B"), "B", "", "Zed"},
        OfferedNameCase{"a letter and a refused character at once", "Zed", true, Typed("B."), "B", "", "Zed"},
        // Pastes keep every accepted character that fits.
        OfferedNameCase{"a paste of refused characters only over the offered name", "Zed", true,
                     PasteWith(kCtrlV, "-.!" + QString(QChar(0xE9))), "Zed", "Zed", ""},
        OfferedNameCase{"a paste over the offered name", "Zed", true, PasteWith(kCtrlV, "x-y"), "xy", "", "Zed"},
        OfferedNameCase{"a paste that fills the field", k18, false, PasteWith(kCtrlV, "-x.y"), k18 + "xy", "",
                     std::nullopt},
        OfferedNameCase{"a paste longer than the room", k18, false, PasteWith(kShiftInsert, "a-b-c-d"),
                     k18 + "ab", "", std::nullopt},
        OfferedNameCase{"the context menu's paste over the offered name", "Zed", true, ContextMenuPaste("-x.y"),
                     "xy", "", "Zed"},
        OfferedNameCase{"the context menu's paste of refused characters only", "Zed", true,
                     ContextMenuPaste("-."), "Zed", "Zed", ""},
        // Dropped text with nothing accepted in it is not taken.
        OfferedNameCase{"a drop of refused characters only", "Zed", true, Drop("-."), "Zed", "Zed", ""}));

TEST(NameDialog, AskNameShowsThePointsAndTheOfferedNameSelectedInTheFocusedField)
{
    NameDialog dialog;
    QLineEdit* field = NameFieldOf(dialog);
    QPushButton* dontAdd = Button(dialog, "dontAddButton");
    ASSERT_TRUE(field && dontAdd);

    // "Zed" typed, then "Don't Add it" pressed with the focus on that button.
    NameDialog::Answer first;
    {
        ModalAnswer answer({[&](QWidget* modal) {
            if (modal != &dialog)
                return false;
            QTest::keyClicks(field, "Zed");
            dontAdd->setFocus();
            dontAdd->click();
            return true;
        }});
        first = dialog.AskName(300, QString());
        ASSERT_TRUE(answer.allAnswered());
    }
    EXPECT_FALSE(first.add);
    EXPECT_EQ(first.name, "Zed");

    // Offered again: the focus is in the name field with the name selected,
    // so typing replaces it, and Return adds it.
    QWidget* focus = nullptr;
    QString selected;
    QString points;
    ModalAnswer answer({[&](QWidget* modal) {
        if (modal != &dialog)
            return false;
        focus = dialog.focusWidget();
        selected = field->selectedText();
        points = dialog.findChild<QLabel*>("pointsLabel")->text();
        QTest::keyClicks(focus, "Bob");
        QTest::keyClick(focus, Qt::Key_Return);
        return true;
    }});
    const NameDialog::Answer second = dialog.AskName(400, first.name);
    ASSERT_TRUE(answer.allAnswered());
    EXPECT_EQ(focus, field);
    EXPECT_EQ(selected, "Zed") << "the declined name, offered again";
    EXPECT_EQ(points, "Points: 400");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(second.add);
    EXPECT_EQ(second.name, "Bob");
}
