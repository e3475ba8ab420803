#include "platform/screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace {
TScreenWindow* current = nullptr;

// The pages' place in the screen. A popup of a page (a control list's drop-down, an edit's menu)
// shows as a child of it and has the keyboard while it is open; once the last one has closed,
// the pages get the keyboard back, to the control that had the focus, as a window's controls do.
class PagesProxy : public QGraphicsProxyWidget {
protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        // The popup's item is still being made here: it is watched once it is whole.
        if (change == ItemChildAddedChange) QTimer::singleShot(0, this, [this] { WatchPopups(); });
        return QGraphicsProxyWidget::itemChange(change, value);
    }

private:
    void WatchPopups()
    {
        for (QGraphicsItem* child : childItems())
            if (QGraphicsObject* popup = child->toGraphicsObject()) {
                connect(popup, &QGraphicsObject::visibleChanged, this, &PagesProxy::PopupShownOrHidden,
                        Qt::UniqueConnection);
                connect(popup, &QObject::destroyed, this, &PagesProxy::PopupShownOrHidden,
                        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
            }
    }

    void PopupShownOrHidden()
    {
        for (const QGraphicsItem* child : childItems())
            if (child->isVisible()) return;
        // The click that opened the popup ended in it, unseen here: without its release the next
        // click would still go to the control where that one began.
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        release.setButtons(Qt::NoButton);
        release.setPos(QPointF(-1, -1));
        if (scene()) scene()->sendEvent(this, &release);
        if (!hasFocus()) setFocus(Qt::PopupFocusReason);
    }
};
} // namespace

TScreenWindow::TScreenWindow()
{
    setWindowTitle(QApplication::applicationName());
    // The game's screen has no border from the start: the welcome screen is a borderless window
    // of 800 x 600 in the middle of the screen until the display mode fills the screen with it.
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignCenter);
    setRenderHint(QPainter::SmoothPixmapTransform);
    // The pages are opaque and cover the picture: a repaint of a part of it paints only the
    // pages there, with no ground beneath, no margin and no saved painter state.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setOptimizationFlags(QGraphicsView::DontAdjustForAntialiasing | QGraphicsView::DontSavePainterState);
    setFocusPolicy(Qt::StrongFocus);
    scene_.setSceneRect(0, 0, Width, Height);
    scene_.setBackgroundBrush(Qt::black);
    setScene(&scene_);

    pages_ = new QWidget;
    pages_->setObjectName("Screen");
    pages_->setFixedSize(Width, Height);
    pages_->setAutoFillBackground(true);
    QPalette pal = pages_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pages_->setPalette(pal);
    proxy_ = new PagesProxy;
    proxy_->setWidget(pages_);
    scene_.addItem(proxy_);
    proxy_->setPos(0, 0);
    proxy_->setFocusPolicy(Qt::StrongFocus);

    resize(Width, Height);
    Centre();
    current = this;
}

void TScreenWindow::Centre()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    QRect place(QPoint(0, 0), QSize(Width, Height));
    place.moveCenter(s->geometry().center());
    move(place.topLeft());
}

TScreenWindow::~TScreenWindow()
{
    if (current == this) current = nullptr;
    // The pages go with the scene's proxy; their owners' pointers must not outlive them.
    scene_.clear();
}

TScreenWindow* TScreenWindow::Current() { return current; }

TScreenWindow* TScreenWindow::Of(const QWidget* w)
{
    if (!w || !current) return nullptr;
    return w->window() == current->pages_ || w == current ? current : nullptr;
}

void TScreenWindow::AddPage(QWidget* w)
{
    if (w->parentWidget() != pages_) w->setParent(pages_);
    w->move(0, 0);
    w->installEventFilter(this);
    if (!mainPage_) {
        mainPage_ = w;
        w->show();
        w->setFocus(Qt::OtherFocusReason);
    } else {
        w->hide();
    }
}

bool TScreenWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
        auto* page = static_cast<QWidget*>(watched);
        if (page->parentWidget() == pages_) {
            page->raise();
            QWidget* focus = pages_->focusWidget();
            if (!focus || !page->isAncestorOf(focus)) page->setFocus(Qt::OtherFocusReason);
            proxy_->setFocus(Qt::OtherFocusReason);
        }
    }
    return false;
}

bool TScreenWindow::event(QEvent* e)
{
    // Tab is a key like any other to the pages, not a move between the screen's controls.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QGraphicsView::event(e);
}

void TScreenWindow::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Only the black bars beside the picture need a ground; the pages cover the picture.
    if (!sceneRect().contains(rect)) painter->fillRect(rect, Qt::black);
}

void TScreenWindow::FitPicture()
{
    QSize area = viewport()->size();
    double s = std::min(area.width() / double(Width), area.height() / double(Height));
    if (s <= 0) return;
    setTransform(QTransform::fromScale(s, s));
    centerOn(Width / 2.0, Height / 2.0);
}

QRect TScreenWindow::PictureRect() const
{
    return mapFromScene(QRectF(0, 0, Width, Height)).boundingRect().translated(viewport()->pos());
}

void TScreenWindow::ShowArea(QWidget* w, const QRect& area)
{
    // A page's own update would reach the window with a margin around it, repainting the
    // controls that adjoin the area; the window's part of the picture is updated instead.
    const QRect inPicture(w->mapTo(pages_, area.topLeft()), area.size());
    viewport()->update(viewportTransform().mapRect(QRectF(inPicture)).toAlignedRect());
}

void TScreenWindow::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    FitPicture();
}

void TScreenWindow::EnterDisplayMode()
{
    displayMode_ = true;
    // Without a window manager the full-screen state alone does not size the window.
    if (QScreen* s = screen()) setGeometry(s->geometry());
    showFullScreen();
    activateWindow();
    FitPicture();
}

void TScreenWindow::LeaveDisplayMode()
{
    if (!displayMode_) return;
    displayMode_ = false;
    showNormal();
    resize(Width, Height);
    Centre();
    FitPicture();
}

void TScreenWindow::closeEvent(QCloseEvent* e)
{
    // Closing the screen closes the main window; the program ends when that window says so.
    e->ignore();
    if (mainPage_) {
        QCloseEvent pageClose;
        QCoreApplication::sendEvent(mainPage_, &pageClose);
    }
}
