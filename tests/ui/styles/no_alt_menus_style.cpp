// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// A desktop style that does not ask for the menu bar's keyboard mode, as some third-party styles
// do not: the program's menu bar must still open from the keyboard under it. A plugin, because
// the program builds its menu bar's style from the style factory by the desktop style's name.

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStylePlugin>

namespace {

class NoAltMenusStyle : public QProxyStyle {
public:
    NoAltMenusStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

class NoAltMenusStylePlugin : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "no_alt_menus_style.json")
public:
    QStyle* create(const QString& key) override {
        if (key.compare(QStringLiteral("NoAltMenus"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new NoAltMenusStyle;
    }
};

#include "no_alt_menus_style.moc"
