// The room on screen: whole-room and single-cell paints into the persistent screen canvas, and
// the window's repaint during a game.
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "game/main_form.h"
#include "platform/screen_window.h"
#include "platform/vcl.h"
#include "rules/draw_room.h"

// How long painted cells wait before the screen shows them: well under a frame.
constexpr int PresentDelayMs = 4;

// Watches the main window's paint events for parts of it uncovered by others, which must be
// painted again when a game runs.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(TMainForm* form) : QObject(form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == form_ && e->type() == QEvent::Paint) form_->NotePaint(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }

private:
    TMainForm* form_;
};

QObject* TMainForm::WatchPaints()
{
    auto* watch = new TPaintWatch(this);
    installEventFilter(watch);
    return watch;
}

QTimer* TMainForm::MakePresenter()
{
    auto* t = new QTimer(this);
    t->setSingleShot(true);
    t->setInterval(PresentDelayMs);
    connect(t, &QTimer::timeout, this, &TMainForm::ShowPainted);
    return t;
}

void TMainForm::ShowPainted()
{
    presenter_->stop();
    if (unshown_.isEmpty()) return;
    // On the screen window only the painted cells are shown again, not the controls beside them.
    if (TScreenWindow* screen = TScreenWindow::Of(this)) screen->ShowArea(this, unshown_);
    else update(unshown_);
    unshown_ = QRect();
}

void TMainForm::NotePaint(const QRect& area)
{
    // The window's own paints lie inside the room; the screen window may widen them by a few
    // pixels when it scales the picture. A paint beyond them comes from outside: the window
    // shown again, or a panel over it hidden.
    constexpr int Margin = 8;
    static const QRect Room(RoomLeft - Margin, RoomTop - Margin, 32 * MapRoomWidth + 2 * Margin,
                            32 * MapRoomHeight + 2 * Margin);
    if (grabbing_ || Room.contains(area) || GameStopped != 0 || repaintQueued_) return;
    repaintQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { FormPaint(); }, Qt::QueuedConnection);
}

void TMainForm::FormPaint()
{
    repaintQueued_ = false;
    if (GameStopped == 0) ::DrawRoom(W, *this);
}

void TMainForm::ReportDrawingFailure(const char* text, const std::exception* cause)
{
    if (cause) ShowException(*cause);
    MessageDlg(text, mtError, mbOK);
    DrawingFailed = 1;
    EndGame();
}

// A whole-room paint begins: the canvas must be there to take it.
void TMainForm::RefreshCanvas()
{
    if (DrawingFailed && GameStopped) return;
    if (Canvas.isNull()) {
        Exception cause("The screen canvas cannot be painted.");
        ReportDrawingFailure("Error drawing to screen.", &cause);
    }
}

// The picture of code as the canvas takes it: 32 x 32 in the canvas's pixel format, remade
// whenever the picture changes.
const QImage& TMainForm::Tile(int code)
{
    const QImage& picture = Pictures[code];
    if (tileKeys_[code] != picture.cacheKey()) {
        QImage t = picture.size() == QSize(32, 32) ? picture : picture.scaled(32, 32);
        tiles_[code] = t.convertToFormat(Canvas.format());
        tileKeys_[code] = picture.cacheKey();
    }
    return tiles_[code];
}

void TMainForm::DrawCell(int x, int y, int16_t code)
{
    if (DrawingFailed) {
        if (GameStopped) return;
        DrawingFailed = 0;
    }
    if (code < 0 || code >= static_cast<int>(Pictures.size()) || Pictures[code].isNull()) return;
    if (Canvas.isNull()) {
        ReportDrawingFailure("Error drawing to a square on the screen.", nullptr);
        return;
    }
    const QRect cell(RoomLeft + 32 * x, RoomTop + 32 * y, 32, 32);
    const QRect part = cell & Canvas.rect();
    if (part.isEmpty()) return;
    const QImage& tile = Tile(code);
    if (tile.format() == Canvas.format() && tile.depth() == 16) {
        const int bytes = 2 * part.width();
        const qsizetype stride = Canvas.bytesPerLine();
        uchar* dst = Canvas.bits() + stride * part.top() + 2 * part.left();
        for (int row = part.top(); row <= part.bottom(); ++row, dst += stride)
            std::memcpy(dst, tile.constScanLine(row - cell.top()) + 2 * (part.left() - cell.left()), bytes);
    } else {
        QPainter p(&Canvas);
        p.drawImage(cell, tile);
    }
    unshown_ |= part;
    if (!presenter_->isActive()) presenter_->start();
}

