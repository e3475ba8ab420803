#pragma once
// The common look of the game's side windows: name, caption, a fixed size and a black ground;
// their texts in the captions' face; the captions on their button pictures.
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <functional>

class TMenuImage;

void MakeSideWindow(QWidget* w, const char* name, const char* caption, int width, int height);

// A black panel of a side window that holds what the window shows.
QWidget* SidePanel(QWidget* parent, const char* name, const QRect& place);

// A text of a side window at (x, y): plain text (a name is never read as markup), bold, px
// pixels high, on a transparent ground, at its natural size. It lets the mouse through to what
// lies beneath it.
QLabel* SideText(QWidget* parent, const QString& text, int x, int y, int px, const QColor& colour,
                 bool underline = false);

// The two texts on a button picture: its caption (24 pixels, red) and its key's name
// (13 pixels, blue), at points of the button's parent. The picture still takes the clicks.
void ButtonTexts(TMenuImage* button, const QString& caption, QPoint captionAt, const QString& key, QPoint keyAt);

// A key released in a side window that both Esc and Enter leave (the high-score window, the name
// entry): Print Screen captures the window, Esc and Enter run leave; other keys do nothing.
void SideWindowKeyUp(QWidget* window, int key, const std::function<void()>& leave);

// The button pictures the side windows copy from the main window's menu: that of RandomImage for
// their return buttons, that of OptionsImage for "Next" and "OK". Null before the menu exists.
QImage ReturnButtonPicture();
QImage NextButtonPicture();
