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
// The X11 instance name, WM_CLASS's first part, in ICCCM's order: -name's
// value, else a RESOURCE_NAME that is not empty, else `programm`.
QByteArray instanzname(const QStringList& argumente, const QByteArray& resourceName,
                       const QByteArray& programm) {
    // As Qt's X11 plugin reads it: "-name" or "--name" and the next argument.
    QByteArray name;
    for (qsizetype i = 1; i + 1 < argumente.size(); ++i)
        if (argumente[i] == QLatin1String("-name") || argumente[i] == QLatin1String("--name"))
            name = argumente[++i].toLocal8Bit();
    if (name.isEmpty()) name = resourceName;
    return name.isEmpty() ? programm : name;
}

// RESOURCE_NAME as -name's value reaches instanzname(): decoded from the
// locale's encoding as the program's arguments are, and encoded again, so
// the same bytes give the same instance whichever way they were given (a
// byte that is not of the encoding becomes U+FFFD in both).
QByteArray alsArgument(const QByteArray& roh) {
    return QString::fromLocal8Bit(roh).toLocal8Bit();
}

// Qt 6.4's X11 plugin takes WM_CLASS's class from the application name,
// not from the desktop file name. The application name stays "Kegelhatz":
// it is the name screen readers announce, and with a display name apart
// from it Qt would append " — Kegelhatz" to every window title. So the class
// is written here, as each window is made and before it is mapped. The
// instance follows -name and RESOURCE_NAME where the user gives them.
class Fensterklasse : public QObject {
public:
    Fensterklasse(xcb_connection_t* verbindung, const QByteArray& instanz, const QByteArray& name)
        : QObject(qApp), verbindung_(verbindung), wert_(instanz + '\0' + name + '\0') {}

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

void setzeDesktopName(const QString& name, const QStringList& argumente) {
    // Qt's Wayland plugin sends it as every window's app id.
    QGuiApplication::setDesktopFileName(name);
#ifdef KEGELHATZ_XCB
    // Only Qt's X11 plugin: the offscreen one answers as X11 too, without a
    // connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        qApp->installEventFilter(new Fensterklasse(
            x11->connection(), instanzname(argumente, alsArgument(qgetenv("RESOURCE_NAME")), name.toUtf8()),
            name.toUtf8()));
#else
    Q_UNUSED(argumente);
#endif
}

}  // namespace kegelhatz
