// SPDX-License-Identifier: MIT
// The cure's key in the Qt program: bound through the statistics list's menu and its
// chooser, pressed with the focus anywhere in the main window.
#include "ProgramFixture.h"
#include "qt/CureKeyChooser.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace {

// Counts the key presses that reach a control.
class KeyCount final : public QObject {
public:
    // Qt drops the filter when this object is destroyed, so a count covers just the keys sent
    // during the object's life. Of the filters on one object the last installed runs first, so
    // this one sees a key before filters put on the control earlier; filters on the application
    // still come before it.
    explicit KeyCount(QWidget& control) { control.installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            ++presses;
        }
        // Counts without consuming: the control goes on to handle the key as it would without the
        // filter.
        return false;
    }
};

class CureKeyTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        program.Main().activateWindow();
        // A widget has the keyboard focus only while its window is active, and the tests below
        // check hasFocus(). A failure here keeps the test's body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
    }

    QMenu* OpenStatisticsMenu() {
        // A scroll area gets its mouse and context menu events through its viewport, so the right
        // click goes there and not to the list itself.
        QWidget* viewport = controls.statisticsList.viewport();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20),
                                     viewport->mapToGlobal(QPoint(20, 20)));
        // Delivered before the call returns, so the menu can be looked up at once; the result is
        // null if none was made.
        QApplication::sendEvent(viewport, &rightClick);
        return program.Main().findChild<QMenu*>(QStringLiteral("statisticsMenu"));
    }

    QString CureKeyItem() {
        QMenu* menu = OpenStatisticsMenu();
        // Without a menu of exactly two items the text comes back empty, which matches none of the
        // captions the tests expect.
        if (menu == nullptr || menu->actions().size() != 2) {
            return {};
        }
        const QString text = menu->actions().at(1)->text();
        menu->close();
        // Handles what the close left pending before another menu is opened and looked up by the
        // same name.
        QApplication::processEvents();
        return text;
    }

    CureKeyChooser* OpenChooser() {
        QMenu* menu = OpenStatisticsMenu();
        if (menu == nullptr || menu->actions().size() != 2) {
            return nullptr;
        }
        // Runs the item's action without a mouse, so where the menu appears does not matter. The
        // chooser is then found by its type among the main window's children.
        menu->actions().at(1)->trigger();
        menu->close();
        auto* chooser = program.Main().findChild<CureKeyChooser*>();
        if (chooser != nullptr && !QTest::qWaitForWindowExposed(chooser)) {
            return nullptr;
        }
        return chooser;
    }

    // Goes the user's whole way: menu, chooser, key. The assertions here end only this function,
    // not the test that called it, so a failed binding shows again in that test's own checks.
    void Bind(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        CureKeyChooser* chooser = OpenChooser();
        ASSERT_NE(chooser, nullptr);
        // The key may close the chooser and also delete it; the QPointer then turns null, where
        // the plain pointer would dangle.
        QPointer<CureKeyChooser> open(chooser);
        QTest::keyClick(chooser, key, modifiers);
        QApplication::processEvents();
        ASSERT_TRUE(open.isNull() || !open->isVisible()) << "a bindable key closes the chooser";
        // The chooser was a window of its own, so the main window is made active again for the
        // keys that follow.
        program.Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
    }
};

TEST_F(CureKeyTest, TheMenuItemNamesTheKeyBound) {
    EXPECT_EQ(CureKeyItem(), QStringLiteral("Клавиша лечения…"));
    Bind(Qt::Key_F3);
    EXPECT_EQ(CureKeyItem(), QStringLiteral("Клавиша лечения: F3…"));
    // A second binding takes the place of the first: the caption names Ctrl+2 alone.
    Bind(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(CureKeyItem(), QStringLiteral("Клавиша лечения: Ctrl+2…"));
}

// The bound key presses the cure whatever has the focus, and the control never sees it;
// another key still goes to the control.
TEST_F(CureKeyTest, ABoundKeyStartsTheCureWithTheFocusAnywhere) {
    Bind(Qt::Key_F3);
    struct Case {
        const char* name;
        QWidget* control;
    };
    const Case cases[] = {
        {"a spin edit", controls.reuseTimeEdit.Editor()},
        {"the statistics list", &controls.statisticsList},
        {"the repeat box", &controls.repeatBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.control->setFocus();
        ASSERT_TRUE(c.control->hasFocus());
        // The button comes back before each press.
        program.ReuseTimer().OnTick()(timing::TickClock::now());
        // The reuse timer's handler was called by hand to end the lock left by the row before,
        // without waiting out the time.
        ASSERT_TRUE(controls.cureButton.isEnabled());
        const double reuse = controls.reuseTimeEdit.Value();
        // A new counter for each row, starting at zero and taking its filter away at the end of
        // the row.
        KeyCount seen(*c.control);

        QTest::keyClick(c.control, Qt::Key_F3);
        EXPECT_EQ(seen.presses, 0) << "the control must not see the cure's key";
        EXPECT_FALSE(controls.cureButton.isEnabled()) << "locked, as by a mouse press";
        EXPECT_TRUE(program.CharTimer().Enabled());
        EXPECT_EQ(program.CharBar().Bar().Text(), "Исцеление");
        // Compared before the Up key is sent, since a spin edit may take that key as a step of its
        // value.
        EXPECT_EQ(controls.reuseTimeEdit.Value(), reuse);

        QTest::keyClick(c.control, Qt::Key_Up);
        // One and not two: the count still leaves out F3 and holds just this key.
        EXPECT_EQ(seen.presses, 1) << "another key still goes to the control";
    }
}

TEST_F(CureKeyTest, AnAutoRepeatedPressIsNoPress) {
    Bind(Qt::Key_F3);
    controls.statisticsList.setFocus();
    // Built by hand because its last argument marks the press as an auto-repeat; QTest::keyClick
    // sends an ordinary one.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&controls.statisticsList, &repeat);
    EXPECT_TRUE(controls.cureButton.isEnabled());
    EXPECT_FALSE(program.CharTimer().Enabled());
}

TEST_F(CureKeyTest, TheChooserRefusesTheMainWindowsKeysAndSaysWhy) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* reason;
    };
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "Эта клавиша нужна окну тренажёра."},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "Эта клавиша нужна окну тренажёра."},
        {"Space", Qt::Key_Space, Qt::NoModifier, "Эта клавиша нужна окну тренажёра."},
        {"an arrow", Qt::Key_Left, Qt::NoModifier, "Эта клавиша нужна окну тренажёра."},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, "Эта клавиша нужна окну тренажёра."},
        {"Alt+F4", Qt::Key_F4, Qt::AltModifier, "Эта клавиша нужна окну тренажёра."},
        {"Alt alone", Qt::Key_Alt, Qt::AltModifier, "Эта клавиша нужна окну тренажёра."},
        {"Ctrl+Alt+F2", Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier,
         "Эту клавишу занимает система."},
        {"Ctrl alone waits for its key", Qt::Key_Control, Qt::ControlModifier, ""},
    };
    // One chooser serves all the rows, so each refused key has to leave it open for the next.
    CureKeyChooser* chooser = OpenChooser();
    ASSERT_NE(chooser, nullptr);
    auto* refusal = chooser->findChild<QLabel*>(QStringLiteral("refusalLabel"));
    ASSERT_NE(refusal, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared first, so that a reason left by the row before cannot pass for this one's. The
        // Ctrl row depends on it, as it expects no text at all.
        refusal->clear();
        QTest::keyClick(chooser, c.key, c.modifiers);
        EXPECT_EQ(refusal->text(), QString::fromUtf8(c.reason));
        EXPECT_TRUE(chooser->isVisible()) << "still waiting for a key";
    }
    // Esc ends the choice without binding, and the menu's caption then shows that no refused key
    // was kept.
    QTest::keyClick(chooser, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(CureKeyItem(), QStringLiteral("Клавиша лечения…")) << "nothing bound";
}

TEST_F(CureKeyTest, EscKeepsTheKeyAndDeleteTakesItAway) {
    Bind(Qt::Key_F3);
    CureKeyChooser* chooser = OpenChooser();
    ASSERT_NE(chooser, nullptr);
    auto* boundNow = chooser->findChild<QLabel*>(QStringLiteral("boundNowLabel"));
    ASSERT_NE(boundNow, nullptr);
    EXPECT_EQ(boundNow->text(), QStringLiteral("Сейчас назначена: F3"));
    QTest::keyClick(chooser, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(CureKeyItem(), QStringLiteral("Клавиша лечения: F3…"));

    // Opened anew: the pointer from before Esc may no longer be valid.
    chooser = OpenChooser();
    ASSERT_NE(chooser, nullptr);
    QTest::keyClick(chooser, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(CureKeyItem(), QStringLiteral("Клавиша лечения…"));
    program.Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
    controls.statisticsList.setFocus();
    QTest::keyClick(&controls.statisticsList, Qt::Key_F3);
    // With F3 still bound, this press would have started a cure and locked the button.
    EXPECT_TRUE(controls.cureButton.isEnabled()) << "no key bound any more";
}

} // namespace
