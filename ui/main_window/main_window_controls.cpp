// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "main_window_controls.h"

#include <QMainWindow>
#include <QMenuBar>

#include "main_window/main_window_layout.h"
#include "toolkit/controls/picture_label.h"
#include "toolkit/controls/tick_slider.h"
#include "toolkit/desktop/program_icon.h"
#include "toolkit/desktop/window_placement.h"

namespace whirlomat {

namespace {

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

template <typename Widget, typename... Args>
Widget* make(QWidget* container, const ControlLayout& row, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., container);
    applyLayout(*widget, row);
    return widget;
}

QPushButton* makeButton(QWidget* panel, const ControlLayout& row, const texts::ButtonTexts& words) {
    auto* button = make<QPushButton>(panel, row, texts::userText(words.caption));
    button->setToolTip(texts::userText(words.toolTip));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Text box colours: a fixed colour goes into the palette; the two desktop roles the boxes use,
// window background and window text, are already the line edit's own roles (Base, Text) and so
// follow the desktop palette untouched.
TextBox* makeTextBox(QWidget* panel, const ControlLayout& row, start::TextBoxStart first,
                     ColourValue background, ColourValue foreground) {
    auto* box = make<TextBox>(panel, row);
    box->setMaxLength(first.maxLength);
    box->write(text(first.text));
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = box->palette();
    if (!isPaletteRole(background))
        palette.setColor(QPalette::Base, resolveColour(background, palette));
    if (!isPaletteRole(foreground))
        palette.setColor(QPalette::Text, resolveColour(foreground, palette));
    box->setPalette(palette);
    return box;
}

CaptionLabel* makePanelLabel(QWidget* panel, const ControlLayout& row, const char* caption) {
    auto* label = make<CaptionLabel>(panel, row);
    label->setCaption(texts::userText(caption));
    label->setColours(colour::kButtonFace, colour::kButtonText);
    return label;
}

QMenu* makeMenu(QMenuBar* bar, const layout::MenuRow& row) {
    QMenu* menu = bar->addMenu(texts::userText(row.caption));
    menu->setObjectName(text(row.name));
    return menu;
}

QAction* makeSeparator(QMenu* menu, const layout::MenuRow& row) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(text(row.name));
    return separator;
}

// One group of checkable items, in the order of its choice table. No QActionGroup: Qt draws the
// items of an exclusive group as radio items. Qt flips the clicked item's own mark as part of the
// click; the program then writes every mark of the group after the item's action.
template <std::size_t N, typename Choice>
std::vector<QAction*> makeChoices(QMenu* menu, const std::array<Choice, N>& choices) {
    std::vector<QAction*> items;
    for (const Choice& choice : choices) {
        QAction* item = menu->addAction(texts::userText(choice.item.caption));
        item->setObjectName(text(choice.item.name));
        item->setCheckable(true);
        items.push_back(item);
    }
    return items;
}

void buildDigitArea(MainWindowControls& c) {
    for (std::size_t i = 0; i < c.digitCells.size(); ++i) {
        auto* cell = make<CaptionLabel>(c.digitPanel, layout::kDigitCells[i]);
        cell->setCaption(QStringLiteral("0"));
        cell->setColours(colour::kButtonFace, colour::kButtonText);
        c.digitCells[i] = cell;
    }

    c.grid = make<GridShape>(c.digitPanel, layout::kGrid, QColor(Qt::white));
    c.grid->hide();

    c.endLabel = make<CaptionLabel>(c.digitPanel, layout::kEndLabel);
    c.endLabel->setCaption(texts::userText(texts::kEndTime));
    c.endLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.endLabel->setOpaque(false);
    c.endLabel->setTextColour(layout::kRed);
    c.endLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // It appears when a countdown ends: a screen reader user hears so.
    c.endLabel->setAnnouncedWhenShown(true);
    c.endLabel->hide();

    // Only the first picture of the animation, as a still picture stretched to the item; it is
    // seen only when a countdown ends, so it is read then.
    c.endPicture =
        make<PictureLabel>(c.digitPanel, layout::kEndPicture, QStringLiteral(":/end_picture.gif"),
                           QByteArrayLiteral("gif"));
    c.endPicture->setToolTip(texts::userText(texts::kEndTime));
    c.endPicture->setAccessibleName(texts::userText(texts::kEndTime));
    c.endPicture->hide();
}

void buildControlsPanel(MainWindowControls& c) {
    using namespace layout;
    QWidget* panel = c.controlsPanel;
    make<GridShape>(panel, kButtonBand, QColor(Qt::black));
    // These three never change, so the program keeps no handle on them (docs/deliberate-ways.md).
    makePanelLabel(panel, kMillisecondsLabel, texts::kMilliseconds);
    makePanelLabel(panel, kCountdownIntervalCaption, texts::kCountdownSpeed);
    makePanelLabel(panel, kSpinIntervalCaption, texts::kSpeedOfSpins);

    c.countdownButton = makeButton(panel, kCountdownButton, texts::kCountdownButton);
    c.pauseCountdownButton = makeButton(panel, kPauseCountdownButton, texts::kPauseCountdownButton);
    c.pauseCountdownButton->hide();
    c.numberBox = makeTextBox(panel, kNumberBox, start::kNumberBox, kPanelGrey, kDarkRed);
    // No label describes the text boxes, so a screen reader hears these names instead.
    c.numberBox->setAccessibleName(texts::userText(texts::kNumberName));
    c.spinButton = makeButton(panel, kSpinButton, texts::kSpinButton);
    c.autoSpinButton = makeButton(panel, kAutoSpinButton, texts::kAutoSpinButton);
    c.pauseAutoSpinButton = makeButton(panel, kPauseAutoSpinButton, texts::kPauseAutoSpinButton);
    c.pauseAutoSpinButton->hide();
    c.zeroButton = makeButton(panel, kZeroButton, texts::kZeroButton);
    c.countdownIntervalBox = makeTextBox(panel, kCountdownIntervalBox, start::kCountdownIntervalBox,
                                         colour::kWindowBackground, colour::kWindowText);
    c.countdownIntervalBox->setAccessibleName(texts::userText(texts::kCountdownIntervalName));

    c.countdownSlider = make<TickSlider>(panel, kCountdownSlider, Qt::Horizontal);
    c.countdownSlider->setRange(start::kCountdownSliderMinimum, start::kCountdownSliderMaximum);
    c.countdownSlider->setValue(start::kCountdownSliderValue);
    c.countdownSlider->setSingleStep(kCountdownSliderSmallChange);
    c.countdownSlider->setPageStep(kCountdownSliderLargeChange);
    c.countdownSlider->setTickPosition(QSlider::TicksAbove);
    c.countdownSlider->setTickInterval(kCountdownSliderTickInterval);
    c.countdownSlider->setFocusPolicy(Qt::StrongFocus);
    c.countdownSlider->setToolTip(texts::userText(texts::kCountdownSliderTip));
    c.countdownSlider->setAccessibleName(texts::userText(texts::kCountdownSliderName));

    c.spinIntervalBox = makeTextBox(panel, kSpinIntervalBox, start::kSpinIntervalBox,
                                    colour::kWindowBackground, colour::kWindowText);
    c.spinIntervalBox->setToolTip(texts::userText(texts::kSpinIntervalTip));
    c.spinIntervalBox->setAccessibleName(texts::userText(texts::kSpinIntervalName));
    c.exitButton = makeButton(panel, kExitButton, texts::kExitButton);
    c.multiplierBox =
        makeTextBox(panel, kMultiplierBox, start::kMultiplierBox, kPanelGrey, kDarkRed);
    c.multiplierBox->setAccessibleName(texts::userText(texts::kMultiplierName));
    c.productBox = makeTextBox(panel, kProductBox, start::kProductBox, kPanelGrey, kDarkRed);
    c.productBox->setAccessibleName(texts::userText(texts::kProductName));
}

void buildTimers(MainWindowControls& c, TimerClock& clock) {
    for (const layout::TimerRow& row : layout::kTimers)
        c.timers[static_cast<std::size_t>(row.timer)] =
            new IntervalTimer(text(row.name), start::timerInterval(row.timer), c.digitPanel, clock);
}

void buildMenus(QMainWindow& window, MainWindowControls& c) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(text(layout::kMenuBarName));
    QMenu* outputMenu = makeMenu(bar, layout::kOutputMenu);
    c.cellCountItems = makeChoices(outputMenu, layout::kCellCountChoices);

    QMenu* visualMenu = makeMenu(bar, layout::kVisualMenu);
    c.schemeItems = makeChoices(visualMenu, layout::kSchemeChoices);
    makeSeparator(visualMenu, layout::kSchemesGridSeparator);
    c.gridItems = makeChoices(visualMenu, layout::kGridChoices);
    makeSeparator(visualMenu, layout::kGridControlsPanelSeparator);
    c.controlsPanelItems = makeChoices(visualMenu, layout::kControlsPanelChoices);
}

// Siblings painted later lie on top: raise from the bottom of each container up. The cells never
// overlap one another, so among them the order only decides how a screen reader lists them:
// left to right, as they are read.
void setStackingOrder(MainWindowControls& c) {
    for (CaptionLabel* cell : c.digitCells)
        cell->raise();
    c.grid->raise();
    c.endLabel->raise();
    c.endPicture->raise();
    c.controlsPanel->raise();
}

void setUpWindow(QMainWindow& window) {
    window.setObjectName(text(layout::kWindowName));
    window.setWindowTitle(mainWindowTitle());
    window.setWindowIcon(programIcon());
    const QSize client(twipsToPixels(layout::kClientWidthTwips),
                       twipsToPixels(layout::kClientHeightTwips));
    window.resize(client.width(), client.height() + window.menuBar()->sizeHint().height());
    centreOnScreen(window);
}

}  // namespace

QString mainWindowTitle() {
    return texts::userText(texts::kTitleName) + QString(texts::kTitleBlanks, QLatin1Char(' ')) +
           QString::fromLatin1(texts::kMakerWebAddress);
}

MainWindowControls buildMainWindowControls(QMainWindow& window, TimerClock& clock) {
    installFontSubstitutes();
    MainWindowControls c;

    // The menu-text colour, seen only beyond the digit panel's edges once the window is enlarged
    // (docs/deliberate-ways.md).
    auto* clientArea = new ColourPanel(&window);
    clientArea->setObjectName(text(layout::kClientAreaName));
    clientArea->setFrameStyle(QFrame::NoFrame);
    clientArea->setBackgroundColour(colour::kMenuText);
    clientArea->setFont(layoutFont(layout::kWindowFont));
    window.setCentralWidget(clientArea);

    c.digitPanel = make<ColourPanel>(clientArea, layout::kDigitPanel);
    c.digitPanel->setBackgroundColour(colour::kButtonFace);
    c.controlsPanel = make<ColourPanel>(c.digitPanel, layout::kControlsPanel);
    c.controlsPanel->setBackgroundColour(layout::kPanelGrey);

    buildDigitArea(c);
    buildControlsPanel(c);
    buildTimers(c, clock);
    buildMenus(window, c);

    setStackingOrder(c);
    setUpWindow(window);
    return c;
}

}  // namespace whirlomat
