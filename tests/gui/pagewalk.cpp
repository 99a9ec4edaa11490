/*
 * Helpers for the GUI tests that walk the main window and check it is usable from the keyboard.
 * ForEachPage drives the side bar through every group and item, flushing events so the notebook
 * shows the selected page, then passes that page to a callback. The mnemonic check gathers the Alt
 * letters of visible buttons and of labels that caption a control, and fails on a missing or
 * repeated one. The accessible-name check asks the accessibility layer for each Tab stop's name.
 * ExpectEveryWindowReadyForTheKeyboard runs both on every page, then opens the milestone window
 * and checks its mnemonics.
 */
#include "pagewalk.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <map>

#include "gui/mainform.h"
#include "gui/mileform.h"
#include "gui/sidebar.h"

namespace ashtally::testing {

void ForEachPage(TMainForm& form, const std::function<void(const QString&, QWidget&)>& check) {
    // The results are dereferenced unchecked, so the form must have children named SideBar and
    // Notebook.
    auto& side = *form.findChild<SideBar*>(QStringLiteral("SideBar"));
    auto& notebook = *form.findChild<QStackedWidget*>(QStringLiteral("Notebook"));
    for (int group = 0; group < side.GroupCount(); ++group) {
        for (int index = 0; index < side.ItemCount(group); ++index) {
            side.SelectItem(group, index);
            // Lets the selection reach the notebook before its current page is read.
            QCoreApplication::processEvents();
            const QString caption = side.ItemAt(group, index).Caption;
            SCOPED_TRACE(caption.toStdString());
            check(caption, *notebook.currentWidget());
        }
    }
}

void ExpectMnemonicsWithoutClashes(const QWidget& window) {
    // Keyed by the combined key code of each mnemonic, holding the text of the first widget that
    // took it.
    std::map<int, QString> taken;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Widgets of another top-level window are left out, so each window is checked on its own.
        if (!widget->isVisible() || widget->window() != &window) {
            continue;
        }
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // The side bar's group headers take no letter: Tab and the arrow keys reach them,
            // and every page keeps the whole alphabet.
            if (button->objectName() == QLatin1String("qt_toolbox_toolboxbutton")) {
                continue;
            }
            text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->buddy() == nullptr) {
                continue; // a heading or a value, not the caption of a control
            }
            text = label->text();
        }
        // Widgets that are neither buttons nor captioning labels leave the text empty and are
        // skipped here.
        if (text.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(widget->objectName().toStdString() + ": " + text.toStdString());
        // This takes the letter marked with '&' in the text as an Alt shortcut; a text with no
        // marked letter gives an empty sequence.
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        ASSERT_FALSE(mnemonic.isEmpty()) << "no mnemonic";
        // emplace fails for a repeated key, and where then points at the earlier holder, whose
        // text the message names.
        const auto [where, fresh] = taken.emplace(mnemonic[0].toCombined(), text);
        EXPECT_TRUE(fresh) << "the same mnemonic as " << where->second.toStdString();
    }
}

void ExpectAccessibleNames(const QWidget& page) {
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        // Only visible, enabled Tab stops are checked; a widget that hands focus to a proxy is
        // skipped.
        if (!widget->isVisible() || !widget->isEnabled() ||
            (widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy() != nullptr) {
            continue;
        }
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(control, nullptr) << widget->objectName().toStdString();
        EXPECT_FALSE(control->text(QAccessible::Name).trimmed().isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString()
            << " has no accessible name";
    }
}

void ExpectEveryWindowReadyForTheKeyboard(TMainForm& form) {
    ForEachPage(form, [&form](const QString&, QWidget& page) {
        // The whole form is checked on each page, because which widgets are visible, and so which
        // letters are taken, changes with the page.
        ExpectMnemonicsWithoutClashes(form);
        ExpectAccessibleNames(page);
    });
    form.findChild<QPushButton*>(QStringLiteral("ButtonShowMilestoneWin"))->click();
    QCoreApplication::processEvents();
    // The milestone window is found as a child of the form by name once the button has opened it.
    const auto* mile = form.findChild<TMileForm*>(QStringLiteral("MileForm"));
    SCOPED_TRACE("the milestone window");
    ExpectMnemonicsWithoutClashes(*mile);
}

} // namespace ashtally::testing
