/*
 * Builds the 800 x 600 options window: a speed box, a control box and six key boxes for each
 * player, and the sound and music switches, and then loads the saved settings over those built
 * defaults. Each key box is read-only and holds its binding twice: the name as its text and the
 * virtual-key code in Tag. A released key rebinds a box only when KeyNameOf has a name for it. The
 * speed box is checked in two steps: while typing, a non-number becomes "20", and when the box
 * loses the focus or the window returns to the menu, a non-number (empty included) becomes "4".
 * The window gives the focus back to the control that last held it each time it is shown.
 */
#include "game/screens/options_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "game/colours.h"
#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/key_names.h"
#include "game/screens/side_window.h"
#include "platform/caption_font.h"
#include "platform/keys.h"
#include "platform/vcl.h"

TOptionsForm* OptionsForm = nullptr;

namespace {

// The fill of a switch that SwitchOffForGood has disabled.
const QColor SwitchedOffGrey(128, 128, 128);

// Where each key box stands, and the initial binding, by player and slot.
struct KeyBoxPlace {
    const char* name;
    const char* caption;
    int x;
    int y;
    int vk;
};
// Rows must follow the order of the ks slot constants, because BuildControls stores box s at
// keys_[p][s] and then picks P1UpEdit and the others out by ksUp, ksDown and so on. x and y give
// the box's top-left in MenuBox.
constexpr KeyBoxPlace KeyBoxPlaces[2][KeySlotCount] = {
    {{"P1UpEdit", "Up:", 197, 150, 38},
     {"P1DownEdit", "Down:", 197, 230, 40},
     {"P1LeftEdit", "Left:", 117, 190, 37},
     {"P1RightEdit", "Right:", 277, 190, 39},
     {"P1FireEdit", "Fire:", 117, 278, 17},
     {"P1MenuEdit", "Menu:", 277, 278, 16}},
    {{"P2UpEdit", "Up:", 573, 150, 84},
     {"P2DownEdit", "Down:", 573, 230, 71},
     {"P2LeftEdit", "Left:", 493, 190, 70},
     {"P2RightEdit", "Right:", 653, 190, 72},
     {"P2FireEdit", "Fire:", 493, 278, 90},
     {"P2MenuEdit", "Menu:", 653, 278, 65}},
};
// Every key box has this width and every edit this height. Captions are sized from EditHeight so
// that they sit on the boxes' line.
constexpr int KeyBoxWidth = 76, EditHeight = 38;

// Sets the text roles and the background roles together, so labels, edits and combo boxes all take
// the colours whatever roles their style paints with.
void Colour(QWidget* w, const QColor& text, const QColor& back)
{
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back);
    w->setPalette(p);
}

QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int px, const QColor& colour)
{
    auto* l = new QLabel(text, parent);
    // The font is set before adjustSize, so the label fits its text in that face.
    l->setFont(CaptionFont(px, true));
    Colour(l, colour, Qt::black);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A caption on the line of the boxes beside it: its text stands level with theirs.
void LineUp(QLabel* l)
{
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps the width from adjustSize and centres the text vertically in a height of EditHeight -
    // 4.
    l->resize(l->width(), EditHeight - 4);
}

TEdit* Edit(QWidget* parent, const char* name, const QString& text, int x, int y, int w)
{
    auto* e = new TEdit(text, parent);
    e->setObjectName(name);
    e->setFont(CaptionFont(21, true));
    // Colour sets Window to black as well. The lines below override only Window with grey, so
    // Base, the box's fill, stays black.
    Colour(e, CaptionRed, Qt::black);
    // The frame is drawn in a shade of the window colour: grey, so that the box shows on black.
    QPalette frame = e->palette();
    frame.setColor(QPalette::Window, QColor(192, 192, 192));
    e->setPalette(frame);
    e->setGeometry(x, y, w, EditHeight);
    return e;
}

QComboBox* ControlBox(QWidget* parent, const char* name, int x, int y, const QColor& colour)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    c->setFont(CaptionFont(11, false));
    Colour(c, colour, PanelGround);
    // "Keyboard" is the only item, so ApplyIndex takes a stored index of 0, clears the selection
    // for a negative one, and ignores any larger one.
    c->addItem("Keyboard");
    c->move(x, y);
    c->resize(169, c->sizeHint().height());
    return c;
}

// A caption with a box standing in a run of blanks inside it: the words after the blanks are
// drawn clear of the box's right edge, whatever face the captions got.
class GapCaption : public QLabel {
public:
    // gapEnd is given in the parent's coordinates, and TailLeft subtracts x() from it.
    GapCaption(const QString& text, int gapEnd, QWidget* parent) : QLabel(text, parent), gapEnd_(gapEnd) {}

    QSize sizeHint() const override
    {
        QFontMetrics m(font());
        // The width runs to the end of the moved tail, so resize(sizeHint()) leaves room for it.
        return {TailLeft() + m.horizontalAdvance(Tail()), QLabel::sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // The head is the text before the first double blank.
        const int cut = static_cast<int>(text().indexOf("  "));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text().left(cut));
        p.drawText(rect().adjusted(TailLeft(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Tail());
    }

private:
    QString Tail() const { return text().mid(text().indexOf("  ")).trimmed(); }
    int TailLeft() const
    {
        QFontMetrics m(font());
        // The advance of the head and the blanks after it, which is where the tail would fall if
        // drawn in one piece.
        const int natural = m.horizontalAdvance(text().left(text().size() - Tail().size()));
        // For example, the speed caption at x 56 with gapEnd 311 has its tail start at least 255
        // pixels in.
        return std::max(natural, gapEnd_ - x());
    }

    int gapEnd_;
};

// The switch rule: exactly "On" turns off, anything else turns on.
void Toggle(QLineEdit* e) { e->setText(e->text() == "On" ? "Off" : "On"); }

// The picture of the main window's return button, when the menu has one.
QImage MenuReturnPicture()
{
    // With no main window, or no RandomImage on it, an empty QImage is returned.
    if (!MainForm || !MainForm->RandomImage) return {};
    return MainForm->RandomImage->Picture();
}

} // namespace

TOptionsForm::TOptionsForm(QWidget* parent) : QWidget(parent)
{
    MakeSideWindow(this, "OptionsForm", "Options", 800, 600);
    BuildControls();
    // The window's key preview: it sees every released key before the control with the focus.
    auto* keys = new KeyPreview(this, false);
    keys->OnKeyUp = [this](int key) { FormKeyUp(key); };
    GameSpeedEdit->installEventFilter(this);
    // Every focus change in the application is seen here, but only a widget inside this window is
    // kept, for showEvent to restore.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) lastFocus_ = now;
    });
    ReturnImage->SetPicture(MenuReturnPicture());
    // Both boxes start on their only item, so a file that stops before an index, or holds one too
    // large, leaves "Keyboard" selected.
    P1ControlBox->setCurrentIndex(0);
    P2ControlBox->setCurrentIndex(0);
    // Runs last because it writes into the controls built above. The fields read before any error
    // still apply; the rest keep their built values.
    LoadOptions();
}

void TOptionsForm::BuildControls()
{
    MenuBox = new QWidget(this);
    MenuBox->setObjectName("MenuBox");
    MenuBox->setAutoFillBackground(true);
    Colour(MenuBox, CaptionRed, Qt::black);
    MenuBox->setGeometry(5, 5, 790, 590);

    // The gap ends at 261 + 44 + 6 = 311: the speed box's left edge plus its width plus 6. The box
    // is created below at those same numbers.
    auto* speed = new GapCaption("Slow down game by       milliseconds.", 261 + 44 + 6, MenuBox);
    speed->setFont(CaptionFont(21, true));
    Colour(speed, CaptionRed, Qt::black);
    speed->move(56, 32);
    // sizeHint already counts the moved tail, and LineUp keeps that width.
    speed->resize(speed->sizeHint());
    LineUp(speed);
    LineUp(Caption(MenuBox, "Controls:", 56, 80, 21, CaptionRed));
    LineUp(Caption(MenuBox, "Sound:", 56, 360, 21, CaptionRed));
    LineUp(Caption(MenuBox, "Music:", 56, 400, 21, CaptionRed));
    for (int p = 0; p < 2; ++p) {
        QLabel* title = Caption(MenuBox, p == 0 ? "Player 1" : "Player 2", p == 0 ? 120 : 496, 112, 21,
                                PlayerColours[p]);
        QFont f = title->font();
        f.setUnderline(true);
        title->setFont(f);
        // Sized again because underlining changed the font.
        title->adjustSize();
        LineUp(title);
        for (const KeyBoxPlace& k : KeyBoxPlaces[p]) {
            QLabel* l = Caption(MenuBox, k.caption, 0, 0, 21, PlayerColours[p]);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The caption is right-aligned in a strip KeyBoxWidth wide that ends 4 pixels left of
            // its box. For example, the box at 197 gets a caption spanning 117 to 193.
            l->setGeometry(k.x - KeyBoxWidth - 4, k.y, KeyBoxWidth, EditHeight);
        }
    }

    GameSpeedEdit = Edit(MenuBox, "GameSpeedEdit", "16", 261, 30, 44);
    // setText cuts a longer text to this length, so ApplyOptionsField first rewrites a longer
    // stored number as its value.
    GameSpeedEdit->setMaxLength(SpeedMaxLength);
    P1ControlBox = ControlBox(MenuBox, "P1ControlBox", 208, 117, PlayerColours[0]);
    P2ControlBox = ControlBox(MenuBox, "P2ControlBox", 584, 117, PlayerColours[1]);
    for (int p = 0; p < 2; ++p) {
        for (int s = 0; s < KeySlotCount; ++s) {
            const KeyBoxPlace& k = KeyBoxPlaces[p][s];
            // Text and Tag both come from the table's code, so the name and the code agree from
            // the start.
            TEdit* e = Edit(MenuBox, k.name, KeyNameOf(k.vk), k.x, k.y, KeyBoxWidth);
            e->Tag = k.vk;
            // Read-only, so typing never edits the name; only SetKeyEdit changes it, on a key
            // release.
            e->setReadOnly(true);
            keys_[p][s] = e;
            connect(e, &TEdit::KeyUp, this, [this, e](int vk) { SetKeyEdit(vk, e); });
        }
    }
    // These named pointers alias keys_, which is what KeyBox reads.
    P1UpEdit = keys_[0][ksUp], P1DownEdit = keys_[0][ksDown], P1LeftEdit = keys_[0][ksLeft];
    P1RightEdit = keys_[0][ksRight], P1FireEdit = keys_[0][ksFire], P1MenuEdit = keys_[0][ksMenu];
    P2UpEdit = keys_[1][ksUp], P2DownEdit = keys_[1][ksDown], P2LeftEdit = keys_[1][ksLeft];
    P2RightEdit = keys_[1][ksRight], P2FireEdit = keys_[1][ksFire], P2MenuEdit = keys_[1][ksMenu];
    TEdit* sound = Edit(MenuBox, "SoundEdit", "On", 129, 358, 56);
    TEdit* music = Edit(MenuBox, "MusicEdit", "On", 129, 398, 56);
    SoundEdit = sound;
    MusicEdit = music;
    // Read-only, so only Toggle changes them, on a click or on the release of Enter.
    SoundEdit->setReadOnly(true);
    MusicEdit->setReadOnly(true);

    QWidget* order[] = {GameSpeedEdit, P1ControlBox, P1UpEdit,    P1DownEdit,  P1LeftEdit,  P1RightEdit,
                        P1FireEdit,    P1MenuEdit,   P2ControlBox, P2UpEdit,    P2DownEdit,  P2LeftEdit,
                        P2RightEdit,   P2FireEdit,   P2MenuEdit,   SoundEdit,   MusicEdit};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    ReturnImage = new TMenuImage(MenuBox, "ReturnImage", QRect(236, 482, 317, 54), true);
    // The captions on the picture as on the menu's buttons: the name in the middle, the key in
    // the lower right corner.
    ReturnLbl = Caption(MenuBox, "Return to Main Menu", 0, 0, 24, CaptionRed);
    ReturnLbl->setGeometry(ReturnImage->geometry());
    ReturnLbl->setAlignment(Qt::AlignCenter);
    ReturnKeyLbl = Caption(MenuBox, "ESC", 0, 0, 13, KeyAndTitleBlue);
    ReturnKeyLbl->setGeometry(ReturnImage->x() + 273, ReturnImage->y() + 33, 34, 16);
    ReturnKeyLbl->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (QLabel* l : {ReturnLbl, ReturnKeyLbl}) {
        // Clicks pass through both captions to ReturnImage beneath, which emits Click.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAutoFillBackground(false);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }

    // textChanged also fires on setText, including during LoadOptions and from GameSpeedEditChange
    // itself. That second pass sees "20", which is a number, and stops.
    connect(GameSpeedEdit, &QLineEdit::textChanged, this, [this] { GameSpeedEditChange(); });
    connect(ReturnImage, &TMenuImage::Click, this, [this] { ReturnImageClick(); });
    connect(sound, &TEdit::Click, this, [this] { SoundEditClick(); });
    connect(sound, &TEdit::KeyUp, this, [this](int vk) { SoundEditKeyUp(vk); });
    connect(music, &TEdit::Click, this, [this] { MusicEditClick(); });
    connect(music, &TEdit::KeyUp, this, [this](int vk) { MusicEditKeyUp(vk); });
}

// The speed box drops Enter and runs its check when the focus leaves it.
bool TOptionsForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != GameSpeedEdit) return false;
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // Returning true keeps the Enter press from the edit.
        return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    }
    case QEvent::FocusOut:
        // Returns false so the edit still handles losing the focus itself.
        GameSpeedEditExit();
        return false;
    default:
        return false;
    }
}

void TOptionsForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The control that had the focus when the window was last left gets it back; the first time
    // it is the speed box.
    (lastFocus_ ? lastFocus_.data() : GameSpeedEdit)->setFocus(Qt::OtherFocusReason);
}

TEdit* TOptionsForm::KeyBox(int player, int slot) const
{
    // Players are 1 and 2 and slots 0 to KeySlotCount - 1. Anything else gives nullptr, which
    // KeyCode turns into 0.
    if (player < 1 || player > 2 || slot < 0 || slot >= KeySlotCount) return nullptr;
    return keys_[player - 1][slot];
}

int TOptionsForm::KeyCode(int player, int slot) const
{
    TEdit* e = KeyBox(player, slot);
    return e ? e->Tag : 0;
}

void TOptionsForm::SetKeyEdit(int vk, TEdit* e)
{
    try {
        int old = e->Tag;
        // Tag is set before the lookup and restored when vk has no name, so an unbindable key
        // leaves both the text and the code as they were.
        e->Tag = vk;
        if (const char* name = KeyNameOf(vk)) e->setText(name);
        else e->Tag = old;
    } catch (const std::exception& x) {
        ShowException(x);
    }
}

void TOptionsForm::ReturnToMenu()
{
    // Checked first, so the speed box holds a number when the menu appears, even if it still has
    // the focus.
    GameSpeedEditExit();
    if (MainForm) MainForm->show();
    hide();
}

void TOptionsForm::FormKeyUp(int key)
{
    if (key == VK_SNAPSHOT) {
        // The key named in VK_SNAPSHOT captures this window rather than the main one.
        if (MainForm) MainForm->CaptureScreen(this);
    } else if (key == VK_ESCAPE) {
        ReturnToMenu();
    }
}

void TOptionsForm::ReturnImageClick() { ReturnToMenu(); }

std::string TOptionsForm::SpeedAfterChange(const std::string& text)
{
    int v = 0;
    // Empty text and any text TryStrToInt accepts stay as they are; anything else becomes "20".
    // For example, "12a" gives "20", while "" stays "" so the box can be cleared while typing.
    return text.empty() || TryStrToInt(text, v) ? text : "20";
}

void TOptionsForm::GameSpeedEditChange()
{
    std::string text = GameSpeedEdit->text().toStdString();
    std::string after = SpeedAfterChange(text);
    if (after != text) GameSpeedEdit->setText(QString::fromStdString(after));
}

void TOptionsForm::GameSpeedEditExit()
{
    int v = 0;
    // Any text TryStrToInt rejects, empty included, becomes "4".
    if (!TryStrToInt(GameSpeedEdit->text().toStdString(), v)) GameSpeedEdit->setText("4");
}

void TOptionsForm::SoundEditClick() { Toggle(SoundEdit); }
void TOptionsForm::SoundEditKeyUp(int key)
{
    // Only Enter toggles, and only on its release.
    if (key == VK_RETURN) Toggle(SoundEdit);
}
void TOptionsForm::MusicEditClick() { Toggle(MusicEdit); }
void TOptionsForm::MusicEditKeyUp(int key)
{
    if (key == VK_RETURN) Toggle(MusicEdit);
}

void TOptionsForm::SwitchOffForGood(QLineEdit* edit)
{
    if (!edit) return;
    edit->setText("Off");
    QPalette pal = edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, SwitchedOffGrey);
    edit->setPalette(pal);
    // Disabled, so neither a click nor a key reaches it, and the text stays "Off". The grey Base
    // is set in every group, the disabled one included.
    edit->setEnabled(false);
}
