// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// A long, seeded random session on the real windows, on a virtual clock: user actions of every
// kind between timer ticks, with the program's invariants checked after every event. A failure
// prints the seed and the events that lead to it, so the session can be replayed.
//
// WHIRLOMAT_SOAK_HOURS sets the simulated length (default 2 hours), WHIRLOMAT_SOAK_SEED the seed.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>
#include <deque>
#include <random>

#include "display_window/display_window.h"
#include "expected_main_window.h"
#include "main_window/main_window.h"
#include "manual_clock.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/timing/interval_timer.h"
#include "whirlomat/conversions.h"
#include "widget_lookup.h"

using whirlomat::CaptionLabel;
using whirlomat::IntervalTimer;
using whirlomat::Nanoseconds;
using namespace std::chrono_literals;

namespace {

// These are object names, which act() passes to child() to find the widgets, so they must match
// the names set in the main window.
const char* const kButtons[] = {"cmdSpin",  "cmdAuto",  "CmdPauseAuto",
                                "cmdstart", "cmdPause", "cmdClear"};
// txtStart is here to be typed into, and act() has a separate case that only clicks it.
const char* const kTextBoxes[] = {"txtStart", "txtMulti", "txtCopy", "txtInterval", "txtloop"};
// Texts a user might type or paste, the awkward ones included.
const char* const kTexts[] = {"",
                              " ",
                              "0",
                              "1",
                              "23",
                              "93.6",
                              "-5",
                              "1e",
                              "1e+",
                              "9e999",
                              "-9e999",
                              "1e-400",
                              "&H10",
                              "0x10",
                              "1,5",
                              "abc",
                              ".07",
                              "5000",
                              "6000",
                              "9999",
                              "12345",
                              "00000",
                              "99999",
                              "\t7\n",
                              "\xd9\xa1\xd9\xa2",
                              "\xef\xbc\x91"};

// Ticks delivered between two user actions before the machine counts as busy: then the rest of
// that stretch passes at once and the ticks missed meanwhile arrive late, caught up one by one
// within the timers' bound, as they promise.
constexpr int kTickBudgetPerGap = 3000;

// run() alternates deliverTicksUntil(), which fires due timers in time order, with act(), which
// makes one user action. Both end an event with check(), and the first text that is not empty
// travels back up through run() and stops the session. Everything happens on one thread against
// clock_, so hours of simulated time pass without waiting.
class Soak {
public:
    // The seed fixes every draw, but the standard leaves the distributions' algorithms to the
    // library, so a seed replays the same session only with the same standard library.
    Soak(std::uint32_t seed, std::chrono::hours length)
        : random_(seed), seed_(seed), length_(length) {
        main_ = std::make_unique<whirlomat::MainWindow>(clock_);
        // The callback reaches through main_ whenever the display window calls it, so main_ has to
        // be built first and outlive display_.
        display_ = std::make_unique<whirlomat::DisplayWindow>(
            [this](const QString& text) { main_->writeCountdownInterval(text); }, clock_);
        // The list is filled once with plain pointers that the windows own. A timer created after
        // this point would never be ticked or checked by the session.
        timers_ = main_->findChildren<IntervalTimer*>();
        timers_ += display_->findChildren<IntervalTimer*>();
    }
    ~Soak() {
        // The display window goes first because its callback uses main_. The order of the fields
        // would give the same sequence, but spelled out here it survives a reordering of them.
        display_.reset();
        main_.reset();
    }

    // Runs the session; returns an empty text, or what went wrong with the events that led there.
    QString run() {
        // This is an absolute reading of the clock, not a distance from its present one.
        const Nanoseconds end = length_;
        while (clock_.now() < end) {
            std::exponential_distribution<double> gap(1.0 / 2.0);  // a user action every ~2 s
            // The draw is in fractional seconds and is cut to whole nanoseconds: 1.5 becomes
            // 1'500'000'000.
            const Nanoseconds actionAt =
                clock_.now() + std::chrono::duration_cast<Nanoseconds>(
                                   std::chrono::duration<double>(gap(random_)));
            // The smaller of the two keeps ticks from being delivered beyond the session's end
            // when the next action would fall after it.
            if (QString failure = deliverTicksUntil(std::min(actionAt, end)); !failure.isEmpty())
                return failure;
            if (clock_.now() >= end)
                break;
            if (QString failure = act(); !failure.isEmpty())
                return failure;
        }
        return {};
    }

    int events() const { return eventCount_; }

private:
    // Each turn looks through all timers afresh, since a tick may start, stop or re-time others.
    // With timers due at 100 and 250 ms and a limit of 200, only the first fires, then the clock
    // moves on to 200. A tick due exactly at the limit still fires, before the user's action.
    QString deliverTicksUntil(Nanoseconds until) {
        for (int delivered = 0;; ++delivered) {
            IntervalTimer* next = nullptr;
            // A timer without a due time is passed over. The strict comparison lets the earlier
            // one in the list win a tie, so the main window's timers go before the display
            // window's.
            for (IntervalTimer* timer : timers_)
                if (const auto due = timer->nextDue(); due && *due <= until)
                    if (!next || *due < *next->nextDue())
                        next = timer;
            if (!next)
                break;
            // Equality makes the jump happen once per call. With a 1 ms timer and a gap of 4 s,
            // 3000 ticks come at their own times, then the clock leaps to the end of the gap.
            if (delivered == kTickBudgetPerGap) {
                clock_.set(until);  // busy: what is still due arrives late, once per timer
                log(QStringLiteral("busy until %1 ms").arg(ms(clock_.now())));
            }
            // An overdue timer has a due time behind the clock, and the maximum keeps time from
            // running backwards: due at 900 ms with the clock at 1000, it fires at 1000.
            clock_.set(std::max(clock_.now(), *next->nextDue()));
            log(QStringLiteral("tick %1").arg(next->objectName()));
            next->tickNow();
            // After these three timers' ticks check() also demands that the number text equals the
            // cells.
            const bool engineTick = next->objectName() == QLatin1String("tmr4") ||
                                    next->objectName() == QLatin1String("Timer1") ||
                                    next->objectName() == QLatin1String("Timer3");
            if (QString failure = check(engineTick, false); !failure.isEmpty())
                return failure;
        }
        // The rest of the gap passes without ticks, so that the action happens at its drawn time.
        clock_.set(std::max(clock_.now(), until));
        return {};
    }

    // Twelve equally likely draws weight the actions: three for buttons, two for menu items, one
    // for clicking the number, four for typing and one for each slider. An action on a hidden
    // widget is dropped without being logged, checked or counted.
    QString act() {
        std::uniform_int_distribution<int> kind(0, 11);
        bool settingsAction = false;
        switch (kind(random_)) {
            case 0:
            case 1:
            case 2: {
                const char* name = pick(kButtons);
                QWidget* button = child(*main_, name);
                // The session never shows its windows, so isVisible() would be false throughout.
                // isVisibleTo() asks whether the widget would be seen if the window were.
                if (!button->isVisibleTo(main_.get()))
                    return {};  // out of the user's reach
                log(QStringLiteral("click %1").arg(QLatin1String(name)));
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
            case 3:
            case 4: {
                // Any item of the menus, from the tests' copy of them.
                const std::vector<expected::MenuItem> items = expected::items();
                // The name refers into items, which therefore has to stay alive until the action
                // is triggered.
                const QString& name =
                    items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)]
                        .name;
                log(QStringLiteral("menu %1").arg(name));
                child<QAction>(*main_, qPrintable(name))->trigger();
                break;
            }
            case 5: {
                auto* number = child<QLineEdit>(*main_, "txtStart");
                if (!number->isVisibleTo(main_.get()))
                    return {};
                log(QStringLiteral("click txtStart"));
                QTest::mouseClick(number, Qt::LeftButton);
                break;
            }
            case 6:
            case 7:
            case 10:
            case 11: {
                const char* name = pick(kTextBoxes);
                auto* box = child<QLineEdit>(*main_, name);
                if (!box->isVisibleTo(main_.get()))
                    return {};
                const QString text = randomText();
                log(QStringLiteral("type %1 \"%2\"").arg(QLatin1String(name), text));
                // Selecting everything first makes insert() replace the old content instead of
                // adding to it at the cursor.
                box->selectAll();
                box->insert(text);
                settingsAction = true;
                break;
            }
            case 8: {
                auto* slider = child<QSlider>(*main_, "sldSpeed");
                if (!slider->isVisibleTo(main_.get()))
                    return {};
                const int value = std::uniform_int_distribution<int>(0, 5000)(random_);
                log(QStringLiteral("slide sldSpeed %1").arg(value));
                slider->setValue(value);
                settingsAction = true;
                break;
            }
            default: {
                const int value = std::uniform_int_distribution<int>(0, 5000)(random_);
                log(QStringLiteral("slide Slider1 %1").arg(value));
                child<QSlider>(*display_, "Slider1")->setValue(value);
                settingsAction = true;
                break;
            }
        }
        return check(false, settingsAction);
    }

    // Six texts in ten come from kTexts, whose bytes are UTF-8 and must be decoded as such; the
    // others are plain whole numbers.
    QString randomText() {
        if (std::bernoulli_distribution(0.6)(random_))
            return QString::fromUtf8(pick(kTexts));
        // Small intervals are rare, as a user's are: mostly tens to thousands of milliseconds.
        return QString::number(std::uniform_int_distribution<int>(2, 9999)(random_));
    }

    // Returns an empty text when every rule holds, otherwise the report on the first one broken.
    // The two flags switch on rules that are only demanded after certain events.
    QString check(bool afterEngineTick, bool afterSettingsAction) {
        ++eventCount_;
        QString cells;
        for (int i = 0; i < 5; ++i) {
            const QString caption =
                child<CaptionLabel>(*main_, qPrintable(QStringLiteral("Label1(%1)").arg(i)))
                    ->caption();
            // The size is tested first, so an empty caption fails without its first character
            // being read. Only the ASCII digits pass.
            if (caption.size() != 1 || caption[0] < QLatin1Char('0') ||
                caption[0] > QLatin1Char('9'))
                return fail(QStringLiteral("cell %1 shows \"%2\"").arg(i).arg(caption));
            cells += caption;
        }
        for (int digit : main_->engine().workingDigits())
            if (digit < 0 || digit > 9)
                return fail(QStringLiteral("a working digit is %1").arg(digit));
        const QString number = child<QLineEdit>(*main_, "txtStart")->text();
        // Between engine ticks act() may type something else into txtStart, so equality is not
        // asked for then.
        if (afterEngineTick && number != cells)
            return fail(QStringLiteral("number text %1 but cells %2").arg(number, cells));
        for (const expected::Menu& menu : expected::menus())
            for (const expected::Group& group : menu.groups) {
                // Each group must have exactly one choice in force, so none checked fails just as
                // two do.
                int marks = 0;
                for (const expected::MenuItem& item : group.items)
                    marks += child<QAction>(*main_, qPrintable(item.name))->isChecked() ? 1 : 0;
                if (marks != 1)
                    return fail(QStringLiteral("%1 check marks in the group of %2")
                                    .arg(marks)
                                    .arg(group.items.front().name));
            }
        for (IntervalTimer* timer : timers_)
            if (timer->interval() < 0 || timer->interval() > whirlomat::kMaxTimerInterval)
                return fail(QStringLiteral("%1 has interval %2")
                                .arg(timer->objectName())
                                .arg(timer->interval()));
        if (afterSettingsAction) {
            // The box may hold text that is no plain number, so it is compared by the interval it
            // is converted to.
            const int text = whirlomat::intervalOfText(
                child<QLineEdit>(*main_, "txtInterval")->text().toStdString());
            const int slider = child<QSlider>(*main_, "sldSpeed")->value();
            const int timer3 = child<IntervalTimer>(*main_, "Timer3")->interval();
            if (text != slider || slider != timer3)
                return fail(QStringLiteral("countdown interval: text %1, slider %2, Timer3 %3")
                                .arg(text)
                                .arg(slider)
                                .arg(timer3));
        }
        // None of kTexts contains either word, so typing into txtCopy cannot trip this by itself.
        // Texts such as 9e999, beyond a double's range, are what put it to the test.
        const QString product = child<QLineEdit>(*main_, "txtCopy")->text();
        if (product.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
            product.contains(QLatin1String("nan"), Qt::CaseInsensitive))
            return fail(QStringLiteral("the product shows \"%1\"").arg(product));
        return {};
    }

    QString fail(const QString& what) {
        // The seed names the file, so a second failure with the same seed overwrites the first
        // one's log.
        const QString path =
            QDir::temp().filePath(QStringLiteral("whirlomat-soak-%1.txt").arg(seed_));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text))
            file.write(allEvents_.join(QLatin1Char('\n')).toUtf8());
        // The last arg() fills %5 and %6 in one pass, so a percent sign in the path is not
        // mistaken for a place to fill.
        return QStringLiteral(
                   "%1 at %2 ms after %3 events (seed %4; every event in %5; the last ones: %6)")
            .arg(what)
            .arg(ms(clock_.now()))
            .arg(eventCount_)
            .arg(seed_)
            .arg(path, QStringList(recent_.begin(), recent_.end()).join(QStringLiteral(" | ")));
    }

    // Every line is kept for the file that fail() writes, while recent_ holds the last twelve for
    // the message: a thirteenth pushes out the oldest.
    void log(const QString& event) {
        const QString line = QStringLiteral("%1 ms: %2").arg(ms(clock_.now())).arg(event);
        allEvents_ << line;
        recent_.push_back(line);
        if (recent_.size() > 12)
            recent_.pop_front();
    }

    template <std::size_t N>
    const char* pick(const char* const (&items)[N]) {
        // Both bounds are inclusive, hence N - 1: six buttons give indexes 0 to 5.
        return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)];
    }

    // Cuts off fractions, so events less than a millisecond apart can carry the same time in the
    // log.
    static long long ms(Nanoseconds t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(t).count();
    }

    // The session's time, which moves only when the session says so.
    whirlomat::testing::ManualClock clock_;
    // All draws share this one generator, so adding, removing or reordering a draw anywhere
    // changes the whole session that follows for a given seed.
    std::mt19937 random_;
    std::uint32_t seed_;
    Nanoseconds length_;
    std::unique_ptr<whirlomat::MainWindow> main_;
    std::unique_ptr<whirlomat::DisplayWindow> display_;
    QList<IntervalTimer*> timers_;
    QStringList allEvents_;
    std::deque<QString> recent_;
    // Counts calls of check(), not log lines: the "busy" line adds none.
    int eventCount_ = 0;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomSessionKeepsEveryInvariant();
};

void SoakTest::randomSessionKeepsEveryInvariant() {
    bool ok = false;
    // ok stays false when the variable is unset or not a whole number, and the default length then
    // applies.
    const int hours = qEnvironmentVariableIntValue("WHIRLOMAT_SOAK_HOURS", &ok);
    // A seed that is set but cannot be read as an int becomes 0, not the default.
    const std::uint32_t seed =
        qEnvironmentVariableIsSet("WHIRLOMAT_SOAK_SEED")
            ? static_cast<std::uint32_t>(qEnvironmentVariableIntValue("WHIRLOMAT_SOAK_SEED"))
            : 20261212u;
    Soak soak(seed, std::chrono::hours(ok ? hours : 2));
    const QString failure = soak.run();
    // On failure QVERIFY2 returns from the test here, so the summary below appears only for a
    // session that passed.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("soak: %d events checked, seed %u", soak.events(), seed);
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
