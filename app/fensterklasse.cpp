#include "fensterklasse.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QString>
#include <QWindow>

#ifdef KEGELHATZ_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace kegelhatz {

namespace {

#ifdef KEGELHATZ_XCB
// Qt 6.4's X11 plugin takes WM_CLASS's class from the application name,
// not from the desktop file name. The application name stays "Kegelhatz":
// it is the name screen readers announce, and with a display name apart
// from it Qt would append " — Kegelhatz" to every window title. So the class
// is written here, as each window is made and before it is mapped. The
// instance follows RESOURCE_NAME where the user sets it, as ICCCM has it.
class Fensterklasse : public QObject {
public:
    Fensterklasse(xcb_connection_t* verbindung, const QByteArray& name)
        : QObject(qApp), verbindung_(verbindung) {
        const QByteArray instanz = qEnvironmentVariableIsSet("RESOURCE_NAME")
                                       ? qgetenv("RESOURCE_NAME")
                                       : name;
        wert_ = instanz + '\0' + name + '\0';
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (e->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            auto* fenster = qobject_cast<QWindow*>(objekt);
            if (fenster && fenster->isTopLevel()) {
                xcb_change_property(verbindung_, XCB_PROP_MODE_REPLACE,
                                    xcb_window_t(fenster->winId()), XCB_ATOM_WM_CLASS,
                                    XCB_ATOM_STRING, 8, uint32_t(wert_.size()), wert_.constData());
                xcb_flush(verbindung_);
            }
        }
        return false;
    }

private:
    xcb_connection_t* verbindung_;
    QByteArray wert_;
};
#endif

}  // namespace

void setzeDesktopName(const QString& name) {
    // Qt's Wayland plugin sends it as every window's app id.
    QGuiApplication::setDesktopFileName(name);
#ifdef KEGELHATZ_XCB
    // Only Qt's X11 plugin: the offscreen one answers as X11 too, without a
    // connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        qApp->installEventFilter(new Fensterklasse(x11->connection(), name.toUtf8()));
#endif
}

}  // namespace kegelhatz
