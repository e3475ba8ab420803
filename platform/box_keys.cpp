#include "platform/box_keys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <set>
#include <vector>

#include "platform/keys.h"

namespace {

// The key of an event by its virtual-key code, so that a release with other modifiers is the
// same key; keys without a code by Qt's key (as negative numbers, apart from the codes).
int KeyOf(const QKeyEvent& e)
{
    const int vk = VirtualKeyOf(e.key(), e.modifiers(), e.nativeScanCode());
    return vk ? vk : -e.key();
}

// Watches every key event of the program while it lives: notes the keys pressed in an open box,
// and swallows such a key's release when it reaches a window outside the boxes.
class BoxKeys : public QObject {
public:
    explicit BoxKeys(QObject* app) : QObject(app) { app->installEventFilter(this); }

    std::vector<QPointer<QDialog>> open;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->isAutoRepeat()) return false;
        const int key = KeyOf(*e);
        const bool inBox = InOpenBox(watched);
        if (event->type() == QEvent::KeyPress) {
            // A fresh press outside the boxes means the key was let go meanwhile, wherever.
            if (inBox) taken_.insert(key);
            else taken_.erase(key);
            return false;
        }
        if (taken_.erase(key) == 0) return false;
        return !inBox;
    }

private:
    bool InOpenBox(QObject* o) const
    {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        return std::any_of(open.begin(), open.end(),
                           [w](const QPointer<QDialog>& b) { return b && (b == w || b->isAncestorOf(w)); });
    }

    // The keys pressed in a box whose release has not been seen yet.
    std::set<int> taken_;
};

BoxKeys& Watcher()
{
    static QPointer<BoxKeys> watcher;
    if (!watcher) watcher = new BoxKeys(QCoreApplication::instance());
    return *watcher;
}

} // namespace

int ExecBox(QDialog& box)
{
    BoxKeys& keys = Watcher();
    keys.open.emplace_back(&box);
    const int result = box.exec();
    auto& open = keys.open;
    open.erase(std::remove_if(open.begin(), open.end(), [&box](const QPointer<QDialog>& b) { return !b || b == &box; }),
               open.end());
    return result;
}
