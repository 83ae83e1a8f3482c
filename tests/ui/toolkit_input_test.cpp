// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The toolkit's key focus rules on bare widgets, with none of the program's windows: a panel whose
// controls give up the focus while it is hidden and get it back when it is shown, and two buttons
// on one place that hand the focus on as they swap. The main window's own keyboard stories show
// only that its controls are wired to these rules.

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "toolkit/input/focus_cues.h"
#include "toolkit/input/focus_ring.h"
#include "toolkit/input/keyboard_focus.h"
#include "widget_lookup.h"

using whirlomat::FocusFollowsSwap;
using whirlomat::HiddenFocusGuard;

namespace {

const QString kNoFocus = QStringLiteral("(no focus)");

using Names = std::initializer_list<const char*>;

QString focusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : kNoFocus;
}

// Controls laid out top to bottom in `parent`, named and in the tab order of `names`; a name
// that starts with "button" makes a button, any other a text box.
void addControls(QWidget& parent, const QStringList& names) {
    auto* layout = new QVBoxLayout(&parent);
    for (const QString& name : names) {
        QWidget* control = name.startsWith(QLatin1String("button"))
                               ? static_cast<QWidget*>(new QPushButton(name, &parent))
                               : new QLineEdit(&parent);
        control->setObjectName(name);
        layout->addWidget(control);
    }
}

// The controls of the guarded panel, in the order of its layout.
const QStringList kInPanel = {QStringLiteral("first"), QStringLiteral("buttonSecond"),
                              QStringLiteral("third")};

}  // namespace

class ToolkitInputTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { window_.reset(); }

    void theFocusLeavesWithThePanelAndComesBack_data();
    void theFocusLeavesWithThePanelAndComesBack();
    void aHiddenControlNeverKeepsTheFocus_data();
    void aHiddenControlNeverKeepsTheFocus();
    void theFocusFollowsASwap_data();
    void theFocusFollowsASwap();
    void ringColourStandsOutMore_data();
    void ringColourStandsOutMore();
    void ringOnScreenAroundAControlThatRepaintsLittle();

private:
    // A window holding a panel of kInPanel's controls and nothing else that takes the focus, as
    // a window whose controls all sit in one panel; the panel's guard follows `tabOrder`.
    void buildGuardedPanel(const QStringList& tabOrder);
    // The window, shown and active, so the focus moves as a user meets it.
    bool showWindow();
    QWidget* control(const QString& name) {
        auto* found = window_->findChild<QWidget*>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }

    std::unique_ptr<QWidget> window_;
    QWidget* panel_ = nullptr;
};

void ToolkitInputTest::buildGuardedPanel(const QStringList& tabOrder) {
    window_ = std::make_unique<QWidget>();
    panel_ = new QWidget(window_.get());
    panel_->setObjectName(QStringLiteral("panel"));
    new QVBoxLayout(window_.get());
    window_->layout()->addWidget(panel_);
    addControls(*panel_, kInPanel);
    std::vector<QWidget*> order;
    for (const QString& name : tabOrder)
        order.push_back(control(name));
    new HiddenFocusGuard(*panel_, order);
}

bool ToolkitInputTest::showWindow() {
    window_->show();
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.get());
}

void ToolkitInputTest::theFocusLeavesWithThePanelAndComesBack_data() {
    QTest::addColumn<QStringList>("tabOrder");
    QTest::addColumn<QString>("focused");              // before the panel hides
    QTest::addColumn<QStringList>("hiddenMeanwhile");  // while the panel is hidden
    QTest::addColumn<QStringList>("disabledMeanwhile");
    QTest::addColumn<QString>("focusedOnShow");
    const auto row = [](const char* name, const QStringList& tabOrder, const char* focused,
                        Names hidden, Names disabled, const QString& focusedOnShow) {
        QTest::newRow(name) << tabOrder << QString::fromLatin1(focused) << strings(hidden)
                            << strings(disabled) << focusedOnShow;
    };
    const QStringList reversed = {kInPanel[2], kInPanel[1], kInPanel[0]};
    const QString first = kInPanel[0];
    const QString second = kInPanel[1];
    const QString third = kInPanel[2];

    row("back to the button that had it", kInPanel, "buttonSecond", {}, {}, second);
    row("back to the text box that had it", kInPanel, "third", {}, {}, third);
    row("it was hidden meanwhile: the first of the tab order", kInPanel, "third", {"third"}, {},
        first);
    row("the first of the tab order hidden meanwhile: the next one", kInPanel, "first", {"first"},
        {}, second);
    row("a disabled control is passed over", kInPanel, "third", {"third"}, {"first"}, second);
    row("it was disabled meanwhile: the first of the tab order", kInPanel, "third", {}, {"third"},
        first);
    row("the guard's tab order decides, not the layout's", reversed, "buttonSecond",
        {"buttonSecond"}, {}, third);
    row("nothing left to take it", kInPanel, "first", {"first", "buttonSecond", "third"}, {},
        kNoFocus);
}

void ToolkitInputTest::theFocusLeavesWithThePanelAndComesBack() {
    QFETCH(QStringList, tabOrder);
    QFETCH(QString, focused);
    QFETCH(QStringList, hiddenMeanwhile);
    QFETCH(QStringList, disabledMeanwhile);
    QFETCH(QString, focusedOnShow);
    buildGuardedPanel(tabOrder);
    QVERIFY(showWindow());
    control(focused)->setFocus();
    QCOMPARE(focusName(), focused);

    panel_->hide();
    QWidget* stillFocused = QApplication::focusWidget();
    QVERIFY2(!stillFocused || !panel_->isAncestorOf(stillFocused),
             qPrintable(focusName() + QStringLiteral(" keeps the focus in the hidden panel")));
    QVERIFY2(!window_->focusWidget() || !panel_->isAncestorOf(window_->focusWidget()),
             "the window would give the focus back to a control of the hidden panel");

    for (const QString& name : hiddenMeanwhile)
        control(name)->hide();
    for (const QString& name : disabledMeanwhile)
        control(name)->setEnabled(false);
    panel_->show();
    QCOMPARE(focusName(), focusedOnShow);
}

void ToolkitInputTest::aHiddenControlNeverKeepsTheFocus_data() {
    QTest::addColumn<QString>("hidden");  // what is hidden when the control is given the focus
    QTest::addColumn<bool>("takesIt");

    QTest::newRow("a control of the hidden panel") << QStringLiteral("panel") << false;
    QTest::newRow("a control of a hidden group in the shown panel")
        << QStringLiteral("group") << false;
    QTest::newRow("a shown control takes it") << QString() << true;
}

// However the focus comes to a control hidden with its panel or group (here set by the program,
// as the menu bar does on leaving its keyboard mode), it goes again at once. Qt itself refuses
// the focus only to a control hidden on its own.
void ToolkitInputTest::aHiddenControlNeverKeepsTheFocus() {
    QFETCH(QString, hidden);
    QFETCH(bool, takesIt);
    buildGuardedPanel(kInPanel);
    auto* group = new QWidget(panel_);
    group->setObjectName(QStringLiteral("group"));
    panel_->layout()->addWidget(group);
    addControls(*group, {QStringLiteral("inGroup")});
    QVERIFY(showWindow());
    if (!hidden.isEmpty())
        control(hidden)->hide();

    QWidget* target = control(QStringLiteral("inGroup"));
    target->setFocus();
    if (takesIt) {
        QCOMPARE(focusName(), target->objectName());
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(!focused || focused->isVisible(),
             qPrintable(focusName() + QStringLiteral(" has the focus while hidden")));
    QVERIFY2(!target->hasFocus(), "the hidden control keeps the focus");
}

void ToolkitInputTest::theFocusFollowsASwap_data() {
    QTest::addColumn<QString>("shownFirst");  // the one of the two buttons shown at the start
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("steps");  // "hide NAME" or "show NAME", in order
    QTest::addColumn<QString>("focusedAfter");
    const auto row = [](const char* name, const char* shownFirst, const char* focused, Names steps,
                        const char* focusedAfter) {
        QTest::newRow(name) << QString::fromLatin1(shownFirst) << QString::fromLatin1(focused)
                            << strings(steps) << QString::fromLatin1(focusedAfter);
    };

    row("the focused start hides, pause appears: pause takes it", "buttonStart", "buttonStart",
        {"hide buttonStart", "show buttonPause"}, "buttonPause");
    row("the focused pause hides, start appears: start takes it", "buttonPause", "buttonPause",
        {"hide buttonPause", "show buttonStart"}, "buttonStart");
    row("pause appears first, then the focused start hides", "buttonStart", "buttonStart",
        {"show buttonPause", "hide buttonStart"}, "buttonPause");
    row("start hides without the focus: the focus stays where it is", "buttonStart", "after",
        {"hide buttonStart", "show buttonPause"}, "after");
    row("pause appears, then start hides without the focus: the focus stays", "buttonStart",
        "after", {"show buttonPause", "hide buttonStart"}, "after");
    row("pause never appears: on along the tab order", "buttonStart", "buttonStart",
        {"hide buttonStart"}, "between");
}

void ToolkitInputTest::theFocusFollowsASwap() {
    QFETCH(QString, shownFirst);
    QFETCH(QString, focused);
    QFETCH(QStringList, steps);
    QFETCH(QString, focusedAfter);
    window_ = std::make_unique<QWidget>();
    // A control between the two partners, so that Qt's own move to the next control in the tab
    // order never lands on the partner by chance.
    addControls(*window_,
                {QStringLiteral("before"), QStringLiteral("buttonStart"), QStringLiteral("between"),
                 QStringLiteral("buttonPause"), QStringLiteral("after")});
    auto* start = static_cast<QPushButton*>(control(QStringLiteral("buttonStart")));
    auto* pause = static_cast<QPushButton*>(control(QStringLiteral("buttonPause")));
    (start->objectName() == shownFirst ? pause : start)->hide();
    new FocusFollowsSwap(*start, *pause);
    QVERIFY(showWindow());
    control(focused)->setFocus();
    QCOMPARE(focusName(), focused);

    // Where the focus stops on the way: a control it only passes through has been reached by a
    // keyboard user, and a screen reader says so.
    QStringList stops;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, this, [&stops](QWidget*, QWidget* now) {
            if (now)
                stops << now->objectName();
        });
    for (const QString& step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        QWidget* button = control(parts[1]);
        if (parts[0] == QLatin1String("hide"))
            button->hide();
        else
            button->show();
    }
    QCoreApplication::processEvents();  // what the rule leaves for later has its turn
    disconnect(watch);

    QCOMPARE(focusName(), focusedAfter);
    for (const QString& stop : stops)
        QVERIFY2(stop == focusedAfter,
                 qPrintable(QStringLiteral("the focus stopped on %1 on its way to %2")
                                .arg(stop, focusedAfter)));
}

namespace {

// Some controls repaint only part of themselves when the focus comes or goes; this one its
// corner.
class CornerRepainting : public QWidget {
public:
    CornerRepainting() {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(60, 30);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
    void focusInEvent(QFocusEvent*) override { update(QRect(0, 0, 2, 2)); }
    void focusOutEvent(QFocusEvent*) override { update(QRect(0, 0, 2, 2)); }
};

}  // namespace

// The ring as the screen shows it: whole once the focus has come and gone once it has left,
// however little the control repaints of itself.
void ToolkitInputTest::ringOnScreenAroundAControlThatRepaintsLittle() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    auto* other = new QLineEdit;
    auto* control = new CornerRepainting;
    layout->addWidget(other);
    layout->addWidget(control);
    auto* ring = new whirlomat::FocusRing(window_.get());
    ring->watch(*control);
    whirlomat::FocusCues::setShown(*window_, true);
    other->setFocus();
    QVERIFY(showWindow());
    if (window_->devicePixelRatio() != 1.0)
        QSKIP("the offscreen platform grabs its screen in whole pixels of scale 1 only");
    // The black pixels of the band along the control's edge on screen, and all of them, after
    // the repaints asked for have been made.
    const auto ringPixelsShown = [&] {
        QCoreApplication::processEvents();
        const QImage screen = window_->screen()->grabWindow(window_->winId()).toImage();
        const QRect place(control->mapTo(window_.get(), QPoint()), control->size());
        const int band = whirlomat::kFocusRingWidth;
        int black = 0;
        int all = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (x < place.left() + band || y < place.top() + band || x > place.right() - band ||
                    y > place.bottom() - band) {
                    ++all;
                    black += screen.pixel(x, y) == qRgb(0, 0, 0);
                }
        return std::pair{black, all};
    };
    QCOMPARE(ringPixelsShown().first, 0);
    control->setFocus(Qt::OtherFocusReason);
    const auto [shown, all] = ringPixelsShown();
    QVERIFY2(
        shown == all,
        qPrintable(QStringLiteral("%1 of %2 pixels of the ring on screen").arg(shown).arg(all)));
    other->setFocus();
    QVERIFY2(ringPixelsShown().first == 0, "the ring stays on screen after the focus has left");
}

void ToolkitInputTest::ringColourStandsOutMore_data() {
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<double>("ratioToBlack");  // by the WCAG formula
    QTest::addColumn<QColor>("ring");
    const auto row = [](const char* name, QRgb ground, double ratioToBlack, Qt::GlobalColor ring) {
        QTest::newRow(name) << QColor(ground) << ratioToBlack << QColor(ring);
    };
    row("white", 0xffffff, 21.0, Qt::black);
    row("black", 0x000000, 1.0, Qt::white);
    row("the panel's grey", 0xc0c0c0, 11.54, Qt::black);
    // Either side of the grey that stands out from both alike, at 4.58:1.
    row("a grey just lighter than even", 0x767676, 4.62, Qt::black);
    row("a grey just darker than even", 0x757575, 4.56, Qt::white);
    // A channel this dark counts in the formula's linear part.
    row("nearly black", 0x0a0a0a, 1.06, Qt::white);
    row("pure blue", 0x0000ff, 2.44, Qt::white);
    row("pure yellow", 0xffff00, 19.56, Qt::black);
}

// The ring is black or white, whichever stands out more from the control's ground.
void ToolkitInputTest::ringColourStandsOutMore() {
    QFETCH(QColor, ground);
    QFETCH(double, ratioToBlack);
    QFETCH(QColor, ring);
    QVERIFY2(qAbs(whirlomat::contrastRatio(ground, Qt::black) - ratioToBlack) < 0.01,
             qPrintable(QString::number(whirlomat::contrastRatio(ground, Qt::black))));
    QCOMPARE(whirlomat::FocusRing::ringColourOn(ground), ring);
}

QTEST_MAIN(ToolkitInputTest)
#include "toolkit_input_test.moc"
