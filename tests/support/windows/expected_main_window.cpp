// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "expected_main_window.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "widget_lookup.h"

namespace expected {

namespace {

// Read once; a file that does not parse stops the test with the place of the fault, since every
// later check would only report a missing row.
struct Tables {
    std::vector<Place> layout;
    std::vector<Menu> menus;
};

// Stops the run when the key is absent, so a misspelt key cannot pass as an empty or false value.
// A key that holds null or the wrong type still gets through, and the caller's toString, toBool or
// toArray then turns it into the empty default.
QJsonValue field(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        qFatal("%s: an entry without \"%s\"", WHIRLOMAT_EXPECTED_MAIN_WINDOW, key);
    return value;
}

QString text(const QJsonObject& object, const char* key) {
    return field(object, key).toString();
}

// An entry that is not a JSON object arrives as an empty one, so the first lookup of a key stops
// the run.
MenuItem itemFrom(const QJsonObject& object) {
    QStringList marks;
    for (const QJsonValue mark : field(object, "marksWritten").toArray())
        marks << mark.toString();
    // Filled by position, in the order MenuItem declares its fields. Three of them are plain
    // strings, so a swap would compile and only show as wrong texts.
    return {text(object, "name"), text(object, "caption"),
            field(object, "checkedAtStartUp").toBool(), text(object, "chosenBefore"), marks};
}

// Builds both tables in file order, which callers see as menu order. Each fault ends the run, so
// what it returns has passed the checks here.
Tables read() {
    QFile file(QStringLiteral(WHIRLOMAT_EXPECTED_MAIN_WINDOW));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", WHIRLOMAT_EXPECTED_MAIN_WINDOW);
    QJsonParseError error;
    const QJsonObject whole = QJsonDocument::fromJson(file.readAll(), &error).object();
    // Checked before the first lookup: a failed parse leaves an empty object, and field would then
    // complain of a missing "layout" instead of giving the place of the fault.
    if (error.error != QJsonParseError::NoError)
        qFatal("%s, at character %d: %s", WHIRLOMAT_EXPECTED_MAIN_WINDOW, int(error.offset),
               qPrintable(error.errorString()));

    Tables tables;
    for (const QJsonValue row : field(whole, "layout").toArray()) {
        const QJsonObject object = row.toObject();
        // Four whole numbers, passed to twips in the order they stand in; toInt makes a 0 of a
        // value that is not one.
        const QJsonArray t = field(object, "twips").toArray();
        tables.layout.push_back({text(object, "name"), text(object, "in"),
                                 twips(t[0].toInt(), t[1].toInt(), t[2].toInt(), t[3].toInt())});
    }
    for (const QJsonValue menuValue : field(whole, "menus").toArray()) {
        const QJsonObject menuObject = menuValue.toObject();
        Menu menu{text(menuObject, "name"), text(menuObject, "caption"), {}};
        for (const QJsonValue groupValue : field(menuObject, "groups").toArray()) {
            const QJsonObject groupObject = groupValue.toObject();
            // Looked up without field because this key may be left out: an absent one gives the
            // empty string, which stands for no line above the group.
            Group group{text(groupObject, "group"),
                        groupObject.value(QLatin1String("lineAbove")).toString(),
                        {}};
            for (const QJsonValue item : field(groupObject, "items").toArray())
                group.items.push_back(itemFrom(item.toObject()));
            menu.groups.push_back(group);
        }
        tables.menus.push_back(menu);
    }
    // An empty list would let every check that walks it pass without looking.
    bool empty = tables.layout.empty() || tables.menus.empty();
    // The inner lists count too: one group without items is enough, and once empty is true it
    // stays so.
    for (const Menu& menu : tables.menus) {
        empty = empty || menu.groups.empty();
        for (const Group& group : menu.groups)
            empty = empty || group.items.empty();
    }
    if (empty)
        qFatal("%s: an empty list", WHIRLOMAT_EXPECTED_MAIN_WINDOW);
    return tables;
}

// The file is read at the first call and kept for the rest of the run, so the references handed
// out by layout, menus, place, menu and group stay good between calls.
const Tables& tables() {
    static const Tables once = read();
    return once;
}

}  // namespace

QStringList Group::names() const {
    QStringList list;
    for (const MenuItem& item : items)
        list << item.name;
    return list;
}

// With items a, b and c, choosing b gives ".x.". An unknown name stops the run, since it would
// otherwise give "...", which looks like a real answer.
QString Group::marksWith(const QString& chosen) const {
    if (!names().contains(chosen))
        qFatal("the group %s has no item %s", qPrintable(name), qPrintable(chosen));
    QString marks;
    for (const MenuItem& item : items)
        marks += item.name == chosen ? QLatin1Char('x') : QLatin1Char('.');
    return marks;
}

// Built from each item's own flag, so it can hold several "x" or none, unlike marksWith.
QString Group::marksAtStartUp() const {
    QString marks;
    for (const MenuItem& item : items)
        marks += item.checkedAtStartUp ? QLatin1Char('x') : QLatin1Char('.');
    return marks;
}

const std::vector<Place>& layout() {
    return tables().layout;
}

// Returns the first row of that name. qFatal does not return, which is why no value follows it.
const Place& place(const QString& name) {
    for (const Place& row : layout())
        if (row.name == name)
            return row;
    qFatal("no place for %s in %s", qPrintable(name), WHIRLOMAT_EXPECTED_MAIN_WINDOW);
}

const std::vector<Menu>& menus() {
    return tables().menus;
}

const Menu& menu(const QString& name) {
    for (const Menu& m : menus())
        if (m.name == name)
            return m;
    qFatal("no menu %s in %s", qPrintable(name), WHIRLOMAT_EXPECTED_MAIN_WINDOW);
}

// Searches across the menus, so a group name has to be unique among them: of two alike, the first
// in menu order is returned.
const Group& group(const QString& name) {
    for (const Menu& m : menus())
        for (const Group& g : m.groups)
            if (g.name == name)
                return g;
    qFatal("no group \"%s\" in %s", qPrintable(name), WHIRLOMAT_EXPECTED_MAIN_WINDOW);
}

// Returns copies in a new list, which the caller may keep or change without touching the tables.
std::vector<MenuItem> items() {
    std::vector<MenuItem> all;
    for (const Menu& m : menus())
        for (const Group& g : m.groups)
            all.insert(all.end(), g.items.begin(), g.items.end());
    return all;
}

// Compares the caption whole and case by case; where two items share one, the first in menu order
// is returned.
const MenuItem& itemCaptioned(const QString& caption) {
    for (const Menu& m : menus())
        for (const Group& g : m.groups)
            for (const MenuItem& item : g.items)
                if (item.caption == caption)
                    return item;
    qFatal("no menu item \"%s\" in %s", qPrintable(caption), WHIRLOMAT_EXPECTED_MAIN_WINDOW);
}

}  // namespace expected
