// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace whirlomat {

// For example, 400 x 300 with margins of 5 and a top of 30 is 410 x 335 framed; in 1000 x 800 at
// (0, 0) the frame goes to (295, 232) and the client area to (300, 262).
QPoint centredClientPosition(const QRect& available, const QSize& size, const QMargins& frame) {
    const QSize framed = size.grownBy(frame);
    const int left = available.x() + std::max(0, (available.width() - framed.width()) / 2);
    const int top = available.y() + std::max(0, (available.height() - framed.height()) / 2);
    return {left + frame.left(), top + frame.top()};
}

namespace {

QRect availableFor(const QWidget& window) {
    const QScreen* screen = window.screen();
    // Without a screen the empty rectangle makes both offsets clamp to 0.
    return screen ? screen->availableGeometry() : QRect();
}

// Watches the native window until its frame is known, then centres it once more.
class FrameCentring final : public QObject {
public:
    explicit FrameCentring(QWidget& window) : QObject(&window), window_(window) {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The native window may not exist before the first Show, so the widget is watched until
        // then; `native_` keeps a later Show from installing the filter again.
        if (watched == &window_ && event->type() == QEvent::Show && !native_) {
            native_ = window_.windowHandle();
            if (native_)
                native_->installEventFilter(this);
        } else if (watched == native_ &&
                   (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
            // Neither event promises a known frame, so each one tries again until the margins are
            // no longer all zero.
            centreWithFrame();
        }
        return false;
    }

private:
    void centreWithFrame() {
        const QMargins frame = native_->frameMargins();
        if (frame.isNull())
            return;
        // A window the user has already moved stays where they put it.
        const QPoint unframed =
            centredClientPosition(availableFor(window_), window_.size(), QMargins());
        // The position is worked out afresh from the current size and screen, so a resize that
        // shifts the centre also counts as a move and leaves the window alone.
        if (window_.geometry().topLeft() == unframed) {
            window_.setGeometry(
                QRect(centredClientPosition(availableFor(window_), window_.size(), frame),
                      window_.size()));
        }
        // The first known frame ends the watch, whether or not the window was moved. Deletion is
        // deferred because this runs inside the object's own event filter.
        native_->removeEventFilter(this);
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    QWindow* native_ = nullptr;
};

}  // namespace

void centreOnScreen(QWidget& window) {
    // This must come first: FrameCentring later recognises an unmoved window by this very
    // position.
    window.setGeometry(QRect(centredClientPosition(availableFor(window), window.size(), QMargins()),
                             window.size()));
    new FrameCentring(window);
}

}  // namespace whirlomat
