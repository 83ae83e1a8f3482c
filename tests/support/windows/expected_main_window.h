// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The tests' own copy of the main window's tables, read from expected_main_window.json beside
// this file: every control's place, and the menus as a user knows them (items, captions, groups,
// the lines between them, the marks at start-up and the marks each click writes, in order). It is
// written apart from the tables the window is built from, on purpose: a slip in either shows as a
// difference. It is the only such copy; the window tests and the desktop tests read it from here
// instead of listing the menus or the places again (docs/deliberate-ways.md).

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace expected {

struct Place {
    QString name;
    QString container;
    QRect place;  // in pixels at 96 dpi; the file gives twips
};

struct MenuItem {
    QString name;
    QString caption;
    bool checkedAtStartUp;
    QString chosenBefore;      // an earlier choice that looks different, so the action shows
    QStringList marksWritten;  // after a click, in order: "mnuNeg-" off, "mnuNormal+" on
};

struct Group {
    QString name;       // "cells shown", "scheme", "grid", "controls panel"
    QString lineAbove;  // the separator drawn above the group; empty for a menu's first
    std::vector<MenuItem> items;

    QStringList names() const;
    // "x" for the item given, "." for each other, in menu order: the group's marks once it is
    // chosen.
    QString marksWith(const QString& chosen) const;
    QString marksAtStartUp() const;
};

struct Menu {
    QString name;
    QString caption;
    std::vector<Group> groups;
};

const std::vector<Place>& layout();
const Place& place(const QString& name);
const std::vector<Menu>& menus();
const Menu& menu(const QString& name);
const Group& group(const QString& name);
// Every item of every menu, in menu order.
std::vector<MenuItem> items();
const MenuItem& itemCaptioned(const QString& caption);

}  // namespace expected
