/*
 * Builds the parts the side windows share: the window and panel set-up, texts in CaptionFont with
 * a palette colour, button captions named after their button, the key rule for leaving, and the
 * button pictures taken from the main form's menu images.
 */
#include "game/screens/side_window.h"

#include "game/colours.h"
#include "game/main_form.h"
#include "game/menu_image.h"
#include "platform/caption_font.h"
#include "platform/keys.h"

void MakeSideWindow(QWidget* w, const char* name, const char* caption, int width, int height)
{
    w->setObjectName(name);
    w->setWindowTitle(caption);
    w->setFixedSize(width, height);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    // Without auto-fill the palette's black Window colour would not be painted behind the window.
    w->setAutoFillBackground(true);
    // Strong focus lets the window take keyboard focus by tab and by click, so its key events
    // reach it.
    w->setFocusPolicy(Qt::StrongFocus);
}

QWidget* SidePanel(QWidget* parent, const char* name, const QRect& place)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::black);
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel* SideText(QWidget* parent, const QString& text, int x, int y, int px, const QColor& colour, bool underline)
{
    auto* l = new QLabel(parent);
    // Plain-text format keeps a text with tags from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    QFont f = CaptionFont(px, true);
    f.setUnderline(underline);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->move(x, y);
    // Sizing comes after the text and the font are set, so the label fits the text exactly.
    l->adjustSize();
    return l;
}

void ButtonTexts(TMenuImage* button, const QString& caption, QPoint captionAt, const QString& key, QPoint keyAt)
{
    QWidget* parent = button->parentWidget();
    // A button named X gives labels named XLbl and XKeyLbl, both children of the button's parent
    // and placed over it.
    SideText(parent, caption, captionAt.x(), captionAt.y(), 24, CaptionRed)->setObjectName(button->objectName() + "Lbl");
    SideText(parent, key, keyAt.x(), keyAt.y(), 13, KeyAndTitleBlue)->setObjectName(button->objectName() + "KeyLbl");
}

namespace {
// A pointer to member lets one helper serve both buttons; it gives a null QImage when MainForm or
// that button does not exist yet.
QImage MenuPicture(TMenuImage* TMainForm::*button)
{
    if (!MainForm || !(MainForm->*button)) return {};
    return (MainForm->*button)->Picture();
}
} // namespace

void SideWindowKeyUp(QWidget* window, int key, const std::function<void()>& leave)
{
    if (key == VK_SNAPSHOT) {
        // The window is passed along, so the capture is of this side window and not of the main
        // one.
        if (MainForm) MainForm->CaptureScreen(window);
    } else if (key == VK_ESCAPE || key == VK_RETURN) {
        leave();
    }
}

QImage ReturnButtonPicture() { return MenuPicture(&TMainForm::RandomImage); }
QImage NextButtonPicture() { return MenuPicture(&TMainForm::OptionsImage); }
