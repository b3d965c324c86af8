/*
 * Sees the application's native events and signals when the X server reports the watched window
 * gone. It only observes: the filter returns false throughout, so Qt still handles each event.
 */
#include "shell/destroyed_window_watch.h"

#include <xcb/xproto.h>

#include <QCoreApplication>
#include <QWidget>
#include <cstdint>

namespace corvala {

namespace {

// The top bit of an X event's type marks one sent by another client.
constexpr std::uint8_t kSentEventBit = 0x80;

}  // namespace

DestroyedWindowWatch::DestroyedWindowWatch(QWidget& window) : QObject(&window), window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindowWatch::~DestroyedWindowWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Without the mask a sent notice, 0x91, would not match the plain type 0x11.
    if ((event->response_type & ~kSentEventBit) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // internalWinId() is 0 while no native window exists and, unlike winId(), does not create one.
    if (window_.internalWinId() != 0 && destroyed->window == window_.internalWinId()) {
        QMetaObject::invokeMethod(this, &DestroyedWindowWatch::windowDestroyed, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace corvala
