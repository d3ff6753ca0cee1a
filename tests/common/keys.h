#pragma once
// Typing into the windows and picking from lists as a user does.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

// Types a text key by key, also characters outside ASCII.
inline void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Selects all of an edit's text and types the new text over it.
inline void replaceText(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(edit, text);
}

// Picks a name from a drop-down list with the mouse.
inline void pickWithMouse(QComboBox *c, const QString &name)
{
    const int i = c->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << name.toStdString();
    c->showPopup();
    QAbstractItemView *view = c->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = view->model()->index(i, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    ASSERT_FALSE(view->isVisible());
}
