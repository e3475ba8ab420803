/*
 * Builds the help window from four page panels: the credits on page 1, and on pages 2 to 4 legend
 * rows that pair a 32 x 32 object picture with a caption shrunk to fit; each page has its own
 * return and next buttons. The next button of page n, or N on the page shown, shows page n % 4 + 1
 * and hides page n. The legend's picture labels stay empty until FormShow fills them from the main
 * window's pictures, on each show the program makes. Esc and the return buttons show the main
 * window and hide this one.
 */
#include "game/screens/help_form.h"

#include <QFontMetrics>
#include <QShowEvent>

#include "game/colours.h"
#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/side_window.h"
#include "platform/caption_font.h"
#include "platform/keys.h"
#include "platform/picture_file.h"

THelpForm* HelpForm = nullptr;

namespace {

const QColor Red(255, 0, 0);
const QColor Teal(0, 128, 128);
const QColor White(255, 255, 255);

constexpr QRect PagePlace(5, 5, 790, 562);

// One row of the legend: its page, its top within the page, the object code whose picture it
// shows and what the object does.
struct LegendRow {
    int page;
    int top;
    int code;
    bool teal;
    const char* caption;
};

// Every row's page must be 2, 3 or 4 and its code below 100, the size of legend_: BuildLegend
// fills legend_ only for those pages, while FormShow sets a picture on the label of every row's
// code.
const LegendRow Legend[] = {
    {2, 48, 1, false, "Solid wall. Virtually unpassable."},
    {2, 80, 2, true, "(1) Ant enemy. Removes 10% of life."},
    {2, 112, 3, false, "(2) Devil enemy. Removes 20% of life. Turns into Ant enemy."},
    {2, 144, 4, true, "(3) Cow enemy. Removes 30% of life. Turns into Devil enemy."},
    {2, 176, 5, false, "(4) Chigger enemy. Removes 40% of life. Turns into Cow enemy."},
    {2, 208, 6, true,
     "(5) Frog enemy. Removes 50% of life silently. Does not chase you. Has the ability to move into neighboring "
     "rooms."},
    {2, 240, 7, false, "Horse enemy. Removes 90% of life. Very dangerous."},
    {2, 272, 8, true, "Pig enemy. Removes 50% of life. Human bullet does not harm it."},
    {2, 304, 9, false, "Ant producer."},
    {2, 336, 10, true, "Devil producer. Turns into Ant producer."},
    {2, 368, 11, false, "Cow producer. Turns into Devil producer."},
    {2, 400, 12, true, "Frog producer."},
    {2, 432, 13, false,
     "Random producer/enemy. Produces enemies 1 - 5. Removes 50% of life. Has the ability to move and produce into "
     "neighboring rooms."},
    {3, 56, 14, false, "Horse producer. Explodes into other producers/enemies when shot."},
    {3, 88, 22, true, "Shootable wall. Disappears if there are less than two neighboring walls."},
    {3, 120, 38, false, "Death field mine."},
    {3, 152, 21, true, "Enemies can pass through this wall."},
    {3, 184, 31, false, "Fire dart producer. Darts are deadly."},
    {3, 216, 56, true, "Laser producer. Lasers are deadly."},
    {3, 248, 18, false, "Gold sack. Worth 100 points."},
    {3, 280, 16, true, "Health kit. Press the menu key, then the fire key to use."},
    {3, 312, 17, false, "Bomb. Press menu key, then left key, then hold down fire key and move."},
    {3, 344, 15, true, "Heart. Revives dead player (in 2 player mode). Turns into chigger when shot."},
    {3, 376, 19, false, "Key."},
    {3, 408, 20, true, "Door. Needs a key to open it."},
    {3, 440, 42, false, "Shield. Protects player from enemies for a short period of time."},
    {4, 128, 48, false, "Slide field directional. Slides player in a pre-set direction."},
    {4, 160, 39, true, "Slide field omni directional. Transports player in a straight line."},
    {4, 192, 80, false, "Solid brick. Indicates end of grid (no rooms on the other side)."},
    {4, 224, 32, true,
     "Star spread. Multiplies itself. Turns into devil enemy when shot. Has the ability to spread into neighboring "
     "rooms."},
    {4, 256, 33, false, "Baby pig producer. Can be killed. Grows into adult pig producer."},
    {4, 288, 37, true, "Adult pig producer. Virtually indestructable."},
    {4, 320, 25, false, "Player 1."},
    {4, 352, 26, true, "Player 2."},
    {4, 384, 23, true, "Player start."},
    {4, 416, 24, false, "Level finish. Warps player to next level. Must find."},
};

// The picture's 32 x 32 cell stands at x 40; the caption starts 16 pixels to its right, at 88.
constexpr int LegendPictureLeft = 40, LegendCaptionLeft = 88, LegendCell = 32;
// A caption fills the page's width from its left edge, less a margin.
constexpr int LegendCaptionWidth = 790 - LegendCaptionLeft - 10;
// Captions are 19 pixels high; one too long for a line takes the largest smaller size that
// fits it on two lines within its row.
constexpr int LegendPx = 19;
constexpr int WrappedPx[] = {16, 15, 14, 13};
// Each caption's box is this high, centred on its row's 32-pixel cell: a row at top 48 gets a box
// from y 44 to 83.
constexpr int WrappedHeight = 40;

// The credits beside and under the credits picture: text, where it stands, size and colour.
struct CreditLine {
    const char* text;
    int x;
    int y;
    int px;
    const QColor* colour;
};
// Lines at x 530 stand right of the credits picture, which ends at 24 + 489 = 513; names sit 12
// pixels in from their headings, and the last line lies under the picture, whose bottom is 72 +
// 369 = 441.
const CreditLine Credits[] = {
    {"ZARV Quelt", 530, 76, 27, &KeyAndTitleBlue},
    {"Version 1.0", 530, 112, 16, &Teal},
    {"Game design and levels", 530, 160, 19, &CaptionRed},
    {"the ZARV Quelt team", 542, 184, 16, &White},
    {"Programming", 530, 220, 19, &CaptionRed},
    {"the ZARV Quelt team", 542, 244, 16, &White},
    {"Pictures", 530, 280, 19, &CaptionRed},
    {"the ZARV Quelt team", 542, 304, 16, &White},
    {"Sound effects and music", 530, 340, 19, &CaptionRed},
    {"the ZARV Quelt team", 542, 364, 16, &White},
    {"Thank you for playing!", 530, 410, 16, &Teal},
    {"Press N to see what the objects of the game do.", 24, 448, 16, &Teal},
};

// A legend caption at the largest size that fits its row.
void FitCaption(QLabel* l)
{
    QFont f = CaptionFont(LegendPx, true);
    // One line at 19 pixels is kept when its width fits the 692 pixels (790 - 88 - 10).
    if (QFontMetrics(f).horizontalAdvance(l->text()) <= LegendCaptionWidth) {
        l->setFont(f);
        return;
    }
    // Otherwise the caption wraps, and 16, 15, 14 and 13 pixels are tried in turn: the first whose
    // wrapped text is at most 40 pixels high is used, and 13 is used even when the text is still
    // taller.
    l->setWordWrap(true);
    for (int px : WrappedPx) {
        f = CaptionFont(px, true);
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, LegendCaptionWidth, 1000), Qt::TextWordWrap, l->text());
        if (need.height() <= WrappedHeight || px == WrappedPx[std::size(WrappedPx) - 1]) break;
    }
    l->setFont(f);
}

} // namespace

THelpForm::THelpForm(QWidget* parent) : QWidget(parent)
{
    MakeSideWindow(this, "HelpForm", "Help", 800, 600);
    // All four pages are built first, then pages 2 to 4 are hidden, so page 1 is the one shown.
    for (int n = 1; n <= PageCount; ++n) BuildPage(n);
    for (int n = 2; n <= PageCount; ++n) MenuBox[n - 1]->hide();
    const QImage back = ReturnButtonPicture(), next = NextButtonPicture();
    for (int i = 0; i < PageCount; ++i) {
        ReturnImage[i]->SetPicture(back);
        NextImage[i]->SetPicture(next);
    }
    // The window's key preview: every released key reaches FormKeyUp.
    auto* keys = new KeyPreview(this, false);
    keys->OnKeyUp = [this](int key) { FormKeyUp(key); };
}

void THelpForm::BuildPage(int n)
{
    // Page n is kept at index n - 1 of MenuBox, ReturnImage and NextImage.
    const size_t i = static_cast<size_t>(n - 1);
    QWidget* page = SidePanel(this, QString("MenuBox%1").arg(n).toLatin1().constData(), PagePlace);
    MenuBox[i] = page;
    SideText(page, "HELP / ABOUT", 294, 0, 27, KeyAndTitleBlue, true);
    if (n == 1) BuildCredits(page);
    else BuildLegend(n, page);

    auto* back = new TMenuImage(page, QString("Return%1Image").arg(n).toLatin1().constData(), QRect(30, 482, 317, 54),
                                true);
    ButtonTexts(back, "Return to Main Menu", {88, 492}, "ESC", {44, 494});
    connect(back, &TMenuImage::Click, this, [this] { ReturnImageClick(); });
    ReturnImage[i] = back;
    auto* next = new TMenuImage(page, QString("Next%1Image").arg(n).toLatin1().constData(), QRect(541, 482, 157, 54),
                                true);
    ButtonTexts(next, "Next", {599, 492}, "N", {555, 494});
    // n is captured by value, so each next button turns from its own page.
    connect(next, &TMenuImage::Click, this, [this, n] { NextImageClick(n); });
    NextImage[i] = next;
}

void THelpForm::BuildCredits(QWidget* page)
{
    CreditsImage = new QLabel(page);
    CreditsImage->setObjectName("CreditsImage");
    CreditsImage->setGeometry(24, 72, 489, 369);
    CreditsImage->setScaledContents(true);
    // A picture that cannot be read or decoded leaves the page without it.
    const QImage picture = LoadJpegFile(CreditsPictureFile);
    if (!picture.isNull()) CreditsImage->setPixmap(QPixmap::fromImage(picture));
    for (const CreditLine& c : Credits) SideText(page, c.text, c.x, c.y, c.px, *c.colour);
}

void THelpForm::BuildLegend(int n, QWidget* page)
{
    for (const LegendRow& row : Legend) {
        if (row.page != n) continue;
        auto* picture = new QLabel(page);
        picture->setObjectName(QString::asprintf("A%02d", row.code));
        picture->setGeometry(LegendPictureLeft, row.top, LegendCell, LegendCell);
        // Kept by object code, so FormShow and LegendPicture reach the label from the code alone.
        legend_[static_cast<size_t>(row.code)] = picture;
        QLabel* caption = SideText(page, row.caption, LegendCaptionLeft, row.top, LegendPx, row.teal ? Teal : Red);
        caption->setObjectName(QString::asprintf("A%02dLbl", row.code));
        // FitCaption comes first as it sets the font and word wrap; the geometry set after it
        // gives every caption the same 692 x 40 box.
        FitCaption(caption);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setGeometry(LegendCaptionLeft, row.top + LegendCell / 2 - WrappedHeight / 2, LegendCaptionWidth,
                             WrappedHeight);
    }
}

QLabel* THelpForm::LegendPicture(int code) const
{
    // Codes outside 0 to 99 give nullptr, and so do codes inside that range that no legend row
    // uses, since legend_ starts all null.
    if (code < 0 || code >= static_cast<int>(legend_.size())) return nullptr;
    return legend_[static_cast<size_t>(code)];
}

int THelpForm::PageShown() const
{
    // isHidden tells the page's own hidden state, so the answer holds while the help window itself
    // is hidden.
    for (int n = 1; n <= PageCount; ++n)
        if (!MenuBox[static_cast<size_t>(n - 1)]->isHidden()) return n;
    return 0;
}

void THelpForm::NextImageClick(int n)
{
    if (n < 1 || n > PageCount) return;
    // n % PageCount is the index of the page after n: 2 for n = 2 (page 3), 0 for n = 4 (page 1).
    MenuBox[static_cast<size_t>(n % PageCount)]->show();
    MenuBox[static_cast<size_t>(n - 1)]->hide();
}

void THelpForm::ReturnToMenu()
{
    if (MainForm) MainForm->show();
    hide();
}

void THelpForm::ReturnImageClick() { ReturnToMenu(); }

void THelpForm::FormShow()
{
    if (!MainForm) return;
    // Every show copies the pictures again, so a picture the main window changed since the last
    // show is picked up.
    for (const LegendRow& row : Legend)
        legend_[static_cast<size_t>(row.code)]->setPixmap(QPixmap::fromImage(MainForm->PictureOf(row.code)));
}

void THelpForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous shows come from the window system, such as the window restored; only shows the
    // program makes copy the pictures.
    if (!e->spontaneous()) FormShow();
}

void THelpForm::FormKeyUp(int key)
{
    switch (key) {
    case VK_SNAPSHOT:
        if (MainForm) MainForm->CaptureScreen(this);
        break;
    case VK_ESCAPE:
        ReturnToMenu();
        break;
    case 'N':
        // The page shown turns to the next; with no page shown (0) nothing happens.
        if (int n = PageShown()) NextImageClick(n);
        break;
    default:
        break;
    }
}
