#pragma once
// The one window that stands for the game's 800 x 600 display. The game's full-screen windows
// (main window, settings, high scores, help) are 800 x 600 pages of it: showing a page puts it
// on top and gives it the keyboard, hiding it uncovers the page beneath. Message boxes and the
// name entry are dialogs over it. In the display mode the window fills the screen and the
// 800 x 600 picture is scaled to fill it with its aspect kept, black bars at the sides; out of
// it the window is one of 800 x 600 in the middle of the screen. It has no border either way.
#include <QGraphicsScene>
#include <QGraphicsView>

class QGraphicsProxyWidget;

class TScreenWindow : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    TScreenWindow();
    ~TScreenWindow() override;

    // The parent for the pages: a window created with it as parent becomes a page once added.
    QWidget* Pages() const { return pages_; }
    // Makes w a page at the screen's top left, hidden until shown. The first page added is the
    // main window: it is shown, and closing the screen window closes it.
    void AddPage(QWidget* w);

    // The display mode: full screen, the picture scaled with its aspect kept.
    void EnterDisplayMode();
    // Back to a window of 800 x 600 in the middle of the screen.
    void LeaveDisplayMode();
    bool InDisplayMode() const { return displayMode_; }

    // Where the 800 x 600 picture lies in the window, in window pixels.
    QRect PictureRect() const;
    // Shows the area of page w (in w's pixels) again from what w paints there, and nothing
    // beside it.
    void ShowArea(QWidget* w, const QRect& area);

    // The screen window that w is shown on, or null when w is a window of its own.
    static TScreenWindow* Of(const QWidget* w);
    // The screen window of the program, or null before it exists.
    static TScreenWindow* Current();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void FitPicture();
    // Puts the 800 x 600 window in the middle of its screen.
    void Centre();

    QGraphicsScene scene_;
    QWidget* pages_ = nullptr;
    QGraphicsProxyWidget* proxy_ = nullptr;
    QWidget* mainPage_ = nullptr;
    bool displayMode_ = false;
};
